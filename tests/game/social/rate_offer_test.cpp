// The rating window of the game scene: when it is offered, its stars and answers, and what the
// store keeps of them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/windows/windows.h"
#include "engine/platform/platform_system.h"
#include "engine/store/pref_store.h"
#include "engine/ui/button.h"
#include "engine/ui/sprite.h"
#include "engine/ui/window.h"
#include "game/flow/pref_keys.h"
#include "game/social/all_strings.h"
#include "game/social/rate_game.h"
#include "game/social/rate_offer.h"
#include "game/ui/ui_window_level_complete.h"
#include "tests/game/ui/game_ui_fixture.h"

namespace test {
namespace {

using Strings = std::vector<std::string>;

TEST(RateOffer, IsOfferedAfterMissionThreeOfTheFirstPassAndOnceMoreAfterAClose) {
  struct Case {
    int isNeedRate, mission, pass;
    bool offered;
  };
  // State 0 offers only after mission 3 of pass 1. State 1 offers whatever the mission and pass,
  // as {1, 9, 3} shows, and -1 refuses even mission 3 of pass 1.
  const Case cases[] = {
      {0, 3, 1, true},   {0, 2, 1, false}, {0, 4, 1, false}, {0, 3, 2, false},
      {1, 4, 1, true},   {1, 9, 3, true},  {-1, 3, 1, false}, {-1, 4, 1, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(RateOffer::Offers(c.isNeedRate, c.mission, c.pass), c.offered)
        << c.isNeedRate << " " << c.mission << " " << c.pass;
  // Closing moves the state from 0 to 1, which leaves one more offer, and then from 1 to -1, which
  // ends them.
  EXPECT_EQ(RateOffer::AfterClose(0), 1);
  EXPECT_EQ(RateOffer::AfterClose(1), -1);
}

struct RateWindow : GameUiFixture {
  engine::PlatformSystem platform;

  // The ads load last, with the windows already built, so that an interstitial is ready when the
  // first mission completes.
  RateWindow() {
    tw.world.add_system(platform);
    content::build_game_windows(tw.world, &canvas);
    LoadAds();
  }
  // The world belongs to the base fixture and outlives the platform member, so the platform must
  // be taken out of it first.
  ~RateWindow() override { tw.world.remove_system(platform); }

  engine::Object& Find(std::string_view path) const {
    engine::Object* o = canvas.find(path);
    EXPECT_NE(o, nullptr) << path;
    return *o;
  }
  void Click(std::string_view path) {
    Find(path).get<engine::ui::Button>()->click();
    frame(15);
  }
  bool RateOpen() const { return Find("Window Rate").get<engine::ui::Window>()->open(); }
  // Mission `mission` ends as a script ends it: the window, then the next level stored; the
  // player takes the reward and sits out the interstitial that follows.
  void Complete(int mission, int pass = 1) {
    game->counterHardcore = pass;
    UIWindowLevelComplete::Instance()->Show(800);
    // After Complete(3) the counter reads 4, yet the offer follows the rule for mission 3, the one
    // just finished.
    game->counterLevel = mission + 1;
    frame(15);
    Click("Window Level Complete/Background/Container/Next Button");
    // Runs 1.1 s against an interstitial of 1 s, so the ad has closed before the rating window is
    // looked for.
    WatchToEnd();
    frame(15);
  }
  int IsNeedRate() const { return tw.prefs.get_int(PrefKeys::IS_NEED_RATE); }
  std::string Star(int n) const {
    return "Window Rate/Background/Container/Stars/Star " + std::to_string(n);
  }
};

// Spells out the steps of Complete, because the checks in the middle need the moment when the ad
// is still showing.
TEST_F(RateWindow, ComesAfterMissionThreesWindowAndItsAdAndPausesTheGame) {
  game->counterHardcore = 1;
  UIWindowLevelComplete::Instance()->Show(800);
  game->counterLevel = 4;
  frame(15);
  Click("Window Level Complete/Background/Container/Next Button");
  EXPECT_TRUE(network->showing());  // the interstitial, with no rating over it
  EXPECT_FALSE(RateOpen());
  WatchToEnd();
  frame(15);
  EXPECT_TRUE(RateOpen());
  EXPECT_EQ(TimeScale(), 0);
}

TEST_F(RateWindow, ThreeStarsThenRateOpenNoStorePageAndEndTheAsking) {
  Complete(3);
  ASSERT_TRUE(RateOpen());
  Click(Star(3));
  EXPECT_EQ(Find("Window Rate").get<RateGame>()->count_stars, 3);
  Click("Window Rate/Background/Container/Rate Button");
  EXPECT_FALSE(RateOpen());
  EXPECT_EQ(TimeScale(), 1);
  EXPECT_TRUE(platform.recorded_os().opened.empty());
  // This check tells an ended asking from an untouched one: state 0 would also stay silent after
  // mission 4, so the closed window below could not show the difference.
  EXPECT_EQ(IsNeedRate(), -1);
  Complete(4);
  EXPECT_FALSE(RateOpen());
}

TEST_F(RateWindow, FiveStarsThenRateOpenTheStorePage) {
  Complete(3);
  Click(Star(5));
  Click("Window Rate/Background/Container/Rate Button");
  // The recorder takes the store app's link, so there is no fallback to the web page.
  EXPECT_EQ(platform.recorded_os().opened, Strings{AllStrings::google_play()});
  EXPECT_EQ(IsNeedRate(), -1);
}

TEST_F(RateWindow, StarsUpToTheChosenOneAreLitAndTheOthersDark) {
  Complete(3);
  Click(Star(2));
  std::vector<float> greens;
  for (int n = 1; n <= 5; ++n)
    greens.push_back(Find(Star(n) + "/Icon").get<engine::ui::Sprite>()->color().g);
  // Index 0 is star 1, so with two stars chosen, indexes 0 and 1 must share the lit colour and
  // indexes 2 and 4 the dark one. The green channel is enough to tell them apart.
  EXPECT_GT(greens[0], greens[2]);
  EXPECT_EQ(greens[0], greens[1]);
  EXPECT_EQ(greens[2], greens[4]);
}

TEST_F(RateWindow, ClosedUnansweredItIsOfferedOnceMoreAfterTheNextMission) {
  Complete(3);
  Click("Window Rate/Background/Container/Close Button");
  EXPECT_FALSE(RateOpen());
  EXPECT_EQ(IsNeedRate(), 1);
  EXPECT_EQ(TimeScale(), 1);
  // Mission 4 brings the window only because the close left state 1; from state 0 it would not
  // come.
  Complete(4);
  EXPECT_TRUE(RateOpen());
  Click("Window Rate/Background/Container/Close Button");
  EXPECT_EQ(IsNeedRate(), -1);
  Complete(5);
  EXPECT_FALSE(RateOpen());
}

// Unlike the close button, this answer goes from 0 straight to -1, with no second offer in
// between.
TEST_F(RateWindow, NoThanksEndsTheAskingWithoutAStorePage) {
  Complete(3);
  Click("Window Rate/Background/Container/No Thanks Button");
  EXPECT_FALSE(RateOpen());
  EXPECT_EQ(IsNeedRate(), -1);
  EXPECT_TRUE(platform.recorded_os().opened.empty());
}

}  // namespace
}  // namespace test
