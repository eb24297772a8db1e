// What the HUD tells a first-time desktop player: the keys on its buttons and the first
// mission's hint of the controls.

#include <gtest/gtest.h>

#include "engine/platform/platform_system.h"
#include "engine/ui/ui.h"
#include "game/characters/controls_hint.h"
#include "game/characters/key_cap.h"
#include "game/flow/game_controller.h"
#include "game/flow/key_bindings.h"
#include "tests/support/injected_input.h"
#include "tests/support/test_world.h"

namespace {

using engine::Input;
using engine::Key;

// Builds the key cap and the hint by hand, with just the parts that KeyCap and ControlsHint are
// given to work on. The platform comes before hands, which is constructed from its input, and the
// systems come before tw so that they outlive the world.
struct FirstMission : ::testing::Test {
  engine::PlatformSystem platform;
  test::InjectedInput hands{platform.input()};
  engine::ui::UiSystem ui;
  test::TestWorld tw;
  GameController* game = nullptr;
  engine::ui::Label* capLabel = nullptr;
  engine::ui::Label* hintLabel = nullptr;
  engine::Object* controls = nullptr;
  engine::Object* hint = nullptr;

  FirstMission() {
    tw.world.add_system(platform);
    tw.world.add_system(hands);
    tw.world.add_system(ui);
    game = &tw.world.create("GameController").add<GameController>();
    controls = &tw.world.create("Attack");
    engine::Object& cap = tw.world.create("Key Cap", controls);
    cap.add<engine::ui::Widget>();
    capLabel = &tw.world.create("Label", &cap).add<engine::ui::Label>();
    auto& keyCap = cap.add<KeyCap>();
    keyCap.label = capLabel;
    keyCap.padButton = "A";
    // The hint is no child of the controls, unlike the cap. Hiding the controls therefore does not
    // hide it through the hierarchy; ControlsHint has to look at its `controls` pointer.
    hint = &tw.world.create("Controls Hint");
    hint->add<engine::ui::Widget>();
    hintLabel = &tw.world.create("Label", hint).add<engine::ui::Label>();
    auto& h = hint->add<ControlsHint>();
    h.text = hintLabel;
    h.controls = controls;
    tw.frames(2);
  }
  ~FirstMission() override {
    tw.world.remove_system(ui);
    tw.world.remove_system(hands);
    tw.world.remove_system(platform);
  }
  // Queues one feed and runs two frames, so that the components have ticked with the new input
  // before a test looks. A pressed key stays down until a later feed releases it.
  void Do(std::function<void(Input&)> feed) {
    hands.Next(std::move(feed));
    tw.frames(2);
  }
  // The hint is judged by its widget's alpha, 1 shown and 0 hidden, not by whether its object is
  // active.
  float HintAlpha() const { return engine::ui::Widget::of(*hint)->alpha(); }
};

TEST_F(FirstMission, AButtonShowsItsBoundKeyThenThePadsButton) {
  EXPECT_EQ(capLabel->text(), "C");
  KeyBindings::Rebind(tw.prefs, KeyAction::Attack, Key::kV);
  // The new binding goes into the preferences, and one frame is enough for the cap to show it.
  tw.frames(1);
  EXPECT_EQ(capLabel->text(), "V");
  Do([](Input& input) { input.pad_added(4, "pad"); });
  EXPECT_EQ(capLabel->text(), "A");
}

TEST_F(FirstMission, ATouchHidesTheKeysForGood) {
  Do([](Input& input) { input.touch_down(1, {10, 10}); });
  EXPECT_FALSE(capLabel->object().active());
}

TEST_F(FirstMission, TheHintNamesThePlayersKeysAndGoesOnceEachIsUsed) {
  EXPECT_EQ(HintAlpha(), 1);
  EXPECT_EQ(hintLabel->text(), "Run: W A S D    Sword: C    Spells: Z, X    Next line: Space");
  // One key of a group is enough: W stands for the four run keys and, further down, Z for both
  // spells. Space is not pressed at all, so the hint does not wait for the next-line key.
  Do([](Input& input) { input.press(Key::kW); });
  Do([](Input& input) { input.release(Key::kW); input.press(Key::kC); });
  EXPECT_EQ(HintAlpha(), 1);
  Do([](Input& input) { input.release(Key::kC); input.press(Key::kZ); });
  EXPECT_EQ(HintAlpha(), 0);
}

TEST_F(FirstMission, TheHintHidesWithTheControlsAndAfterTheFirstMission) {
  controls->set_active(false);
  tw.frames(1);
  EXPECT_EQ(HintAlpha(), 0);
  // The controls are switched on again so that the next zero comes from the mission counter and
  // not from hidden controls.
  controls->set_active(true);
  game->counterLevel = 2;
  tw.frames(1);
  EXPECT_EQ(HintAlpha(), 0);
}

}  // namespace
