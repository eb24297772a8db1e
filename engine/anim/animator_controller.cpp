/*
 * Turns definitions written with names into tables of indices that animators can read without
 * looking up strings. Names are resolved as each item is added, so parameters must be declared
 * before the motions, speeds and conditions that use them, and states before the transitions and
 * behaviours that name them. The builder calls throw DataError on an unknown layer, state or
 * parameter, while the const queries at the end answer -1 or false. Each layer holds its own
 * motion nodes and blend children, linked by index.
 */
#include "engine/anim/animator_controller.h"

#include "engine/core/data_error.h"
#include "engine/core/log.h"

namespace engine {

MotionDef MotionDef::of(std::shared_ptr<const Clip> clip) {
  MotionDef def;
  def.clip = std::move(clip);
  return def;
}

// The parameter name marks a motion as a blend: with an empty one and no clip, empty() is true and
// compile() ignores the children.
MotionDef MotionDef::blend(std::string parameter, std::vector<BlendChildDef> children) {
  MotionDef def;
  def.parameter = std::move(parameter);
  def.children = std::move(children);
  return def;
}

// Declaring a name again replaces its kind and default but keeps its index, so what was compiled
// earlier still points to it.
void AnimatorController::add_parameter(std::string_view name, AnimatorParameters::Kind kind,
                                       float value) {
  defaults_.define(name, kind, value);
}

int AnimatorController::add_layer(std::string name, LayerDef def) {
  Layer& layer = layers_.emplace_back();
  layer.name = std::move(name);
  layer.def = def;
  return layer_count() - 1;
}

AnimatorController::Layer& AnimatorController::layer_at(int index) {
  if (index < 0 || index >= layer_count())
    throw DataError(concat("controller '", name_, "': no layer ", index));
  return layers_[index];
}

int AnimatorController::state_index(const Layer& layer, std::string_view name) const {
  for (int i = 0; i < static_cast<int>(layer.states.size()); ++i)
    if (layer.states[i].name == name) return i;
  throw DataError("controller '" + name_ + "': no state '" + std::string(name) + "' in layer '" +
                  layer.name + "'");
}

int AnimatorController::parameter_index(std::string_view name) const {
  const int index = defaults_.index_of(parameter_id(name));
  if (index < 0)
    throw DataError("controller '" + name_ + "': no parameter '" + std::string(name) + "'");
  return index;
}

int AnimatorController::compile(Layer& layer, const MotionDef& def) {
  if (def.empty()) return -1;
  const int index = static_cast<int>(layer.nodes.size());
  if (def.clip) {
    clips_.push_back(def.clip);
    layer.nodes.push_back({def.clip.get(), -1, 0, 0});
    return index;
  }
  // The node takes its place before its children are compiled, and is reached by index afterwards
  // because the recursion may reallocate `nodes`. A blend of two clips becomes node 0 with its
  // clips at 1 and 2.
  layer.nodes.push_back({nullptr, parameter_index(def.parameter), 0, 0});
  // Children first, so that each node's children sit side by side in `children`.
  std::vector<BlendChild> mine;
  float last = -1e30f;
  for (const BlendChildDef& child : def.children) {
    // Equal thresholds pass and make a hard step in the blend.
    if (child.threshold < last)
      throw DataError("controller '" + name_ + "': blend thresholds must rise");
    last = child.threshold;
    mine.push_back({child.threshold, compile(layer, child.motion)});
  }
  // Read only after the recursion, since nested blends append their own children first. If one
  // child is a blend of two clips and the other a clip, the inner pair takes entries 0 and 1 and
  // the outer pair 2 and 3.
  layer.nodes[index].first_child = static_cast<int>(layer.children.size());
  layer.nodes[index].child_count = static_cast<int>(mine.size());
  layer.children.insert(layer.children.end(), mine.begin(), mine.end());
  return index;
}

int AnimatorController::add_state(int layer_index, StateDef def) {
  Layer& layer = layer_at(layer_index);
  for (const State& s : layer.states)
    if (s.name == def.name)
      throw DataError("controller '" + name_ + "': state '" + def.name + "' twice");
  State state;
  state.name = def.name;
  state.name_id = parameter_id(def.name);
  state.motion = compile(layer, def.motion);
  // A negative speed becomes 0, which freezes the state instead of running its time backwards.
  state.speed = def.speed < 0 ? 0 : def.speed;
  state.speed_parameter = def.speed_parameter.empty() ? -1 : parameter_index(def.speed_parameter);
  state.loop = def.loop;
  layer.states.push_back(std::move(state));
  return static_cast<int>(layer.states.size()) - 1;
}

void AnimatorController::set_default_state(int layer, std::string_view state) {
  Layer& l = layer_at(layer);
  l.default_state = state_index(l, state);
}

AnimatorController::Transition AnimatorController::compile(const Layer& layer, std::string_view to,
                                                           const TransitionDef& def) const {
  Transition t;
  t.target = state_index(layer, to);
  for (const Condition& c : def.conditions) {
    const int p = parameter_index(c.parameter);
    // The kind is copied into the condition, so it is the one declared at the time the transition
    // is added.
    const bool trigger = defaults_.kind_at(p) == AnimatorParameters::Kind::kTrigger;
    t.conditions.push_back({p, c.test, c.threshold, trigger});
  }
  t.has_exit_time = def.exit_time.has_value();
  t.exit_time = def.exit_time.value_or(0);
  t.duration = def.duration < 0 ? 0 : def.duration;
  t.can_reenter = def.can_reenter;
  return t;
}

void AnimatorController::add_transition(int layer, std::string_view from, std::string_view to,
                                        TransitionDef def) {
  Layer& l = layer_at(layer);
  // Both names are resolved before the push, so a wrong one throws and leaves the transition lists
  // unchanged.
  Transition t = compile(l, to, def);
  l.states[state_index(l, from)].transitions.push_back(std::move(t));
}

void AnimatorController::add_transition_from_any(int layer, std::string_view to,
                                                 TransitionDef def) {
  Layer& l = layer_at(layer);
  Transition t = compile(l, to, def);
  // pick_transition() does not look at exit times for these, so the compiled form says the same.
  t.has_exit_time = false;
  l.from_any.push_back(std::move(t));
}

void AnimatorController::add_behaviour(int layer, std::string_view state,
                                       BehaviourFactory factory) {
  Layer& l = layer_at(layer);
  l.states[state_index(l, state)].behaviours.push_back(std::move(factory));
}

int AnimatorController::find_state(int layer, std::string_view name) const {
  if (layer < 0 || layer >= layer_count()) return -1;
  const auto& states = layers_[layer].states;
  for (int i = 0; i < static_cast<int>(states.size()); ++i)
    if (states[i].name == name) return i;
  return -1;
}

bool AnimatorController::has_parameter(std::string_view name, AnimatorParameters::Kind kind) const {
  const int index = defaults_.index_of(parameter_id(name));
  // The lookup goes by a 32-bit hash, which two names can share; comparing the stored name rules
  // out such a match.
  return index >= 0 && defaults_.kind_at(index) == kind && defaults_.name_at(index) == name;
}

}  // namespace engine
