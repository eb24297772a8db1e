// The mission base: humanoids from templates, random enemy paths, doors and Finish.

#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "content/school/doors.h"
#include "engine/core/data_error.h"
#include "tests/game/missions/mission_school.h"

namespace {

using engine::Vec3;

// Gives each test its own school and mission, plus a short way to make an enemy. Enemy only
// creates the fighter; a test that needs it running calls Logic itself.
struct BaseMissionTest : ::testing::Test, test::MissionSchool {
  // The yaw of 90 degrees makes it face +x. destroy decides whether its die state takes the body
  // away afterwards.
  FighterHumanoid& Enemy(Vec3 at = {54, 0.47f, 0}, bool destroy = true) {
    return mission.CreateHumanoid<FighterHumanoid>("Enemy/SH-MK/Preset 2/Muscle Duck", at,
                                                   {0, 90, 0}, foes, "Enemy", destroy);
  }
  const engine::LayerMask foes = engine::LayerMask::of({"Ally", "Player"});
};

TEST_F(BaseMissionTest, NamesHumanoidsWithACountThatANewMissionGoesOn) {
  // Names are a running count, so the test takes the first as its base and assumes no fixed start.
  // The second mission gets first + 2, which shows that the count does not belong to one mission
  // object.
  const int first = std::stoi(Enemy().object().name());
  EXPECT_EQ(Enemy().object().name(), std::to_string(first + 1));
  test::BareMission restarted;
  restarted.Bind(world);
  auto& next =
      restarted.CreateHumanoid<SitHumanoid>("Ally/Eri", {54, 0.47f, 2}, {}, foes, "Ally", false);
  EXPECT_EQ(next.object().name(), std::to_string(first + 2));
}

TEST_F(BaseMissionTest, PlacesTheHumanoidOnItsLayerFightingItsEnemiesWithoutStartingIt) {
  FighterHumanoid& enemy = Enemy({55, 0.47f, 1}, false);
  EXPECT_EQ(enemy.transform().position(), (Vec3{55, 0.47f, 1}));
  EXPECT_NEAR(enemy.transform().forward().x, 1, 1e-5f);  // a yaw of 90 degrees faces +x
  EXPECT_EQ(enemy.object().layer(), engine::kLayerEnemy);
  EXPECT_EQ(enemy.enemyLayer, foes);
  EXPECT_FALSE(enemy.die->destroy);
  // Creation enters no state; the fighter has none until it is started.
  EXPECT_EQ(enemy.CurrentState(), nullptr);
  EXPECT_EQ(built.back(), "Enemy/SH-MK/Preset 2/Muscle Duck");
}

TEST_F(BaseMissionTest, StrengthFollowsLevelAndPass) {
  struct Case {
    int level, pass;
    float health, damage;
  };
  // Health is 8 and damage 0.7, each times level and pass: level 5 gives 40 and 3.5, and pass 2 at
  // level 1 gives 16 and 1.4.
  for (const Case c :
       {Case{1, 1, 8, 0.7f}, Case{5, 1, 40, 3.5f}, Case{1, 2, 16, 1.4f}, Case{15, 1, 120, 10.5f}}) {
    // Set before the enemy is made, because strength is given at creation.
    Level(c.level, c.pass);
    FighterHumanoid& enemy = Enemy();
    EXPECT_FLOAT_EQ(enemy.health, c.health) << "level " << c.level << " pass " << c.pass;
    EXPECT_FLOAT_EQ(enemy.maxHealth, c.health);
    EXPECT_NEAR(enemy.damage, c.damage, 1e-5f);
  }
}

// Scripts make several enemies on one spot: each stands beside the others instead of inside
// them, close to the spot and on the walk mesh, the first on the spot itself, and a replay
// puts them where it put them before. Bodies the script sets apart stay where it sets them.
TEST_F(BaseMissionTest, BodiesMadeOnOneSpotStandBesideEachOtherOnTheWalkMesh) {
  // Leaves height out, so that only the spacing on the floor counts.
  auto horizontal = [](Vec3 a, Vec3 b) {
    return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z));
  };
  for (const Vec3 spot : {Vec3{48.37f, 0.43f, 32.69f}, Vec3{30, 0.47f, 34.88f}}) {
    std::vector<Vec3> first;
    // The first run records the places and the second must match them exactly, so the spreading
    // may not depend on chance or on the earlier run.
    for (int run = 0; run < 2; ++run) {
      std::vector<FighterHumanoid*> made;
      for (int i = 0; i < 4; ++i) made.push_back(&Enemy(spot));
      EXPECT_EQ(made[0]->transform().position(), spot);
      for (std::size_t i = 0; i < made.size(); ++i) {
        const Vec3 at = made[i]->transform().position();
        EXPECT_LT(horizontal(at, spot), 1.5f) << i;
        EXPECT_EQ(at.y, spot.y) << i;
        // The search box reaches just 0.05 sideways but 1 in height, so a place beside the mesh
        // fails while a small difference in height does not.
        EXPECT_TRUE(navigation.walk_mesh()->nearest_point(at, {0.05f, 1, 0.05f})) << i;
        // Compares each pair once. A distance of at least both radii together means that the
        // capsules do not overlap.
        for (std::size_t j = 0; j < i; ++j)
          EXPECT_GE(
              horizontal(at, made[j]->transform().position()),
              made[i]->humanoidSettings->radiusCapsule + made[j]->humanoidSettings->radiusCapsule)
              << i << " " << j;
        if (run == 0)
          first.push_back(at);
        else
          EXPECT_EQ(at, first[i]) << i;
      }
      // Clears the spot for the next run; bodies left standing would push the new ones elsewhere.
      mission.DestroyHumanoids();
    }
  }
  // Neighbours here are about 0.9 apart, which must be enough for them to stay exactly where they
  // were put.
  for (const Vec3 apart :
       {Vec3{32, 0.47f, 38.88f}, Vec3{32.33f, 0.47f, 37.99f}, Vec3{32.33f, 0.47f, 39.72f}})
    EXPECT_EQ(Enemy(apart).transform().position(), apart);
}

