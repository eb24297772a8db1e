// Missions 7 to 9 played in the real game scene by the shortest way: the order of their steps,
// who speaks each line from where, who is awaited, the reward, where the heroine is handed on,
// and replays that rebuild a mission, props included, from its first step.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/physics/layers.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"
#include "engine/ui/label.h"
#include "game/characters/base_humanoid.h"
#include "game/characters/camera_player.h"
#include "game/characters/helper.h"
#include "game/characters/player.h"
#include "game/flow/pref_keys.h"
#include "game/missions/door_controller.h"
#include "game/missions/state_dialog.h"
#include "game/missions/state_point.h"
#include "game/missions/state_wait_enemies.h"
#include "game/missions/ui_dialog_controller.h"
#include "game/ui/ui_helper.h"
#include "game/ui/ui_window_level_complete.h"
#include "engine/ui/window.h"
#include "tests/game/missions/game_scene.h"
#include "tests/game/missions/script_driver.h"

namespace {

// [Units: s] of game time for a mission with all its replays.
constexpr double kPlenty = 30 * 60;

test::GameScene SceneAt(int level) {
  return test::GameScene([level](engine::PrefStore& p) { p.set_int(PrefKeys::COUNTER_LEVEL, level); });
}

std::string At(engine::Vec3 p) {
  char text[64];
  std::snprintf(text, sizeof text, "(%.2f, %.2f)", p.x, p.z);
  return text;
}

// A mission as the player meets it, one entry per step begun or line shown. Humanoids are named
// by the order they appeared in ("#1" first), and `made` keeps where each appeared.
class Recorder {
 public:
  explicit Recorder(test::GameScene& scene, test::ScriptDriver& driver) : scene_(scene) {
    driver.onStep = [this](int) { Step(); };
    driver.onFrame = [this] { Frame(); };
  }

  std::vector<std::string> events;
  engine::Vec3 placed{0};     // the heroine as the first step began
  engine::Vec3 lastPoint{0};  // the last point she was sent to
  std::vector<engine::Vec3> made;

 private:
  void Step() {
    Meet();  // made in the frame the step began
    State* step = scene_.controller().current.get();
    if (events.empty() && Player::Instance()) placed = Player::Instance()->transform().position();
    if (auto* point = dynamic_cast<StatePoint*>(step)) {
      lastPoint = point->position;
      events.push_back("point " + At(point->position));
    } else if (auto* wait = dynamic_cast<StateWaitEnemies*>(step)) {
      std::string who = "await";
      for (const auto& h : wait->baseHumanoids)
        if (h) who += " " + made_[&h->object()];
      events.push_back(who);
    }
  }

  void Frame() {
    Meet();
    UIDialogController* panel = UIDialogController::Instance();
    if (!panel || !panel->IsLineShown() || panel->IsTyping()) {
      shown_.clear();
      return;
    }
    engine::Object& root = panel->object();
    const std::string line = root.find_descendant("Name")->get<engine::ui::Label>()->text() + ": " +
                             root.find("Text")->get<engine::ui::Label>()->text();
    if (line == shown_) return;
    shown_ = line;
    events.push_back(line + " / " + Filmed());
  }

  // Where the camera is: "(x, z) anchor c" on a humanoid, or the name of a scene object.
  std::string Filmed() const {
    const engine::Object* on = CameraPlayer::Instance()->FilmedFrom();
    if (!on) return "nothing";
    if (auto* h = on->parent() ? on->parent()->get<BaseHumanoid>() : nullptr)
      for (int c = 0; c < Helper::CAMERA_ANCHOR_COUNT; ++c)
        if (h->GetCameraAnchorById(c) == on) return made_.at(&h->object()) + " anchor " + std::to_string(c);
    return on->name();
  }

  void Meet() {
    for (const auto& root : scene_.world.roots())
      if (root->alive() && root->get<BaseHumanoid>() && !made_.count(root.get())) {
        made.push_back(root->transform().position());
        made_[root.get()] = "#" + std::to_string(made.size());
      }
  }

