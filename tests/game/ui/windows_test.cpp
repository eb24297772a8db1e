/*
 * Builds the game's windows on a test canvas, opens them by their own calls or by the player's
 * death event, and checks the coins, time scale, ads, stored progress and texts that follow. Taps
 * and confirms go into the UI's input queues and take effect in the frame run straight after, so
 * the buttons are reached through hit testing and focus. The tests that need an ad load it before
 * opening the window, then let it run to its end or close it early. A table of main buttons
 * repeats the focus and confirm checks over five windows.
 */
#include "content/windows/windows.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/store/pref_store.h"
#include "game/flow/pref_keys.h"
#include "game/ui/ui_window_ad_coin.h"
#include "game/ui/ui_window_die.h"
#include "game/ui/ui_window_enough.h"
#include "game/ui/ui_window_finish_game.h"
#include "game/ui/ui_window_level_complete.h"
#include "game/ui/ui_window_logo_screen.h"
#include "tests/game/ui/game_ui_fixture.h"

namespace test {
namespace {

using engine::ui::Button;
using engine::ui::ButtonState;
using engine::ui::Label;
using engine::ui::Sprite;

// The base fixture must be constructed first, because the windows are built into its world and
// canvas. The fill argument decides whether ad requests are answered, so one set of helpers serves
// tests with and without a video.
struct WindowsTest : GameUiFixture {
  explicit WindowsTest(engine::ads::Fill fill = engine::ads::Fill::kAlways) : GameUiFixture(fill) {
    content::build_game_windows(tw.world, &canvas);
  }

