// The display's keys and buttons, on the game's own layout. (No heroine here: the platform's Key
// and the clips' Key do not meet in one translation unit.)
#include "game/characters/hud.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "content/dialog_panel/dialog_panel.h"
#include "content/heroine/hud_layout.h"
#include "engine/platform/platform_system.h"
#include "engine/ui/ui.h"
#include "game/missions/ui_dialog_controller.h"
#include "tests/support/test_world.h"

namespace {

using engine::Key;
using engine::PadButton;

// The pad's id: the buttons fed later must carry the same one that pad_added announced.
constexpr int kPad = 7;

// Feeds the input after the platform has begun its frame, as its own events would.
struct Feeder final : engine::FrameSystem {
  // Display sets this before the feeder joins the world; it is read only when a feed is waiting.
  engine::Input* input = nullptr;
  std::function<void(engine::Input&)> next;
  void poll_input() override {
    if (next) next(*input);
    // A feed runs once. Left in place, it would repeat its press or release in every later frame.
    next = nullptr;
  }
};

// The game's HUD and dialog panel on one canvas, with counters on the four fight events. The
// systems are declared before tw so that they outlive the world, and the platform is added before
// the feeder so that a feed lands in a frame the platform has already begun.
struct Display {
  engine::PlatformSystem platform;
  Feeder feeder;
  engine::ui::UiSystem ui;
  test::TestWorld tw;
  HUD* hud;
  UIDialogController* panel;
  engine::ui::Joystick* stick;
  int press = 0, release = 0, jump = 0, stab = 0;

