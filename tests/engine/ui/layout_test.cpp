/*
 * Checks where widgets land on screens of different shapes, and how scale, alpha and drawing order
 * pass down the tree. Positions and sizes are set in canvas units, and rects come out in screen
 * pixels, which are canvas units times the ui scale. Rects, orders and final alphas are results of
 * ui.layout(), so the tests call it before reading them; the scale and the canvas size can be read
 * right after the screen size is set.
 */
#include "tests/engine/ui/ui_fixture.h"

namespace test {
namespace {

using engine::Vec2;
using namespace engine::ui;

struct AspectCase {
  Vec2 screen;
  // Pixels per canvas unit; for these cases the screen height over 720, as in 1080 / 720 = 1.5.
  float scale;
  // The screen width over the scale, as in 2520 / 1.5 = 1680.
  float canvas_width;
};

class LayoutAtAspect : public UiFixture, public ::testing::WithParamInterface<AspectCase> {};

TEST_P(LayoutAtAspect, CornersFollowTheEdgesAndTheCentreStaysCentred) {
  const AspectCase c = GetParam();
  ui.set_screen_size(c.screen);
  Widget& root = screen();
  auto& coins = widget("Coins", &root.object(), {200, 50}, anchor::kTopRight, {-20, 20});
  auto& stick = widget("Stick", &root.object(), {240, 240}, anchor::kBottomLeft, {40, -40});
  auto& dialog = widget("Dialog", &root.object(), {900, 200}, anchor::kBottom, {0, -10});
  auto& middle = widget("Middle", &root.object(), {100, 100}, anchor::kCenter);
  ui.layout();

  EXPECT_FLOAT_EQ(ui.ui_scale(), c.scale);
  EXPECT_FLOAT_EQ(ui.canvas_size().x, c.canvas_width);
  const float s = c.scale;
  // The anchor names both the point on the parent and the widget's own corner, so the offset of
  // -20 leaves a gap to the right edge. At 2520 by 1080 the rect runs from 2520 - 330 = 2190 to
  // 2490.
  expect_rect(coins.rect(), {c.screen.x - 220 * s, 20 * s}, {c.screen.x - 20 * s, 70 * s});
  expect_rect(stick.rect(), {40 * s, c.screen.y - 280 * s}, {280 * s, c.screen.y - 40 * s});
  expect_rect(dialog.rect(), {c.screen.x / 2 - 450 * s, c.screen.y - 210 * s},
              {c.screen.x / 2 + 450 * s, c.screen.y - 10 * s});
  expect_rect(middle.rect(), c.screen / 2.0f - 50 * s, c.screen / 2.0f + 50 * s);
}

INSTANTIATE_TEST_SUITE_P(Screens, LayoutAtAspect,
                         ::testing::Values(AspectCase{{960, 720}, 1, 960},          // 4:3
                                           AspectCase{{2560, 1440}, 2, 1280},       // 16:9
                                           AspectCase{{2520, 1080}, 1.5f, 1680}));  // 21:9

TEST_F(LayoutAtAspect, ANarrowerScreenThanFourByThreeIsScaledByItsWidth) {
  ui.set_screen_size({720, 1280});
  // The width sets the scale here, 720 / 960. Going by the height, 1280 / 720, would leave a
  // canvas only 405 units wide.
  EXPECT_FLOAT_EQ(ui.ui_scale(), 0.75f);
  EXPECT_FLOAT_EQ(ui.canvas_size().x, 960);
}

TEST_F(UiFixture, StretchedWidgetsFollowTheirParentWithMargins) {
  Widget& root = screen();
  auto& bar = widget("Bar", &root.object(), {-40, 60}, anchor::kTop, {0, 10});
  // With the anchors at both sides, the width is added to the parent's: 1280 - 40 = 1240, centred,
  // so 20 is left free on either side.
  bar.set_anchors({{0, 0}, {1, 0}});
  ui.layout();
  expect_rect(bar.rect(), {20, 10}, {1260, 70});
}

TEST_F(UiFixture, ScaleAndPositionCarryDownToChildren) {
  Widget& root = screen();
  auto& box = widget("Box", &root.object(), {100, 100}, anchor::kTopLeft, {100, 100});
  box.transform().set_local_scale({2, 2, 1});
  auto& inner = widget("Inner", &box.object(), {10, 10}, anchor::kTopLeft, {5, 5});
  ui.layout();
  expect_rect(box.rect(), {100, 100}, {300, 300});
  // The parent's scale applies to the offset as well as the size: 100 + 5 * 2 = 110, and 110 + 10
  // * 2 = 130.
  expect_rect(inner.rect(), {110, 110}, {130, 130});
  EXPECT_FLOAT_EQ(inner.scale(), 2);
}

TEST_F(UiFixture, AlphaMultipliesDownTheTree) {
  Widget& root = screen();
  auto& panel = widget("Panel", &root.object(), {100, 100});
  panel.set_alpha(0.5f);
  // An object without a widget in between passes the alpha through.
  engine::Object& plain = tw.world.create("Plain", &panel.object());
  auto& label = widget<Label>("Label", &plain, {10, 10});
  label.set_color({1, 0, 0, 0.5f});
  ui.layout();
  // The panel's 0.5 times the label's own 0.5; red, green and blue are left alone.
  EXPECT_FLOAT_EQ(label.final_alpha(), 0.25f);
  EXPECT_EQ(label.final_color(), (engine::Vec4{1, 0, 0, 0.25f}));
}

TEST_F(UiFixture, WidgetsAreFoundBySlashPath) {
  Widget& root = screen();
  auto& background = widget("Background", &root.object(), {10, 10});
  auto& container = widget("Container", &background.object(), {10, 10});
  auto& ok = widget<Sprite>("Ok Button", &container.object(), {10, 10});
  engine::Object* found = root.object().find("Background/Container/Ok Button");
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->get<Sprite>(), &ok);
  // A path has to name every level, so leaving out Container finds nothing.
  EXPECT_EQ(root.object().find("Background/Ok Button"), nullptr);
}

TEST_F(UiFixture, SiblingsDrawByDepthThenByCreation) {
  Widget& root = screen();
  auto& a = widget("A", &root.object(), {10, 10});
  auto& b = widget("B", &root.object(), {10, 10});
  auto& c = widget("C", &root.object(), {10, 10});
  a.set_depth(5);
  auto& child_of_b = widget("B child", &b.object(), {10, 10});
  ui.layout();
  // B's child is created after C but comes before it, because a subtree is finished before the
  // next sibling. A was created first, yet its depth puts it last.
  EXPECT_LT(b.order(), child_of_b.order());
  EXPECT_LT(child_of_b.order(), c.order());
  EXPECT_LT(c.order(), a.order());
}

TEST_F(UiFixture, InactiveWidgetsAreNotLaidOut) {
  Widget& root = screen();
  auto& hidden = widget("Hidden", &root.object(), {10, 10});
  hidden.object().set_active(false);
  ui.layout();
  // An order of -1 marks a widget that the layout left out.
  EXPECT_EQ(hidden.order(), -1);
}

}  // namespace
}  // namespace test
