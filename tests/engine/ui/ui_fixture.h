#pragma once
// A world with a UI system on a 1280 x 720 screen (one pixel per reference pixel), a font of
// fixed proportions and the standard atlas, and helpers to build widgets and send input.

#include <gtest/gtest.h>

#include <string>

#include "engine/scene/object.h"
#include "engine/ui/ui.h"
#include "tests/support/test_world.h"

namespace test {

struct UiFixture : ::testing::Test {
  engine::ui::UiSystem ui;
  engine::ui::FixedFont font;
  engine::ui::Atlas atlas = engine::ui::standard_atlas().build();
  TestWorld tw;

  UiFixture() {
    tw.world.add_system(ui);
    ui.set_font(&font);
    ui.set_atlas(&atlas);
    atlas.set_texture(7);
  }

  // An object under `parent` with a widget of type W pinned at `point` of the parent, pivot
  // on the same point, at `position`, of `size`.
  template <class W = engine::ui::Widget>
  W& widget(std::string name, engine::Object* parent, engine::Vec2 size,
            engine::Vec2 point = engine::ui::anchor::kTopLeft, engine::Vec2 position = {0, 0}) {
    engine::Object& o = tw.world.create(std::move(name), parent);
    W& w = o.add<W>();
    w.pin(point);
    w.set_size(size);
    w.set_position(position);
    return w;
  }

  // A full-screen root.
  engine::ui::Widget& screen() {
    auto& root = tw.world.create("Screen").add<engine::ui::Widget>();
    root.set_anchors(engine::ui::Anchors::stretch());
    root.set_size({0, 0});
    return root;
  }

  void pointer(engine::ui::PointerEvent::Action action, engine::Vec2 at, int id = 1,
               bool mouse = false) {
    ui.input().pointers.push_back({action, id, at, mouse});
  }
  void press(engine::Vec2 at, int id = 1) {
    pointer(engine::ui::PointerEvent::Action::kPress, at, id);
  }
  void move(engine::Vec2 at, int id = 1) {
    pointer(engine::ui::PointerEvent::Action::kMove, at, id);
  }
  void release(engine::Vec2 at, int id = 1) {
    pointer(engine::ui::PointerEvent::Action::kRelease, at, id);
  }
  // A press and a release at `at` within one frame.
  void tap(engine::Vec2 at) {
    press(at);
    release(at);
    frame();
  }
  void frame(int count = 1) { tw.frames(count); }
};

inline void expect_rect(const engine::ui::Rect& r, engine::Vec2 min, engine::Vec2 max) {
  EXPECT_NEAR(r.min.x, min.x, 1e-3f);
  EXPECT_NEAR(r.min.y, min.y, 1e-3f);
  EXPECT_NEAR(r.max.x, max.x, 1e-3f);
  EXPECT_NEAR(r.max.y, max.y, 1e-3f);
}

}  // namespace test
