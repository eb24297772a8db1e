/*
 * Tests the ads controller against a simulated ad network: which ads are ready, when a reward
 * callback runs, how interstitials are spaced and what gets logged. Most tests load ads, ask the
 * controller to show one and let it play to its end, then look at the payment counters, the
 * network or the log. The key tests build their own world instead, because the controller reads
 * its key from the environment as it starts.
 */
#include "game/ads/ads_controller.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "tests/game/ui/game_ui_fixture.h"

namespace test {
namespace {

using engine::ads::AdKind;

// Pay() notes the frame as well as the sum, so that a test can compare the moment of payment with
// the moment the network reported the finish.
struct AdsControllerTest : GameUiFixture {
  int paid = 0;
  std::int64_t paidInFrame = -1;
  void Pay(int n) {
    paid += n;
    paidInFrame = tw.world.time().frame;
  }
};

TEST_F(AdsControllerTest, ReadinessFollowsTheNetworkPerKind) {
  frame();
  EXPECT_FALSE(ads->IsLoaded(AdsController::REWARDED_VIDEO));
  LoadAds();
  EXPECT_TRUE(ads->IsLoaded(AdsController::REWARDED_VIDEO));
  EXPECT_TRUE(ads->IsLoaded(AdsController::INTERSTITIAL));
  // Both kinds are loaded here, so an id that is neither must read as not loaded rather than fall
  // through to one of them.
  EXPECT_FALSE(ads->IsLoaded(2));
}

TEST_F(AdsControllerTest, OfTwoRequestsWithOneVideoReadyOnlyTheFirstCallbackRuns) {
  LoadAds();
  ads->ShowRewardedAds([this] { Pay(1); });
  // The second request is dropped, neither queued nor swapped in: a queue would end at 101 and a
  // replacement at 100.
  ads->ShowRewardedAds([this] { Pay(100); });  // nothing is ready while the first shows
  WatchToEnd();
  EXPECT_EQ(paid, 1);
}

TEST_F(AdsControllerTest, AWatchedVideoPaysOnceAtTheEndOfTheFrameOfItsFinish) {
  LoadAds();
  std::int64_t finishedInFrame = -1;
  int paidDuringNotice = -1;
  // The handler copies the sum while the finish is being announced. It must still be 0 then,
  // although the payment lands in the same frame, so the callback runs after the notice.
  network->on_rewarded_finished.add(this, [&](int, std::string_view) {
    finishedInFrame = tw.world.time().frame;
    paidDuringNotice = paid;
  });
  ads->ShowRewardedAds([this] { Pay(1); });
  WatchToEnd();
  // Extra frames give a repeated payment time to show up.
  frame(10);
  EXPECT_EQ(paid, 1);
  EXPECT_EQ(paidDuringNotice, 0);
  EXPECT_EQ(paidInFrame, finishedInFrame);
}

TEST_F(AdsControllerTest, AVideoClosedEarlyPaysNothingAndIsLogged) {
  LoadAds();
  engine::LogCapture log;
  ads->ShowRewardedAds([this] { Pay(1); });
  frame(3);
  CloseEarly();
  // Runs on past the early close, so that a late reward would still be caught.
  WatchToEnd();
  EXPECT_EQ(paid, 0);
  EXPECT_TRUE(log.contains("Video closed"));
}

TEST_F(AdsControllerTest, InterstitialsAreSpacedByTheAdsDelay) {
  LoadAds();
  ads->ShowAds();
  EXPECT_TRUE(network->showing());
  WatchToEnd();
  // A fresh interstitial is loaded and asserted ready, so the refusal that follows can only come
  // from the delay and not from an empty stock.
  LoadAds();
  ASSERT_TRUE(ads->IsLoaded(AdsController::INTERSTITIAL));
  ads->ShowAds();
  EXPECT_FALSE(network->showing());
  seconds(AdsController::ADS_DELAY);
  ads->ShowAds();
  EXPECT_TRUE(network->showing());
}

TEST_F(AdsControllerTest, ShowingRecordsTheNamedEventsAsJsonLines) {
  // The process id keeps test runs in parallel apart. A leftover file is removed first, since its
  // lines would upset the count of two.
  const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                     ("ads-events-" + std::to_string(::getpid()) + ".jsonl");
  std::filesystem::remove(file);
  // The old network is destroyed before its successor is built; a plain assignment would construct
  // the new one while the old still lived in the same world.
  network.reset();
  auto settings = ShortAds(engine::ads::Fill::kAlways);
  settings.analytics_file = file;
  network = std::make_unique<engine::ads::AdNetwork>(tw.world, settings);
  LoadAds();
  ads->ShowRewardedAds([] {});
  WatchToEnd();
  LoadAds();
  ads->ShowAds();
  std::ifstream in(file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  ASSERT_EQ(lines.size(), 2u);
  // rfind() with position 0 tests for a prefix. The time changes from run to run, so only its
  // first digits are pinned.
  EXPECT_EQ(lines[0].rfind("{\"event\":\"ad_rewarded\",\"time\":\"20", 0), 0u) << lines[0];
  EXPECT_EQ(lines[1].rfind("{\"event\":\"ad_interstitial\",\"time\":", 0), 0u) << lines[1];
  EXPECT_EQ(lines[1].back(), '}');
  std::filesystem::remove(file);
}

TEST_F(AdsControllerTest, ASceneReloadKeepsTheOneInitialisedController) {
  // The scene creates a controller of its own, so loading it produces a duplicate beside the
  // running one. The first instance has to stay, still initialised and able to pay.
  tw.world.scenes().add(
      1, [](engine::World& world) { world.create("AdsController").add<AdsController>(); });
  frame();
  AdsController* first = AdsController::Instance();
  engine::LogCapture log;
  tw.world.load_scene(1);
  frame(2);
  EXPECT_EQ(AdsController::Instance(), first);
  EXPECT_EQ(ads->object().name(), "AdsController");
  EXPECT_TRUE(network->initialised());
  LoadAds();
  int paid_now = 0;
  ads->ShowRewardedAds([&] { ++paid_now; });
  WatchToEnd();
  EXPECT_EQ(paid_now, 1);
  EXPECT_FALSE(log.contains("ads:"));
}

// A world with a network and a controller that starts with the key of the environment.
struct KeyWorld {
  // Members are destroyed in reverse order: the network goes before the world it refers to, and
  // the world before the UI system added to it.
  engine::ui::UiSystem ui;
  TestWorld tw;
  engine::ads::AdNetwork network{tw.world, GameUiFixture::ShortAds(engine::ads::Fill::kAlways)};

  KeyWorld() { tw.world.add_system(ui); }
  // The environment belongs to the whole process, so the key would otherwise leak into later
  // tests.
  ~KeyWorld() { ::unsetenv("SR_ADS_APP_KEY"); }

  void StartWithKey(const char* key) {
    ::setenv("SR_ADS_APP_KEY", key, 1);
    tw.world.create("AdsController").add<AdsController>();
    tw.frames(20);
  }
};

TEST(AdsKey, AMissingOrMalformedKeyTurnsAdsOffWithOneLineThatNeverShowsTheKey) {
  const char* bad = "0123456789ABCDEF0123456789abcdef0123456789abcdef";
  for (const char* key : {"", bad}) {
    SCOPED_TRACE(key);
    // Capturing starts before the controller exists, because the line under test is written while
    // it starts up.
    engine::LogCapture log;
    KeyWorld fixture;
    fixture.StartWithKey(key);
    EXPECT_FALSE(AdsController::Instance()->IsLoaded(AdsController::REWARDED_VIDEO));
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].text.find("ads: off"), std::string::npos);
    // Looks for just the leading digits of the malformed key, so a partly printed key fails too.
    EXPECT_EQ(log.lines()[0].text.find("0123456789"), std::string::npos);
  }
}

TEST(AdsKey, AWellFormedKeyFromTheEnvironmentTurnsAdsOn) {
  KeyWorld fixture;
  fixture.StartWithKey(kGoodKey);
  EXPECT_TRUE(AdsController::Instance()->IsLoaded(AdsController::REWARDED_VIDEO));
}

}  // namespace
}  // namespace test
