/*
 * Checks the joystick widget: how a finger, the keys or a controller stick move its knob and which
 * direction comes out. The direction is the reverse of the knob's offset from the centre, as a
 * share of the travel and with y up, so a push to the right gives a negative x and a push up a
 * negative y. Input set by a test takes effect in the next frame, while Reset and hiding act at
 * once. The last test covers a drag area instead.
 */
#include "tests/engine/ui/ui_fixture.h"

namespace test {
namespace {

using engine::Vec2;
using namespace engine::ui;

// A stick of travel 100 centred at (300, 500).
struct JoystickFixture : UiFixture {
  Widget& root = screen();
  Sprite& area =
      widget<Sprite>("Joystick", &root.object(), {300, 300}, anchor::kTopLeft, {150, 350});
  Sprite& knob = widget<Sprite>("Knob", &area.object(), {80, 80}, anchor::kCenter);
  Joystick& stick = area.object().add<Joystick>();

  JoystickFixture() {
    stick.radius = 100;
    frame();
  }
  void expect_direction(Vec2 expected) {
    EXPECT_NEAR(stick.GetDirection().x, expected.x, 1e-4f);
    EXPECT_NEAR(stick.GetDirection().y, expected.y, 1e-4f);
  }
};

TEST_F(JoystickFixture, IsZeroWhileNotHeld) {
  expect_direction({0, 0});
  EXPECT_FALSE(stick.held());
}

struct DragCase {
  Vec2 pointer;
  Vec2 direction;
};

class JoystickDrag : public JoystickFixture, public ::testing::WithParamInterface<DragCase> {};

TEST_P(JoystickDrag, PointsFromTheKnobBackToTheCentreClampedToOne) {
  press({300, 500});
  move(GetParam().pointer);
  frame();
  EXPECT_TRUE(stick.held());
  // For the pointer at (600, 200) the offset is 300 right and 300 up, about 424 long. Clamped to
  // length 1 and reversed, that is -0.70711 on both axes.
  expect_direction(GetParam().direction);
}

INSTANTIATE_TEST_SUITE_P(
    Pointers, JoystickDrag,
    ::testing::Values(DragCase{{350, 500}, {-0.5f, 0}},  // half right
                      DragCase{{300, 400}, {0, -1}},     // full travel up (screen y down)
                      DragCase{{300, 800}, {0, 1}},      // far below: clamped
                      DragCase{{600, 200}, {-0.70711f, -0.70711f}}));  // far up right

TEST_F(JoystickFixture, TheKnobFollowsThePointerWithinItsTravel) {
  press({300, 500});
  move({600, 500});
  frame();
  // The knob's rect is the result of a layout, so one is run to see where the frame put it.
  ui.layout();
  EXPECT_NEAR(knob.rect().center().x, 400, 1e-3f);
  EXPECT_NEAR(knob.rect().center().y, 500, 1e-3f);
  release({600, 500});
  frame();
  expect_direction({0, 0});
  ui.layout();
  EXPECT_NEAR(knob.rect().center().x, 300, 1e-3f);
}

TEST_F(JoystickFixture, ResetWhileHeldIgnoresThatFingerUntilANewPress) {
  press({300, 500});
  move({350, 500});
  frame();
  stick.Reset();
  expect_direction({0, 0});
  // The finger is still down, but after the reset its moves count for nothing.
  move({400, 500});
  frame();
  expect_direction({0, 0});
  EXPECT_FALSE(stick.held());
  release({400, 500});
  // The release and the new press share a frame; their order is kept, so the press starts a fresh
  // hold.
  press({300, 500});
  move({300, 550});
  frame();
  expect_direction({0, 0.5f});
}

TEST_F(JoystickFixture, HidingTheStickResetsIt) {
  press({300, 500});
  move({350, 500});
  frame();
  area.object().set_active(false);
  // No frame runs in between: deactivating the object is enough to reset the stick.
  expect_direction({0, 0});
}

TEST_F(JoystickFixture, TheKeyboardMovesTheKnobAsAFingerWould) {
  // The stick input lasts for one frame, so a held key has to be set again before each one.
  ui.input().stick = stick_from_keys(true, false, false, false);  // W
  frame();
  expect_direction({0, -1});
  ui.input().stick = stick_from_keys(true, false, false, true);  // W and D
  frame();
  expect_direction({-0.70711f, -0.70711f});
  frame();  // keys let go
  expect_direction({0, 0});
}

TEST_F(JoystickFixture, AControllerStickGivesItsOwnDeflection) {
  ui.input().stick = {0.3f, 0};
  frame();
  // A part deflection is passed on as it is, not pushed out to full travel.
  expect_direction({-0.3f, 0});
}

TEST_F(JoystickFixture, KeysHeldThroughAResetCountOnlyOnceLetGo) {
  for (int i = 0; i < 3; ++i) {
    ui.input().stick = {1, 0};
    frame();
    // Reset comes after the first frame, so the two later frames hold the same key and must be
    // ignored until a frame without it.
    if (i == 0) stick.Reset();
  }
  expect_direction({0, 0});
  frame();  // let go
  ui.input().stick = {1, 0};
  frame();
  expect_direction({-1, 0});
}

TEST_F(JoystickFixture, AFingerWinsOverTheKeys) {
  press({300, 500});
  move({300, 450});
  ui.input().stick = {1, 0};
  frame();
  expect_direction({0, -0.5f});
}

TEST_F(UiFixture, ADragAreaReportsDragsInPixelsWithYUp) {
  auto& area = widget("Touch", &screen().object(), {640, 720});
  auto& drag = area.object().add<DragArea>();
  Vec2 total{0, 0};
  drag.on_drag.add(this, [&](Vec2 d) { total += d; });
  press({100, 100});
  move({130, 80});
  move({140, 60});
  frame();
  // The pointer goes 40 right and 40 up the screen; the screen's y change of -40 is reported as
  // +40.
  EXPECT_EQ(total, (Vec2{40, 40}));
}

}  // namespace
}  // namespace test
