// The pause window of the game scene: what opens it, what it stops and how the game goes on.

#include <gtest/gtest.h>

#include "content/windows/windows.h"
#include "engine/platform/platform_system.h"
#include "engine/ui/platform_input.h"
#include "game/ui/ui_window_level_complete.h"
#include "game/ui/ui_window_pause.h"
#include "game/ui/ui_window_settings.h"
#include "tests/game/ui/game_ui_fixture.h"
#include "tests/support/injected_input.h"

namespace {

using engine::Input;

// Adds the platform's input to the game interface fixture, so that focus, keys and pads reach the
// windows the way they do in play.
struct Pause : test::GameUiFixture {
  engine::PlatformSystem platform;
  test::InjectedInput hands{platform.input()};
  engine::ui::PlatformInputFeed feed{platform.input(), ui};

  Pause() {
    // `hands` is added between the platform and the feed, so what a test injects arrives after the
    // platform has begun its frame and before the interface reads it.
    tw.world.add_system(platform);
    tw.world.add_system(hands);
    tw.world.add_system(feed);
    content::build_game_windows(tw.world, &canvas);
    frame(15);
  }
  ~Pause() override {
    // These systems are members of this class and are destroyed before the fixture's world, so
    // they have to be taken out of it here, last added first.
    tw.world.remove_system(feed);
    tw.world.remove_system(hands);
    tw.world.remove_system(platform);
  }
  // Fed at the next frame, then a few frames for the windows to fade.
  void Do(std::function<void(Input&)> feed) {
    // `feed` is the parameter here and hides the member of the same name. The function is moved
    // into `hands` because it is used for one frame only.
    hands.Next(std::move(feed));
    frame(15);
  }
  // Both conditions count: an open window over a running game, or a stopped game without the
  // window, is not paused.
  bool Paused() const { return UIWindowPause::Instance()->IsOpen() && TimeScale() == 0; }
};

TEST_F(Pause, LosingTheWindowFocusPausesTheGame) {
  Do([](Input& input) { input.set_focus(false); });
  EXPECT_TRUE(Paused());
  // Coming back leaves it paused until the player resumes.
  Do([](Input& input) { input.set_focus(true); });
  EXPECT_TRUE(Paused());
  // Clicks the real Resume button instead of calling the window, so its wiring is tested as well.
  tw.world.find("Window Pause")->find("Background/Container/Resume Button")
      ->get<engine::ui::Button>()->click();
  frame(15);
  EXPECT_FALSE(UIWindowPause::Instance()->IsOpen());
  EXPECT_EQ(TimeScale(), 1);
}

TEST_F(Pause, UnpluggingThePadPausesTheGame) {
  // Plugging a pad in must not pause; only its removal does. Both events carry the same id.
  Do([](Input& input) { input.pad_added(7, "pad"); });
  EXPECT_FALSE(Paused());
  Do([](Input& input) { input.pad_removed(7); });
  EXPECT_TRUE(Paused());
}

TEST_F(Pause, EscapeOpensItAndEscapeResumes) {
  Do([](Input& input) { input.press(engine::Key::kEscape); });
  EXPECT_TRUE(Paused());
  // Escape is still held from the step before. It has to be released first, or the second press
  // would not count as a new one.
  Do([](Input& input) {
    input.release(engine::Key::kEscape);
    input.press(engine::Key::kEscape);
  });
  EXPECT_FALSE(UIWindowPause::Instance()->IsOpen());
  EXPECT_EQ(TimeScale(), 1);
}

TEST_F(Pause, APadsStartOpensItAndResumes) {
  Do([](Input& input) { input.pad_added(3, "pad"); });
  Do([](Input& input) { input.pad_button(3, engine::PadButton::kStart, true); });
  EXPECT_TRUE(Paused());
  // Start is still down from opening the window, so the release comes first and the press after it
  // resumes the game.
  Do([](Input& input) {
    input.pad_button(3, engine::PadButton::kStart, false);
    input.pad_button(3, engine::PadButton::kStart, true);
  });
  EXPECT_FALSE(UIWindowPause::Instance()->IsOpen());
}

TEST_F(Pause, StaysShutWhileAnotherWindowIsUp) {
  // The level-complete window is up first, so the lost focus must not put the pause window over
  // it.
  UIWindowLevelComplete::Instance()->Show(100);
  frame(15);
  Do([](Input& input) { input.set_focus(false); });
  EXPECT_FALSE(UIWindowPause::Instance()->IsOpen());
}

TEST_F(Pause, SettingsOpenOverItAndEscapeGoesBackToIt) {
  UIWindowPause::Instance()->Show();
  frame(15);
  UIWindowPause::Instance()->OpenSettings();
  frame(15);
  ASSERT_TRUE(tw.world.find("Window Settings")->get<engine::ui::Window>()->open());
  // Escape reaches the settings on top and closes only them; the pause beneath stays open and time
  // stays stopped.
  Do([](Input& input) { input.press(engine::Key::kEscape); });
  EXPECT_FALSE(tw.world.find("Window Settings")->get<engine::ui::Window>()->open());
  EXPECT_TRUE(Paused());
}

TEST_F(Pause, SettingsOpenedOverTheRunningGamePauseItUntilClosed) {
  UIWindowSettings::Instance()->Open();
  frame(15);
  // Here no pause window is involved: the settings stop the time themselves and give it back on
  // closing.
  EXPECT_EQ(TimeScale(), 0);
  UIWindowSettings::Instance()->Close();
  frame(15);
  EXPECT_EQ(TimeScale(), 1);
  EXPECT_FALSE(UIWindowPause::Instance()->IsOpen());
}

TEST_F(Pause, QuitGameAsksThePlatformToEndTheRun) {
  UIWindowPause::Instance()->Show();
  frame(15);
  UIWindowPause::Instance()->QuitGame();
  // Quitting only raises a request on the platform's window, so the test goes on running and can
  // read it.
  EXPECT_TRUE(platform.input().window().quit_requested);
}

}  // namespace
