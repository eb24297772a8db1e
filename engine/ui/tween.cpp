/*
 * Moves a point between 0 and 1 on each tick and hands its eased value to apply(), where each kind
 * of tween blends its own start and end. play() sets the direction and the wait; on_tick() uses up
 * the wait, steps the point, samples it and finishes. The point itself stays linear, so easing
 * does not alter the timing.
 */
#include "engine/ui/tween.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/world.h"
#include "engine/ui/widget.h"

namespace engine::ui {
namespace {

float eased(Ease ease, float t) {
  return ease == Ease::kInOut ? t * t * (3 - 2 * t) : t;
}

Widget* widget_or_own(const Weak<Widget>& target, const Object& own) {
  if (Widget* w = target.get()) return w;
  return Widget::of(own);
}

}  // namespace

void Tween::play(bool forward) {
  forward_ = forward;
  playing_ = true;
  wait_ = delay;
  set_enabled(true);
  if (duration <= 0 && delay <= 0) {
    // Shows the end at once; playing_ stays set, so the next tick raises on_finished.
    point_ = forward ? 1.0f : 0.0f;
    sample();
  }
}

void Tween::reset() {
  point_ = 0;
  playing_ = false;
  forward_ = true;
}

void Tween::set_progress(float t) {
  point_ = std::clamp(t, 0.0f, 1.0f);
  sample();
}

void Tween::sample() {
  apply(eased(ease, point_));
}

void Tween::on_tick() {
  if (!playing_) return;
  const Time& time = world().time();
  float dt = unscaled ? time.unscaled_delta : time.delta;
  if (wait_ > 0) {
    wait_ -= dt;
    if (wait_ > 0) return;
    // Time left over from the wait goes into the motion: 0.01 s of wait in a 0.016 s frame leaves
    // 0.006 s.
    dt = -wait_;
    wait_ = 0;
  }
  const float step = duration > 0 ? dt / duration : 1.0f;
  const float end = forward_ ? 1.0f : 0.0f;
  point_ = std::clamp(point_ + (forward_ ? step : -step), 0.0f, 1.0f);
  // Sums of frame times miss the end by a rounding error; that counts as there.
  if (std::abs(point_ - end) < 1e-5f) point_ = end;
  sample();
  if (point_ == end) {
    // Cleared before the event, so a play() called by a handler is not undone here.
    playing_ = false;
    on_finished.raise();
  }
}

void AlphaTween::apply(float t) {
  if (Widget* w = widget_or_own(target, object())) w->set_alpha(glm::mix(from, to, t));
}

void ColorTween::apply(float t) {
  if (Widget* w = widget_or_own(target, object())) w->set_color(glm::mix(from, to, t));
}

void PositionTween::apply(float t) {
  transform().set_local_position(glm::mix(from, to, t));
}

void ScaleTween::apply(float t) {
  transform().set_local_scale(glm::mix(from, to, t));
}

void PoseTween::apply(float t) {
  const Object* a = from.get();
  const Object* b = to.get();
  if (!a || !b) return;
  const Vec3 p = glm::mix(a->transform().position(), b->transform().position(), t);
  const Quat r = slerp(a->transform().rotation(), b->transform().rotation(), t);
  transform().set_pose(p, r);
}

}  // namespace engine::ui
