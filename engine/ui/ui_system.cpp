/*
 * Lays the widget trees out in window pixels and turns them into a draw list. layout() gathers the
 * root widgets and visits each tree depth first; place() works out a widget from its parent's
 * result, and steps_ records the order, which build_draw_list() replays. Input routing reads the
 * same rectangles, orders and clips, so what is drawn on top is also what is hit first.
 */
#include "engine/ui/ui_system.h"

#include <algorithm>

#include "engine/scene/object.h"

namespace engine::ui {
namespace {

template <class T>
void erase_one(std::vector<T*>& list, T* item) {
  const auto it = std::find(list.begin(), list.end(), item);
  if (it != list.end()) list.erase(it);
}

}  // namespace

// The smaller ratio wins, so a window narrower than kNarrowestAspect shrinks the kit instead of
// cutting its sides. The floor keeps the scale above zero for a window of no size.
float UiSystem::ui_scale() const {
  const float by_height = screen_.y / kReferenceSize.y;
  const float by_width = screen_.x / (kReferenceSize.y * kNarrowestAspect);
  return std::max(std::min(by_height, by_width) * user_scale_, 1e-3f);
}

void UiSystem::set_atlas(const Atlas* atlas) {
  atlas_ = atlas;
  ++atlas_version_;
}

void UiSystem::remove(Widget& w) {
  erase_one(widgets_, &w);
  // A widget below this one may now be a root, so the answers kept by is_root() must go stale.
  ++tree_version_;
}
void UiSystem::remove(Joystick& j) {
  erase_one(joysticks_, &j);
}
void UiSystem::remove(Window& w) {
  erase_one(windows_, &w);
}

void UiSystem::layout() {
  next_order_ = 0;
  steps_.clear();
  collect_roots();
  const Parent screen{Rect::from_size({0, 0}, screen_), ui_scale(), 1, {}, false, false};
  for (Widget* root : roots_) visit(root->object(), root, screen);
}

// Depth compares roots with roots only: a whole tree of depth 2 lies above a whole tree of depth
// 1, whatever the depths inside them.
void UiSystem::collect_roots() {
  roots_.clear();
  for (Widget* w : widgets_)
    if (w->alive() && w->object().active() && is_root(*w)) roots_.push_back(w);
  // Insertion sort: stable, and the list is short.
  for (std::size_t i = 1; i < roots_.size(); ++i)
    for (std::size_t j = i; j > 0 && roots_[j - 1]->depth() > roots_[j]->depth(); --j)
      std::swap(roots_[j - 1], roots_[j]);
}

// A root has no widget on any object above it, however many plain objects lie between.
bool UiSystem::is_root(Widget& w) const {
  // Moving an object or adding a widget anywhere can change the answer; nothing else can.
  const Object* parent = w.object().parent();
  if (w.root_parent_ == parent && w.root_version_ == tree_version_) return w.root_;
  const Object* up = parent;
  while (up && !Widget::of(*up)) up = up->parent();
  w.root_parent_ = parent;
  w.root_version_ = tree_version_;
  w.root_ = up == nullptr;
  return w.root_;
}

// Children without a widget count as depth 0; equal depths keep their order among the siblings.
void UiSystem::sort_by_depth(std::size_t begin, std::size_t end) {
  const auto depth = [](const Child& c) { return c.widget ? c.widget->depth() : 0; };
  for (std::size_t i = begin + 1; i < end; ++i)
    for (std::size_t j = i; j > begin && depth(child_stack_[j - 1]) > depth(child_stack_[j]); --j)
      std::swap(child_stack_[j - 1], child_stack_[j]);
}

void UiSystem::visit(Object& object, Widget* w, const Parent& parent) {
  // An object without a widget hands its parent's values on unchanged, so plain grouping objects
  // do not affect the layout.
  Parent here = parent;
  if (w) {
    place(*w, parent, here);
    steps_.push_back({w, false});
  }
  // The children's range of the shared stack; deeper visits push above it.
  const std::size_t begin = child_stack_.size();
  for (const auto& child : object.children())
    if (child->alive() && child->active())
      child_stack_.push_back({child.get(), Widget::of(*child)});
  const std::size_t end = child_stack_.size();
  sort_by_depth(begin, end);
  for (std::size_t i = begin; i < end; ++i) {
    // Copied, not referenced: the visit below pushes onto child_stack_ and may move its storage.
    const Child c = child_stack_[i];
    visit(*c.object, c.widget, here);
  }
  child_stack_.resize(begin);
  if (w && w->clips_children()) steps_.push_back({w, true});
}

void UiSystem::place(Widget& w, const Parent& parent, Parent& out) {
  const Vec3 local_scale = w.transform().local_scale();
  const Vec2 scale2{local_scale.x, local_scale.y};
  const Vec2 a0 = parent.rect.at(w.anchors_.min);
  const Vec2 a1 = parent.rect.at(w.anchors_.max);
  // Anchors apart stretch with the parent, size_ adds scaled pixels. In a parent 200 wide from x
  // 0, with both anchors and the pivot at 0.5, size 100, position 10 and scale 2, the width is
  // 200, the pivot lands at 120 and the left edge at 20.
  const Vec2 size = glm::max((a1 - a0) * scale2 + w.size_ * parent.scale * scale2, Vec2{0, 0});
  const Vec2 pivot_at = a0 + (a1 - a0) * w.pivot_ + w.position() * parent.scale;
  w.rect_ = Rect::from_size(pivot_at - size * w.pivot_, size);
  w.scale_ = parent.scale * local_scale.x;
  w.final_alpha_ = parent.alpha * w.color_.a * w.tint_.a;
  w.blocked_in_tree_ = parent.blocked || w.input_blocked_;
  w.clipped_ = parent.clipped;
  w.clip_ = parent.clip;
  w.order_ = next_order_++;
  w.laid_out_ = true;
  out = {w.rect_, w.scale_, w.final_alpha_, w.clip_, w.clipped_, w.blocked_in_tree_};
  if (w.clips_children()) {
    // The clip binds the children, not the widget itself, and a nested one can only narrow the
    // outer.
    out.clip = w.clipped_ ? w.clip_.intersect(w.rect_) : w.rect_;
    out.clipped = true;
  }
}

void UiSystem::build_draw_list() {
  layout();
  draw_list_.clear();
  for (const Step& step : steps_) {
    const Widget& w = *step.widget;
    if (step.pop) {
      draw_list_.pop_clip();
      continue;
    }
    // A disabled widget is skipped alone; its children have their own steps and are still drawn.
    const bool visible = w.enabled() && w.final_alpha_ > 0 && !w.rect_.empty();
    if (visible && (!w.clipped_ || w.clip_.overlaps(w.rect_))) w.draw(draw_list_, *this);
    // Pushed even when the widget was not drawn, because visit() recorded a matching pop for it.
    if (w.clips_children()) draw_list_.push_clip(w.rect_);
  }
}

void UiSystem::draw() {
  // Without drawing the layout of poll_input is the one every tick reads; nothing reads the
  // widgets between this hook and the next frame's.
  if (drawing_) build_draw_list();
}

}  // namespace engine::ui
