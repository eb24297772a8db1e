#pragma once
// The named parameters of an animator: floats, ints, bools and triggers. A parameter is
// addressed by its name or by a stable integer id made from the name (parameter_id), so hot
// paths need not hash strings; transitions address them by index. Setting an unknown id creates
// it with that kind; reading an unknown id gives 0 / false. Setting a known id never allocates.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A stable id for a parameter name (32-bit FNV-1a); the same on every run and platform.
constexpr int parameter_id(std::string_view name) {
  std::uint32_t hash = 2166136261u;
  for (char c : name) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 16777619u;
  }
  return static_cast<int>(hash);
}

class AnimatorParameters {
 public:
  enum class Kind : std::uint8_t { kFloat, kInt, kBool, kTrigger };

  // Declares a named parameter with its default; returns its index (stable while this lives).
  int define(std::string_view name, Kind kind, float value = 0);
  // The index of a parameter, or -1.
  int index_of(int id) const;
  int size() const { return static_cast<int>(slots_.size()); }
  Kind kind_at(int index) const { return slots_[index].kind; }
  float value_at(int index) const { return slots_[index].value; }
  // The declared name; empty for a parameter created by a setter.
  const std::string& name_at(int index) const { return names_[index]; }
  void clear_at(int index) { slots_[index].value = 0; }

  void set_float(int id, float value) { set(id, Kind::kFloat, value); }
  void set_int(int id, int value) { set(id, Kind::kInt, static_cast<float>(value)); }
  void set_bool(int id, bool value) { set(id, Kind::kBool, value ? 1.0f : 0.0f); }
  // A trigger stays set until a transition consumes it (consume_trigger) or it is reset.
  void set_trigger(int id) { set(id, Kind::kTrigger, 1.0f); }
  void reset_trigger(int id) { set(id, Kind::kTrigger, 0.0f); }

  float get_float(int id) const { return value(id); }
  int get_int(int id) const { return static_cast<int>(value(id)); }
  bool get_bool(int id) const { return value(id) != 0.0f; }
  // True when the trigger was set; clears it.
  bool consume_trigger(int id);
  bool has(int id) const { return index_of(id) >= 0; }

  void set_float(std::string_view name, float v) { set_float(parameter_id(name), v); }
  void set_int(std::string_view name, int v) { set_int(parameter_id(name), v); }
  void set_bool(std::string_view name, bool v) { set_bool(parameter_id(name), v); }
  void set_trigger(std::string_view name) { set_trigger(parameter_id(name)); }
  void reset_trigger(std::string_view name) { reset_trigger(parameter_id(name)); }
  float get_float(std::string_view name) const { return get_float(parameter_id(name)); }
  int get_int(std::string_view name) const { return get_int(parameter_id(name)); }
  bool get_bool(std::string_view name) const { return get_bool(parameter_id(name)); }
  bool has(std::string_view name) const { return has(parameter_id(name)); }

 private:
  struct Slot {
    int id;
    Kind kind;
    float value;
  };
  void set(int id, Kind kind, float value);
  float value(int id) const;

  // A flat list: an animator has a dozen or two parameters, so a scan beats hashing.
  std::vector<Slot> slots_;
  std::vector<std::string> names_;
};

}  // namespace engine
