// Missions 10 to 12 played in the real game scene: each tells its story in order (points, lines
// with their speakers and shots, awaited enemies, reward), a death at any step is replayed from
// the same school, each mission ends where the next one begins, and their set pieces: Yua at the
// heroine's side, the last reactor switched off, the classroom that is awaited before it opens.

#include <gtest/gtest.h>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "engine/physics/layers.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"
#include "game/characters/humanoids.h"
#include "game/characters/player.h"
#include "game/missions/door_controller.h"
#include "game/missions/state_point.h"
#include "game/missions/state_wait_enemies.h"
#include "tests/game/missions/game_scene.h"
#include "tests/game/missions/script_driver.h"
#include "tests/game/missions/story_recorder.h"

namespace {

using test::Beat;

using test::kPlenty;
using test::Point;
using test::SceneAt;

// The expected beats in the order they are told. In a line, the part after "@" is its shot: a
// number belongs to the speaker, a name such as M11P4 to an object of the scene. An "await" lists
// one position per enemy, so the vector of three equal positions means three mutants on one spot.
// The last point is also where mission 11 must start.
const std::vector<Beat> kMission10 = {
    Point(59.08f, 0.47f, 24.35f),
    {"Yua@0: Good job! You shutdown the reactor! The infection will decrease now. Go to the staff room, where teacher Ine is. She can help you find the next reactor.", {}},
    {"Yua@1: We need to eliminate the mutants throughout the school to prevent the infectioning from spreading further.", {}},
    {"Yua@2: By the way, someone is in the restroom! Be careful, there might be something very dangerous in there!", {}},
    Point(57.12f, 0.47f, 24.92f),
    {"await", {{51.39f, 0.47f, 25}}},
    {"await", std::vector<engine::Vec3>(3, {52.31f, 0.47f, 29})},
    Point(46.98f, 4, 35.4f),
    {"reward 3200", {}},
};

// Other tests lean on this table's wording and places: Mission11Reactor and Mission11Fuyuka find
// lines by how they begin, and Mission11Reactor repeats the point at (-19.37, 4.6, 16.95) as the
// place where the heroine stood. Change them together.
const std::vector<Beat> kMission11 = {
    Point(40.57f, 4, 39),
    {"Ine@4: Rinka, it’s been so long since I’ve seen you! Emiru told me how much you’ve done! You just need to stop the last reactor—it’s in the concert hall.", {}},
    {"Ine@5: It’s very dangerous there, and Emiru will go with you. I don’t understand why Fuyuka made such a decision... I was shocked when I found out she orchestrated all this.", {}},
    {"Emiru@1: Rinka, I’ll go with you. We need to press the deactivation button at the same time to stop the reactor.", {}},
    {"Ine@4: Good luck! I hope you succeed.", {}},
    {"Emiru@2: Hurry up before the infection spreads further!", {}},
    Point(-13.55f, 4, 33.47f),
    {"Pig@4: Help... Kill... Save... Save...", {}},
    {"Fuyuka@2: So, you finally came! This is where your story ends! I warned you not to interfere where you’re not wanted!", {}},
    {"Fuyuka@0: You won’t be able to defeat us all! My mutants are stronger than you! This is the future!", {}},
    // Pig, Dog, Rabbit, Rhino, Chick, Bear and Fuyuka.
    {"await",
     {{-17.24f, 4.72f, 18.45f}, {-21.39f, 4.72f, 18.53f}, {-14.82f, 4, 22.01f}, {-21.23f, 4, 22.33f},
      {-17.21f, 4, 25.54f}, {-21.01f, 4, 26.01f}, {-19.36f, 4.6f, 16.62f}}},
    Point(-19.37f, 4.6f, 16.95f),
    {"Emiru@1: The liquid in the reactor is red. We need to shut it down! Press the deactivation button on the monitor!", {}},
    {"Emiru@M11P4: I’m pressing the deactivation button! I hope we’re doing this right!", {}},
    {"Rinka@M11P3: I’m pressing it too. The reactor should stop!", {}},
    {"Emiru@0: The color turned blue—that’s what we needed! The virus is no longer being produced!", {}},
    {"Emiru@M11P4: We saved the school! Rinka, you saved the school!", {}},
    Point(40.33f, 4, 39.06f),
    {"Ine@4: I’m glad you managed to deactivate the reactor! Fuyuka has been defeated and won’t be able to produce mutants anymore.", {}},
    {"Ine@5: But there are still tasks to be done. I found out that Nozomi is in the next classroom. We need to save her.", {}},
    Point(46.98f, 4, 35.4f),
    {"reward 3200", {}},
};

// The story closes on the point it opened with, (20.48, 4, 35.6). The Handover test repeats that
// place as the mission's end.
const std::vector<Beat> kMission12 = {
    Point(20.48f, 4, 35.6f),
    // Awaited from the start, the wait entered at the classroom's door.
    {"await", {{13.18f, 4, 38.5f}, {13.3f, 4, 41}, {16.35f, 4, 40.7f}, {16.15f, 4, 38.75f}}},
    Point(10.98f, 4, 39.45f),
    {"Nozomi@0: Rinka, thank you for saving me! I was so scared! Goro and I were fighting off the monsters and trying to escape.", {}},
    {"Nozomi@1: But then we got separated. Try to find him and save him. He might be in one of the classrooms on this floor.", {}},
    {"Nozomi@2: I think I saw the door to the last classroom slam shut out of the corner of my eye.", {}},
    Point(20.48f, 4, 35.6f),
    {"reward 3200", {}},
};

struct Played {
  // Plain copies, so they stay valid after the scene, driver and recorder that produced them are
  // gone.
  std::vector<Beat> story;
  engine::Vec3 start{0};
  // Attempts the recorder counted; 1 means that the heroine never had to start again.
  int runs = 0;
};

// Each mission is played once for all the tests that look at its run.
const Played& PlayedOnce(int level) {
  // Lives as long as the test program. Map entries don't move when others are added, so a
  // reference returned for mission 10 still holds after mission 11 is played.
  static std::map<int, Played> played;
  if (!played.count(level)) {
    test::GameScene scene = SceneAt(level);
    test::ScriptDriver driver(scene);
    test::StoryRecorder recorder(scene, driver, level);
    // An expectation, not an assertion: a run that doesn't reach the next level is still stored,
    // and later tests then see its incomplete story without playing again.
    EXPECT_TRUE(driver.PlayUntilLevel(level + 1, kPlenty));
    // The driver has stopped by now, so the recorder looks once more before its story is read.
    recorder.Look();
    played[level] = {recorder.Story(), recorder.Start(), recorder.Runs()};
  }
  return played.at(level);
}

// A mission added to either list of test values needs an entry here, because at() throws for a
// level it doesn't know.
const std::map<int, const std::vector<Beat>*> kStories{
    {10, &kMission10}, {11, &kMission11}, {12, &kMission12}};

// Names each case by its level, so that 10 appears as "Mission10" in place of its index.
// GoogleTest accepts only letters, digits and underscores here, and the names within a suite must
// differ.
std::string Named(const ::testing::TestParamInfo<int>& info) {
  return "Mission" + std::to_string(info.param);
}

class MissionStory : public ::testing::TestWithParam<int> {};

TEST_P(MissionStory, TellsItsStepsInOrderWithItsLinesShotsEnemiesAndReward) {
  const Played& played = PlayedOnce(GetParam());
  EXPECT_EQ(played.runs, 1);
  EXPECT_TRUE(test::SameStory(played.story, *kStories.at(GetParam())));
}

INSTANTIATE_TEST_SUITE_P(MissionsTenToTwelve, MissionStory, ::testing::Values(10, 11, 12), Named);

// Each point overwrites the one before, so the last one wins: the five points of mission 11 leave
// (46.98, 4, 35.4). A story without points gives the origin.
engine::Vec3 LastPoint(const Played& played) {
  engine::Vec3 last{0};
  for (const Beat& beat : played.story)
    if (beat.what == "point") last = beat.at[0];
  return last;
}

TEST(Handover, EachMissionPlacesTheHeroineWhereTheMissionBeforeLeftHer) {
  // Mission 9 leaves her by the door of classroom 1-4; mission 13 starts her at classroom 2-1's.
  std::map<int, engine::Vec3> ends{{9, {60.15f, 0.47f, 36.92f}}};
  // Ascending order matters, since each pass stores the end that the next one looks up. Level 10
  // is compared with the seeded end of mission 9, then stores its own last point for level 11.
  for (int level : {10, 11, 12}) {
    const engine::Vec3 start = PlayedOnce(level).start;
    EXPECT_LT(glm::distance(start, ends.at(level - 1)), 1e-3f) << "mission " << level;
    ends[level] = LastPoint(PlayedOnce(level));
  }
  EXPECT_LT(glm::distance(ends.at(12), engine::Vec3(20.48f, 4, 35.6f)), 1e-3f);
}

// The school as a run's first step begins: living humanoids by layer and place, the open
// doors, and how the two reactors glow.
struct Snapshot {
  // A multiset, so that two humanoids of one layer on the same rounded spot count twice; a set
  // would hide a duplicate left over from a dead attempt.
  std::multiset<std::string> humanoids;
  std::set<std::string> openDoors;
  engine::Vec4 firstReactor{0}, lastReactor{0};

