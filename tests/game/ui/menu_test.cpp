// The menu scene as a player meets it: the start control's caption, the privacy notice, the
// settings window and the key list, on a real store file read back from disk.

#include <gtest/gtest.h>

#include "engine/core/math.h"
#include "game/flow/desktop_settings.h"
#include "game/flow/game_controller.h"
#include "game/flow/key_bindings.h"
#include "game/flow/pref_keys.h"
#include "game/ui/ui_menu_controller.h"
#include "game/ui/ui_window_keys.h"
#include "game/ui/ui_window_settings.h"
#include "tests/game/ui/menu_scene_fixture.h"

namespace {

using engine::Key;
using engine::ui::Label;

constexpr engine::Vec4 kRed{1, 0, 0, 1};
constexpr const char* kCaption = "Menu/Buttons/Start Button/Label";
constexpr const char* kSettings = "Window Settings";
constexpr const char* kKeys = "Window Keys";

// One case of the start caption: the stored mission and pass, then the text and colour they must
// give. A 0 in `level` or `pass` means the key is not stored at all.
struct StartCaption {
  int level, pass;
  const char* text;
  bool red;
};

struct MenuCaption : test::MenuScene, ::testing::WithParamInterface<StartCaption> {};

TEST_P(MenuCaption, NamesTheStoryItStartsAndMarksAHarderPassInRed) {
  const StartCaption c = GetParam();
  Start([&](engine::PrefStore& p) {
    // Zeros are skipped rather than written, so the first case really runs on a store without
    // these keys.
    if (c.level) p.set_int(PrefKeys::COUNTER_LEVEL, c.level);
    if (c.pass) p.set_int(PrefKeys::COUNTER_HARDCORE, c.pass);
  });
  const Label& caption = At<Label>(kCaption);
  EXPECT_EQ(caption.text(), c.text);
  // Compares two booleans, so a red caption fails the plain cases just as a missing red fails the
  // harder ones.
  EXPECT_EQ(caption.color() == kRed, c.red);
}

// Level 1 still names a story, while levels 5 and 7 name the mission to continue. Only pass 2
// turns the caption red; level 7 on pass 1 stays plain.
INSTANTIATE_TEST_SUITE_P(
    Stores, MenuCaption,
    ::testing::Values(StartCaption{0, 0, "New Story", false},  // a fresh store
                      StartCaption{1, 2, "Nighmare Story", true},
                      StartCaption{5, 2, "Continue: mission 5", true},
                      StartCaption{7, 1, "Continue: mission 7", false}));

struct Menu : test::MenuScene {};

TEST_F(Menu, ItsCaptionFollowsTheLanguageButTheStoryNamesStay) {
  Start([](engine::PrefStore& p) {
    p.set_int(PrefKeys::COUNTER_LEVEL, 4);
    p.set_int(PrefKeys::PRIVACY, 1);
  });
  // Sets the language on the running controller without storing it. The labels pick it up within
  // the next frame, so no restart is needed.
  GameController::Instance()->lang = "Russian";
  Frames(1);
  EXPECT_EQ(At<Label>(kCaption).text(), "Продолжить: миссия 4");
  EXPECT_EQ(At<Label>("Menu/Buttons/Settings Button/Label").text(), "Настройки");
}

TEST_F(Menu, ShowsThePrivacyNoticeUntilAcceptedAndKeepsTheAcceptanceAtOnce) {
  Start();
  EXPECT_TRUE(Open("Window Privacy"));
  Click("Window Privacy/Background/Container/Accept Button");
  EXPECT_FALSE(Open("Window Privacy"));
  // On disk already: closing the game now does not ask again.
  EXPECT_EQ(Reopened().get_int(PrefKeys::PRIVACY), 1);
  // The restarted menu reads the same file, so the notice stays away only if the acceptance was
  // really saved.
  Restart();
  EXPECT_FALSE(Open("Window Privacy"));
}

TEST_F(Menu, AskedAgainWhileTheNoticeWasNotAccepted) {
  Start();
  Restart();
  EXPECT_TRUE(Open("Window Privacy"));
}

TEST_F(Menu, FirstOpeningOfTheSettingsStoresTheChoiceAndTheLanguage) {
  Start([](engine::PrefStore& p) { p.set_int(PrefKeys::PRIVACY, 1); });
  // Starting the menu alone must not mark the settings as changed; opening the window does that.
  EXPECT_FALSE(Reopened().has(PrefKeys::SETTING_CHANGED));
  Click("Menu/Buttons/Settings Button");
  EXPECT_TRUE(Open(kSettings));
  // Taken after the window opened and before any control was touched, so these are the defaults
  // being written out: English and both volumes at one half.
  engine::PrefStore saved = Reopened();
  EXPECT_EQ(saved.get_int(PrefKeys::SETTING_CHANGED), 1);
  EXPECT_EQ(saved.get_string(PrefKeys::LANG), "English");
  EXPECT_FLOAT_EQ(saved.get_float(PrefKeys::VOLUME_MUSIC), 0.5f);
  EXPECT_FLOAT_EQ(saved.get_float(PrefKeys::VOLUME_SOUND), 0.5f);
}

TEST_F(Menu, SettingsAnswerKeysAndAreAppliedAtTheNextStart) {
  Start([](engine::PrefStore& p) { p.set_int(PrefKeys::PRIVACY, 1); });
  // A fresh store reads every desktop setting at its default, never 0.
  EXPECT_EQ(DesktopSettings::UiScale(*prefs), 100);
  EXPECT_FLOAT_EQ(DesktopSettings::CameraSensitivity(*prefs), 1.0f);
  EXPECT_EQ(DesktopSettings::DialogTextSpeed(*prefs), TextSpeed::Normal);
  Click("Menu/Buttons/Settings Button");
  const std::string row = std::string(kSettings) + "/Background/Container/";
  // Each click adds 10 %, so two take the scale from 100 to 120.
  for (int i = 0; i < 2; ++i) Click(row + "Scale/More");
  // More clicks than there are steps left: the value must stop at Instant and not wrap round to
  // the slowest speed.
  for (int i = 0; i < 5; ++i) Click(row + "Text Speed/More");  // stops at the last
  Click(row + "Camera/Less");
  Click(row + "Music/Less");
  // One step from English selects Russian, stored under its own name "Русский". The texts follow
  // that name as well as "Russian", which the caption test above uses.
  Click(row + "Language/More");
  EXPECT_EQ(At<Label>(row + "Scale/Value").text(), "120 %");
  // The scale acts on the interface at once, before the window is closed; the same value is
  // checked again after the restart.
  EXPECT_FLOAT_EQ(ui.user_scale(), 1.2f);
  // Escape closes the window, as its back key.
  Tap(Key::kEscape);
  Frames(15);
  EXPECT_FALSE(Open(kSettings));

  // From here on the values can only come from the store: camera 1.0 less one step is 0.75, and
  // music 0.5 less one step is 0.4.
  Restart();
  EXPECT_FLOAT_EQ(ui.user_scale(), 1.2f);
  EXPECT_EQ(DesktopSettings::DialogTextSpeed(*prefs), TextSpeed::Instant);
  EXPECT_FLOAT_EQ(DesktopSettings::CameraSensitivity(*prefs), 0.75f);
  EXPECT_NEAR(GameController::Instance()->volumeMusic, 0.4f, 1e-4f);
  EXPECT_EQ(GameController::Instance()->lang, "Русский");
  // Story names are not translated, so this caption stays English while the Quit button's label
  // below is Russian.
  EXPECT_EQ(At<Label>(kCaption).text(), "New Story");
  EXPECT_EQ(At<Label>("Menu/Buttons/Quit Button/Label").text(), "Выйти");
}

TEST_F(Menu, QuitAsksThePlatformToEndTheRun) {
  Start([](engine::PrefStore& p) { p.set_int(PrefKeys::PRIVACY, 1); });
  // Checked before the click too, so that the flag can only have been raised by the button.
  EXPECT_FALSE(platform.input().window().quit_requested);
  Click("Menu/Buttons/Quit Button");
  EXPECT_TRUE(platform.input().window().quit_requested);
}

struct KeyList : test::MenuScene {
  // Path of the rows' container. An action's row is found below it by the same name its key is
  // stored under, such as "keyAttack".
  const std::string list = std::string(kKeys) + "/Background/Container/";

