#pragma once
// The preference store: a flat table of string keys holding 32-bit integers, floats or strings,
// kept in a SQLite file (one table, `prefs`, values in their own storage class). Reads and writes
// go to memory; save() writes every change since the last save in one transaction with
// synchronous=FULL, so a crash leaves either the old or the new state, never a mix. wipe() empties
// the table at the next save.
//
// The file checks itself when it opens. One that is not a readable store, fails the check or
// cannot be written is moved aside with a log line, and whatever rows could still be read are
// carried into a fresh file (logged); a save that fails for a reason that will not pass (a
// damaged or read-only file) does the same with every value. Nothing is ever deleted. A path that
// cannot hold a store (a folder, a device, a pipe) is left alone and the store works in memory.

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;

namespace engine {

class PrefStore {
 public:
  using Value = std::variant<std::int32_t, float, std::string>;

  // A store in memory only: save() keeps nothing. For tests and tools.
  PrefStore();
  // Opens (or creates) the store file at `path`, creating its folder when missing.
  explicit PrefStore(std::filesystem::path path);
  ~PrefStore();
  PrefStore(const PrefStore&) = delete;
  PrefStore& operator=(const PrefStore&) = delete;

  // Absent keys, and keys holding another type, read as `fallback` (the latter logged once a
  // key).
  std::int32_t get_int(std::string_view key, std::int32_t fallback = 0) const;
  float get_float(std::string_view key, float fallback = 0.0f) const;
  std::string get_string(std::string_view key, std::string_view fallback = {}) const;
  std::optional<Value> get(std::string_view key) const;
  bool has(std::string_view key) const;

  void set_int(std::string_view key, std::int32_t value);
  void set_float(std::string_view key, float value);
  void set_string(std::string_view key, std::string_view value);
  // Removes every key; the file is emptied at the next save.
  void wipe();

  // Makes every change since the last save durable. False (and logged) when the file could not
  // be written; the changes then stay pending for the next save.
  bool save();

  // The file behind the store; empty for a store in memory.
  const std::filesystem::path& path() const { return path_; }
  // Whether saves reach a file: false in memory, and when the file could not be used.
  bool saves_to_file() const { return db_ != nullptr; }

 private:
  // How an attempt to open the file ended: a usable store, a file that is not a store or not a
  // sound one (to be moved aside), or a file that cannot be used now (left alone).
  enum class Opened { kOk, kNotAStore, kFailed };
  using Values = std::map<std::string, Value, std::less<>>;

  void set(std::string_view key, Value value);
  template <class T>
  T read_as(std::string_view key, T fallback) const;
  Opened open_file(std::string& problem);
  Opened load(std::string& problem);
  Opened check(std::string& problem);
  // What a failed SQLite call `rc` means for the file; `problem` says why.
  Opened failure(int rc, std::string& problem) const;
  // Reads every row of the prefs table into memory.
  Opened read_rows(std::string& problem);
  // Moves the file aside and opens a fresh one holding `kept`, all to be saved; false when the
  // store is left in memory.
  bool start_afresh(std::string_view reason, Values kept);
  bool move_aside(std::string_view reason);
  bool write_changes(int& rc, const char*& step);
  void close();

  std::filesystem::path path_;
  sqlite3* db_ = nullptr;
  Values values_;
  std::set<std::string, std::less<>> dirty_;
  bool wiped_ = false;
  mutable std::set<std::string, std::less<>> misread_;  // keys read as another type, logged
};

}  // namespace engine
