// Missions 13 to 15 played in the real game scene by the shortest way: the order of their steps,
// who speaks each line from where, who is awaited, the reward, where the heroine is handed on,
// the kiss, and replays after a death at every step that rebuild a mission from its start.

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "engine/nav/navigation_system.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "game/missions/ui_dialog_controller.h"
#include "engine/scene/world.h"
#include "game/characters/camera_player.h"
#include "game/characters/humanoids.h"
#include "game/characters/player.h"
#include "game/flow/pref_keys.h"
#include "game/characters/base_humanoid.h"
#include "game/missions/door_controller.h"
#include "game/missions/state_point.h"
#include "game/ui/ui_window_finish_game.h"
#include "game/ui/ui_window_level_complete.h"
#include "game/ui/ui_window_logo_screen.h"
#include "engine/physics/layers.h"
#include "engine/ui/widget.h"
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
// Put on Daigo's spot by the driver, she has no way left: the small mutants come out on it.
const std::vector<Beat> kMission14 = {
    Point(0.23f, 0, 13),
    {"Daigo@0: Rinka, what have you done?!", {}},
    {"Daigo@3: I want to be a mutant!", {}},
    {"Daigo@2: Now everything is ruined", {}},
    {"Daigo@M14P1 ahead: These are minor mutants.", {}},
    {"await", {{-0.45f, 0, 13.01f}, {0.25f, 0, 12.83f}, {0.89f, 0, 13.16f}, {0.23f, 0, 13}}},
    Point(-20.74f, 0, 50.38f),
    {"reward 3200", {}},
};

// Jinpei and his small mutants stand in the yard from the start; the story ends on the finish
// window, told by its own test.
const std::vector<Beat> kMission15 = {
    Point(20, 0, 80),
    {"Jinpei@8: Rinka, I’m truly impressed by your bravery.", {}},
    {"Jinpei@9: But there’s one problem.", {}},
    {"Yua@3: In front of us is a frog-man.", {}},
    {"Yua@0: Rinka, are you ready to defeat this frog?", {}},
    {"await", {{20.23f, 0, 78.46f}, {18.5f, 0, 81}, {21.4f, 0, 81}, {19.85f, 0.1f, 80}}},
    Point(0.81f, 0, 21.65f),
    {"Ine@0: Rinka, I knew you’d succeed!", {}},
    {"Ine@2: Fuyuka is defeated", {}},
    {"Emiru@1: It’s been a tough road", {}},
    {"Ine@0: Goro is already waiting for you!", {}},
    {"Emiru@2: Goodbye, Rinka!", {}},
};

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

const std::map<int, const std::vector<Beat>*> kStories = {{13, &kMission13}, {14, &kMission14}, {15, &kMission15}};

class MissionStory : public ::testing::TestWithParam<int> {};

TEST_P(MissionStory, TellsItsStepsInOrderWithItsLinesShotsEnemiesAndReward) {
  EXPECT_TRUE(test::SameStory(PlayedOnce(GetParam()).story, *kStories.at(GetParam())));
}

std::string Named(const ::testing::TestParamInfo<int>& info) {
  return "Mission" + std::to_string(info.param);
}

INSTANTIATE_TEST_SUITE_P(MissionsThirteenToFifteen, MissionStory, ::testing::Values(13, 14, 15), Named);

void ExpectOnTheSpot(engine::Vec3 start, engine::Vec3 end, const std::string& what) {
  EXPECT_LT(glm::distance(engine::Vec2(end.x, end.z), engine::Vec2(start.x, start.z)), 0.05f) << what;
  EXPECT_NEAR(end.y, start.y, 0.2f) << what;
}