  test::GameScene& scene_;
  std::map<const engine::Object*, std::string> made_;
  std::string shown_;
};

struct Played {
  std::vector<std::string> events;
  engine::Vec3 placed, lastPoint;
  std::vector<engine::Vec3> made;
  std::string reward;  // as the level-complete window shows it
};

Played Play(int level) {
  test::GameScene scene = SceneAt(level);
  test::ScriptDriver driver(scene);
  Recorder recorder(scene, driver);
  EXPECT_TRUE(driver.PlayUntilLevel(level + 1, kPlenty));
  // The window stays open on the reward while the next mission sets up behind it.
  engine::Object& window = UIWindowLevelComplete::Instance()->object();
  EXPECT_TRUE(window.get<engine::ui::Window>()->open());
  const std::string reward = window.find("Background/Container/Label Coins")->get<engine::ui::Label>()->text();
  return {recorder.events, recorder.placed, recorder.lastPoint, recorder.made, reward};
}

struct Story {
  std::vector<std::string> events;
  std::vector<engine::Vec3> made;  // y unchecked
};

const std::map<int, Story> kStory = {
    {7,
     {{"point (45.37, 37.32)",
       "Pig: I... I don’t want to hurt you. Just walk past me. / #1 anchor 4",
       "Pig: Don’t come any closer, I told you! / #1 anchor 5",
       "Pig: I’m warning you... Leave if you want to survive! / #1 anchor 4",
       "await #1 #2 #3 #4 #5 #6",
       "point (37.27, 38.59)",
       "Rinka: Oh this is what I was looking for! / M7P1",
       "point (47.03, 35.57)"},
      {{43.28f, 0, 37.61f}, {41.09f, 0, 37.55f}, {38.87f, 0, 37.65f}, {43.28f, 0, 41.05f},
       {41.09f, 0, 41.1f}, {38.87f, 0, 41.12f}}}},
    {8,
     {{"point (33.75, 35.21)",
       "point (25.80, 39.69)",
       "Yua: Yes, Rinka, this is just what I needed! I’m starting to feel better. I can already feel my strength returning! / #7 anchor 4",
       "Yua: We need to get to the gym. The PE teacher should be there, he might be able to help us. I hope we find him! / #7 anchor 5",
       "Yua: Yes, I’m feeling much better now! I’m ready to follow you, Rinka! / #7 anchor 2",
       "point (59.00, 20.00)",
       "await #8 #9 #10 #11 #12 #13",
       "await #14 #15 #16 #17",
       "point (21.27, -8.48)",
       "Emiru: By the way, I found out something. That stuff we saw in the storage room was a chemical reactor. It was faulty, but Fuyuka placed it there for some reason. She’s definitely up to something. / #18 anchor 1",
       "Emiru: Our task is to find all the reactors and stop the process of creating new virus vaccines before it’s too late. / #18 anchor 0"},
      // Classroom 1-4's room, Yua, the gym, the storage room one by one, Emiru.
      {{52.16f, 0, 38.21f}, {52.54f, 0, 39.24f}, {55.86f, 0, 40.89f}, {60.25f, 0, 39.21f},
       {33.72f, 0, 33.37f}, {33.28f, 0, 34.61f}, {24.33f, 0, 39.72f}, {56.29f, 0, 3.42f},
       {56.29f, 0, 1.94f}, {56.29f, 0, 0.54f}, {56.29f, 0, -0.88f}, {56.29f, 0, -2.16f},
       {53.72f, 0, 0.45f}, {35.61f, 0, -8.63f}, {35.61f, 0, -8.63f}, {35.61f, 0, -8.63f},
       {35.61f, 0, -8.63f}, {22.26f, 0, -9.44f}}}},
    {9,
     {{"point (60.21, 35.36)",
       "await #7 #8 #9 #10",
       "point (50.83, 38.95)",
       "Rinka: The reactor is running! We need to shut it down. Here’s the computer — need to figure out how to turn it off. / M9P1",
       "Rinka: Got it, I see the shutdown button. / M9P2",
       "Rinka: Yes, the liquid in the reactor has changed color! Now we need to find another reactor and we can stop the infection process! / M9P3",
       "Rinka: Oh no! They’re here again! We need to deal with them before we can continue! / M9P4",
       "await #11 #12",
       "point (60.15, 36.92)"},
      // Corridor 1's two room setups, the reactor's guards, the two that come after.
      {{0.53f, 0, 39.17f}, {1.0f, 0, 38.22f}, {0.42f, 0, 31.36f}, {18.2f, 0, 34.34f},
       {17.0f, 0, 33.48f}, {38.35f, 0, 31.87f}, {52.06f, 0, 39.45f}, {51.29f, 0, 38.22f},
       {51.47f, 0, 40.7f}, {51.29f, 0, 39.15f}, {59.68f, 0, 38.48f}, {59.0f, 0, 37.74f}}}},
};

// Each mission is played once for all the tests that look at its run.
const Played& PlayedOnce(int level) {
  static std::map<int, Played> played;
  if (!played.count(level)) played.emplace(level, Play(level));
  return played.at(level);
}

class StoryOfMission : public ::testing::TestWithParam<int> {};

TEST_P(StoryOfMission, RunsItsStepsLinesAndAwaitsInOrderAndPaysItsReward) {
  const int level = GetParam();
  const Played& played = PlayedOnce(level);
  const Story& story = kStory.at(level);
  EXPECT_EQ(played.events, story.events);
  ASSERT_EQ(played.made.size(), story.made.size());
  // Bodies made on one spot may be spread a little.
  for (std::size_t i = 0; i < story.made.size(); ++i)
    EXPECT_NEAR(glm::distance(engine::Vec2(played.made[i].x, played.made[i].z),
                              engine::Vec2(story.made[i].x, story.made[i].z)),
                0, 0.75f)
        << "#" << i + 1 << " appeared at " << At(played.made[i]);
  const std::map<int, int> rewards{{7, 2500}, {8, 2800}, {9, 3000}};
  EXPECT_EQ(played.reward, UIHelper::GetShortValue(rewards.at(level)));
}

INSTANTIATE_TEST_SUITE_P(MissionsSevenToNine, StoryOfMission, ::testing::Values(7, 8, 9));

void ExpectNear(engine::Vec3 a, engine::Vec3 b, const std::string& what) {
  EXPECT_NEAR(glm::distance(a, b), 0, 1e-3f) << what << ": " << At(a) << " y " << a.y << " against " << At(b)
                                             << " y " << b.y;
}

TEST(Handover, EachMissionPlacesTheHeroineWhereTheMissionBeforeLeftHer) {
  // Mission 6 leaves her at the door of classroom 1-3.
  ExpectNear(PlayedOnce(7).placed, {46.9f, 0.47f, 35.34f}, "mission 6 to 7");
  ExpectNear(PlayedOnce(8).placed, PlayedOnce(7).lastPoint, "mission 7 to 8");
  ExpectNear(PlayedOnce(9).placed, PlayedOnce(8).lastPoint, "mission 8 to 9");
  // Mission 10 starts her in classroom 1-4, by its door.
  ExpectNear(PlayedOnce(9).lastPoint, {60.15f, 0.47f, 36.92f}, "mission 9 to 10");
}

// What a replay must rebuild: the mission's humanoids, the open doors, the markers and the
// props its lines speak of.
struct Scene {
  std::vector<engine::Weak<engine::Object>> humanoids;
  std::vector<std::string> openDoors;
  int points = 0;
  std::vector<std::string> chairs;
  int pills = 0;
  engine::Vec4 reactor{0};
};

// Live objects named `name` at `object` and below it.
int Count(const engine::Object& object, const std::string& name) {
  if (!object.alive()) return 0;
  int n = object.name() == name;
  for (const auto& child : object.children()) n += Count(*child, name);
  return n;
}

int Count(const engine::World& world, const std::string& name) {
  int n = 0;
  for (const auto& root : world.roots()) n += Count(*root, name);
  return n;
}

Scene Look(engine::World& world) {
  Scene seen;
  for (const auto& root : world.roots())
    if (root->alive() && root->get<BaseHumanoid>()) seen.humanoids.emplace_back(root.get());
  std::vector<DoorController*> doors;
  world.find("School")->get_all_in_children(doors);
  for (DoorController* door : doors)
    if (door->open) seen.openDoors.push_back(door->object().name());
  seen.points = Count(world, "Point");
  for (const auto& chair : world.find("Chairs")->children())
    if (chair->alive()) seen.chairs.push_back(At(chair->transform().position()));
  seen.pills = Count(world, "Pills");
  seen.reactor = world.find("M9Bio")->get<engine::MeshRenderer>()->material->get_vector("_EmissionColor");
  return seen;
}

using test::Death;

class ReplayAfterADeath : public ::testing::TestWithParam<Death> {};

TEST_P(ReplayAfterADeath, RebuildsTheMissionFromItsFirstStepWithNothingOfTheDeadAttemptLeft) {
  const Death death = GetParam();
  test::GameScene scene = SceneAt(death.level);
  test::ScriptDriver driver(scene);
  Scene first;
  const auto atFirstStep = [&](int run) {
    if (run == 1) return void(first = Look(scene.world));
    const Scene again = Look(scene.world);
    test::ExpectNothingOfTheDeadAttemptLeft(first, again);
    EXPECT_EQ(again.chairs, first.chairs);
    EXPECT_EQ(again.pills, 1);
    EXPECT_EQ(again.reactor, first.reactor);
  };
  const auto ended = [&] { return scene.controller().counterLevel >= death.level + 1; };
  EXPECT_EQ(driver.PlayWithADeath(death.step, atFirstStep, ended, kPlenty), 2);
}

// Mid-fight with the chairs pushed back, and at the last point with the pills taken.
INSTANTIATE_TEST_SUITE_P(MissionSeven, ReplayAfterADeath, ::testing::Values(Death{7, 3}, Death{7, 6}));
// As the storage room's mutants come, Yua fighting with her daggers.
INSTANTIATE_TEST_SUITE_P(MissionEight, ReplayAfterADeath, ::testing::Values(Death{8, 6}));
// With the reactor switched off and the last two mutants coming.
INSTANTIATE_TEST_SUITE_P(MissionNine, ReplayAfterADeath, ::testing::Values(Death{9, 5}));

TEST(Mission7Door, ShutsOnlyOnceTheHeroineStandsInTheClassroom) {
  test::GameScene scene = SceneAt(7);
  scene.Frames(3);
  auto* point = dynamic_cast<StatePoint*>(scene.controller().current.get());
  ASSERT_NE(point, nullptr);
  engine::Transform& heroine = Player::Instance()->transform();
  // In the doorway, 1.4 m short of the marker: the wall of the room is at z = 36.2.
  heroine.set_position({45.37f, 0.47f, 35.9f});
  scene.Frames(10);
  EXPECT_FALSE(point->IsFinish());
  heroine.set_position({45.37f, 0.47f, 36.9f});
  scene.Frames(10);
  EXPECT_TRUE(point->IsFinish());
  EXPECT_FALSE(scene.world.find("doorClass1-3")->get<DoorController>()->open);
}

TEST(Mission9Reactor, IsSwitchedOffAtTheComputerAndTheHeroineComesBackArmedWhereSheStood) {
  test::GameScene scene = SceneAt(9);
  test::ScriptDriver driver(scene);
  engine::Vec3 stood{0};
  engine::Vec4 running{0};
  bool checked = false;
  driver.onStep = [&](int step) {
    engine::Transform& heroine = Player::Instance()->transform();
    engine::Material& liquid = *scene.world.find("M9Bio")->get<engine::MeshRenderer>()->material;
    if (step == 4) {  // the lines at the reactor
      stood = heroine.position();
      running = liquid.get_vector("_EmissionColor");
    }
    if (step != 5) return;  // the two that come after
    checked = true;
    ExpectNear(heroine.position(), stood, "back where she stood");
    EXPECT_NE(running, liquid.get_vector("_EmissionColor"));
    EXPECT_EQ(liquid.get_vector("_EmissionColor"), engine::Vec4(-3.2784f, -3.132f, 0, 0));
    EXPECT_FALSE(scene.world.find("doorClass1-4")->get<DoorController>()->open);
  };
  ASSERT_TRUE(driver.PlayUntilLevel(10, kPlenty));
  EXPECT_TRUE(checked);
}

TEST(Mission8Yua, StruckDownInTheGymTheMissionGoesOnWithoutHer) {
  engine::LogCapture log;
  test::GameScene scene = SceneAt(8);
  test::ScriptDriver driver(scene);
  engine::Weak<BaseHumanoid> yua;
  driver.onStep = [&](int step) {
    if (step != 5) return;  // the gym's wait
    for (const auto& root : scene.world.roots())
      if (auto* h = root->get<BaseHumanoid>(); h && root->alive() && root->layer() == engine::kLayerAlly)
        yua = h;
    ASSERT_TRUE(yua);
    test::ScriptDriver::StrikeDown(*yua);
    ASSERT_FALSE(yua->IsAlive());
  };
  bool revived = false;
  driver.onFrame = [&] { revived = revived || (yua && yua->IsAlive()); };
  ASSERT_TRUE(driver.PlayUntilLevel(9, kPlenty));
  EXPECT_FALSE(revived);
  for (const auto& line : log.lines()) {
    if (line.level >= engine::LogLevel::kError) EXPECT_NE(line.text.find("Mission9"), std::string::npos) << line.text;
  }
}

}  // namespace
