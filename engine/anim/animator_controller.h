#pragma once
// An animator controller: the data that drives animators, shared by every character that uses
// it. Parameters with defaults; layers, each a state machine whose first state is the default;
// states playing a motion (a clip, or a blend of motions by a parameter); transitions from a
// state or from any state, with conditions on parameters, an optional exit time and a
// cross-fade. Built once in code; a name that does not resolve is a DataError at build time.
//
// Layer 0 is the base: it sets every bone. A higher layer either overrides the bones of its mask
// by its weight, or adds its offsets on top (additive). A state without a motion shows nothing
// on its layer, so the layers below show through.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animator_parameters.h"
#include "engine/anim/clip.h"
#include "engine/anim/state_behaviour.h"

namespace engine {

enum class ConditionTest : std::uint8_t {
  kTrue,      // a bool is true, or a trigger is set (and is consumed when the transition fires)
  kFalse,     // a bool is false
  kGreater,   // value > threshold
  kLess,      // value < threshold
  kEqual,     // value == threshold (ints)
  kNotEqual,  // value != threshold (ints)
};

struct Condition {
  std::string parameter{};
  ConditionTest test = ConditionTest::kTrue;
  float threshold = 0;
};

struct TransitionDef {
  std::vector<Condition> conditions{};  // all must hold; none = only the exit time decides
  // Normalised time of the source state from which the transition may fire. A state that does
  // not loop allows it from then on; a looping one once per loop, as it passes that point.
  // Ignored on transitions from any state.
  std::optional<float> exit_time{};
  float duration = 0.15f;    // [Units: s] [Limit: >= 0] cross-fade; 0 switches at once
  bool can_reenter = false;  // may fire while its target is already the current state
};

struct BlendChildDef;

// A clip, or a 1D blend of motions by a parameter (of any kind, read as a number).
struct MotionDef {
  std::shared_ptr<const Clip> clip{};
  std::string parameter{};
  std::vector<BlendChildDef> children{};  // by rising threshold

  static MotionDef of(std::shared_ptr<const Clip> clip);
  static MotionDef blend(std::string parameter, std::vector<BlendChildDef> children);
  bool empty() const { return !clip && parameter.empty(); }
};

struct BlendChildDef {
  float threshold = 0;
  MotionDef motion{};
};

struct StateDef {
  std::string name{};
  MotionDef motion{};             // empty: shows nothing on its layer
  float speed = 1;                // [Limit: >= 0]
  std::string speed_parameter{};  // a float that multiplies `speed` ("AttackSpeed"), optional
  bool loop = true;
};

struct LayerDef {
  float weight = 1;          // [Limit: 0 to 1]
  bool additive = false;     // adds its offsets instead of overriding
  std::uint32_t mask = ~0u;  // bit i: bone i is affected
};

class AnimatorController {
 public:
  using BehaviourFactory = std::function<std::unique_ptr<StateBehaviour>()>;

  // The compiled forms that animators read.
  struct CompiledCondition {
    int parameter;  // index in defaults()
    ConditionTest test;
    float threshold;
    bool trigger;
  };
  struct Transition {
    int target;
    std::vector<CompiledCondition> conditions;
    bool has_exit_time;
    float exit_time;
    float duration;
    bool can_reenter;
  };
  struct BlendChild {
    float threshold;
    int node;
  };
  struct MotionNode {
    const Clip* clip;  // a leaf when set
    int parameter;     // index in defaults(), for a blend
    int first_child;
    int child_count;
  };
  struct State {
    std::string name;
    int name_id;  // parameter_id(name)
    int motion;   // node index, -1: none
    float speed;
    int speed_parameter;  // index in defaults(), -1: none
    bool loop;
    std::vector<Transition> transitions;
    std::vector<BehaviourFactory> behaviours;
  };
  struct Layer {
    std::string name;
    LayerDef def;
    std::vector<State> states;
    std::vector<Transition> from_any;
    std::vector<MotionNode> nodes;
    std::vector<BlendChild> children;
    int default_state = 0;
  };

  explicit AnimatorController(std::string name) : name_(std::move(name)) {}

  // Declares a parameter and its default.
  void add_parameter(std::string_view name, AnimatorParameters::Kind kind, float value = 0);
  // Returns the new layer's index.
  int add_layer(std::string name, LayerDef def = {});
  // Returns the new state's index in its layer; the first state of a layer is its default.
  int add_state(int layer, StateDef def);
  void set_default_state(int layer, std::string_view state);
  void add_transition(int layer, std::string_view from, std::string_view to, TransitionDef def);
  // Checked before the current state's own transitions, in order of addition.
  void add_transition_from_any(int layer, std::string_view to, TransitionDef def);
  // Each animator that plays this controller makes its own instance with `factory`.
  void add_behaviour(int layer, std::string_view state, BehaviourFactory factory);

  const std::string& name() const { return name_; }
  const AnimatorParameters& defaults() const { return defaults_; }
  int layer_count() const { return static_cast<int>(layers_.size()); }
  const Layer& layer(int index) const { return layers_[index]; }
  // The index of a state of a layer, or -1.
  int find_state(int layer, std::string_view name) const;
  // True when a parameter of exactly this name (letter for letter) and kind is declared.
  bool has_parameter(std::string_view name, AnimatorParameters::Kind kind) const;

 private:
  Layer& layer_at(int index);
  int state_index(const Layer& layer, std::string_view name) const;
  int parameter_index(std::string_view name) const;
  int compile(Layer& layer, const MotionDef& def);
  Transition compile(const Layer& layer, std::string_view to, const TransitionDef& def) const;

  std::string name_;
  AnimatorParameters defaults_;
  std::vector<Layer> layers_;
  std::vector<std::shared_ptr<const Clip>> clips_;  // keeps the clips the nodes point to
};

}  // namespace engine
