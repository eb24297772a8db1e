/*
 * Lets game code steer an animator and passes its clip events on to handlers. set_controller comes
 * first, as it sizes the layers and creates the behaviours that play works on. Both raise
 * `generation_`, which raise compares after each handler call: a handler that switches state or
 * controller thus ends the dispatch it runs in. Handlers are erased only while `raising_` is 0,
 * since raise walks their list by index. Enabling and disabling join and leave the world's
 * AnimationSystem.
 */
#include "engine/anim/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/animation_system.h"
#include "engine/core/data_error.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace engine {

// Null is allowed and leaves no layers, so the loop below never touches the missing controller.
// The default states are not entered here: `active_` is cleared, and play activates before it
// jumps.
void Animator::set_controller(std::shared_ptr<const AnimatorController> controller) {
  ++generation_;
  controller_ = std::move(controller);
  parameters_ = controller_ ? controller_->defaults() : AnimatorParameters{};
  layers_.assign(controller_ ? controller_->layer_count() : 0, LayerRun{});
  behaviours_.clear();
  // Running totals, flat over all layers. If layer 0 has three states with 2, 0 and 1 behaviours,
  // the totals are 0, 2, 2, 3 and layer 1 begins at index 3. A state's behaviours run from its own
  // total up to the next one.
  behaviour_start_.assign(1, 0);
  layer_state_start_.clear();
  for (int l = 0; l < static_cast<int>(layers_.size()); ++l) {
    layer_state_start_.push_back(static_cast<int>(behaviour_start_.size()) - 1);
    for (const State& state : controller_->layer(l).states) {
      for (const auto& make : state.behaviours) behaviours_.push_back(make());
      behaviour_start_.push_back(static_cast<int>(behaviours_.size()));
    }
  }
  active_ = false;
  pose_.clear();
}

const std::string& Animator::current_state_name(int layer) const {
  static const std::string none;
  if (layer < 0 || layer >= static_cast<int>(layers_.size())) return none;
  const int state = layers_[layer].current.state;
  // Before activation no state has been entered, so the default one is reported as current.
  const int shown = active_ ? state : controller_->layer(layer).default_state;
  const auto& states = controller_->layer(layer).states;
  return shown >= 0 && shown < static_cast<int>(states.size()) ? states[shown].name : none;
}

bool Animator::is_in_state(std::string_view name, int layer) const {
  return current_state_name(layer) == name;
}

double Animator::normalized_time(int layer) const {
  if (layer < 0 || layer >= static_cast<int>(layers_.size())) return 0;
  return layers_[layer].current.time;
}

bool Animator::in_transition(int layer) const {
  return layer >= 0 && layer < static_cast<int>(layers_.size()) && layers_[layer].fading.state >= 0;
}

void Animator::play(std::string_view state, int layer) {
  if (!controller_) throw DataError("an animator without a controller cannot play a state");
  // The name is checked before anything changes, so an unknown state throws and leaves the current
  // one playing.
  const int index = controller_->find_state(layer, state);
  if (index < 0)
    throw DataError("controller '" + controller_->name() + "' has no state '" + std::string(state) +
                    "'");
  ++generation_;
  if (!active_) activate();
  LayerRun& run = layers_[layer];
  const int fading = std::exchange(run.fading.state, -1);
  const int current = run.current.state;
  // The new state is in place before leave and enter run, so a behaviour that asks for the current
  // state gets the new one. Starting afresh makes events at time 0 due again, even when the same
  // state is replayed.
  run.current = Playing{};
  run.current.state = index;
  if (fading >= 0) leave(layer, fading);
  if (current >= 0) leave(layer, current);
  enter(layer, index);
}

void Animator::add_event_handler(std::string_view name, const Component& owner,
                                 EventHandler handler) {
  if (raising_ == 0) drop_handlers();
  handlers_.push_back({parameter_id(name), Weak<const Component>(&owner),
                       std::make_shared<EventHandler>(std::move(handler))});
}

void Animator::remove_event_handlers(const Component& owner) {
  // Cleared now, erased later: this may run inside a handler.
  for (Handler& h : handlers_)
    if (h.owner == &owner) h.call.reset();
  handlers_dirty_ = true;
  if (raising_ == 0) drop_handlers();
}

void Animator::drop_handlers() {
  if (!handlers_dirty_) return;
  std::erase_if(handlers_, [](const Handler& h) { return !h.call || !h.owner; });
  handlers_dirty_ = false;
}

bool Animator::raise(const ClipEvent& event, float weight, std::string_view state) {
  const AnimationEvent told{event.name,         event.int_value, event.float_value,
                            event.string_value, weight,          state};
  const std::uint32_t generation = generation_;
  ++raising_;
  const std::size_t count = handlers_.size();  // handlers added meanwhile hear the next one
  for (std::size_t i = 0; i < count; ++i) {
    if (handlers_[i].name_id != event.name_id) continue;
    if (!handlers_[i].owner) {
      handlers_dirty_ = true;
      continue;
    }
    // This copy keeps the function alive while it runs, even if the handler removes itself or adds
    // others and the list moves.
    const std::shared_ptr<EventHandler> call = handlers_[i].call;
    if (!call) continue;
    (*call)(told);
    if (!alive() || generation != generation_) break;
  }
  --raising_;
  // False tells the caller that its advance is stale: the animator is gone, or a handler changed
  // the state or controller.
  return alive() && generation == generation_;
}

void Animator::set_skeleton(Skeleton* skeleton) {
  skeleton_ = Weak<Skeleton>(skeleton);
  skeleton_searched_ = true;
}

void Animator::find_skeleton() {
  skeleton_ = Weak<Skeleton>(object().get_in_children<Skeleton>());
  // Set even when nothing was found, so a miss is recorded as a finished search.
  skeleton_searched_ = true;
}

void Animator::on_enable() {
  if (auto* system = world().system<AnimationSystem>()) system->add(*this);
}

void Animator::on_disable() {
  if (auto* system = world().system<AnimationSystem>()) system->remove(*this);
}

}  // namespace engine