  void OpenList() {
    Start([](engine::PrefStore& p) { p.set_int(PrefKeys::PRIVACY, 1); });
    Click("Menu/Buttons/Settings Button");
    Click(std::string(kSettings) + "/Background/Container/Keys/Keys Button");
    // A failed ASSERT only leaves this helper, not the test that called it, so the test's own
    // checks still run afterwards.
    ASSERT_TRUE(Open(kKeys));
  }
  std::string KeyOf(const char* action) { return At<Label>(list + action + "/Key/Label").text(); }
  std::string Message() { return At<Label>(list + "Message").text(); }
};

TEST_F(KeyList, ARebindingIsKeptAcrossARestart) {
  OpenList();
  EXPECT_EQ(KeyOf("keyAttack"), "C");
  // Clicking a row's key starts listening; the next key tapped becomes the binding, or is refused
  // with a message.
  Click(list + "keyAttack/Key");
  Tap(Key::kV);
  EXPECT_EQ(KeyOf("keyAttack"), "V");
  EXPECT_EQ(Message(), "Sword (hold): V");
  Restart();
  // Read through KeyBindings from the restarted menu's store, not from the window, which is not
  // opened again.
  EXPECT_EQ(KeyBindings::Of(*prefs, KeyAction::Attack), Key::kV);
}

TEST_F(KeyList, AKeyAnotherActionHoldsIsRefusedWithWhy) {
  OpenList();
  Click(list + "keyAttack/Key");
  // Z already belongs to another action. The row must keep C, since taking Z would leave two
  // actions on one key.
  Tap(Key::kZ);
  EXPECT_EQ(KeyOf("keyAttack"), "C");
  EXPECT_EQ(Message(), "Z is already the key for First spell.");
  // Still listening: a free key is taken next.
  Tap(Key::kB);
  EXPECT_EQ(KeyOf("keyAttack"), "B");
}

TEST_F(KeyList, KeptKeysAreRefusedAndEscapeKeepsTheOldKey) {
  OpenList();
  Click(list + "keySpellJump/Key");
  Tap(Key::kF11);
  EXPECT_EQ(Message(), "F11 is kept for the menus and the window; choose another key.");
  // While the list is listening, Escape only ends the listening: the window stays open and the old
  // key X stays bound. F11 before it was refused without ending the listening.
  Tap(Key::kEscape);
  EXPECT_FALSE(UIWindowKeys::Instance()->Listening());
  EXPECT_TRUE(Open(kKeys));
  EXPECT_EQ(KeyOf("keySpellJump"), "X");
}

TEST_F(KeyList, MoveKeysReachTheInputAndResetBringsTheDefaultsBack) {
  OpenList();
  Click(list + "keyMoveForward/Key");
  Tap(Key::kI);
  // Move keys are also handed to the platform input, so both places have to change together, on a
  // rebinding and on a reset.
  EXPECT_EQ(platform.input().move_keys().forward, Key::kI);
  Click(list + "Reset Button");
  EXPECT_EQ(KeyOf("keyMoveForward"), "W");
  EXPECT_EQ(platform.input().move_keys().forward, Key::kW);
  // The reset writes the default key to the store instead of only changing what the window shows.
  EXPECT_EQ(Reopened().get_int("keyMoveForward"), static_cast<int>(Key::kW));
}

}  // namespace
