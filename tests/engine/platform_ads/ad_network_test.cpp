/*
 * Plays simulated ads in a test world and checks when they become ready, how they end and what the
 * game hears about it, then checks keys, fill names and the analytics file. Start() connects the
 * UI and the ad network to the world and writes the network's signals into one list, in the order
 * they arrive. The ad tests then move time on by running frames, show an ad and compare the list.
 * The waits stop just before or after the times set in Start(), so a change there affects most of
 * them.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/platform/ads/ads.h"
#include "engine/scene/object.h"
#include "engine/ui/ui.h"
#include "tests/support/test_world.h"

namespace test {
namespace {

using engine::ads::AdKind;
using engine::ads::Fill;

constexpr const char* kKey = "00112233445566778899aabbccddeeff0011223344556677";

// Members are destroyed from the last to the first: the network goes before the world it was built
// on, and the world before the font, the atlas and the UI system it uses.
struct AdNetworkTest : ::testing::Test {
  engine::ui::UiSystem ui;
  engine::ui::FixedFont font;
  engine::ui::Atlas atlas = engine::ui::standard_atlas().build();
  TestWorld tw;
  std::unique_ptr<engine::ads::AdNetwork> network;
  std::vector<std::string> heard;

  // An ad loads in 1 s and both kinds run for 3 s; an interstitial can be closed after 2 s.
  // Passing false for init leaves initialise() to the test.
  void Start(Fill fill, bool init = true) {
    tw.world.add_system(ui);
    ui.set_font(&font);
    ui.set_atlas(&atlas);
    engine::ads::AdNetworkSettings s;
    s.fill = fill;
    s.load_seconds = 1;
    s.rewarded_seconds = 3;
    s.interstitial_seconds = 3;
    s.skip_after_seconds = 2;
    network = std::make_unique<engine::ads::AdNetwork>(tw.world, s);
    // One list for all signals lets a single comparison check their number and their order.
    network->on_rewarded_shown.add(this, [this] { heard.push_back("rewarded shown"); });
    network->on_rewarded_finished.add(
        this, [this](int, std::string_view) { heard.push_back("finished"); });
    network->on_rewarded_closed.add(this, [this](bool finished) {
      heard.push_back(finished ? "closed finished" : "closed early");
    });
    network->on_interstitial_shown.add(this, [this] { heard.push_back("interstitial shown"); });
    network->on_interstitial_closed.add(this, [this] { heard.push_back("interstitial closed"); });
    // The first flag asks for interstitials, the second for rewarded videos.
    if (init) network->initialise(kKey, true, true);
  }
  // Rounds to the nearest frame count, since the division can land just under a whole number:
  // 44.9999 must give 45 frames, not 44.
  void seconds(double s) { tw.frames(static_cast<int>(s / TestWorld::kFrame + 0.5)); }
  void Tap(engine::Vec2 at) {
    // Press and release go into the same frame with the same pointer id, which makes them one
    // click.
    ui.input().pointers.push_back({engine::ui::PointerEvent::Action::kPress, 1, at, false});
    ui.input().pointers.push_back({engine::ui::PointerEvent::Action::kRelease, 1, at, false});
    tw.frames(1);
  }
  engine::Vec2 CloseButtonCentre() const {
    // Taken from the button's actual rectangle, so the taps follow a change in the layout.
    return engine::ui::Widget::of(*network->screen().root()->find("Close Button"))->rect().center();
  }
};

TEST_F(AdNetworkTest, AdsAreReadyOnlyAfterInitialisationAndTheLoadDelay) {
  Start(Fill::kAlways, false);
  // Twice the load time passes without an ad, so loading does not begin before initialise().
  seconds(2);
  EXPECT_FALSE(network->is_ready(AdKind::kRewardedVideo));
  EXPECT_TRUE(network->initialise(kKey, true, false));
  seconds(0.9);
  EXPECT_FALSE(network->is_ready(AdKind::kRewardedVideo));
  // 0.9 + 0.2 = 1.1 s, just past the load time of 1 s.
  seconds(0.2);
  EXPECT_FALSE(network->is_ready(AdKind::kRewardedVideo));  // not asked for
  EXPECT_TRUE(network->is_ready(AdKind::kInterstitial));
}

TEST_F(AdNetworkTest, ReadinessFollowsTheFillMode) {
  Start(Fill::kNever);
  seconds(10);
  EXPECT_FALSE(network->is_ready(AdKind::kRewardedVideo));
  // An ad that is not ready cannot be shown, and the call says so.
  EXPECT_FALSE(network->show(AdKind::kRewardedVideo));
}

TEST_F(AdNetworkTest, FlakyFillIsRandomButRepeatsWithTheSeed) {
  auto run = [](std::uint64_t seed) {
    engine::PrefStore prefs;
    // Each run has its own world made from the seed, so nothing random carries over from one run
    // to the next.
    engine::World world(prefs, seed);
    engine::ads::AdNetworkSettings s;
    s.fill = Fill::kRandom;
    // Loading and showing take one 0.02 s frame each, which fits many attempts into 200 frames.
    s.load_seconds = 0.02f;
    s.interstitial_seconds = 0.02f;
    engine::ads::AdNetwork ads(world, s);
    ads.initialise(kKey, true, false);
    std::string pattern;
    for (int i = 0; i < 200; ++i) {
      world.frame(0.02);
      const bool ready = ads.is_ready(AdKind::kInterstitial);
      pattern += ready ? 'R' : '.';
      if (ready) ads.show(AdKind::kInterstitial);
    }
    return pattern;
  };
  const std::string a = run(7);
  EXPECT_EQ(a, run(7));
  // The pattern must hold frames with an ad ready as well as a wait of two frames or more.
  EXPECT_NE(a.find('R'), std::string::npos);
  EXPECT_NE(a.find(".."), std::string::npos);
}

TEST_F(AdNetworkTest, ARewardedVideoFinishesOnlyWhenItsCountdownRunsOut) {
  Start(Fill::kAlways);
  seconds(1.1);
  ASSERT_TRUE(network->show(AdKind::kRewardedVideo));
  EXPECT_TRUE(heard.empty());  // nothing is heard inside the call
  // Showing an ad uses it up at once; the next has to load.
  EXPECT_FALSE(network->is_ready(AdKind::kRewardedVideo));
  seconds(2.9);
  EXPECT_EQ(heard, (std::vector<std::string>{"rewarded shown"}));
  // Reaches 3.1 s, just past the video's 3 s. The finish is heard before the close, so a game can
  // give the reward before it carries on.
  seconds(0.2);
  EXPECT_EQ(heard, (std::vector<std::string>{"rewarded shown", "finished", "closed finished"}));
  EXPECT_FALSE(network->showing());
  seconds(1.1);
  EXPECT_TRUE(network->is_ready(AdKind::kRewardedVideo));  // the next one has loaded
}

TEST_F(AdNetworkTest, ARewardedVideoClosedBeforeItsEndIsNotFinished) {
  Start(Fill::kAlways);
  seconds(1.1);
  network->show(AdKind::kRewardedVideo);
  // A rewarded video can be closed this early, where an interstitial cannot; the price is the
  // reward.
  seconds(1);
  Tap(CloseButtonCentre());
  EXPECT_EQ(heard, (std::vector<std::string>{"rewarded shown", "closed early"}));
  // Runs well past the 3 s the video would have lasted, so a finish that came late would be
  // caught.
  seconds(4);
  EXPECT_EQ(heard.size(), 2u);
}

TEST_F(AdNetworkTest, AnInterstitialCanBeSkippedAfterTwoSecondsAndEndsByItself) {
  Start(Fill::kAlways);
  seconds(1.1);
  network->show(AdKind::kInterstitial);
  seconds(1);
  Tap(CloseButtonCentre());
  // Before the 2 s are over, neither the button nor a direct call closes the ad.
  network->close();
  tw.frames(1);
  EXPECT_TRUE(network->showing());
  seconds(1.1);
  EXPECT_TRUE(network->can_close());
  Tap(CloseButtonCentre());
  EXPECT_EQ(heard, (std::vector<std::string>{"interstitial shown", "interstitial closed"}));
  // Lets the next interstitial load. It is then left untouched for 3.1 s and closes by itself.
  seconds(1.1);
  network->show(AdKind::kInterstitial);
  seconds(3.1);
  EXPECT_FALSE(network->showing());
  EXPECT_EQ(heard.back(), "interstitial closed");
}

TEST_F(AdNetworkTest, TheAdScreenCoversEverythingAndTakesTheTouches) {
  Start(Fill::kAlways);
  auto& below = tw.world.create("Below").add<engine::ui::Sprite>();
  below.set_anchors(engine::ui::Anchors::stretch());
  // With stretched anchors a size of zero adds nothing to the parent's area, so the sprite fills
  // the screen and the tap lands on it.
  below.set_size({0, 0});
  int clicks = 0;
  below.object().add<engine::ui::Button>().on_click.add(this, [&] { ++clicks; });
  seconds(1.1);
  // Shows that the button reacts without an ad, which gives the unchanged count further down its
  // meaning.
  Tap({300, 400});
  EXPECT_EQ(clicks, 1);
  network->show(AdKind::kRewardedVideo);
  seconds(0.3);
  Tap({300, 400});
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(network->showing());
  seconds(3);
  seconds(0.3);  // the screen fades out
  // The button gets touches again once the ad's screen is gone, so nothing invisible is left over
  // it.
  Tap({300, 400});
  EXPECT_EQ(clicks, 2);
}

TEST_F(AdNetworkTest, TheCountdownTellsTheWholeSecondsLeft) {
  Start(Fill::kAlways);
  network->set_creative({});
  seconds(1.1);
  network->show(AdKind::kRewardedVideo);
  seconds(0.5);
  const engine::Object& screen = *network->screen().root();
  // Seconds are rounded up: 2.5 s left reads as 3, and a second later 1.5 s reads as 2.
  EXPECT_EQ(screen.find("Countdown")->get<engine::ui::Label>()->text(), "Reward in 3 s");
  EXPECT_EQ(screen.find("Close Button/Label")->get<engine::ui::Label>()->text(),
            "Close: no reward");
  EXPECT_EQ(screen.find("Badge/Label")->get<engine::ui::Label>()->text(), "Ad");
  seconds(1);
  EXPECT_EQ(screen.find("Countdown")->get<engine::ui::Label>()->text(), "Reward in 2 s");
}

TEST_F(AdNetworkTest, MutingWhileCallsAreMutedIsAccepted) {
  Start(Fill::kAlways);
  network->set_mute_while_calls_muted(true);
  EXPECT_TRUE(network->mute_while_calls_muted());
}

TEST(AppKey, OnlyFortyEightLowercaseHexadecimalCharactersPass) {
  using engine::ads::AppKeyCheck;
  const std::string good(48, 'a');
  // An empty key is missing, not malformed. The bad ones have 47 or 49 characters, or the right
  // length with a capital, a letter past f or a space, which is not trimmed away.
  const struct {
    std::string key;
    AppKeyCheck check;
  } cases[] = {{kKey, AppKeyCheck::kValid},
               {good, AppKeyCheck::kValid},
               {"", AppKeyCheck::kMissing},
               {good.substr(1), AppKeyCheck::kMalformed},
               {good + "0", AppKeyCheck::kMalformed},
               {"A" + good.substr(1), AppKeyCheck::kMalformed},
               {"g" + good.substr(1), AppKeyCheck::kMalformed},
               {" " + good.substr(1), AppKeyCheck::kMalformed}};
  for (const auto& c : cases) EXPECT_EQ(engine::ads::check_app_key(c.key), c.check) << c.key;
}

TEST(AppKey, TheEnvironmentOverridesTheBuildSetting) {
  ::setenv("SR_ADS_APP_KEY", kKey, 1);
  // The variable is read at the time of the call, and is removed afterwards so that later tests do
  // not see it.
  EXPECT_EQ(engine::ads::configured_app_key(), kKey);
  ::unsetenv("SR_ADS_APP_KEY");
}

TEST(AppKey, ABuildWithoutAKeyOfItsOwnCarriesAWellFormedDevelopmentKey) {
  ::unsetenv("SR_ADS_APP_KEY");
  // With the variable removed, this is the key the build itself carries.
  EXPECT_EQ(engine::ads::check_app_key(engine::ads::configured_app_key()),
            engine::ads::AppKeyCheck::kValid);
}

TEST(AdModes, TheCommandLineNamesMapToFills) {
  EXPECT_EQ(engine::ads::parse_fill("ready"), Fill::kAlways);
  EXPECT_EQ(engine::ads::parse_fill("none"), Fill::kNever);
  EXPECT_EQ(engine::ads::parse_fill("flaky"), Fill::kRandom);
  // An unknown name gives no value instead of falling back to one of the modes.
  EXPECT_EQ(engine::ads::parse_fill("sometimes"), std::nullopt);
}

TEST(Analytics, TheFileIsWrittenIntoAFolderThatIsMadeWhenMissing) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                       ("ads-analytics-" + std::to_string(::getpid()));
  // Clears what an earlier run may have left, so that append() has to make both this folder and
  // the one inside it.
  std::filesystem::remove_all(folder);
  engine::ads::AnalyticsLog log(folder / "data" / "events.jsonl");
  EXPECT_TRUE(log.append("ad_rewarded"));
  std::ifstream in(log.file());
  std::string line;
  std::getline(in, line);
  // Compares the beginning of the line alone; what follows the event name is left open.
  EXPECT_EQ(line.rfind("{\"event\":\"ad_rewarded\"", 0), 0u) << line;
  std::filesystem::remove_all(folder);
}

TEST(Analytics, EventNamesAreEscapedAsJson) {
  EXPECT_EQ(engine::ads::json_string("ad_rewarded"), "\"ad_rewarded\"");
  // Quotes and backslashes get a backslash, while the line break becomes its four-digit code, so
  // an event stays on one line of the file.
  EXPECT_EQ(engine::ads::json_string("a\"b\\c\n"), "\"a\\\"b\\\\c\\u000a\"");
}

}  // namespace
}  // namespace test