  engine::Object& Find(std::string_view path) const {
    engine::Object* o = canvas.find(path);
    EXPECT_NE(o, nullptr) << path;
    return *o;
  }
  std::string Text(std::string_view path) const { return Find(path).get<Label>()->text(); }
  Button& ButtonAt(std::string_view path) const { return *Find(path).get<Button>(); }
  // A touch on the middle of the widget at `path`, as the player would.
  void Tap(std::string_view path) {
    // The point comes from the widget's current rectangle, so the tap lands where the button is
    // laid out now. Press and release share pointer id 1 and go into the same frame, which makes
    // them one complete tap. A button whose hit area is off does not react, which calling its
    // handler directly would not show.
    const engine::Vec2 at = engine::ui::Widget::of(Find(path))->rect().center();
    ui.input().pointers.push_back({engine::ui::PointerEvent::Action::kPress, 1, at, false});
    ui.input().pointers.push_back({engine::ui::PointerEvent::Action::kRelease, 1, at, false});
    frame();
  }
  bool Open(std::string_view window) const {
    return Find(window).get<engine::ui::Window>()->open();
  }
  // Frames until the window has finished opening (its show-complete notification has run).
  void UntilShown(std::string_view window) {
    while (Find(window).get<engine::ui::Window>()->fading()) frame();
  }
  // Enter, Space or a pad's A, as the kit hears them.
  void Confirm() {
    // A confirm carries no position: it goes to whatever has the focus, so it tests the window's
    // choice of main button where Tap tests a given one.
    ui.input().nav.push_back(engine::ui::NavAction::kConfirm);
    frame();
  }
};

// With no fill, LoadAds leaves no video to offer, and the same windows must show their ad buttons
// as unavailable.
struct WindowsWithoutAdsTest : WindowsTest {
  WindowsWithoutAdsTest() : WindowsTest(engine::ads::Fill::kNever) {}
};

constexpr std::string_view kLevel = "Window Level Complete";
constexpr std::string_view kLevelAd = "Window Level Complete/Background/Container/Ok Button";
constexpr std::string_view kLevelNext = "Window Level Complete/Background/Container/Next Button";
constexpr std::string_view kDie = "Window Die";
constexpr std::string_view kRespawn = "Window Die/Background/Container/Respawn Button";
constexpr std::string_view kReplay = "Window Die/Background/Container/Replay Button";

TEST_F(WindowsTest, MissionThreeCompleteOffersEightHundredOrSixteenHundredForAnAd) {
  LoadAds();
  UIWindowLevelComplete::Instance()->Show(800);
  EXPECT_EQ(TimeScale(), 0);
  EXPECT_EQ(Text("Window Level Complete/Background/Container/Label Coins"), "800");
  // The ad pays double: 2 x 800 = 1600, shortened to thousands with a decimal comma, while the
  // plain 800 above is written out in full.
  EXPECT_EQ(Text("Window Level Complete/Background/Container/Ok Button/Label"), "+ 1,6 K");
  frame(12);
  Tap(kLevelNext);
  EXPECT_EQ(helper->coins, 800);
  EXPECT_EQ(TimeScale(), 1);
  EXPECT_FALSE(Open(kLevel));
  EXPECT_TRUE(network->showing());  // the interstitial
}

TEST_F(WindowsTest, AFullyWatchedLevelAdPaysTwiceTheRewardInstead) {
  LoadAds();
  UIWindowLevelComplete::Instance()->Show(800);
  frame(12);
  Tap(kLevelAd);
  EXPECT_FALSE(Open(kLevel));
  EXPECT_EQ(TimeScale(), 1);  // the ad runs with the game resumed
  // Starting the ad pays nothing yet; the reward comes when it has been watched to the end.
  EXPECT_EQ(helper->coins, 0);
  WatchToEnd();
  // 1600 replaces the plain 800. Were both paid, the total would be 2400.
  EXPECT_EQ(helper->coins, 1600);
}

TEST_F(WindowsTest, ALevelAdClosedEarlyPaysNothing) {
  LoadAds();
  UIWindowLevelComplete::Instance()->Show(800);
  frame(12);
  Tap(kLevelAd);
  frame(5);
  // An assertion, since closing an ad that had not started would let the zero below pass without
  // testing anything.
  ASSERT_TRUE(network->showing());
  CloseEarly();
  // Running on after the early close gives a late reward the chance to appear before the coins are
  // checked.
  WatchToEnd();
  EXPECT_EQ(helper->coins, 0);
}

TEST_F(WindowsWithoutAdsTest, LevelCompleteWithoutAVideoShowsTheAdButtonFadedAndUntouchable) {
  LoadAds();
  UIWindowLevelComplete::Instance()->Show(800);
  frame(12);
  Button& ad = ButtonAt(kLevelAd);
  // The button keeps its normal state here and is blocked through its hit area and faded alpha,
  // unlike the respawn button of the death window, which goes to the disabled state.
  EXPECT_EQ(ad.state(), ButtonState::kNormal);
  EXPECT_FALSE(ad.hit_area()->enabled());
  EXPECT_FLOAT_EQ(Find(kLevelAd).get<Sprite>()->alpha(), 0.4f);
  // The tap must change nothing: the window stays open and unpaid, so the plain reward can still
  // be taken below.
  Tap(kLevelAd);
  EXPECT_TRUE(Open(kLevel));
  EXPECT_EQ(helper->coins, 0);
  Tap(kLevelNext);
  EXPECT_EQ(helper->coins, 800);
}

TEST_F(WindowsTest, DeathWithAVideoReadyRespawnsTheHeroineWithTheGameResumed) {
  LoadAds();
  // Raising the event opens the window through its own subscription, as a death in the game does.
  player->OnDied.raise();
  EXPECT_TRUE(Open(kDie));
  EXPECT_EQ(TimeScale(), 0);
  UntilShown(kDie);  // the refresh runs when the show has completed
  EXPECT_TRUE(ButtonAt(kRespawn).hit_area()->enabled());
  EXPECT_FLOAT_EQ(Find(kRespawn).get<Sprite>()->alpha(), 1);
  Tap(kRespawn);
  EXPECT_TRUE(network->showing());
  WatchToEnd();
  EXPECT_EQ(player->respawns, 1);
  EXPECT_EQ(TimeScale(), 1);
  EXPECT_FALSE(Open(kDie));
}

TEST_F(WindowsTest, ARespawnVideoClosedEarlyLeavesTheWindowOpenAndTheGamePaused) {
  LoadAds();
  player->OnDied.raise();
  UntilShown(kDie);
  Tap(kRespawn);
  ASSERT_TRUE(network->showing());
  CloseEarly();
  WatchToEnd();
  EXPECT_EQ(player->respawns, 0);
  EXPECT_TRUE(Open(kDie));
  // The pause has to outlast the closed video, because the player still has to choose between the
  // two buttons, and both must still accept a touch.
  EXPECT_EQ(TimeScale(), 0);
  EXPECT_TRUE(ButtonAt(kReplay).hit_area()->enabled());
  EXPECT_TRUE(ButtonAt(kRespawn).hit_area()->enabled());
}

TEST_F(WindowsTest, ARespawnVideoThatEndsAfterTheSceneIsGoneDoesNothing) {
  // Scene 0 gets an empty builder, so loading it takes the old scene's objects away and puts
  // nothing in their place.
  tw.world.scenes().add(0, [](engine::World&) {});
  LoadAds();
  player->OnDied.raise();
  UntilShown(kDie);
  Tap(kRespawn);
  tw.world.load_scene(0);  // the controller and the ad stay; the window and heroine go
  // The video's end now reports to a window that no longer exists, and that must pass without a
  // crash or a respawn.
  WatchToEnd();
  EXPECT_EQ(UIWindowDie::Instance(), nullptr);
  EXPECT_FALSE(network->showing());
}

TEST_F(WindowsTest, ReplayHidesOffersAnInterstitialResumesAndRestartsTheMission) {
  LoadAds();
  player->OnDied.raise();
  UntilShown(kDie);
  Tap(kReplay);
  EXPECT_FALSE(Open(kDie));
  EXPECT_TRUE(network->showing());
  EXPECT_EQ(TimeScale(), 1);
  EXPECT_EQ(restarts, 1);
}

TEST_F(WindowsWithoutAdsTest, DeathWithoutAVideoShowsTheRespawnButtonDisabled) {
  LoadAds();
  player->OnDied.raise();
  UntilShown(kDie);
  EXPECT_EQ(ButtonAt(kRespawn).state(), ButtonState::kDisabled);
  EXPECT_FALSE(ButtonAt(kRespawn).hit_area()->enabled());
  EXPECT_FLOAT_EQ(Find(kRespawn).get<Sprite>()->alpha(), 0.4f);
}

TEST_F(WindowsTest, NotEnoughCoinsShowsThePriceAndTheAdsPayAtTheLevelOfTheVideosEnd) {
  LoadAds();
  player->level = 4;
  game->counterHardcore = 2;
  UIWindowEnough::Instance()->Show(5000);
  EXPECT_EQ(Text("Window Enough/Background/Container/Label Coins"), "5,0 K");
  // At level 4 with counterHardcore at 2 the offer is 2400, which is 600 for each level.
  EXPECT_EQ(Text("Window Enough/Background/Container/Ok Button/Label"), " + 2,4 K");
  EXPECT_EQ(TimeScale(), 1);
  frame(12);
  Tap("Window Enough/Background/Container/Ok Button");
  // The amount is worked out when the video ends, not when the button is pressed: 5 x 600 = 3000,
  // although the label promised 2400.
  player->level = 5;  // she levels up while the video plays
  WatchToEnd();
  EXPECT_EQ(helper->coins, 3000);
  EXPECT_TRUE(Open("Window Enough"));
}

TEST_F(WindowsTest, CoinsForAnAdTellsThePlainAmountAndPaysResumingTheGame) {
  LoadAds();
  player->level = 4;
  game->counterHardcore = 2;
  Find("Window Ad Coin").get<engine::ui::Window>()->show();
  frame(12);
  EXPECT_EQ(Text("Window Ad Coin/Background/Container/Label Count"), "2400");
  // Paused by hand, so that a time scale of 1 at the end proves the window resumed the game.
  helper->Pause();
  Tap("Window Ad Coin/Background/Container/Ok Button");
  WatchToEnd();
  EXPECT_EQ(helper->coins, 2400);
  EXPECT_EQ(TimeScale(), 1);
  EXPECT_FALSE(Open("Window Ad Coin"));
}

TEST_F(WindowsTest, FinishingTheFirstPassStoresTheSecondFromMissionOne) {
  frame();
  // A stored mission other than 1 makes the reset visible: 15 has to become 1 while the pass
  // counter becomes 2.
  tw.prefs.set_int(PrefKeys::COUNTER_LEVEL, 15);
  UIWindowFinishGame::Instance()->Show();
  EXPECT_EQ(TimeScale(), 0);
  EXPECT_FLOAT_EQ(engine::ui::Widget::of(Find("Window Finish Game"))->alpha(), 1);
  frame();
  Tap("Window Finish Game/Background/Container/Finish Button");
  EXPECT_EQ(tw.prefs.get_int(PrefKeys::COUNTER_HARDCORE), 2);
  EXPECT_EQ(tw.prefs.get_int(PrefKeys::COUNTER_LEVEL), 1);
  EXPECT_EQ(TimeScale(), 1);
  EXPECT_EQ(menus, 1);
}

TEST_F(WindowsTest, TheLogoShowsAtOnceAndFadesBackOverItsDuration) {
  frame();
  auto& logo = *UIWindowLogoScreen::Instance();
  engine::ui::Widget& panel = *engine::ui::Widget::of(Find("Window Logo Screen"));
  EXPECT_FLOAT_EQ(panel.alpha(), 0);
  logo.Show();
  EXPECT_FLOAT_EQ(panel.alpha(), 1);
  logo.Play(false);
  // Halfway through, the wide bounds rule out a fade that has not begun or has jumped to its end,
  // without fixing its exact curve.
  seconds(0.5);
  EXPECT_GT(panel.alpha(), 0.1f);
  EXPECT_LT(panel.alpha(), 0.9f);
  // This brings the total to 1.1 s, by which time the fade must have reached exactly 0.
  seconds(0.6);
  EXPECT_FLOAT_EQ(panel.alpha(), 0);
  EXPECT_EQ(Text("Window Logo Screen/Stage/Title"), "School Rescue");
}

TEST_F(WindowsTest, TextsFollowTheGamesLanguage) {
  frame();
  game->lang = "Russian";
  UIWindowLevelComplete::Instance()->Show(200);
  EXPECT_EQ(Text("Window Level Complete/Background/Container/Ribbon/Title"), "Уровень пройден!");
  EXPECT_EQ(Text("Window Level Complete/Background/Container/Ok Button/Ad Badge/Label"), "РЕКЛАМА");
  game->lang = "English";
  // Showing the window again, though it is still open, must rewrite its texts in the language set
  // just before.
  UIWindowLevelComplete::Instance()->Show(200);
  EXPECT_EQ(Text("Window Level Complete/Background/Container/Ribbon/Title"), "Level complete!");
  EXPECT_EQ(Text("Window Level Complete/Background/Container/Ok Button/Ad Badge/Label"), "AD");
}

// A window's main button: the one a window focuses as it opens, so that the first confirm
// after the opening presses it; what that press does shows it was pressed.
struct MainButton {
  // Also becomes the end of the test's name, so it must be unique in the table and hold only
  // letters, digits and underscores, as GoogleTest demands.
  const char* name;
  std::string_view window;
  const char* button;  // below the window's "Background/Container"
  // Plain function pointers, so the table's lambdas cannot capture; they reach the running test
  // through the argument.
  void (*open)(WindowsTest&);
  bool (*pressed)(const WindowsTest&);
};

// GoogleTest prints a parameter with this operator; without it a failure would show the struct's
// raw bytes.
std::ostream& operator<<(std::ostream& out, const MainButton& m) {
  return out << m.name;
}

struct WindowMainButton : WindowsTest, ::testing::WithParamInterface<MainButton> {
  Button& Main() const {
    return ButtonAt(std::string(GetParam().window) + "/Background/Container/" +
                    GetParam().button);
  }
};

// Each check tells the main button from the ad beside it where there is one: 800 coins rather than
// 1600, a restart with no respawn, or a closed window with no ad showing.
const MainButton kMainButtons[] = {
    {"LevelCompleteTakesThePlainReward", kLevel, "Next Button",
     [](WindowsTest&) { UIWindowLevelComplete::Instance()->Show(800); },
     [](const WindowsTest& t) { return t.helper->coins == 800 && !t.Open(kLevel); }},
    {"DeathReplaysNeverTheAd", kDie, "Replay Button",
     [](WindowsTest& t) { t.player->OnDied.raise(); },
     [](const WindowsTest& t) { return t.restarts == 1 && t.player->respawns == 0; }},
    {"NotEnoughCoinsCloses", "Window Enough", "Close Button",
     [](WindowsTest&) { UIWindowEnough::Instance()->Show(5000); },
     [](const WindowsTest& t) { return !t.Open("Window Enough") && !t.network->showing(); }},
    {"CoinsForAnAdCloses", "Window Ad Coin", "Close Button",
     [](WindowsTest& t) { t.Find("Window Ad Coin").get<engine::ui::Window>()->show(); },
     [](const WindowsTest& t) { return !t.Open("Window Ad Coin") && !t.network->showing(); }},
    {"FinishConfirms", "Window Finish Game", "Finish Button",
     [](WindowsTest&) { UIWindowFinishGame::Instance()->Show(); },
     [](const WindowsTest& t) { return t.menus == 1; }},
};

TEST_P(WindowMainButton, IsFocusedAndMarkedAsTheWindowOpens) {
  LoadAds();
  GetParam().open(*this);
  frame(2);
  // Compares addresses, so the focus must be on this very button and not on another that looks
  // alike.
  EXPECT_EQ(ui.focused(), &Main());
  const engine::Object* mark = Main().object().find("Focus");
  ASSERT_NE(mark, nullptr);
  EXPECT_TRUE(mark->active_self()) << "its focus mark shows";
}

TEST_P(WindowMainButton, TakesOnlyAConfirmThatBeginsOnceTheWindowHasOpened) {
  LoadAds();
  GetParam().open(*this);
  Confirm();
  EXPECT_FALSE(GetParam().pressed(*this)) << "a press while it opens, mashed for the sword";
  // Waits by the window's own fading flag instead of a fixed frame count, so the second confirm
  // begins after the opening whatever its length.
  UntilShown(GetParam().window);
  Confirm();
  EXPECT_TRUE(GetParam().pressed(*this));
}

INSTANTIATE_TEST_SUITE_P(GameWindows, WindowMainButton, ::testing::ValuesIn(kMainButtons),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace test
