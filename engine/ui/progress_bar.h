#pragma once
// A progress bar: a value from 0 to 1 shown by a foreground sprite filled from the left (the
// child "Foreground" unless another is set). A slider is a progress bar the player drags: a
// press or drag on its hit area sets the value from the pointer, and a thumb widget (the child
// "Thumb") rides on the value. Both raise on_change whenever the value changes, whether the
// player or code changed it.

#include "engine/core/event.h"
#include "engine/core/lifetime.h"
#include "engine/scene/component.h"
#include "engine/ui/hit_area.h"

namespace engine::ui {

class Sprite;
class Widget;

class ProgressBar : public Component {
 public:
  Event<float> on_change;
  int steps = 0;  // [Limit: 0 or >= 2] values snap to this many evenly spaced ones; 0: any

  float value() const { return value_; }
  // Clamps to 0..1 (and snaps to the steps); raises on_change when the value changes.
  void set_value(float value);
  void set_foreground(Sprite* sprite);

  void on_create() override;

 protected:
  virtual void show_value();

 private:
  Sprite* foreground() const;

  Weak<Sprite> foreground_;
  float value_ = 0;
};

class Slider : public ProgressBar {
 public:
  void set_thumb(Widget* thumb) { thumb_ = thumb; }

  void on_create() override;
  void on_destroy() override;

 protected:
  void show_value() override;

 private:
  void pressed(const PointerInfo& p);
  void dragged(const PointerInfo& p, Vec2 delta);
  void follow(Vec2 pointer);
  Widget* thumb() const;

  Weak<HitArea> hit_;
  Weak<Widget> thumb_;
};

}  // namespace engine::ui
