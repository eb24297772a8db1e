// Missions 4 to 6 played in the real game scene: each tells its story in order (points, lines
// with their speakers and shots, awaited enemies, reward), a death at any step is replayed from
// a clean school, and each mission ends where the next one begins.

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <algorithm>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "engine/physics/layers.h"
#include "engine/scene/world.h"
#include "game/characters/camera_player.h"
#include "game/characters/humanoids.h"
#include "game/characters/player.h"
#include "game/missions/door_controller.h"
#include "game/missions/state_point.h"
#include "game/missions/scripts/mission_table.h"
#include "tests/game/missions/game_scene.h"
#include "tests/game/missions/script_driver.h"
#include "tests/game/missions/story_recorder.h"

namespace {

using test::Beat;

using test::kPlenty;
using test::Point;
using test::SceneAt;

// A line entry reads speaker@shot, then its text; the shot is a number or the name of a scene
// object such as M4P2. An await holds one position for each enemy, so two enemies due at the same
// spot take two equal entries, as in the second wait.
const std::vector<Beat> kMission4 = {
    Point(0.5f, 0.47f, 37),
    {"Fuyuka@2: The principal is dead?!", {}},
    {"Fuyuka@1: Find the school gardener.", {}},
    Point(21.27f, 0, -8.48f),
    {"Emiru@1: Hi! I’m the school gardener.", {}},
    {"Emiru@0: I don’t think the problem", {}},
    {"await", {{57.7f, 0.43f, 19.12f}, {60.28f, 0.43f, 19.12f}}},
    {"await", {{48.37f, 0.43f, 32.69f}, {48.37f, 0.43f, 32.69f}}},
    {"Emiru@M4P2: Strange, what is this?", {}},
    {"Emiru@2: I kept the fertilizers", {}},
    {"Emiru@3: Run to Fuyuka;", {}},
    Point(0.5f, 0.47f, 37),
    {"Fuyuka@2: Lab equipment?", {}},
    {"Fuyuka@1: You’d better focus", {}},
    Point(20.59f, 0.47f, 35.36f),
    {"reward 1600", {}},
};

// The count constructor in the await gives four equal positions: four enemies, all due at one
// spot.
const std::vector<Beat> kMission5 = {
    Point(15.87f, 0.47f, 39.72f),
    {"Goro@2: Finally, you’re here", {}},
    {"Goro@0: It’s all Fuyuka!", {}},
    {"Goro@3: Watch out!", {}},
    {"await", std::vector<engine::Vec3>(4, {18.29f, 0.43f, 34.92f})},
    Point(15.87f, 0.47f, 39.72f),
    {"Goro@1: You saved me, Rinka!", {}},
    {"Goro@2: Only you can save", {}},
    {"Goro@M5P1: ***KISS***", {}},
    Point(33.81f, 0.47f, 35.57f),
    {"reward 2000", {}},
};

// The last point is also where the mission 7 handover test expects the heroine to be placed, so
// the two must change together. The two points after Fuyuka's lines are the ones Mission6Escape
// counts.
const std::vector<Beat> kMission6 = {
    Point(28.39f, 0.47f, 37.42f),
    {"Fuyuka@2: I’m furious!", {}},
    {"Fuyuka@1: Why are you still alive?", {}},
    {"Fuyuka@2: We’ll meet again", {}},
    Point(25.61f, 0.47f, 39.72f),
    {"Yua@4: I... I... I’m alive!", {}},
    {"Yua@5: Friend, thank you", {}},
    {"Yua@4: I want to help you", {}},
    {"Rinka@M6P1: I have to kill them!", {}},
    {"await", {{32, 0.47f, 38.88f}, {32.33f, 0.47f, 37.99f}, {32.33f, 0.47f, 39.72f}}},
    {"await", {{30, 0.47f, 34.88f}, {30, 0.47f, 34.88f}}},
    Point(46.9f, 0.47f, 35.34f),
    {"reward 2200", {}},
};

// Holds a pointer, so copying a parameter copies no beats; the lists are namespace constants and
// outlive each test that reads them.
struct Story {
  int level;
  const std::vector<Beat>* beats;
};

// GoogleTest finds this by argument-dependent lookup; without it a failure would print the
// struct's raw bytes, pointer included.
void PrintTo(const Story& story, std::ostream* out) { *out << "mission " << story.level; }

class MissionStory : public ::testing::TestWithParam<Story> {};

TEST_P(MissionStory, TellsItsStepsInOrderWithItsLinesShotsEnemiesAndReward) {
  const Story story = GetParam();
  test::GameScene scene = SceneAt(story.level);
  test::ScriptDriver driver(scene);
  test::StoryRecorder recorder(scene, driver, story.level);
  ASSERT_TRUE(driver.PlayUntilLevel(story.level + 1, kPlenty));
  recorder.Look();
  // A death on the way would start a second run, and the story compared below would then be that
  // of the replay.
  EXPECT_EQ(recorder.Runs(), 1);
  EXPECT_TRUE(test::SameStory(recorder.Story(), *story.beats));
}

const auto kStories = ::testing::Values(Story{4, &kMission4}, Story{5, &kMission5},
                                     Story{6, &kMission6});

// Test names must be unique and made of letters and digits; level 4 gives Mission4 where the
// default would be the index 0.
std::string Named(const ::testing::TestParamInfo<Story>& info) {
  return "Mission" + std::to_string(info.param.level);
}

INSTANTIATE_TEST_SUITE_P(MissionsFourToSix, MissionStory, kStories, Named);

// What the school holds as a run's first step begins.
struct School {
  std::map<std::string, int> humanoids;  // living ones by layer
  std::set<std::string> openDoors;
  std::size_t objects = 0;               // every root object

