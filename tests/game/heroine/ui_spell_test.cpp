/*
 * Follows a spell button's cooldown from the click to its end. While it runs, the counter is
 * shown, the button is disabled and the fill shrinks with the time left; afterwards the button is
 * ready again. SpellButton builds the widgets by hand, and the tests click and then run frames,
 * since the countdown moves with game time.
 */
#include "game/ui/ui_spell.h"

#include <gtest/gtest.h>

#include "engine/ui/ui.h"
#include "tests/support/test_world.h"

namespace {

// A spell button's group: "Texture" (the button), "Cooldown" (a radial fill) and the counter
// bubble with its label two levels down.
struct SpellButton {
  engine::ui::UiSystem ui;
  test::TestWorld tw;
  UISpell* spell;
  engine::ui::Button* button;
  engine::ui::Sprite* fill;
  engine::ui::Label* label;
  engine::Object* counter;

  explicit SpellButton(int duration) {
    tw.world.add_system(ui);
    engine::Object& group = tw.world.create("SpellStab");
    group.add<engine::ui::Widget>();
    engine::Object& texture = tw.world.create("Texture", &group);
    texture.add<engine::ui::Sprite>();
    button = &texture.add<engine::ui::Button>();
    engine::Object& cooldown = tw.world.create("Cooldown", &group);
    fill = &cooldown.add<engine::ui::Sprite>();
    counter = &tw.world.create("Counter", &group);
    counter->add<engine::ui::Sprite>();
    engine::Object& inner = tw.world.create("Inner", counter);
    inner.add<engine::ui::Widget>();
    label = &tw.world.create("Label", &inner).add<engine::ui::Label>();
    // Added after its children and given its duration before the first frame, so both are in place
    // when that frame runs.
    spell = &group.add<UISpell>();
    spell->duration = duration;
    tw.frames(1);
  }
  // Frames until `left` seconds of the cooldown remain, counted from the click.
  void RunTo(float left) {
    while (spell->RemainingTime > left + 1e-4f && counter->active_self()) tw.frames(1);
  }
};

TEST(UISpell, IsIdleUntilClicked) {
  SpellButton s(5);
  EXPECT_FALSE(s.counter->active_self());
  EXPECT_TRUE(s.button->enabled());
}

struct Countdown {
  float left;
  const char* shown;
};

class UISpellCountdown : public ::testing::TestWithParam<Countdown> {};

// Half to even shows in two rows: 2.5 rounds to 2 and shows "3", 0.5 rounds to 0 and shows "1".
// Rounding halves up would show "4" and "2".
TEST_P(UISpellCountdown, ShowsTheSecondsLeftRoundedHalfToEvenPlusOne) {
  SpellButton s(5);
  s.button->click();
  // For 5 seconds left this runs no frame, so the label must already read "6" when the click
  // returns. The other rows stop at the first frame that reaches their time, with 1e-4 to absorb
  // float error.
  s.RunTo(GetParam().left);
  EXPECT_NEAR(s.spell->RemainingTime, GetParam().left, 1e-3f);
  EXPECT_EQ(s.label->text(), GetParam().shown);
  EXPECT_TRUE(s.counter->active_self());
  EXPECT_FALSE(s.button->enabled());
  EXPECT_NEAR(s.fill->fill_amount(), GetParam().left / 5, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Duration5, UISpellCountdown,
                         ::testing::Values(Countdown{5, "6"}, Countdown{2.5f, "3"},
                                           Countdown{2.2f, "3"}, Countdown{0.5f, "1"},
                                           Countdown{0.3f, "1"}));

TEST(UISpell, EndsTheCooldownAfterItsDuration) {
  SpellButton s(5);
  s.button->click();
  // Five seconds are 250 frames of 0.02 s; one more allows for a remainder left by rounding.
  s.tw.frames(251);
  EXPECT_FALSE(s.counter->active_self());
  EXPECT_TRUE(s.button->enabled());
  EXPECT_FLOAT_EQ(s.fill->fill_amount(), 0);
}

TEST(UISpell, ADurationOfZeroEndsWithinTheClick) {
  SpellButton s(0);
  // No frame follows the click, so the cooldown has to start and finish inside it.
  s.button->click();
  EXPECT_FALSE(s.counter->active_self());
  EXPECT_TRUE(s.button->enabled());
}

TEST(UISpell, StandsStillWhileTheGameIsPaused) {
  SpellButton s(5);
  s.button->click();
  s.tw.frames(10);
  const float left = s.spell->RemainingTime;
  s.tw.world.time().time_scale = 0;
  s.tw.frames(100);
  EXPECT_FLOAT_EQ(s.spell->RemainingTime, left);
}

}  // namespace
