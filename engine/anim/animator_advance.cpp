// The state machine of one advance: time, clip events, transitions (see animator.h).

#include <algorithm>
#include <cmath>

#include "engine/anim/animator.h"

namespace engine {

namespace {

// A frame far longer than a clip raises at most this many passes of its events.
constexpr double kMaxPasses = 16;

// Smoothstep: clamps x to 0..1 and eases it with zero slope at both ends, so a fade starts and
// stops without a jerk. For example 0.25 gives 0.0625 * 2.5 = 0.156, and 0.5 stays 0.5.
float smooth(float x) {
  x = std::clamp(x, 0.0f, 1.0f);
  return x * x * (3 - 2 * x);
}

}  // namespace

void Animator::advance(float seconds) {
  if (!controller_ || !alive()) return;
  if (!skeleton_searched_) find_skeleton();
  const std::uint32_t generation = generation_;
  if (!active_) activate();
  const float scaled = seconds * speed_;
  for (int l = 0; l < static_cast<int>(layers_.size()); ++l) {
    if (!advance_layer(l, scaled)) return;  // a handler replaced the state or removed us
    // advance_layer() compares against a generation it reads itself, so a change made while
    // activate() ran shows up only here.
    if (generation != generation_) return;
  }
  build_pose();
  if (Skeleton* skeleton = skeleton_.get()) skeleton->apply(pose_);
  drop_handlers();
}

// Works in two passes so that the first on_enter already finds every layer in its starting state.
// active_ is set before any handler runs, so code reached from one does not activate again.
void Animator::activate() {
  active_ = true;
  const std::uint32_t generation = generation_;
  for (int l = 0; l < static_cast<int>(layers_.size()); ++l) {
    layers_[l].current = Playing{};
    if (!controller_->layer(l).states.empty())
      layers_[l].current.state = controller_->layer(l).default_state;
  }
  for (int l = 0; l < static_cast<int>(layers_.size()); ++l) {
    if (layers_[l].current.state < 0) continue;  // a layer without states shows nothing
    enter(l, layers_[l].current.state);
    if (generation != generation_) return;
  }
}

// The share of the current state in a cross-fade; the state fading out gets the rest. With a
// duration of 0.2 s and 0.05 s elapsed, x is 0.25 and the current state weighs 0.156.
float Animator::fade_weight(const LayerRun& run) const {
  if (run.fading.state < 0) return 1;
  return run.fade_duration > 0 ? smooth(run.fade_elapsed / run.fade_duration) : 1;
}

bool Animator::advance_layer(int layer, float seconds) {
  if (layers_[layer].current.state < 0) return true;
  const std::uint32_t generation = generation_;
  auto stale = [&] { return !alive() || generation != generation_; };
  // Taken before this advance adds to fade_elapsed, so events carry the weight from the start of
  // the step, while the pose built later uses the updated one.
  const float weight = fade_weight(layers_[layer]);
  if (!advance_playing(layer, layers_[layer].current, seconds, weight)) return false;
  LayerRun& run = layers_[layer];
  if (run.fading.state >= 0) {
    // A state fading out only moves on: it raises no events (no blow lands from a ghost).
    advance_silently(layer, run.fading, seconds);
    run.fade_elapsed += seconds;
    if (run.fade_elapsed >= run.fade_duration) {
      // The slot is emptied before on_leave runs, so a handler finds the fade already over and
      // fade_weight() back at 1.
      leave(layer, std::exchange(run.fading.state, -1));
      if (stale()) return false;
    }
  }
  // At most one transition starts per layer and advance; the state it enters gets its first time
  // step in the next one.
  if (const Transition* t = pick_transition(layer)) start_transition(layer, *t);
  return !stale();
}

// Flattens the blend tree into weighted clips in p.leaves. With thresholds 0, 2 and 6 and a value
// of 3, f is 0.25, so the second child gets 0.75 of the weight and the third 0.25. Leaves beyond
// kMaxLeaves are dropped.
void Animator::collect_leaves(const Layer& layer, int node, float weight, Playing& p) const {
  if (node < 0 || weight <= 0) return;
  const AnimatorController::MotionNode& n = layer.nodes[node];
  if (n.clip) {
    if (p.leaf_count < kMaxLeaves) p.leaves[p.leaf_count++] = {n.clip, weight};
    return;
  }
  if (n.child_count == 0) return;
  const AnimatorController::BlendChild* c = &layer.children[n.first_child];
  const int last = n.child_count - 1;
  const float v = parameters_.value_at(n.parameter);
  if (v <= c[0].threshold) return collect_leaves(layer, c[0].node, weight, p);
  if (v >= c[last].threshold) return collect_leaves(layer, c[last].node, weight, p);
  // The two returns above leave v strictly between the first and last thresholds, so this scan
  // stops before the end. It also steps past equal thresholds, which keeps the divisor below above
  // zero.
  int i = 0;
  while (c[i + 1].threshold <= v) ++i;
  const float f = (v - c[i].threshold) / (c[i + 1].threshold - c[i].threshold);
  collect_leaves(layer, c[i].node, weight * (1 - f), p);
  collect_leaves(layer, c[i + 1].node, weight * f, p);
}

// The weighted mean of the clip lengths: 1 s at weight 0.25 and 2 s at 0.75 give 1.75 s.
double Animator::motion_length(const Playing& p) const {
  double length = 0;
  double total = 0;
  for (int i = 0; i < p.leaf_count; ++i) {
    length += p.leaves[i].weight * p.leaves[i].clip->length();
    total += p.leaves[i].weight;
  }
  return total > 0 ? length / total : 1.0;  // a state without motion keeps time in seconds
}

// Leaves are collected anew each time, so a parameter change alters blend and length while the
// normalised time carries on. Time is not wrapped: its whole part counts the loops. At speed 2,
// 0.1 s of a 0.5 s motion adds 0.4.
void Animator::advance_silently(int layer, Playing& p, float seconds) {
  const Layer& l = controller_->layer(layer);
  const State& state = l.states[p.state];
  p.leaf_count = 0;
  collect_leaves(l, state.motion, 1, p);
  float speed = state.speed;
  if (state.speed_parameter >= 0)
    speed *= std::max(0.0f, parameters_.value_at(state.speed_parameter));
  p.previous = p.time;
  p.time += seconds * speed / motion_length(p);
}

bool Animator::advance_playing(int layer, Playing& p, float seconds, float weight) {
  advance_silently(layer, p, seconds);
  if (p.time <= p.previous) return true;  // frozen: no time passed, no event is due
  const State& state = controller_->layer(layer).states[p.state];
  // The leaves are copied: a handler may change parameters, never the clips of this pass.
  const Playing passing = p;
  // Cleared after the copy, so `passing` still lets an event at the very start fire. A frozen
  // advance returns earlier and leaves the flag for the first one that moves.
  p.fresh = false;
  for (int i = 0; i < passing.leaf_count; ++i)
    if (!raise_events(state, passing, passing.leaves[i], weight)) return false;
  return true;
}

bool Animator::raise_events(const State& state, const Playing& p, const Leaf& leaf, float weight) {
  const float w = weight * leaf.weight;
  const auto& events = leaf.clip->events();
  if (w <= 0 || events.empty()) return true;
  const double length = leaf.clip->length();
  const double from = p.previous;
  const double to = p.time;
  double first = 0;
  double last = 0;
  // A looping state checks each pass the step touches. Going from 0.9 to 2.1 visits passes 0, 1
  // and 2, and an event at 0.5 fires once, at 1.5. A state that does not loop has pass 0 only.
  if (state.loop) {
    last = std::floor(to);
    first = std::max(std::floor(from), last - kMaxPasses);
  }
  for (double pass = first; pass <= last; ++pass) {
    for (const ClipEvent& e : events) {
      const double at = pass + e.time / length;
      // The window excludes `from` and includes `to`, so an event exactly on the border of two
      // advances fires once.
      const bool passed = (at > from || (p.fresh && at == from)) && at <= to;
      if (passed && !raise(e, w, state.name)) return false;
    }
  }
  return true;
}

bool Animator::conditions_hold(const Transition& t) const {
  for (const auto& c : t.conditions) {
    const float v = parameters_.value_at(c.parameter);
    bool holds = false;
    switch (c.test) {
      case ConditionTest::kTrue:
        holds = v != 0;
        break;
      case ConditionTest::kFalse:
        holds = v == 0;
        break;
      case ConditionTest::kGreater:
        holds = v > c.threshold;
        break;
      case ConditionTest::kLess:
        holds = v < c.threshold;
        break;
      case ConditionTest::kEqual:
        holds = std::abs(v - c.threshold) < 1e-4f;
        break;
      case ConditionTest::kNotEqual:
        holds = std::abs(v - c.threshold) >= 1e-4f;
        break;
    }
    if (!holds) return false;
  }
  return true;
}

bool Animator::exit_time_reached(const Transition& t, const State& state, const Playing& p) const {
  if (!state.loop) return p.time >= t.exit_time;
  // A looping state allows it once per loop, in the advance that passes the exit point.
  if (p.time <= p.previous) return false;
  // Finds the latest exit point not after p.time. With exit time 0.8, a step from 1.7 to 1.9 gives
  // loop 1 and point 1.8, which was just passed; the next step to 2.1 finds 1.8 again and refuses
  // it.
  const double loop = std::floor(p.time - t.exit_time);
  const double at = loop + t.exit_time;
  return loop >= 0 && at > p.previous && at <= p.time;
}

const AnimatorController::Transition* Animator::pick_transition(int layer) const {
  const Layer& l = controller_->layer(layer);
  const Playing& current = layers_[layer].current;
  for (const Transition& t : l.from_any) {
    // Without this, a condition that stays true would restart its own target on every advance.
    if (t.target == current.state && !t.can_reenter) continue;
    if (conditions_hold(t)) return &t;
  }
  const State& state = l.states[current.state];
  for (const Transition& t : state.transitions) {
    if (t.has_exit_time && !exit_time_reached(t, state, current)) continue;
    if (conditions_hold(t)) return &t;
  }
  return nullptr;
}

void Animator::start_transition(int layer, const Transition& t) {
  const std::uint32_t generation = generation_;
  // Triggers are consumed before any handler runs, so one set again by a handler survives for a
  // later advance.
  for (const auto& c : t.conditions)
    if (c.trigger) parameters_.clear_at(c.parameter);
  // An interrupted cross-fade drops the state that was fading out.
  if (const int dropped = std::exchange(layers_[layer].fading.state, -1); dropped >= 0) {
    leave(layer, dropped);
    if (!alive() || generation != generation_) return;
  }
  LayerRun& run = layers_[layer];
  const int left = run.current.state;
  // With a cross-fade the old state's on_leave waits until the fade ends or another transition
  // drops it, so on_enter of the target comes first. Without one, on_leave comes first.
  if (t.duration > 0) {
    run.fading = run.current;
    run.fade_elapsed = 0;
    run.fade_duration = t.duration;
  }
  run.current = Playing{};
  run.current.state = t.target;
  if (t.duration <= 0) {
    leave(layer, left);
    if (!alive() || generation != generation_) return;
  }
  enter(layer, t.target);
}

// Behaviours of all states lie in one flat list. If the layer starts at 3, state 2 has slot 5 and
// owns the entries from behaviour_start_[5] up to behaviour_start_[6]. Nothing is returned when a
// handler ends the run early, so callers with more to do must compare the generation themselves.
void Animator::enter(int layer, int state) {
  const int at = layer_state_start_[layer] + state;
  const std::string& name = controller_->layer(layer).states[state].name;
  const std::uint32_t generation = generation_;
  for (int i = behaviour_start_[at]; i < behaviour_start_[at + 1]; ++i) {
    behaviours_[i]->on_enter(*this, name);
    if (!alive() || generation != generation_) return;
  }
}

// The state comes as an argument because callers have already overwritten its place in the layer.
void Animator::leave(int layer, int state) {
  const int at = layer_state_start_[layer] + state;
  const std::string& name = controller_->layer(layer).states[state].name;
  const std::uint32_t generation = generation_;
  for (int i = behaviour_start_[at]; i < behaviour_start_[at + 1]; ++i) {
    behaviours_[i]->on_leave(*this, name);
    if (!alive() || generation != generation_) return;
  }
}

}  // namespace engine
