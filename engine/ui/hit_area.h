#pragma once
// A hit area: makes the widget on its object take pointer input (the click trigger of any
// widget). A press goes to the topmost enabled hit area under the pointer; that area then gets
// the pointer's drags and its release, and a click when the release is over it again. The
// mouse also hovers. Disabling the area (or its object) ends a press with a release, no click.

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/ui/geometry.h"

namespace engine {
class Object;
}

namespace engine::ui {

class UiSystem;
class Widget;
class HitArea;

// The hit area on `object`, added when it has none: how a click trigger goes on any widget.
HitArea& click_trigger(Object& object);

struct PointerInfo {
  int id = 0;
  Vec2 position{0, 0};  // [Units: px]
  bool mouse = false;
};

class HitArea : public Component {
 public:
  Event<const PointerInfo&> on_press;
  Event<const PointerInfo&> on_release;
  Event<const PointerInfo&> on_click;
  // The pointer moved while pressed here, by `delta` pixels (y down).
  Event<const PointerInfo&, Vec2> on_drag;
  Event<bool> on_hover;
  Event<float> on_scroll;

  // The widget it covers (the one on its object), or null.
  Widget* widget() const;
  bool pressed() const { return presses_ > 0; }
  bool hovered() const { return hovered_; }

  void on_enable() override;
  void on_disable() override;

 private:
  friend class UiSystem;
  void press(const PointerInfo& p);
  void release(const PointerInfo& p);
  void click(const PointerInfo& p);
  void drag(const PointerInfo& p, Vec2 delta);
  void hover(bool over);
  void scroll(float notches);

  int presses_ = 0;  // pointers held down on it
  bool hovered_ = false;
};

}  // namespace engine::ui
