#pragma once
// Animation: the Animator component plays an AnimatorController on its object's Skeleton and
// raises the events of its clips; the AnimationSystem advances every enabled animator by the
// frame's scaled time (frame step 7), so a time scale of 0 stands every animator still.
//
// One advance of a layer, in order:
//  1. The current state, and a state still fading out, move on by seconds x animator speed x
//     state speed (x its speed parameter) / the length of its motion; blended clips stay in step
//     by normalised time.
//  2. The current state's clip events are raised, in order of time, for every time the clip
//     passed in this advance: once per loop passed, so a frame longer than the clip raises a
//     looping clip's events once per pass and a non-looping clip's once. Events at time 0 are
//     raised by a state's first advance. Clips of weight 0 raise nothing; the event carries the
//     clip's weight (its share of the blend times the cross-fade's). A state fading out raises
//     none: once a transition has fired, the state it left can no longer land a blow.
//  3. Transitions: those from any state first, then the current state's own, in order of
//     addition; the first whose conditions (and exit time) hold fires, and the triggers it tests
//     are consumed. At most one transition per layer per advance. A transition whose target is
//     already current fires only when it may re-enter.
//  4. Interruption: a transition may fire during a cross-fade (from any state, or from the state
//     being entered); the state that was fading out is then dropped at once.
//  5. The layers' poses are blended and written to the bones.
// The current state is the one being entered from the moment its transition fires.
//
// Costs per animator and frame: a scan of the layer's transitions, the clips of at most two
// states per layer, one rotation per bone; no allocation in a steady frame.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animator_controller.h"
#include "engine/anim/animator_parameters.h"
#include "engine/anim/pose.h"
#include "engine/anim/skeleton.h"
#include "engine/core/lifetime.h"
#include "engine/scene/component.h"

namespace engine {

// What a handler of a clip event is told.
struct AnimationEvent {
  std::string_view name;
  int int_value = 0;
  float float_value = 0;
  std::string_view string_value;
  float weight = 1;  // the weight of the clip that raised it, 0 to 1
  std::string_view state;
};

class Animator : public Component {
 public:
  using EventHandler = std::function<void(const AnimationEvent&)>;

  // Plays `controller` from its default states; parameters start at its defaults.
  void set_controller(std::shared_ptr<const AnimatorController> controller);
  const AnimatorController* controller() const { return controller_.get(); }

  AnimatorParameters& parameters() { return parameters_; }
  const AnimatorParameters& parameters() const { return parameters_; }
  void set_float(int id, float v) { parameters_.set_float(id, v); }
  void set_int(int id, int v) { parameters_.set_int(id, v); }
  void set_bool(int id, bool v) { parameters_.set_bool(id, v); }
  void set_trigger(int id) { parameters_.set_trigger(id); }
  void reset_trigger(int id) { parameters_.reset_trigger(id); }
  void set_float(std::string_view name, float v) { parameters_.set_float(name, v); }
  void set_int(std::string_view name, int v) { parameters_.set_int(name, v); }
  void set_bool(std::string_view name, bool v) { parameters_.set_bool(name, v); }
  void set_trigger(std::string_view name) { parameters_.set_trigger(name); }
  void reset_trigger(std::string_view name) { parameters_.reset_trigger(name); }
  float get_float(std::string_view name) const { return parameters_.get_float(name); }
  int get_int(std::string_view name) const { return parameters_.get_int(name); }
  bool get_bool(std::string_view name) const { return parameters_.get_bool(name); }

  // [Limit: >= 0] Playback speed factor; 0 freezes pose, time and events.
  float speed() const { return speed_; }
  void set_speed(float speed) { speed_ = speed < 0 ? 0 : speed; }

  // The name of the current state of `layer`; empty without a controller.
  const std::string& current_state_name(int layer = 0) const;
  bool is_in_state(std::string_view name, int layer = 0) const;
  // Normalised time of the current state: 1 per pass through its motion.
  double normalized_time(int layer = 0) const;
  bool in_transition(int layer = 0) const;
  // Jumps to a state at once, without a cross-fade. Throws DataError for an unknown name.
  void play(std::string_view state, int layer = 0);

  // Calls `handler` for each clip event named `name`; dropped when `owner` is gone.
  void add_event_handler(std::string_view name, const Component& owner, EventHandler handler);
  void remove_event_handlers(const Component& owner);

  // Uses this skeleton instead of the first one on or below the object.
  void set_skeleton(Skeleton* skeleton);
  // The current pose, as last written to the bones.
  const Pose& pose() const { return pose_; }

  // Advances by `seconds` of scaled time (see the top of this file).
  void advance(float seconds);

  void on_enable() override;
  void on_disable() override;

 private:
  static constexpr int kMaxLeaves = 8;
  struct Leaf {
    const Clip* clip;
    float weight;
  };
  // A state that plays: the current one, or one fading out.
  struct Playing {
    int state = -1;
    double time = 0;      // normalised
    double previous = 0;  // normalised time before the last advance
    bool fresh = true;    // not yet advanced: events at its start time are still due
    int leaf_count = 0;
    std::array<Leaf, kMaxLeaves> leaves{};
  };
  struct LayerRun {
    Playing current;
    Playing fading;
    float fade_elapsed = 0;   // [s]
    float fade_duration = 0;  // [s]
  };
  struct Handler {
    int name_id;
    Weak<const Component> owner;
    std::shared_ptr<EventHandler> call;
  };

  using Layer = AnimatorController::Layer;
  using State = AnimatorController::State;
  using Transition = AnimatorController::Transition;

  void activate();
  bool advance_layer(int layer, float seconds);
  bool advance_playing(int layer, Playing& playing, float seconds, float weight);
  void advance_silently(int layer, Playing& playing, float seconds);
  bool raise_events(const State& state, const Playing& playing, const Leaf& leaf, float weight);
  bool raise(const ClipEvent& event, float weight, std::string_view state);
  void collect_leaves(const Layer& layer, int node, float weight, Playing& playing) const;
  double motion_length(const Playing& playing) const;
  float fade_weight(const LayerRun& run) const;
  const Transition* pick_transition(int layer) const;
  bool conditions_hold(const Transition& t) const;
  bool exit_time_reached(const Transition& t, const State& state, const Playing& p) const;
  void start_transition(int layer, const Transition& t);
  void enter(int layer, int state);
  void leave(int layer, int state);
  void drop_handlers();
  void build_pose();
  void add_layer_pose(int layer);
  void sample(int layer, const Playing& playing, float weight, Pose& out) const;
  void find_skeleton();

  std::shared_ptr<const AnimatorController> controller_;
  AnimatorParameters parameters_;
  std::vector<LayerRun> layers_;
  // Behaviour instances of every state, and where each state's run begins (per layer, flat).
  std::vector<std::unique_ptr<StateBehaviour>> behaviours_;
  std::vector<int> behaviour_start_;
  std::vector<int> layer_state_start_;
  std::vector<Handler> handlers_;
  Weak<Skeleton> skeleton_;
  bool skeleton_searched_ = false;
  bool active_ = false;  // default states entered
  int raising_ = 0;      // nesting of event dispatch
  bool handlers_dirty_ = false;
  std::uint32_t generation_ = 0;  // bumped by play / set_controller, to stop a stale advance
  float speed_ = 1;
  Pose pose_;
  Pose layer_pose_;
};

}  // namespace engine