TEST_F(BaseMissionTest, OnlyEnemiesAreAnnounced) {
  std::vector<BaseHumanoid*> announced;
  mission.OnCreateEnemy.set([&](BaseHumanoid* h) { announced.push_back(h); });
  mission.CreateHumanoid<IdleFearHumanoid>("Ally/Eri", {54, 0.47f, 2}, {}, foes, "Ally", true);
  EXPECT_TRUE(announced.empty());
  FighterHumanoid& enemy = Enemy();
  ASSERT_EQ(announced.size(), 1u);
  EXPECT_EQ(announced[0], &enemy);
  EXPECT_GT(announced[0]->health, 0);  // announced strengthened
}

TEST_F(BaseMissionTest, RandomMusclePathsNameTemplatesOfEveryKindAnimalAndPreset) {
  const std::regex shape("Enemy/([^/]+)/Preset ([1-4])/Muscle (.+)");
  std::set<std::string> kinds, presets, animals;
  // With 13 animals drawn at all evenly, 2000 draws make it practically certain that each one
  // turns up, so the counts below can be exact.
  for (int i = 0; i < 2000; ++i) {
    // The match results point into this string, so it needs a name and has to live as long as they
    // are read.
    const std::string path = mission.GetRandomPathMuscule();
    std::smatch m;
    ASSERT_TRUE(std::regex_match(path, m, shape)) << path;
    ASSERT_TRUE(world.templates().has(path)) << path;
    kinds.insert(m[1]);
    presets.insert(m[2]);
    animals.insert(m[3]);
  }
  EXPECT_EQ(kinds.size(), 4u);
  EXPECT_EQ(presets.size(), 4u);
  EXPECT_EQ(animals.size(), 13u);
}

TEST_F(BaseMissionTest, FinishRemovesLivingDeadAndAlreadyRemovedBodiesAlike) {
  // Weak handles turn false once their object is gone, so they can still be asked after the
  // removal, when a plain reference would dangle.
  engine::Weak<engine::Object> alive = &Enemy().object();
  // Made with destroy false, so it is still there as a dead body when Finish runs.
  FighterHumanoid& corpse = Enemy({56, 0.47f, 0}, false);
  engine::Weak<engine::Object> dead = &corpse.object();
  FighterHumanoid& gone = Enemy({57, 0.47f, 0}, true);
  engine::Weak<engine::Object> removed = &gone.object();
  gone.Logic();
  tw.frames(1);  // a fighter listens for its death from its start on
  corpse.ApplayDamage(1000);
  gone.ApplayDamage(1000);
  // Half a second beyond the time a body lies, so that the one marked for removal is gone before
  // Finish.
  Seconds(DieState::BODY_SECONDS + 0.5);
  ASSERT_TRUE(alive && dead);
  ASSERT_FALSE(removed);  // its die state took it away
  mission.Finish();
  // The removals are checked only after a frame has run.
  tw.frames(1);
  EXPECT_FALSE(alive);
  EXPECT_FALSE(dead);
  mission.Finish();  // an empty list again
}