  bool operator==(const School&) const = default;
};

School Look(engine::World& world) {
  School school;
  std::vector<DoorController*> doors;
  for (const auto& root : world.roots()) {
    // A root that is no longer alive can still be in the list; counting it would make a replay's
    // school look fuller than the first.
    if (!root->alive()) continue;
    ++school.objects;
    // The object and the humanoid are asked separately: a fallen body still in the scene adds to
    // the objects but not to its layer's count.
    if (const auto* h = root->get<BaseHumanoid>(); h && h->IsAlive())
      ++school.humanoids[std::string(engine::layer_name(root->layer()))];
    // One vector serves all the roots, so the doors of each root must be added to those found
    // before.
    root->get_all_in_children(doors);
  }
  for (const DoorController* door : doors)
    if (door->open) school.openDoors.insert(door->object().name());
  return school;
}

class DeathAtEveryStep : public ::testing::TestWithParam<Story> {};

// Run 1 dies at step 1, run 2 at step 2 and so on. A mission of three steps therefore takes four
// runs: three cut short and one played to its end, which is what the count of runs checks.
TEST_P(DeathAtEveryStep, IsReplayedFromTheSameSchoolWithOneScriptAndTheWholeStory) {
  const int level = GetParam().level;
  const std::string script = "Mission" + std::to_string(level);
  test::GameScene scene = SceneAt(level);
  test::ScriptDriver driver(scene);
  test::StoryRecorder recorder(scene, driver, level);
  std::vector<School> starts;
  int dieAt = 1;  // each run dies one step later than the run before
  recorder.onStep = [&](int step) {
    // Taken before the blow below, because in the first run step 1 is both the start to remember
    // and the step to die at.
    if (step == 1) starts.push_back(Look(scene.world));
    if (step != dieAt) return;
    ++dieAt;
    test::ScriptDriver::StrikeDown(*Player::Instance());
  };
  // The hook already in place is kept and called first in the new one; a plain assignment would
  // cut it off.
  const auto onFrame = driver.onFrame;
  driver.onFrame = [&] {
    onFrame();
    // The check holds only while this level's mission is set; once the level has moved on, the
    // script waiting is another one.
    if (scene.controller().baseMission && scene.controller().counterLevel == level) {
      // A routine left over from a dead run would wait beside the new one and make this 2.
      EXPECT_EQ(scene.world.routines().suspended_count(script), 1u) << "run " << recorder.Runs();
    }
  };

  ASSERT_TRUE(driver.PlayUntilLevel(level + 1, kPlenty)) << recorder.Runs() << " runs";
  recorder.Look();
  EXPECT_EQ(recorder.Runs(), recorder.Steps() + 1) << "a death at each step, then a whole run";
  // Each later start is held against the first. Index 1 is the second run, hence the + 1 in the
  // message.
  for (std::size_t run = 1; run < starts.size(); ++run)
    EXPECT_TRUE(starts[run] == starts[0]) << "run " << run + 1 << " began in another school";
  EXPECT_TRUE(test::SameStory(recorder.Story(), *GetParam().beats)) << "the last run";
}

INSTANTIATE_TEST_SUITE_P(MissionsFourToSix, DeathAtEveryStep, kStories, Named);

TEST(Mission4Gardener, RunsUnderTheMarkInTheStorageRoomWhileSheShowsTheApparatus) {
  test::GameScene scene = SceneAt(4);
  test::ScriptDriver driver(scene);
  test::StoryRecorder recorder(scene, driver, 4);
  // The negative start value means not measured yet; a real distance is zero or more.
  float left = -1;  // [Units: m] between the gardener and the mark, on the floor plan
  recorder.onStep = [&](int) {
    const auto& story = recorder.Story();
    // Measures once, at the first step begun while the latest beat is Emiru's line in shot 3.
    // Searching backwards from position 0 makes rfind a test of how the text begins.
    if (left >= 0 || story.empty() || story.back().what.rfind("Emiru@3", 0) != 0) return;
    scene.Seconds(8);  // she has had her time to get there
    const engine::Vec3 mark = scene.world.find("M4P2")->transform().position();
    for (const auto& root : scene.world.roots())
      if (root->alive() && root->get<RunFearHumanoid>()) {
        const engine::Vec3 to = root->transform().position() - mark;
        // Height is dropped, so a mark above or below her feet does not add to the distance.
        left = glm::length(engine::Vec2(to.x, to.z));
      }
  };
  ASSERT_TRUE(driver.PlayUntilLevel(5, kPlenty));
  // Needed beside the upper bound: if she was never found, left is still -1 and would pass as less
  // than 1.
  EXPECT_GE(left, 0) << "no gardener when she was sent back to Fuyuka";
  EXPECT_LT(left, 1);
}

TEST(Mission5Kiss, SheStandsOnTheFloorWithoutHerSwordWhileGoroKissesHerAndGetsItBack) {
  test::GameScene scene = SceneAt(5);
  test::ScriptDriver driver(scene);
  test::StoryRecorder recorder(scene, driver, 5);
  int kissFrames = 0;
  const auto onFrame = driver.onFrame;
  driver.onFrame = [&] {
    onFrame();
    const engine::Object* filmed = CameraPlayer::Instance()->object().parent();
    // The kiss is recognised by the camera hanging under M5P1; in other frames, or with no parent
    // at all, nothing is checked.
    if (!filmed || filmed->name() != "M5P1") return;
    ++kissFrames;
    const Player& heroine = *Player::Instance();
    EXPECT_NEAR(heroine.transform().position().y, 0.45f, 0.03f);
    EXPECT_FALSE(heroine.rightHand->active());
    EXPECT_TRUE(heroine.Animator().get_bool("IsKiss"));
    for (const auto& root : scene.world.roots()) {
      auto* goro = root->get<IdleFearHumanoid>();
      if (goro) {
        // States are compared by address, so he must be in his own kiss state, not just one of the
        // same type.
        EXPECT_EQ(goro->CurrentState(), goro->kiss.get());
      }
    }
  };
  ASSERT_TRUE(driver.PlayUntilLevel(6, kPlenty));
  // Without this the test would pass if the shot never came, since the checks above run only in
  // its frames.
  EXPECT_GT(kissFrames, 0);
  EXPECT_TRUE(Player::Instance()->rightHand->active());
  EXPECT_FALSE(Player::Instance()->Animator().get_bool("IsKiss"));
}

TEST(Mission6Escape, TheDoorShutsBehindFuyukaOnceSheIsOutAndSheLeavesTheScene) {
  test::GameScene scene = SceneAt(6);
  test::ScriptDriver driver(scene);
  test::StoryRecorder recorder(scene, driver, 6);
  // Searches afresh on each call, because she leaves the scene during the mission and a kept
  // pointer would outlive her.
  const auto fuyuka = [&]() -> engine::Object* {
    for (const auto& root : scene.world.roots())
      if (root->alive() && root->get<RunFearHumanoid>()) return root.get();
    return nullptr;
  };
  engine::Object& door = *scene.world.find("doorChemical");
  bool wasOpen = false, shut = false;
  int pointsAfter = 0;
  const auto onFrame = driver.onFrame;
  driver.onFrame = [&] {
    onFrame();
    const bool open = door.get<DoorController>()->open;
    // True in the one frame where the door goes from open to shut for the first time; later
    // openings and closings are ignored.
    if (wasOpen && !open && !shut) {
      shut = true;
      // A failed ASSERT inside a lambda leaves only the lambda, so the mission plays on after it.
      ASSERT_NE(fuyuka(), nullptr);
      // The corridor side of the classroom's wall, clear of the doorway.
      EXPECT_LT(fuyuka()->transform().position().z, 36.2f - 0.5f);
    }
    wasOpen = open;
  };
  recorder.onStep = [&](int) {
    // Counts only the points begun after the door has shut; lines and waits are passed over.
    if (!shut || !dynamic_cast<StatePoint*>(scene.controller().current.get())) return;
    if (++pointsAfter == 1) {
      EXPECT_EQ(fuyuka(), nullptr) << "she is gone before Yua speaks";
    }
  };
  ASSERT_TRUE(driver.PlayUntilLevel(7, kPlenty));
  EXPECT_TRUE(shut);
  // The point by Yua and the one at the end of the mission.
  EXPECT_EQ(pointsAfter, 2);
}

TEST(StoryRunsOn, EachMissionPlacesTheHeroineWhereThePreviousOneLastSentHer) {
  // From the principal's office on, as far as the missions are scripted.
  constexpr int kFirst = 3;
  // Climbs while the next script can be created, up to 14: if Mission5 exists and Mission6 does
  // not, it stops at 5. New missions join the check by themselves.
  int last = kFirst;
  while (last < 14 && CreateMission("Mission" + std::to_string(last + 1))) ++last;
  test::GameScene scene = SceneAt(kFirst);
  test::ScriptDriver driver(scene);
  std::map<int, engine::Vec3> starts, lastPoints;
  driver.onStep = [&](int step) {
    const GameController& controller = scene.controller();
    // emplace keeps the first start of a level, while the assignment below overwrites, so each
    // level ends up with its last point.
    if (step == 1) starts.emplace(controller.counterLevel, Player::Instance()->transform().position());
    if (auto* point = dynamic_cast<StatePoint*>(controller.current.get()))
      lastPoints[controller.counterLevel] = point->position;
  };
  ASSERT_TRUE(driver.PlayUntilLevel(last + 1, kPlenty));
  // Stops before the last scripted mission, which has no successor to compare with. For level 4,
  // its last point at (20.59, 35.36) must lie within 5 cm of mission 5's start on the floor plan.
  for (int level = kFirst; level < last; ++level) {
    const engine::Vec3 end = lastPoints.at(level), start = starts.at(level + 1);
    EXPECT_LT(glm::distance(engine::Vec2(end.x, end.z), engine::Vec2(start.x, start.z)), 0.05f)
        << "mission " << level + 1;
    EXPECT_NEAR(end.y, start.y, 0.2f) << "mission " << level + 1;
  }
}

}  // namespace
