/*
 * Finds, moves, colours and hit-tests widgets; while enabled a widget is registered with the UI
 * system, whose layout fills in the rectangle, alpha and clip that the colour and input answers
 * read.
 */
#include "engine/ui/widget.h"

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_system.h"

namespace engine::ui {
namespace {

// Below this a widget counts as invisible: it neither draws nor takes input.
constexpr float kInvisible = 1e-3f;

}  // namespace

Widget* Widget::of(const Object& object) {
  for (const auto& c : object.components())
    if (auto* w = dynamic_cast<Widget*>(c.get()); w && w->alive()) return w;
  return nullptr;
}

Vec2 Widget::position() const {
  const Vec3 p = transform().local_position();
  return {p.x, p.y};
}

void Widget::set_position(Vec2 position) {
  const Vec3 p = transform().local_position();
  transform().set_local_position({position.x, position.y, p.z});
}

Vec4 Widget::final_color() const {
  // The tint changes only red, green and blue; its alpha is not used.
  return {color_.r * tint_.r, color_.g * tint_.g, color_.b * tint_.b, final_alpha_};
}

bool Widget::takes_input_at(Vec2 p) const {
  return laid_out_ && enabled() && final_alpha_ > kInvisible && !blocked_in_tree_ &&
         rect_.contains(p) && (!clipped_ || clip_.contains(p));
}

void Widget::on_enable() {
  if (auto* ui = world().system<UiSystem>()) ui->add(*this);
}

void Widget::on_disable() {
  // Makes order() report -1 instead of the old place, and after enabling again the widget takes no
  // input until the next layout.
  laid_out_ = false;
  if (auto* ui = world().system<UiSystem>()) ui->remove(*this);
}

}  // namespace engine::ui
