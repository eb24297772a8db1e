#pragma once
// A button: a hit area with states and tints. Its states tint the target widget (its own by
// default) and a second widget (a label or icon) each with their own colour per state; a
// change of state blends the tints over `tint_seconds` of real time, or at once.
//
// The enabled flag is the component's: a disabled button shows its Disabled tints at once and
// takes no clicks (its hit area still catches the pointer, so nothing below gets it). The hit
// area itself can be switched off as well (hit_area().set_enabled), leaving the look alone.

#include <array>

#include "engine/core/event.h"
#include "engine/core/lifetime.h"
#include "engine/scene/component.h"
#include "engine/ui/hit_area.h"

namespace engine::ui {

class Widget;

enum class ButtonState { kNormal = 0, kHover = 1, kPressed = 2, kDisabled = 3 };

class Button : public Component {
 public:
  using Tints = std::array<Vec4, 4>;  // by ButtonState

  Event<> on_click;
  Event<> on_press;
  Event<> on_release;

  float tint_seconds = 0.15f;  // [Units: s of real time] [Limit: >= 0] blend between states

  // The tint of the button (or of its second widget) in `state`; shows at once if it is the
  // current state.
  void set_tint(ButtonState state, Vec4 tint);
  void set_second_tint(ButtonState state, Vec4 tint);
  Vec4 tint(ButtonState state) const { return tints_[static_cast<std::size_t>(state)]; }
  Vec4 second_tint(ButtonState state) const {
    return second_tints_[static_cast<std::size_t>(state)];
  }

  // The widget its tints colour (null: the one on its object).
  void set_target(Widget* widget);
  // A second widget tinted with `second_tints` (null: none).
  void set_second(Widget* widget);

  ButtonState state() const { return state_; }
  // Shows `state`; `at_once` skips the blend. The next pointer event may change it again.
  void set_state(ButtonState state, bool at_once);

  // The hit area on its object (null only if it was removed).
  HitArea* hit_area() const { return hit_.get(); }
  // Clicks as the player would: the confirm key of keyboard navigation.
  void click();
  // Keyboard and controller navigation rests on it (drawn as Hover, with its focus mark).
  void set_focused(bool focused);
  bool focused() const { return focused_; }
  // A widget shown only while navigation rests on the button, such as a frame round it (null:
  // none).
  void set_focus_mark(Widget* mark);

  void on_create() override;
  void on_enable() override;
  void on_disable() override;
  void on_destroy() override;
  void on_tick() override;

 private:
  void pressed(const PointerInfo&);
  void released(const PointerInfo&);
  void clicked(const PointerInfo&);
  void hovered(bool over);
  ButtonState resting_state() const;
  void apply(float t);
  void show_focus_mark();

  Widget* target() const;

  Tints tints_{Vec4{1, 1, 1, 1}, Vec4{0.88f, 0.94f, 1, 1}, Vec4{0.72f, 0.72f, 0.72f, 1},
               Vec4{0.5f, 0.5f, 0.5f, 1}};
  Tints second_tints_{Vec4{1, 1, 1, 1}, Vec4{1, 1, 1, 1}, Vec4{0.85f, 0.85f, 0.85f, 1},
                      Vec4{0.6f, 0.6f, 0.6f, 1}};
  Weak<HitArea> hit_;
  Weak<Widget> target_;
  Weak<Widget> second_;
  Weak<Widget> focus_mark_;
  ButtonState state_ = ButtonState::kNormal;
  Vec4 from_[2]{{1, 1, 1, 1}, {1, 1, 1, 1}};
  float blend_ = 1;  // 0 to 1 of the way from from_ to the state's tints
  bool held_ = false;
  bool focused_ = false;
};

}  // namespace engine::ui