  // Compares every member, so a field added to the snapshot joins the replay check by itself.
  bool operator==(const Snapshot&) const = default;
};

// Nothing on the way is checked for null: the scene must have M11Bio1 with a child "Material 1"
// that carries a mesh renderer.
engine::Material& LastReactorLiquid(engine::World& world) {
  return *world.find("M11Bio1")->find("Material 1")->get<engine::MeshRenderer>()->material;
}

Snapshot Take(engine::World& world) {
  Snapshot seen;
  std::vector<DoorController*> doors;
  world.find("School")->get_all_in_children(doors);
  for (const DoorController* door : doors)
    if (door->open) seen.openDoors.insert(door->object().name());
  for (const auto& root : world.roots())
    if (const auto* h = root->get<BaseHumanoid>(); h && root->alive() && h->IsAlive()) {
      // Rounded to a tenth of a metre, so that tiny differences between runs don't count: 13.18
      // becomes 132 / 10 = 13.2. Height is left out of the text.
      const engine::Vec3 at = glm::round(root->transform().position() * 10.0f) / 10.0f;
      seen.humanoids.insert(std::string(engine::layer_name(root->layer())) + " at " + std::to_string(at.x) +
                            ", " + std::to_string(at.z));
    }
  seen.firstReactor = world.find("M9Bio")->get<engine::MeshRenderer>()->material->get_vector("_EmissionColor");
  seen.lastReactor = LastReactorLiquid(world).get_vector("_EmissionColor");
  return seen;
}

class ReplayAtEveryStep : public ::testing::TestWithParam<int> {};

// The heroine dies once at each step, one step later in each run, and the run after the last death
// goes through to the end.
TEST_P(ReplayAtEveryStep, StartsAgainInTheSameSchoolWithOneScriptUntilTheWholeStoryIsTold) {
  const int level = GetParam();
  test::GameScene scene = SceneAt(level);
  test::ScriptDriver driver(scene);
  test::StoryRecorder recorder(scene, driver, level);
  std::vector<Snapshot> starts;
  int strikeAt = 1;  // a run later than the one before
  recorder.onStep = [&](int step) {
    // Must come before the strike: in the first run both happen at step 1, and the snapshot has to
    // show the school before her death.
    if (step == 1) starts.push_back(Take(scene.world));
    // The increment happens whether or not the step matches, and the else branch takes it back. In
    // run 2 strikeAt is 2: step 1 raises it to 3 and the else restores 2, then step 2 matches,
    // strikes and leaves 3 for run 3.
    if (step == strikeAt++) test::ScriptDriver::StrikeDown(*Player::Instance());
    else --strikeAt;
  };
  // Keeps the hook already in place and calls it first in the new one; replacing it outright would
  // stop the recorder from seeing the frames.
  const auto look = driver.onFrame;
  const std::string script = "Mission" + std::to_string(level);
  driver.onFrame = [&] {
    look();
    // Leaves out frames without a mission, and those after the reward has raised the level.
    if (scene.controller().baseMission && scene.controller().counterLevel == level) {
      // Two suspended scripts would mean that a dead attempt still runs beside the new one. A
      // failed assertion leaves only this lambda, so the play itself goes on.
      ASSERT_EQ(scene.world.routines().suspended_count(script), 1u) << "run " << recorder.Runs();
    }
  };
  ASSERT_TRUE(driver.PlayUntilLevel(level + 1, kPlenty)) << recorder.Runs() << " runs";
  recorder.Look();
  // One death per step plus the run that succeeds: four steps would give five runs.
  EXPECT_EQ(recorder.Runs(), recorder.Steps() + 1);
  for (std::size_t run = 1; run < starts.size(); ++run) EXPECT_EQ(starts[run], starts[0]) << "run " << run + 1;
  EXPECT_TRUE(test::SameStory(recorder.Story(), *kStories.at(level)));
}

INSTANTIATE_TEST_SUITE_P(MissionsTenToTwelve, ReplayAtEveryStep, ::testing::Values(10, 11, 12), Named);

// The only ally of mission 10 that fights.
FighterHumanoid* Yua(engine::World& world) {
  for (const auto& root : world.roots())
    if (auto* h = root->get<FighterHumanoid>(); h && root->alive() && root->layer() == engine::kLayerAlly)
      return h;
  return nullptr;
}

TEST(Mission10Yua, FightsTheRestroomMutantAtTheHeroinesSideAndThenGoesToHerMark) {
  test::GameScene scene = SceneAt(10);
  test::ScriptDriver driver(scene);
  int waits = 0;
  float hurt = 0;   // what the women's restroom mutant lost while the heroine stood by
  float left = -1;  // [Units: m] from Yua to her mark once the heroine is sent upstairs
  driver.onStep = [&](int) {
    FighterHumanoid* yua = Yua(scene.world);
    ASSERT_NE(yua, nullptr);
    // The counter rises only when the step is a wait, because && stops at a null pointer. The
    // block therefore runs for the first wait alone, the restroom's single mutant.
    if (auto* wait = dynamic_cast<StateWaitEnemies*>(scene.controller().current.get()); wait && ++waits == 1) {
      EXPECT_TRUE(yua->Animator().get_bool("IsAggressive"));
      // Her speed setting is read on creation only: she keeps the template's.
      const engine::Object& made = scene.world.instantiate("Ally/Yua");
      EXPECT_EQ(yua->humanoidSettings->speed, 1);
      EXPECT_EQ(yua->Agent().settings.speed, made.get<HumanoidSettings>()->speed);
      // Without this the check above would prove little: a template speed of 1 would look the same
      // as the setting being applied.
      EXPECT_NE(yua->Agent().settings.speed, 1);
      AbstractHumanoid* mutant = wait->baseHumanoids.at(0).get();
      ASSERT_NE(mutant, nullptr);
      const float before = mutant->health;
      // Time passes inside the step's callback, before the driver goes on, so the heroine takes no
      // part in the fight.
      scene.Seconds(12);
      // The mutant is fetched again because it may be gone after 12 seconds, when the old pointer
      // could no longer be used.
      if (mutant = wait->baseHumanoids.at(0).get(); mutant) hurt = before - mutant->health;
    }
    auto* point = dynamic_cast<StatePoint*>(scene.controller().current.get());
    // Two waits have passed only at the mission's last point; the two earlier points come while
    // the count is still 0.
    if (point && waits == 2) {
      scene.Seconds(10);
      if (FighterHumanoid* still = Yua(scene.world)) {
        const engine::Vec3 to = still->transform().position() - scene.world.find("M10P1")->transform().position();
        // Measured on the floor plan, so a mark placed higher or lower than her feet adds nothing
        // to the distance.
        left = glm::length(engine::Vec2(to.x, to.z));
        EXPECT_FALSE(still->Animator().get_bool("IsAggressive"));
      }
    }
  };
  ASSERT_TRUE(driver.PlayUntilLevel(11, kPlenty));
  EXPECT_GT(hurt, 0) << "Yua never struck the mutant";
  // The starting value of -1 can't be a distance, so it tells a missing Yua from one who stopped
  // too far away.
  EXPECT_GE(left, 0) << "no Yua when the heroine was sent upstairs";
  EXPECT_LT(left, 1.5f);
}

// What the screen shows while a line is up, from the frame it first appears.
struct Shown {
  bool armed = false;
  engine::Vec4 glow{0};
  engine::Vec3 heroine{0};
};

TEST(Mission11Reactor, RedUntilBothPressTheButtonThenBlueWithTheHeroineBackArmedWhereSheStood) {
  test::GameScene scene = SceneAt(11);
  test::ScriptDriver driver(scene);
  test::StoryRecorder recorder(scene, driver, 11);
  // A copy taken before the play begins, since the material itself changes colour later.
  const engine::Vec4 running = LastReactorLiquid(scene.world).get_vector("_EmissionColor");
  std::vector<std::pair<std::string, Shown>> lines;
  const auto look = driver.onFrame;
  driver.onFrame = [&] {
    look();
    const auto& story = recorder.Story();
    // Stores a beat only in the frame where it becomes the newest, so the values are those of its
    // first frame. Points and other beats are stored too, which does no harm as lines are looked
    // up by their text.
    if (story.empty() || (!lines.empty() && lines.back().first == story.back().what)) return;
    const Player& heroine = *Player::Instance();
    lines.push_back({story.back().what, {heroine.rightHand->active(),
                                         LastReactorLiquid(scene.world).get_vector("_EmissionColor"),
                                         heroine.transform().position()}});
  };
  const auto shown = [&](const std::string& start) {
    // rfind with position 0 matches only at the beginning. The prefix must reach into the words
    // where a speaker and shot recur: Emiru@M11P4 has two lines, and the first match is returned.
    for (const auto& [line, seen] : lines)
      if (line.rfind(start, 0) == 0) return seen;
    ADD_FAILURE() << "no line " << start;
    return Shown{};
  };
  ASSERT_TRUE(driver.PlayUntilLevel(12, kPlenty));
  // Before the button scene she stood on its point, where the driver put her.
  const engine::Vec3 stood{-19.37f, 4.6f, 16.95f}, atTheMonitor{-19.37f, 4.6f, 17.47f};
  for (const char* line : {"Emiru@1: The liquid", "Emiru@M11P4: I’m pressing", "Rinka@M11P3", "Emiru@0: The color"})
    EXPECT_LT(glm::distance(shown(line).heroine, atTheMonitor), 1e-3f) << line;
  EXPECT_EQ(shown("Emiru@1: The liquid").glow, running);
  EXPECT_TRUE(shown("Emiru@M11P4: I’m pressing").armed);
  // Between Emiru's line and this one her right hand is emptied, though she has been at the
  // monitor since the first line of the scene.
  EXPECT_FALSE(shown("Rinka@M11P3").armed);
  EXPECT_EQ(shown("Emiru@0: The color").glow, running) << "the light changes after the blue is told";
  const Shown saved = shown("Emiru@M11P4: We saved");
  EXPECT_EQ(saved.glow, engine::Vec4(-3.2784f, -3.132f, 0, 0));
  EXPECT_TRUE(saved.armed);
  EXPECT_LT(glm::distance(saved.heroine, stood), 1e-3f);
}

TEST(Mission11Fuyuka, FightsOnlyTheHeroineWhilePigAndDogSitOutTheLinesAndHerBodyStaysOnceDead) {
  test::GameScene scene = SceneAt(11);
  test::ScriptDriver driver(scene);
  test::StoryRecorder recorder(scene, driver, 11);
  // Weak, because it is read again at later steps, when her object might have been removed; it
  // then tests as false.
  engine::Weak<FighterHumanoid> fuyuka;
  const auto enemies = [&] {
    std::vector<FighterHumanoid*> out;
    for (const auto& root : scene.world.roots())
      if (auto* h = root->get<FighterHumanoid>(); h && root->alive() && root->layer() == engine::kLayerEnemy)
        out.push_back(h);
    return out;
  };
  recorder.onStep = [&](int) {
    if (fuyuka || !dynamic_cast<StateWaitEnemies*>(scene.controller().current.get())) return;
    // She is told from the other enemies by her mask, which holds the Player layer and nothing
    // else.
    for (FighterHumanoid* h : enemies())
      if (h->enemyLayer == engine::LayerMask::of({"Player"})) fuyuka = h;
    ASSERT_TRUE(fuyuka);
    // With a multiplier of 1 this is 80.
    EXPECT_EQ(fuyuka->health, 5 * 16 * scene.controller().GetMultiplier());
    EXPECT_EQ(fuyuka->maxHealth, fuyuka->health);
  };
  int sitting = -1;  // enemies seated while Pig speaks
  const auto look = driver.onFrame;
  driver.onFrame = [&] {
    look();
    const auto& story = recorder.Story();
    // Counts once, in the first frame of Pig's line: sitting leaves -1 there, and later frames
    // return early.
    if (sitting >= 0 || story.empty() || story.back().what.rfind("Pig@4", 0) != 0) return;
    sitting = 0;
    for (FighterHumanoid* h : enemies()) sitting += h->CurrentState() == h->sit.get();
  };
  bool stays = false;
  // The first hook is copied before it is replaced, and runs first in the new one, so Fuyuka is
  // already found when her body is checked.
  const auto onStep = recorder.onStep;
  recorder.onStep = [&](int step) {
    onStep(step);
    // Looks at the points after the fight. Had her body been removed, the weak reference would be
    // empty and stays would remain false.
    if (fuyuka && dynamic_cast<StatePoint*>(scene.controller().current.get()))
      stays = stays || (!fuyuka->IsAlive() && !fuyuka->die->destroy);
  };
  ASSERT_TRUE(driver.PlayUntilLevel(12, kPlenty));
  EXPECT_EQ(sitting, 2);
  EXPECT_TRUE(stays);
}

}  // namespace
