// The built-in player at the end of the story, in the real game scene: it confirms the finish
// window, and a run that waits for the finish ends once the next pass is saved, and only then.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <sstream>

#include "app/autoplay_report.h"
#include "app/autoplayer.h"
#include "engine/platform/input.h"
#include "game/flow/pref_keys.h"
#include "game/flow/scene_index.h"
#include "game/ui/ui_window_finish_game.h"
#include "tests/game/missions/game_scene.h"

namespace {

struct FinishRun : ::testing::Test {
  // The finish comes after the last mission; a store at mission 1 of the harder pass looks like
  // the finish's result but is not one.
  explicit FinishRun(int level = GameController::kLastLevel, int pass = 1)
      : scene([=](engine::PrefStore& p) {
          p.set_int(PrefKeys::COUNTER_LEVEL, level);
          p.set_int(PrefKeys::COUNTER_HARDCORE, pass);
        }) {
    scene.Frames(2);
    // Joined once the scene has started: the run is judged on the finish alone, not on how
    // the mission before it set up.
    report = std::make_unique<app::AutoplayReport>(out, std::nullopt, true);
    player = std::make_unique<app::Autoplayer>(scene.world, input, *report);
  }

  // Frames until the run's verdict, at most `frames`.
  std::optional<int> Play(int frames) {
    for (int i = 0; i < frames && !report->verdict(); ++i) scene.Frames(1);
    return report->verdict();
  }

  test::GameScene scene;
  std::ostringstream out;
  engine::Input input;
  std::unique_ptr<app::AutoplayReport> report;
  std::unique_ptr<app::Autoplayer> player;
};

TEST_F(FinishRun, ConfirmsTheFinishWindowAndEndsOnceTheNextPassIsSaved) {
  UIWindowFinishGame::Instance()->Show();
  ASSERT_EQ(Play(600), 0) << out.str();
  EXPECT_NE(out.str().find("window finish"), std::string::npos) << out.str();
  EXPECT_NE(out.str().find("finish: confirmed"), std::string::npos) << out.str();
  EXPECT_NE(out.str().find("finished the story: pass 2 saved from mission 1"), std::string::npos);
  EXPECT_EQ(scene.tw.prefs.get_int(PrefKeys::COUNTER_HARDCORE), 2);
  EXPECT_EQ(scene.tw.prefs.get_int(PrefKeys::COUNTER_LEVEL), 1);
}

struct HarderPassRun : FinishRun {
  HarderPassRun() : FinishRun(1, 2) {}
};

TEST_F(HarderPassRun, DoesNotTakeAStartOnTheHarderPassForTheFinish) {
  EXPECT_EQ(Play(300), std::nullopt) << out.str();
}

}  // namespace