  Display() {
    tw.world.add_system(platform);
    feeder.input = &platform.input();
    tw.world.add_system(feeder);
    ui.set_screen_size({1280, 720});
    tw.world.add_system(ui);
    engine::Object& canvas = tw.world.create("Canvas");
    canvas.add<engine::ui::Widget>().set_anchors(engine::ui::Anchors::stretch());
    canvas.get<engine::ui::Widget>()->set_size({0, 0});
    hud = &content::heroine::build_hud(tw.world, canvas);
    panel = &content::build_dialog_panel(tw.world, &canvas);
    stick = hud->joystick.get();
    hud->OnAttackButtonPress.add(this, [this] { ++press; });
    hud->OnAttackButtonRelease.add(this, [this] { ++release; });
    hud->OnSpellJumpButtonClick.add(this, [this] { ++jump; });
    hud->OnSpellButtonClick.add(this, [this] { ++stab; });
    platform.input().pad_added(kPad, "Pad");
    tw.frames(1);
  }
  void Frame(std::function<void(engine::Input&)> feed = {}) {
    feeder.next = std::move(feed);
    tw.frames(1);
  }
  // Adding 0.5 rounds to the nearest whole frame: 1 s at 0.02 s is 50 frames even if the division
  // comes out just below 50.
  void Seconds(double seconds) {
    for (int i = 0; i < int(seconds / test::TestWorld::kFrame + 0.5); ++i) Frame();
  }
  // Letting go of the attack is left out, since it starts nothing; tests that care add `release`
  // themselves.
  int Fights() const { return press + jump + stab; }
};

TEST(HUD, HoldingCRaisesOnePressAndLettingGoOneRelease) {
  Display d;
  d.Frame([](engine::Input& in) { in.press(Key::kC); });
  // The key stays down for five more frames, in which a press raised by the held state would be
  // counted again.
  for (int i = 0; i < 5; ++i) d.Frame();
  EXPECT_EQ(d.press, 1);
  EXPECT_EQ(d.release, 0);
  d.Frame([](engine::Input& in) { in.release(Key::kC); });
  d.Frame();
  EXPECT_EQ(d.press, 1);
  EXPECT_EQ(d.release, 1);
}

// A spell's key or pad button, pressed (true) or let go.
struct SpellInput {
  const char* name;
  std::function<void(engine::Input&, bool)> use;
  bool jump;  // the second spell, else the first
};

std::ostream& operator<<(std::ostream& out, const SpellInput& s) {
  return out << s.name;
}

class HUDSpellInput : public ::testing::TestWithParam<SpellInput> {};

TEST_P(HUDSpellInput, WaitsForTheCooldownAsAClickOnTheButtonDoes) {
  Display d;
  const SpellInput& spell = GetParam();
  // One cast takes two frames, down and then up, so that the next cast is a fresh press and not a
  // key still held.
  const auto cast = [&] {
    d.Frame([&](engine::Input& in) { spell.use(in, true); });
    d.Frame([&](engine::Input& in) { spell.use(in, false); });
  };
  const auto casts = [&] { return spell.jump ? d.jump : d.stab; };
  // The button's group holds the counter, so the spell under test picks both the event count and
  // the object to look at.
  engine::Object* group = (spell.jump ? d.hud->spellJumpButton : d.hud->spellDoubleButton).get();
  cast();
  EXPECT_EQ(casts(), 1);
  EXPECT_TRUE(group->find("Counter")->active_self()) << "the counter shows the cooldown";
  cast();
  d.Seconds(1);
  cast();
  EXPECT_EQ(casts(), 1) << "the cooldown runs";
  // Both spells wait for the same length here, on top of the second or so already passed since the
  // first cast.
  d.Seconds(content::heroine::kJumpCooldown);
  EXPECT_FALSE(group->find("Counter")->active_self());
  cast();
  EXPECT_EQ(casts(), 2);
  // The sum shows that the two casts raised nothing on the other spell.
  EXPECT_EQ(d.jump + d.stab, 2) << "the other spell stays as it was";
}

INSTANTIATE_TEST_SUITE_P(
    KeysAndPadButtons, HUDSpellInput,
    ::testing::Values(
        SpellInput{"Z", [](engine::Input& in, bool down) { down ? in.press(Key::kZ) : in.release(Key::kZ); }, false},
        SpellInput{"X", [](engine::Input& in, bool down) { down ? in.press(Key::kX) : in.release(Key::kX); }, true},
        SpellInput{"PadX", [](engine::Input& in, bool down) { in.pad_button(kPad, PadButton::kX, down); }, false},
        SpellInput{"PadY", [](engine::Input& in, bool down) { in.pad_button(kPad, PadButton::kY, down); }, true}),
    [](const auto& info) { return std::string(info.param.name); });

// All three buttons go down in one frame and none blocks another. X and Y are not let go, so the
// spells are cast on the press, while the attack also reports A coming up.
TEST(HUD, APadsButtonsAttackAndCastBothSpells) {
  Display d;
  d.Frame([](engine::Input& in) {
    in.pad_button(kPad, PadButton::kA, true);
    in.pad_button(kPad, PadButton::kX, true);
    in.pad_button(kPad, PadButton::kY, true);
  });
  d.Frame([](engine::Input& in) { in.pad_button(kPad, PadButton::kA, false); });
  EXPECT_EQ(d.press, 1);
  EXPECT_EQ(d.release, 1);
  EXPECT_EQ(d.stab, 1);
  EXPECT_EQ(d.jump, 1);
}

// Every fight key and pad button, pressed (true) or let go.
void FightInputs(engine::Input& in, bool down) {
  for (Key k : {Key::kC, Key::kZ, Key::kX}) down ? in.press(k) : in.release(k);
  for (PadButton b : {PadButton::kA, PadButton::kX, PadButton::kY}) in.pad_button(kPad, b, down);
}

TEST(HUD, FightKeysAndPadButtonsDoNothingWhileADialogLineIsShown) {
  Display d;
  d.panel->Show("Over here!");
  d.Frame();
  // The keys are tried twice, here while the line is still being typed and again below once it is
  // complete but unconfirmed.
  d.Frame([](engine::Input& in) { FightInputs(in, true); });
  d.Frame([](engine::Input& in) { FightInputs(in, false); });
  d.panel->OnClickButton();  // completes the typing: the line still waits for its confirm
  d.Frame([](engine::Input& in) { FightInputs(in, true); });
  d.Frame([](engine::Input& in) { FightInputs(in, false); });
  // Releases count too: a press that was held back must not be followed by a release of its own.
  EXPECT_EQ(d.Fights() + d.release, 0);
}

TEST(HUD, FightKeysWorkAtOnceWhenTheLineIsConfirmedThoughTheControlsAreStillHidden) {
  Display d;
  d.hud->SetActiveUI(false);
  d.panel->Show("Over here!");
  d.Frame();
  // The first click completes the typing and the second confirms the line. No frame runs between
  // the confirm and the keys, so a block that lingered for one frame would swallow them.
  d.panel->OnClickButton();
  d.panel->OnClickButton();
  d.Frame([](engine::Input& in) {
    for (Key k : {Key::kC, Key::kZ, Key::kX}) in.press(k);
  });
  EXPECT_EQ(d.press, 1);
  EXPECT_EQ(d.stab, 1);
  EXPECT_EQ(d.jump, 1);
}

TEST(HUD, AnAttackHeldIntoADialogLineIsLetGoOnce) {
  Display d;
  d.Frame([](engine::Input& in) { in.press(Key::kC); });
  d.panel->Show("Over here!");
  // C is still down here, so this release comes from the dialog line opening and not from the key.
  d.Frame();
  EXPECT_EQ(d.release, 1);
  // The attack has already been let go, so the key coming up must not raise a second release.
  d.Frame([](engine::Input& in) { in.release(Key::kC); });
  d.panel->OnClickButton();
  d.panel->OnClickButton();
  d.Frame();
  EXPECT_EQ(d.press, 1);
  EXPECT_EQ(d.release, 1);
}

TEST(HUD, HidingWhileTheStickIsHeldLetsItGo) {
  Display d;
  d.ui.input().stick = {1, 0};
  d.Frame();
  ASSERT_GT(glm::length(d.stick->GetDirection()), 0.5f);
  d.hud->SetActiveUI(false);
  // Read before another frame runs: hiding the controls has to reset the stick at once, or she
  // would keep running on the old push.
  EXPECT_EQ(d.stick->GetDirection(), engine::Vec2(0));
  EXPECT_FALSE(d.hud->attackButton->active_self());
  // The stick is hidden through its parent, so the parent's own flag is the one to check.
  EXPECT_FALSE(d.stick->object().parent()->active_self());
  d.hud->SetActiveUI(true);
  // The same push is still on when the controls return, as from a thumb that was not lifted.
  d.ui.input().stick = {1, 0};
  d.Frame();
  EXPECT_EQ(d.stick->GetDirection(), engine::Vec2(0));  // the old push stays let go
}

// Display listens to the attack and spell events but not to these two, so raising them with nobody
// attached must be harmless and must not reach the other counters.
TEST(HUD, APotionOrTakePressWithNoListenerDoesNothing) {
  Display d;
  d.hud->PotionButtonPress();
  d.hud->TakeButtonPress();
  EXPECT_EQ(d.press + d.release + d.jump + d.stab, 0);
}

}  // namespace
