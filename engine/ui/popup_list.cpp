/*
 * Opens and closes a list of entries that is built afresh each time under the topmost widget above
 * the popup. The weak list_ is the open state: it is set while building and reset on closing.
 * While open, a press listener closes the list on outside presses, and each tick moves it to the
 * popup's bottom edge.
 */
#include "engine/ui/popup_list.h"

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui_system.h"

namespace engine::ui {
namespace {

// Above every sibling of the screen's root, so the open list covers the rest.
constexpr int kListDepth = 1 << 20;

// The walk passes through objects without a widget and goes on to the root, so the highest widget
// wins; with none above, `from` itself is returned.
Object& top_widget_object(Object& from) {
  Object* top = &from;
  for (Object* up = from.parent(); up; up = up->parent())
    if (Widget::of(*up)) top = up;
  return *top;
}

}  // namespace

void PopupList::on_create() {
  HitArea& hit = click_trigger(object());
  hit_ = hit;
  hit.on_click.add(this, &PopupList::clicked);
}

void PopupList::on_destroy() {
  if (HitArea* hit = hit_.get()) hit->on_click.remove(this, &PopupList::clicked);
  // The list may hang under an ancestor rather than this object, so it has to be destroyed
  // explicitly.
  close();
}

void PopupList::on_disable() {
  close();
}

Label* PopupList::label() const {
  return object().get_in_children<Label>();
}

void PopupList::set_value(std::string_view value) {
  if (value == value_) return;
  value_.assign(value);
  // The label is updated before the event, so listeners find value and label in agreement.
  if (Label* l = label()) l->set_text(value_);
  on_change.raise(value_);
}

void PopupList::clicked(const PointerInfo&) {
  if (is_open()) {
    close();
  } else {
    open();
  }
}

void PopupList::open() {
  if (is_open() || !active_and_enabled()) return;
  Object& list = world().create("Popup List", &top_widget_object(object()));
  auto& panel = list.add<Sprite>();
  panel.set_sprite(row_sprite);
  panel.set_color(list_color);
  panel.set_depth(kListDepth);
  panel.set_anchors(Anchors::at(anchor::kTopLeft));
  panel.set_pivot(anchor::kTopLeft);
  // Must be set before follow_box, which finds the list through it.
  list_ = list;
  for (int i = 0; i < static_cast<int>(entries.size()); ++i) add_row(list, i);
  follow_box();
  if (auto* ui = world().system<UiSystem>())
    ui->on_any_press.add(this, &PopupList::pressed_anywhere);
}

void PopupList::add_row(Object& list, int index) {
  Object& row = world().create(entries[index], &list);
  auto& label = row.add<Label>();
  label.set_text(entries[index]);
  label.set_font_size(text_size);
  label.set_color(text_color);
  label.set_alignment(HAlign::kCenter, VAlign::kMiddle);
  label.set_anchors({{0, 0}, {1, 0}});
  label.set_pivot(anchor::kTop);
  label.set_size({0, row_height});
  // With row_height 44, the row at index 2 starts 88 below the panel's top.
  label.set_position({0, row_height * static_cast<float>(index)});
  row.add<HitArea>().on_click.add(
      this, [this, index](const PointerInfo&) { choose(index); }, index);
}

// The row hands over an index, so `entries` must still hold the same items as when the list was
// opened. The list closes before the value is set, so on_change listeners find it closed.
void PopupList::choose(int index) {
  const std::string chosen = entries[index];
  close();
  set_value(chosen);
}

void PopupList::close() {
  if (auto* ui = world().system<UiSystem>())
    ui->on_any_press.remove(this, &PopupList::pressed_anywhere);
  if (Object* list = list_.get()) list->destroy();
  list_.reset();
}

// A press on the popup's own box counts as inside: closing here would make the click that follows
// open the list again. A null target counts as outside.
void PopupList::pressed_anywhere(HitArea* target) {
  const Object* list = list_.get();
  if (!list) return;
  const bool inside =
      target && (target->object().is_below(*list) || &target->object() == &object());
  if (!inside) close();
}

void PopupList::on_tick() {
  follow_box();
}

void PopupList::follow_box() {
  // The open list follows the popup's rectangle, in its root's reference pixels.
  Object* list = list_.get();
  const Widget* own = Widget::of(object());
  if (!list || !own) return;
  Widget* panel = Widget::of(*list);
  const Widget* root = Widget::of(*list->parent());
  if (!panel || !root || own->scale() <= 0) return;
  const Vec2 below{own->rect().min.x, own->rect().max.y};
  // A bottom edge at 340 px under a root that starts at 0 with scale 2 gives y 170. Three rows of
  // 44 make the panel 132 high.
  panel->set_position((below - root->rect().min) / root->scale());
  panel->set_size(
      {own->rect().size().x / own->scale(), row_height * static_cast<float>(entries.size())});
}

}  // namespace engine::ui
