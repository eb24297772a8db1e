// The display's keys and buttons. (No heroine here: the platform's Key and the clips' Key do
// not meet in one translation unit.)
#include "game/characters/hud.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/platform/platform_system.h"
#include "engine/ui/ui.h"
#include "tests/support/test_world.h"

namespace {

using engine::Key;

// Feeds the input after the platform has begun its frame, as its own events would.
struct Feeder final : engine::FrameSystem {
  engine::Input* input = nullptr;
  std::function<void(engine::Input&)> next;
  void poll_input() override {
    if (next) next(*input);
    next = nullptr;
  }
};

struct Display {
  engine::PlatformSystem platform;
  Feeder feeder;
  engine::ui::UiSystem ui;
  test::TestWorld tw;
  HUD* hud;
  engine::ui::Joystick* stick;
  int press = 0, release = 0, jump = 0, stab = 0;

  Display() {
    tw.world.add_system(platform);
    feeder.input = &platform.input();
    tw.world.add_system(feeder);
    ui.set_screen_size({1280, 720});
    tw.world.add_system(ui);
    engine::Object& root = tw.world.create("HUD");
    engine::Object& holder = tw.world.create("Joystick", &root);
    engine::Object& area = tw.world.create("Area", &holder);
    area.add<engine::ui::Widget>();
    stick = &area.add<engine::ui::Joystick>();
    hud = &root.add<HUD>();
    hud->joystick = stick;
    hud->attackButton = &tw.world.create("Attack", &root);
    hud->OnAttackButtonPress.add(this, [this] { ++press; });
    hud->OnAttackButtonRelease.add(this, [this] { ++release; });
    hud->OnSpellJumpButtonClick.add(this, [this] { ++jump; });
    hud->OnSpellButtonClick.add(this, [this] { ++stab; });
  }
  void Frame(std::function<void(engine::Input&)> feed = {}) {
    feeder.next = std::move(feed);
    tw.frames(1);
  }
};

TEST(HUD, HoldingCRaisesOnePressAndLettingGoOneRelease) {
  Display d;
  d.Frame([](engine::Input& in) { in.press(Key::kC); });
  for (int i = 0; i < 5; ++i) d.Frame();
  EXPECT_EQ(d.press, 1);
  EXPECT_EQ(d.release, 0);
  d.Frame([](engine::Input& in) { in.release(Key::kC); });
  d.Frame();
  EXPECT_EQ(d.press, 1);
  EXPECT_EQ(d.release, 1);
}

TEST(HUD, XRaisesTheSecondSpellEveryTime) {
  Display d;
  for (int i = 0; i < 2; ++i) {
    d.Frame([](engine::Input& in) { in.press(Key::kX); });
    d.Frame([](engine::Input& in) { in.release(Key::kX); });
  }
  EXPECT_EQ(d.jump, 2);
  EXPECT_EQ(d.stab, 0);
}

TEST(HUD, APadsButtonsAttackAndCastBothSpells) {
  Display d;
  d.Frame([](engine::Input& in) {
    in.pad_added(7, "Pad");
    in.pad_button(7, engine::PadButton::kA, true);
    in.pad_button(7, engine::PadButton::kX, true);
    in.pad_button(7, engine::PadButton::kY, true);
  });
  d.Frame([](engine::Input& in) { in.pad_button(7, engine::PadButton::kA, false); });
  EXPECT_EQ(d.press, 1);
  EXPECT_EQ(d.release, 1);
  EXPECT_EQ(d.stab, 1);
  EXPECT_EQ(d.jump, 1);
}

TEST(HUD, HidingWhileTheStickIsHeldLetsItGo) {
  Display d;
  d.ui.input().stick = {1, 0};
  d.Frame();
  ASSERT_GT(glm::length(d.stick->GetDirection()), 0.5f);
  d.hud->SetActiveUI(false);
  EXPECT_EQ(d.stick->GetDirection(), engine::Vec2(0));
  EXPECT_FALSE(d.hud->attackButton->active_self());
  EXPECT_FALSE(d.stick->object().parent()->active_self());
  d.hud->SetActiveUI(true);
  d.ui.input().stick = {1, 0};
  d.Frame();
  EXPECT_EQ(d.stick->GetDirection(), engine::Vec2(0));  // the old push stays let go
}

TEST(HUD, APotionOrTakePressWithNoListenerDoesNothing) {
  Display d;
  d.hud->PotionButtonPress();
  d.hud->TakeButtonPress();
  EXPECT_EQ(d.press + d.release + d.jump + d.stab, 0);
}

}  // namespace
