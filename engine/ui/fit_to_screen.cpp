/*
 * Each tick scales its object so that the widget fits the canvas less its margins.
 */
#include "engine/ui/fit_to_screen.h"

#include <algorithm>

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widget.h"

namespace engine::ui {

void FitToScreen::on_tick() {
  const auto* ui = world().system<UiSystem>();
  const Widget* widget = Widget::of(object());
  if (!ui || !widget) return;
  const Vec2 room = ui->canvas_size() - Vec2(2 * margin);
  const Vec2 size = widget->size();
  if (size.x <= 0 || size.y <= 0) return;
  // The tighter axis decides: room of 752 x 552 for a 940 x 500 widget gives 0.8.
  const float scale = std::clamp(std::min(room.x / size.x, room.y / size.y), 0.1f, 1.0f);
  object().transform().set_local_scale({scale, scale, 1});
}

}  // namespace engine::ui