TEST_F(BaseMissionTest, ADoorSlidesToItsOpenPositionInOneSecondAndBack) {
  const content::school::Door& data = content::school::doors()[0];
  const std::string name(data.name);
  engine::Object& door = *world.find(name);
  auto& controller = *door.get<DoorController>();
  const Vec3 closed = door.transform().local_position();
  EXPECT_EQ(controller.to, content::school::open_position(data));
  EXPECT_FALSE(navigation.walk_mesh()->gate_open(name));

  mission.SwitchDoor(name, true);
  // The gate on the walk mesh opens at once, while the panel is still to slide for a second.
  // Closing works the same way below.
  EXPECT_TRUE(navigation.walk_mesh()->gate_open(name));
  Seconds(0.5);
  EXPECT_GT(glm::distance(door.transform().local_position(), closed), 0.1f);
  Seconds(0.5);
  EXPECT_LT(glm::distance(door.transform().local_position(), controller.to), 1e-4f);

  mission.Finish();
  EXPECT_FALSE(controller.open);
  EXPECT_FALSE(navigation.walk_mesh()->gate_open(name));
  Seconds(1);
  EXPECT_LT(glm::distance(door.transform().local_position(), closed), 1e-4f);
}

TEST_F(BaseMissionTest, ADoorOpenedTwiceIsClosedOnceByFinish) {
  mission.SwitchDoor("doorComp", true);
  // Were the door listed twice, Finish would close it twice, and a tween that simply reversed
  // would send it open again.
  mission.SwitchDoor("doorComp", true);
  auto& door = *world.find("doorComp")->get<DoorController>();
  Seconds(1);
  mission.Finish();
  EXPECT_FALSE(door.open);
  EXPECT_TRUE(door.tweenPosition->playing());
  EXPECT_FALSE(door.tweenPosition->forward());  // the second Close did not turn it round
  Seconds(1);
  EXPECT_FLOAT_EQ(door.tweenPosition->progress(), 0);
}

TEST_F(BaseMissionTest, ClosingADoorTheMissionNeverOpenedLeavesItsOwnDoorsListed) {
  mission.SwitchDoor("doorComp", true);
  auto& other = *world.find("doorChemical")->get<DoorController>();
  // Opened on the controller itself, so the mission has no entry for this door. Closing it through
  // the mission must not drop "doorComp", which Finish still has to close.
  other.Open();
  mission.SwitchDoor("doorChemical", false);
  EXPECT_FALSE(other.open);
  mission.Finish();
  EXPECT_FALSE(world.find("doorComp")->get<DoorController>()->open);
}

TEST_F(BaseMissionTest, ADoorWithoutAGateJustSlides) {
  // The walk mesh has no gate of this name, so the switch has only the panel to move.
  engine::Object& shutter = world.create("Shutter");
  auto& door = shutter.add<DoorController>();
  door.to = {0, 2, 0};
  tw.frames(1);
  mission.SwitchDoor("Shutter", true);
  Seconds(1);
  EXPECT_EQ(shutter.transform().local_position(), (Vec3{0, 2, 0}));
}

// A mission that stumbles on missing data at its first step.
class BrokenMission final : public BaseMission {
 public:
  // Set only once SwitchDoor has returned, so if it stays false the routine stopped at that call.
  bool pastTheDoor = false;
  engine::Routine StartMission() override {
    SwitchDoor("doorNowhere", true);
    pastTheDoor = true;
    co_return;
  }
};

TEST_F(BaseMissionTest, MissingDataIsADataErrorThatEndsTheMissionRoutine) {
  // Three kinds of missing data: no such object, an object without a door controller, and an
  // unknown template.
  EXPECT_THROW(mission.SwitchDoor("doorNowhere", true), engine::DataError);
  EXPECT_THROW(mission.SwitchDoor("School", false), engine::DataError);  // not a door
  EXPECT_THROW(mission.CreateHumanoid<FighterHumanoid>("Enemy/Nobody", {}, {}, foes, "Enemy", true),
               engine::DataError);
  BrokenMission broken;
  broken.Bind(world);
  // The error does not escape from the frame that runs the routine. It ends the routine and is
  // kept in its status, where the test finds it.
  const engine::RoutineHandle run = controller->start_routine(broken.StartMission(), "Broken");
  tw.frames(1);
  EXPECT_TRUE(run.done());
  EXPECT_FALSE(broken.pastTheDoor);
  EXPECT_TRUE(run.status()->error);
}

}  // namespace
