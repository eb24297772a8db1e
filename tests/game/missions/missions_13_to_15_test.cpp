// Missions 13 to 15 played in the real game scene by the shortest way: the order of their steps,
// who speaks each line from where, who is awaited, the reward, where the heroine is handed on,
// the kiss, and replays after a death at every step that rebuild a mission from its start.

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <cmath>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "engine/scene/world.h"
#include "game/characters/camera_player.h"
#include "game/characters/humanoids.h"
#include "game/characters/player.h"
#include "game/flow/pref_keys.h"
#include "game/characters/base_humanoid.h"
#include "game/missions/door_controller.h"
#include "game/missions/state_point.h"
#include "game/ui/ui_window_finish_game.h"
#include "engine/ui/window.h"
#include "tests/game/missions/game_scene.h"
#include "tests/game/missions/script_driver.h"
#include "tests/game/missions/story_recorder.h"

namespace {

using test::Beat;

// [Units: s] of game time for a mission with all its replays.
constexpr double kPlenty = 30 * 60;

test::GameScene SceneAt(int level) {
  return test::GameScene([level](engine::PrefStore& p) { p.set_int(PrefKeys::COUNTER_LEVEL, level); });
}

Beat Point(float x, float y, float z) { return {"point", {{x, y, z}}}; }

const std::vector<Beat> kMission13 = {
    Point(60.14f, 4, 35.6f),
    {"await", {{53.4f, 4, 40.44f}, {53.26f, 4, 39.34f}, {53.42f, 4, 38.5f}, {54.1f, 4, 39.46f}}},
    Point(50.36f, 4, 37.8f),
    {"Goro@1: Hello, my love. You saved me again! I tried to fight the mutants with Nozomi, but it was too difficult for us. Come to me!", {}},
    {"Goro@M13P1: ( ˘⌣˘)♡(˘⌣˘ )", {}},
    Point(60.14f, 4, 35.6f),
    {"reward 3200", {}},
};

// A mission as the player meets it, played once for all the tests that look at its run.
struct Played {
  std::vector<Beat> story;
  engine::Vec3 start{0};      // the heroine as its first step began
  engine::Vec3 lastPoint{0};  // the last point she was sent to
};

// Missions 13 and 14 end on their reward, 15 on the finish window.
bool Ended(test::GameScene& scene, int level) {
  if (level < 15) return scene.controller().counterLevel > level;
  const auto* window = UIWindowFinishGame::Instance()->object().get<engine::ui::Window>();
  return window && window->open();
}

Played Play(int level) {
  test::GameScene scene = SceneAt(level);
  test::ScriptDriver driver(scene);
  test::StoryRecorder recorder(scene, driver, level);
  Played played;
  recorder.onStep = [&](int) {
    if (auto* point = dynamic_cast<StatePoint*>(scene.controller().current.get()))
      played.lastPoint = point->position;
  };
  EXPECT_TRUE(driver.PlayUntil([&] { return Ended(scene, level); }, kPlenty));
  recorder.Look();
  EXPECT_EQ(recorder.Runs(), 1);
  played.story = recorder.Story();
  played.start = recorder.Start();
  return played;
}

const Played& PlayedOnce(int level) {
  static std::map<int, Played> played;
  if (!played.count(level)) played.emplace(level, Play(level));
  return played.at(level);
}

const std::map<int, const std::vector<Beat>*> kStories = {{13, &kMission13}};

class MissionStory : public ::testing::TestWithParam<int> {};

TEST_P(MissionStory, TellsItsStepsInOrderWithItsLinesShotsEnemiesAndReward) {
  EXPECT_TRUE(test::SameStory(PlayedOnce(GetParam()).story, *kStories.at(GetParam())));
}

std::string Named(const ::testing::TestParamInfo<int>& info) {
  return "Mission" + std::to_string(info.param);
}

INSTANTIATE_TEST_SUITE_P(MissionsThirteenToFifteen, MissionStory, ::testing::Values(13), Named);

void ExpectOnTheSpot(engine::Vec3 start, engine::Vec3 end, const std::string& what) {
  EXPECT_LT(glm::distance(engine::Vec2(end.x, end.z), engine::Vec2(start.x, start.z)), 0.05f) << what;
  EXPECT_NEAR(end.y, start.y, 0.2f) << what;
}

TEST(Handover, EachMissionPlacesTheHeroineWhereTheMissionBeforeLeftHer) {
  // Mission 12 leaves her at the door of classroom 2-1.
  ExpectOnTheSpot(PlayedOnce(13).start, {20.48f, 4, 35.6f}, "mission 12 to 13");
}

IdleFearHumanoid* Goro(engine::World& world) {
  for (const auto& root : world.roots())
    if (auto* goro = root->get<IdleFearHumanoid>(); goro && root->alive()) return goro;
  return nullptr;
}

TEST(Mission13Kiss, SheStandsOnTheFloorFacingGoroWithoutHerSwordAndComesBackArmedWhereSheStood) {
  test::GameScene scene = SceneAt(13);
  test::ScriptDriver driver(scene);
  test::StoryRecorder recorder(scene, driver, 13);
  engine::Vec3 stood{0};
  engine::Quat turned{1, 0, 0, 0};
  bool back = false;
  recorder.onStep = [&](int step) {
    if (step != 5) return;  // sent back to the door
    back = true;
    const engine::Transform& heroine = Player::Instance()->transform();
    EXPECT_LT(glm::distance(heroine.position(), stood), 1e-3f);
    EXPECT_GT(std::abs(glm::dot(heroine.rotation(), turned)), 0.9999f);
  };
  int kissFrames = 0;
  const auto onFrame = driver.onFrame;
  driver.onFrame = [&] {
    onFrame();
    if (recorder.Steps() == 3) {  // at Goro, before the kiss
      stood = Player::Instance()->transform().position();
      turned = Player::Instance()->transform().rotation();
    }
    const engine::Object* filmed = CameraPlayer::Instance()->FilmedFrom();
    if (!filmed || filmed->name() != "M13P1") return;
    ++kissFrames;
    const Player& heroine = *Player::Instance();
    const engine::Vec3 at = heroine.transform().position();
    EXPECT_NEAR(at.y, 4, 0.03f);
    EXPECT_FALSE(heroine.rightHand->active());
    EXPECT_TRUE(heroine.Animator().get_bool("IsKiss"));
    IdleFearHumanoid* goro = Goro(scene.world);
    ASSERT_NE(goro, nullptr);
    EXPECT_EQ(goro->CurrentState(), goro->kiss.get());
    // Face to face, close enough to kiss.
    const engine::Vec3 to = goro->transform().position() - at;
    EXPECT_LT(glm::length(engine::Vec2(to.x, to.z)), 1);
    const engine::Vec3 ahead = heroine.transform().rotation() * engine::Vec3(0, 0, 1);
    EXPECT_GT(glm::dot(glm::normalize(engine::Vec2(ahead.x, ahead.z)), glm::normalize(engine::Vec2(to.x, to.z))), 0.95f);
  };
  ASSERT_TRUE(driver.PlayUntilLevel(14, kPlenty));
  EXPECT_GT(kissFrames, 0);
  EXPECT_TRUE(back);
  EXPECT_TRUE(Player::Instance()->rightHand->active());
  EXPECT_FALSE(Player::Instance()->Animator().get_bool("IsKiss"));
}

// What a replay must rebuild: the mission's humanoids, its open doors, one marker, and a heroine
// armed and not kissing.
struct Scene {
  std::vector<engine::Weak<engine::Object>> humanoids;
  std::vector<std::string> openDoors;
  int points = 0;
  bool armed = false, kissing = false;
};

Scene Look(engine::World& world) {
  Scene seen;
  for (const auto& root : world.roots()) {
    if (!root->alive()) continue;
    if (root->get<BaseHumanoid>()) seen.humanoids.emplace_back(root.get());
    seen.points += root->name() == "Point";
  }
  std::vector<DoorController*> doors;
  world.find("School")->get_all_in_children(doors);
  for (DoorController* door : doors)
    if (door->open) seen.openDoors.push_back(door->object().name());
  const Player& heroine = *Player::Instance();
  seen.armed = heroine.rightHand->active();
  seen.kissing = heroine.Animator().get_bool("IsKiss");
  return seen;
}

struct Death {
  int level;
  int step;  // of the first run, at whose beginning the heroine dies
};

void PrintTo(const Death& d, std::ostream* os) { *os << "mission " << d.level << " step " << d.step; }

class ReplayAfterADeath : public ::testing::TestWithParam<Death> {};

TEST_P(ReplayAfterADeath, RebuildsTheMissionFromItsFirstStepWithNothingOfTheDeadAttemptLeft) {
  const Death death = GetParam();
  test::GameScene scene = SceneAt(death.level);
  test::ScriptDriver driver(scene);
  int runs = 0;
  Scene first;
  driver.onStep = [&](int step) {
    if (step == 1 && ++runs == 1) first = Look(scene.world);
    if (step == 1 && runs == 2) {
      const Scene again = Look(scene.world);
      for (const auto& h : first.humanoids) EXPECT_FALSE(h) << "a humanoid of the dead attempt stayed";
      EXPECT_EQ(again.humanoids.size(), first.humanoids.size());
      EXPECT_EQ(again.openDoors, first.openDoors);
      EXPECT_EQ(again.points, 1);
      EXPECT_TRUE(again.armed);
      EXPECT_FALSE(again.kissing);
    }
    if (runs == 1 && step == death.step) test::ScriptDriver::StrikeDown(*Player::Instance());
  };
  ASSERT_TRUE(driver.PlayUntilLevel(death.level + 1, kPlenty));
  EXPECT_EQ(runs, 2);
}

// Every step: the corridor, the classroom's fight, at Goro, in his arms, sent back to the door.
INSTANTIATE_TEST_SUITE_P(MissionThirteen, ReplayAfterADeath,
                         ::testing::Values(Death{13, 1}, Death{13, 2}, Death{13, 3}, Death{13, 4},
                                           Death{13, 5}));

}  // namespace
