#pragma once
// Tweens: a value moved between a start and an end over a duration, after a delay, in scaled
// (game) or unscaled (real) time. The tween keeps its point between 0 (start) and 1 (end):
// playing forward or backwards goes on from wherever it is, so a reversal halfway takes half
// the duration to come back. It raises on_finished when it reaches the end it plays towards
// (a play from that very end finishes at the next tick). A zero duration jumps there at once.
//
// Playing enables the component (a tween added disabled waits for its first play). Reset puts
// the point back to the start and stops; the target is not touched until the tween plays.
//
// Costs: one tick per enabled tween; an idle one returns at once.

#include "engine/core/event.h"
#include "engine/core/lifetime.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace engine::ui {

class Widget;

enum class Ease { kLinear, kInOut };

class Tween : public Component {
 public:
  float duration = 1;     // [Units: s] [Limit: >= 0]
  float delay = 0;        // [Units: s] [Limit: >= 0] waited at the start of every play
  bool unscaled = false;  // real time: runs while the game is paused
  Ease ease = Ease::kLinear;
  Event<> on_finished;

  void play_forward() { play(true); }
  void play_backwards() { play(false); }
  void play(bool forward);
  void reset();
  // Jumps to point `t` (0 to 1) and applies it, without playing.
  void set_progress(float t);
  float progress() const { return point_; }
  bool playing() const { return playing_; }
  bool forward() const { return forward_; }

  void on_tick() override;

 protected:
  // Puts the target where point `t` (eased, 0 to 1) says.
  virtual void apply(float t) = 0;

 private:
  void sample();

  float point_ = 0;
  float wait_ = 0;
  bool forward_ = true;
  bool playing_ = false;
};

// The alpha of a widget (the one on its object unless another is set).
class AlphaTween : public Tween {
 public:
  float from = 0, to = 1;
  Weak<Widget> target;

 protected:
  void apply(float t) override;
};

// The colour of a widget.
class ColorTween : public Tween {
 public:
  Vec4 from{1, 1, 1, 1}, to{1, 1, 1, 1};
  Weak<Widget> target;

 protected:
  void apply(float t) override;
};

// The local position of its own object (reference pixels for a widget, metres for a door).
class PositionTween : public Tween {
 public:
  Vec3 from{0, 0, 0}, to{0, 0, 0};

 protected:
  void apply(float t) override;
};

// The local scale of its own object.
class ScaleTween : public Tween {
 public:
  Vec3 from{1, 1, 1}, to{1, 1, 1};

 protected:
  void apply(float t) override;
};

// Moves its own object from the world pose of one object to the live world pose of another
// (position and rotation), so it lands on a target that moves meanwhile. Holds still while
// either is gone.
class PoseTween : public Tween {
 public:
  Weak<Object> from, to;

 protected:
  void apply(float t) override;
};

}  // namespace engine::ui
