// Deaths and replays in the middle of the first missions' scripts, and speakers that are gone
// before their lines: the dropped run leaves nothing behind and the replay plays to the end.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "game/characters/base_humanoid.h"
#include "game/characters/camera_player.h"
#include "game/characters/hud.h"
#include "game/characters/player.h"
#include "game/flow/pref_keys.h"
#include "game/missions/state_dialog.h"
#include "tests/game/missions/game_scene.h"
#include "tests/game/missions/script_driver.h"

namespace {

// [Units: s] of game time for a mission with all its replays.
constexpr double kPlenty = 30 * 60;

test::GameScene SceneAt(int level) {
  return test::GameScene(
      [level](engine::PrefStore& p) { p.set_int(PrefKeys::COUNTER_LEVEL, level); });
}

int Count(engine::World& world, const std::string& name) {
  return static_cast<int>(
      std::count_if(world.roots().begin(), world.roots().end(),
                    [&](const auto& r) { return r->alive() && r->name() == name; }));
}

class ReplayAtEveryStep : public ::testing::TestWithParam<int> {};

TEST_P(ReplayAtEveryStep, ADeathAsEachStepBeginsIsReplayedWithOneScriptAndTheMissionEnds) {
  const int level = GetParam();
  const std::string script = "Mission" + std::to_string(level);
  test::GameScene scene = SceneAt(level);
  test::ScriptDriver driver(scene);
  int dieAt = 1;  // each run dies one step later than the run before
  int deaths = 0;
  driver.onStep = [&](int step) {
    if (step != dieAt) return;
    ++dieAt;
    ++deaths;
    test::ScriptDriver::StrikeDown(*Player::Instance());
  };
  int worst = 0;
  driver.onFrame = [&] {
    if (!scene.controller().baseMission || scene.controller().counterLevel != level) return;
    EXPECT_EQ(scene.world.routines().suspended_count(script), 1u) << "after " << deaths;
    worst = std::max(worst, Count(scene.world, "Point"));
    ASSERT_NE(CameraPlayer::Instance(), nullptr) << "the camera went with a body, after " << deaths;
  };

  ASSERT_TRUE(driver.PlayUntilLevel(level + 1, kPlenty)) << deaths << " deaths";
  EXPECT_GE(deaths, 5);
  EXPECT_LE(worst, 1) << "a dropped run's marker stayed";
  EXPECT_EQ(scene.world.routines().suspended_count(script), 0u);
}

INSTANTIATE_TEST_SUITE_P(MissionsOneToThree, ReplayAtEveryStep, ::testing::Values(1, 2, 3));
INSTANTIATE_TEST_SUITE_P(MissionsSevenToNine, ReplayAtEveryStep, ::testing::Values(7, 8, 9));

TEST(ReplayMidDialog, GivesTheCameraAndTheControlsBackAtOnce) {
  test::GameScene scene = SceneAt(1);
  test::ScriptDriver driver(scene);
  bool replayed = false;
  driver.onFrame = [&] {
    GameController& controller = scene.controller();
    if (replayed || !dynamic_cast<StateDialog*>(controller.current.get())) return;
    const CameraPlayer* camera = CameraPlayer::Instance();
    ASSERT_FALSE(camera->IsCameraOnPlayer());  // filming the speaker
    controller.RestartMission();
    replayed = true;
    EXPECT_TRUE(camera->IsCameraOnPlayer());
    EXPECT_EQ(camera->object().parent(), nullptr);
    EXPECT_TRUE(HUD::Instance()->attackButton->active());
    EXPECT_FALSE(controller.isDialogShow);
  };
  ASSERT_TRUE(driver.PlayUntilLevel(2, kPlenty));
  EXPECT_TRUE(replayed);
}

TEST(Mission3Principal, KilledAndRemovedBeforeHisLinesTheyAreFilmedOnTheHeroine) {
  engine::LogCapture log;
  test::GameScene scene = SceneAt(3);
  test::ScriptDriver driver(scene);
  // The principal has three times the health of any other mutant.
  auto principal = [&]() -> BaseHumanoid* {
    const float ordinary = 16 * scene.controller().GetMultiplier();
    for (const auto& root : scene.world.roots())
      if (auto* h = root->get<BaseHumanoid>(); h && root->alive() && h->maxHealth > 2 * ordinary)
        return h;
    return nullptr;
  };
  bool removed = false, filmedOnHer = false;
  driver.onStep = [&](int step) {
    BaseHumanoid* him = principal();
    if (removed || !him) return;
    engine::Weak<BaseHumanoid> watch = him;
    scene.Frames(1);  // he has started: a role listens to its death from its first frame on
    test::ScriptDriver::StrikeDown(*him);
    for (int i = 0; i < 60 * 30 && watch; ++i) scene.Frames(1);
    removed = !watch;
  };
  driver.onFrame = [&] {
    const CameraPlayer* camera = CameraPlayer::Instance();
    const bool line = dynamic_cast<StateDialog*>(scene.controller().current.get());
    if (removed && line && camera && camera->object().parent() == &Player::Instance()->object())
      filmedOnHer = true;
  };

  ASSERT_TRUE(driver.PlayUntilLevel(4, kPlenty));
  EXPECT_TRUE(removed);
  EXPECT_TRUE(filmedOnHer);
  // Nothing else may go wrong, here or as the next mission sets up.
  for (const auto& line : log.lines()) EXPECT_LT(line.level, engine::LogLevel::kError) << line.text;
}

}  // namespace
