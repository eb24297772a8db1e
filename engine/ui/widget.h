#pragma once
// A widget: a rectangle of the user interface on a scene object. Widgets nest with the scene
// tree; each is placed in the rectangle of its nearest widget above it (the screen for none):
//
//   anchors  fractions of the parent rectangle (0, 0 top left; 1, 1 bottom right); equal min and
//            max pin the widget to a point, different ones stretch it with the parent
//   size     [Units: reference px] the size, or what is added to the stretched extent
//   pivot    the widget's own point (fractions of its rectangle) that sits at the position
//   position the object's local position x, y [Units: reference px] from the anchor point (y down)
//   scale    the object's local scale x, y multiplies the widget and everything below it
//
// Siblings draw in order of depth, then in order of creation; children draw over their parent.
// The alpha multiplies down the tree; a fully transparent widget neither draws nor takes input.
// Rotation is ignored. One widget per object; the results below are those of the last layout.

#include "engine/scene/component.h"
#include "engine/ui/draw_list.h"

namespace engine {
class Object;
}

namespace engine::ui {

class UiSystem;

struct Anchors {
  Vec2 min{0.5f, 0.5f};
  Vec2 max{0.5f, 0.5f};

  static Anchors at(Vec2 point) { return {point, point}; }
  static Anchors stretch() { return {{0, 0}, {1, 1}}; }
};

// Named anchor points.
namespace anchor {
inline constexpr Vec2 kTopLeft{0, 0}, kTop{0.5f, 0}, kTopRight{1, 0};
inline constexpr Vec2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 1}, kBottom{0.5f, 1}, kBottomRight{1, 1};
}  // namespace anchor

// A plain Widget draws nothing: it groups and places others (and can carry a click trigger).
class Widget : public Component {
 public:
  // The widget on `object`, or null.
  static Widget* of(const Object& object);

  Vec2 size() const { return size_; }
  void set_size(Vec2 size) { size_ = size; }
  Vec2 pivot() const { return pivot_; }
  void set_pivot(Vec2 pivot) { pivot_ = pivot; }
  const Anchors& anchors() const { return anchors_; }
  void set_anchors(const Anchors& anchors) { anchors_ = anchors; }
  // Pins the widget to one anchor point and takes the same point as its pivot.
  void pin(Vec2 point) {
    anchors_ = Anchors::at(point);
    pivot_ = point;
  }
  Vec2 position() const;
  void set_position(Vec2 position);
  int depth() const { return depth_; }
  void set_depth(int depth) { depth_ = depth; }

  Vec4 color() const { return color_; }
  void set_color(Vec4 color) { color_ = color; }
  float alpha() const { return color_.a; }
  void set_alpha(float alpha) { color_.a = alpha; }
  // A colour multiplied into the widget's own, owned by a button's state (white: none).
  Vec4 tint() const { return tint_; }
  void set_tint(Vec4 tint) { tint_ = tint; }
  // Takes no input, nor does anything below it (a window that is hidden or hiding).
  void set_input_blocked(bool blocked) { input_blocked_ = blocked; }

  // Results of the last layout.
  const Rect& rect() const { return rect_; }  // [Units: px]
  float scale() const { return scale_; }      // [Units: px per reference px]
  float final_alpha() const { return final_alpha_; }
  Vec4 final_color() const;
  bool clipped() const { return clipped_; }
  const Rect& clip() const { return clip_; }
  // Drawing order of the last layout; higher is on top. -1 when not laid out.
  int order() const { return laid_out_ ? order_ : -1; }
  // Laid out, visible and not blocked: may take pointer input at `p`.
  bool takes_input_at(Vec2 p) const;

  void on_enable() override;
  void on_disable() override;

 protected:
  friend class UiSystem;

  // Adds the widget's own pictures to `out`; plain widgets have none.
  virtual void draw(DrawList&, const UiSystem&) const {}
  // Whether the widget clips what is below it to its rectangle (panels).
  virtual bool clips_children() const { return false; }

 private:
  Vec2 size_{100, 100};
  Vec2 pivot_{0.5f, 0.5f};
  Anchors anchors_;
  int depth_ = 0;
  Vec4 color_{1, 1, 1, 1};
  Vec4 tint_{1, 1, 1, 1};
  bool input_blocked_ = false;

  Rect rect_;
  Rect clip_;
  float scale_ = 1;
  float final_alpha_ = 1;
  int order_ = 0;
  bool clipped_ = false;
  bool blocked_in_tree_ = false;
  bool laid_out_ = false;
  // Whether it is a root, as found for this parent object at this tree version.
  const Object* root_parent_ = nullptr;
  int root_version_ = -1;
  bool root_ = false;
};

}  // namespace engine::ui