TEST(Handover, EachMissionPlacesTheHeroineWhereTheMissionBeforeLeftHer) {
  // Mission 12 leaves her at the door of classroom 2-1.
  ExpectOnTheSpot(PlayedOnce(13).start, {20.48f, 4, 35.6f}, "mission 12 to 13");
  ExpectOnTheSpot(PlayedOnce(14).start, PlayedOnce(13).lastPoint, "mission 13 to 14");
  ExpectOnTheSpot(PlayedOnce(15).start, PlayedOnce(14).lastPoint, "mission 14 to 15");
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

TEST(Mission14SmallMutants, ComeOutOnTheWalkMeshAheadOfHerAndAreFilmedWhereTheyStand) {
  test::GameScene scene = SceneAt(14);
  scene.Frames(3);
  ASSERT_NE(dynamic_cast<StatePoint*>(scene.controller().current.get()), nullptr);
  std::vector<const engine::Object*> before;
  for (const auto& root : scene.world.roots()) before.push_back(root.get());
  // She walks out of the entrance towards Daigo until she comes within his reach.
  const engine::Vec3 daigo{0.23f, 0, 13};
  engine::Transform& heroine = Player::Instance()->transform();
  engine::Vec3 at{0.3f, 0.45f, 30.5f};
  while (scene.controller().stepsEntered == 1 && at.z > 20) {
    heroine.set_position(at);
    scene.Frames(1);
    at.z -= 0.05f;
  }
  const engine::Vec3 touched = heroine.position();
  scene.Frames(2);
  std::vector<engine::Weak<AbstractHumanoid>> small;
  for (const auto& root : scene.world.roots())
    if (auto* h = root->get<FighterHumanoid>(); h && root->alive() && root->transform().position().y < 2 &&
                                                std::find(before.begin(), before.end(), root.get()) == before.end())
      small.emplace_back(h);  // made as she came near, on the ground floor
  ASSERT_EQ(small.size(), 3u);
  const engine::WalkMesh& mesh = *scene.navigation.walk_mesh();
  engine::Vec3 centre{0};
  for (const auto& h : small) {
    const engine::Vec3 p = h->transform().position();
    centre += p / 3.0f;
    EXPECT_GT(glm::distance(p, touched), 3) << "on top of her";
    EXPECT_LT(glm::distance(p, daigo), glm::distance(touched, daigo) - 2.5f) << "not on her way";
    EXPECT_LT(glm::distance(mesh.nearest_point(p).value_or(p + engine::Vec3(9)), p), 0.1f) << "off the walk mesh";
  }
  // Line 3 films them from in front, at a few metres.
  test::ScriptDriver driver(scene);
  bool filmed = false;
  driver.onFrame = [&] {
    const engine::Object* shot = CameraPlayer::Instance()->FilmedFrom();
    if (!shot || shot == &Player::Instance()->object() || (shot->parent() && shot->parent()->get<BaseHumanoid>()))
      return;  // not a shot of a scene object
    filmed = true;
    const engine::Vec3 to = centre - shot->transform().position();
    EXPECT_LT(glm::length(to), 5);
    EXPECT_GT(glm::dot(shot->transform().forward(), glm::normalize(to)), 0.9f);
  };
  ASSERT_TRUE(driver.PlayUntilLevel(15, kPlenty));
  EXPECT_TRUE(filmed);
}

TEST(Mission15End, TheLogoFadesInAndOutAndTheFinishWindowPausesTheGameWithTheLevelKept) {
  test::GameScene scene = SceneAt(15);
  test::ScriptDriver driver(scene);
  const auto* logo = UIWindowLogoScreen::Instance()->object().get<engine::ui::Widget>();
  double shown = -1, hidden = -1;  // [Units: s] of game time, as the logo crosses half
  bool completeShown = false;
  driver.onFrame = [&] {
    const double now = scene.world.time().time;
    if (shown < 0 && logo->alpha() > 0.5f) shown = now;
    if (shown >= 0 && hidden < 0 && logo->alpha() < 0.5f) hidden = now;
    completeShown = completeShown || UIWindowLevelComplete::Instance()->object().get<engine::ui::Window>()->open();
  };
  ASSERT_TRUE(driver.PlayUntil([&] { return Ended(scene, 15); }, kPlenty));
  const double finished = scene.world.time().time;
  ASSERT_GE(shown, 0);
  ASSERT_GE(hidden, 0);
  EXPECT_NEAR(hidden - shown, 4, 0.1);
  EXPECT_NEAR(finished - hidden, 0.5, 0.1);
  EXPECT_FALSE(completeShown);
  EXPECT_EQ(scene.controller().counterLevel, 15);
  EXPECT_EQ(scene.world.prefs().get_int(PrefKeys::COUNTER_LEVEL), 15);
  scene.Frames(30);
  EXPECT_EQ(scene.world.time().time_scale, 0);
  EXPECT_EQ(finished, scene.world.time().time);
}

TEST(Mission15Jinpei, IsFilmedCloseWithHisHeadAboveThePanelOnBothHisLines) {
  test::GameScene scene = SceneAt(15);
  scene.Frames(3);
  Player::Instance()->transform().set_position({19, 0, 61});  // within his reach
  const engine::Object& camera = CameraPlayer::Instance()->object();
  for (int line = 0; line < 2; ++line) {
    scene.Seconds(1.5);  // the camera's flight
    const engine::Object* shot = CameraPlayer::Instance()->FilmedFrom();
    ASSERT_NE(shot, nullptr);
    const engine::Object& jinpei = *shot->parent();
    ASSERT_EQ(shot, jinpei.get<BaseHumanoid>()->GetCameraAnchorById(8 + line));
    const engine::Vec3 head = jinpei.find_descendant("head")->transform().position();
    const engine::Vec3 eye = camera.transform().position();
    EXPECT_LT(glm::distance(eye, head), 3) << "line " << line;
    EXPECT_GT(glm::distance(eye, head), 0.8f) << "line " << line;
    const engine::Vec3 seen = camera.get<engine::Camera>()->world_to_viewport(head, 16.0f / 9);
    EXPECT_GT(seen.y, 0.32f) << "line " << line << ": under the panel";
    EXPECT_LT(seen.y, 0.97f) << "line " << line;
    UIDialogController& panel = *UIDialogController::Instance();
    while (panel.IsTyping()) scene.Frames(1);
    panel.ConfirmButton()->click();
    scene.Frames(1);
  }
}

TEST(Bosses, DaigoAndJinpeiFightOnlyTheHeroineWithSeveralTimesTheHealthAndTheirBodiesStay) {
  for (int level : {14, 15}) {
    test::GameScene scene = SceneAt(level);
    scene.Frames(3);
    int bosses = 0;
    for (const auto& root : scene.world.roots()) {
      auto* h = root->get<FighterHumanoid>();
      if (!h || !root->alive() || root->layer() != engine::kLayerEnemy || h->die->destroy) continue;
      ++bosses;
      EXPECT_EQ(h->enemyLayer, engine::LayerMask::of({"Player"})) << "mission " << level;
      EXPECT_EQ(h->maxHealth, h->health);
      EXPECT_EQ(h->health, 16 * scene.controller().GetMultiplier() * (level == 14 ? 6 : 7)) << "mission " << level;
    }
    EXPECT_EQ(bosses, 1) << "mission " << level;
  }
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
    EXPECT_TRUE(again.armed);
    EXPECT_FALSE(again.kissing);
  };
  const auto ended = [&] { return Ended(scene, death.level); };
  EXPECT_EQ(driver.PlayWithADeath(death.step, atFirstStep, ended, kPlenty), 2);
}

// Every step: the corridor, the classroom's fight, at Goro, in his arms, sent back to the door.
// Every step: by Jinpei, his and Yua's lines, the fight, by Ine and Emiru, their thanks.
INSTANTIATE_TEST_SUITE_P(MissionFifteen, ReplayAfterADeath,
                         ::testing::Values(Death{15, 1}, Death{15, 2}, Death{15, 3}, Death{15, 4},
                                           Death{15, 5}));
// Every step: at Daigo, his lines, the fight, sent to the yard's far corner.
INSTANTIATE_TEST_SUITE_P(MissionFourteen, ReplayAfterADeath,
                         ::testing::Values(Death{14, 1}, Death{14, 2}, Death{14, 3}, Death{14, 4}));
INSTANTIATE_TEST_SUITE_P(MissionThirteen, ReplayAfterADeath,
                         ::testing::Values(Death{13, 1}, Death{13, 2}, Death{13, 3}, Death{13, 4},
                                           Death{13, 5}));

}  // namespace
