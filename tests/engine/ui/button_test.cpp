/*
 * Drives a button with mouse moves, presses and taps and checks its state, its two tints and its
 * events. The fixture builds a sprite with a caption and a button on it, gives every state its own
 * pair of colors, and counts clicks, presses and releases. Input is followed by frames where its
 * effect needs them, while direct setters are checked without any.
 */
#include "tests/engine/ui/ui_fixture.h"

namespace test {
namespace {

using engine::Vec2;
using engine::Vec4;
using namespace engine::ui;

// Members are built in the order they are declared and each initializer uses earlier ones, so
// root, sprite, caption and button must keep this order.
struct ButtonFixture : UiFixture {
  Widget& root = screen();
  Sprite& sprite =
      widget<Sprite>("Button", &root.object(), {200, 80}, anchor::kTopLeft, {100, 100});
  Label& caption = widget<Label>("Label", &sprite.object(), {200, 80});
  Button& button = sprite.object().add<Button>();
  int clicks = 0, presses = 0, releases = 0;

  ButtonFixture() {
    const Vec4 tints[] = {{1, 1, 1, 1}, {0, 0, 1, 1}, {1, 0, 0, 1}, {0.5f, 0.5f, 0.5f, 1}};
    const Vec4 second[] = {{1, 1, 1, 1}, {0, 1, 0, 1}, {0, 0, 0, 1}, {0.2f, 0.2f, 0.2f, 1}};
    // The loop index is cast to the state, so both color arrays must list normal, hover, pressed
    // and disabled in the order of the enum's values.
    for (int s = 0; s < 4; ++s) {
      button.set_tint(static_cast<ButtonState>(s), tints[s]);
      button.set_second_tint(static_cast<ButtonState>(s), second[s]);
    }
    button.set_second(&caption);
    button.on_click.add(this, [this] { ++clicks; });
    button.on_press.add(this, [this] { ++presses; });
    button.on_release.add(this, [this] { ++releases; });
  }
  void mouse(PointerEvent::Action action, Vec2 at) { pointer(action, at, 0, true); }
};

struct StateCase {
  ButtonState state;
  Vec4 tint;
  Vec4 second;
};

class ButtonStates : public ButtonFixture, public ::testing::WithParamInterface<StateCase> {};

TEST_P(ButtonStates, SettingAStateAtOnceTintsTheButtonAndItsSecondWidget) {
  // Passing true skips the blend, so the tints can be read without running a frame.
  button.set_state(GetParam().state, true);
  EXPECT_EQ(button.state(), GetParam().state);
  EXPECT_EQ(sprite.tint(), GetParam().tint);
  EXPECT_EQ(caption.tint(), GetParam().second);
}

INSTANTIATE_TEST_SUITE_P(
    AllStates, ButtonStates,
    ::testing::Values(StateCase{ButtonState::kNormal, {1, 1, 1, 1}, {1, 1, 1, 1}},
                      StateCase{ButtonState::kHover, {0, 0, 1, 1}, {0, 1, 0, 1}},
                      StateCase{ButtonState::kPressed, {1, 0, 0, 1}, {0, 0, 0, 1}},
                      StateCase{
                          ButtonState::kDisabled, {0.5f, 0.5f, 0.5f, 1}, {0.2f, 0.2f, 0.2f, 1}}));

TEST_F(ButtonFixture, StatesFollowTheMouseAndBlendOverTheTintTime) {
  mouse(PointerEvent::Action::kMove, {150, 150});
  frame();
  EXPECT_EQ(button.state(), ButtonState::kHover);
  // Twenty frames at 0.02 s make 0.4 s, enough for the blend to end exactly on the hover color.
  frame(20);
  EXPECT_EQ(sprite.tint(), (Vec4{0, 0, 1, 1}));
  mouse(PointerEvent::Action::kPress, {150, 150});
  frame();
  EXPECT_EQ(button.state(), ButtonState::kPressed);
  EXPECT_EQ(sprite.tint(), (Vec4{1, 0, 0, 1}));  // a press shows at once
  mouse(PointerEvent::Action::kRelease, {150, 150});
  frame();
  // The pointer is still over the button after the release, so it falls back to hover, not to
  // normal.
  EXPECT_EQ(button.state(), ButtonState::kHover);
  EXPECT_EQ(clicks, 1);
  mouse(PointerEvent::Action::kMove, {900, 600});
  frame(20);
  EXPECT_EQ(button.state(), ButtonState::kNormal);
  EXPECT_EQ(sprite.tint(), (Vec4{1, 1, 1, 1}));
}

TEST_F(ButtonFixture, ABlendPassesThroughTheMiddle) {
  button.tint_seconds = 0.2f;
  button.set_state(ButtonState::kHover, false);
  frame(5);  // 0.1 s of the 0.2 s blend
  // Halfway from white to blue, red has fallen from 1 to 0.5, while blue is 1 at both ends and
  // must not move.
  EXPECT_NEAR(sprite.tint().r, 0.5f, 1e-3f);
  EXPECT_NEAR(sprite.tint().b, 1.0f, 1e-3f);
}

TEST_F(ButtonFixture, ADisabledButtonShowsItsDisabledTintsAtOnceAndTakesNoClicks) {
  button.set_enabled(false);
  EXPECT_EQ(button.state(), ButtonState::kDisabled);
  EXPECT_EQ(sprite.tint(), (Vec4{0.5f, 0.5f, 0.5f, 1}));
  EXPECT_EQ(caption.tint(), (Vec4{0.2f, 0.2f, 0.2f, 1}));
  tap({150, 150});
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(presses, 0);
  button.set_enabled(true);
  EXPECT_EQ(button.state(), ButtonState::kNormal);
  tap({150, 150});
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonFixture, ADisabledButtonStillCoversWhatIsBelowIt) {
  auto& below = widget("Below", &root.object(), {400, 400});
  // The lower depth puts this widget behind the button although it was created later.
  below.set_depth(-1);
  int below_clicks = 0;
  below.object().add<HitArea>().on_click.add(this, [&](const PointerInfo&) { ++below_clicks; });
  button.set_enabled(false);
  tap({150, 150});
  EXPECT_EQ(below_clicks, 0);
}

TEST_F(ButtonFixture, WithItsHitAreaOffTheButtonKeepsItsLookAndTakesNoTouch) {
  // Only the look is set to disabled here, without set_enabled. Touches depend on the hit area, so
  // once that is back on, the tap counts as a click.
  button.set_state(ButtonState::kDisabled, true);
  button.hit_area()->set_enabled(false);
  tap({150, 150});
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(button.state(), ButtonState::kDisabled);
  button.hit_area()->set_enabled(true);
  tap({150, 150});
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonFixture, HoldingRaisesOnePressAndHidingTheButtonRaisesItsRelease) {
  press({150, 150});
  frame(5);
  EXPECT_EQ(presses, 1);
  EXPECT_EQ(releases, 0);
  // Hiding the button while it is held must raise the release; letting go afterwards adds neither
  // a second release nor a click.
  sprite.object().set_active(false);
  frame();
  release({150, 150});
  frame();
  EXPECT_EQ(releases, 1);
  EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonFixture, ANewTintOfTheCurrentStateShowsAtOnce) {
  button.set_second_tint(ButtonState::kNormal, {1, 0, 1, 1});
  EXPECT_EQ(caption.tint(), (Vec4{1, 0, 1, 1}));
  // The button is in its normal state, so a new hover color must leave the sprite white.
  button.set_tint(ButtonState::kHover, {0, 1, 1, 1});
  EXPECT_EQ(sprite.tint(), (Vec4{1, 1, 1, 1}));
}

TEST_F(ButtonFixture, ClickListenersAreCalledInOrderOfAddition) {
  std::string order;
  button.on_click.add(&order, [&] { order += "a"; });
  button.on_click.add(
      &order, [&] { order += "b"; }, 1);
  tap({150, 150});
  EXPECT_EQ(order, "ab");
}

}  // namespace
}  // namespace test
