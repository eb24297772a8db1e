// The room setups: every group stands where its room's table puts it, behind opened doors,
// ready to fight the heroine and her allies; Finish takes it all back.

#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <set>
#include <string_view>

#include "tests/game/missions/mission_school.h"

namespace {

using engine::Vec3;

// Idle types: a fixed clip is its number; these three are not.
constexpr int kKept = -1;   // left as the state has it
constexpr int kStand = -2;  // random 0 to 3
constexpr int kSit = -3;    // random 4 or 5

// One enemy a setup must place. The rows of one setup stand in the order in which the mission
// announces its enemies, because the test pairs the n-th row with the n-th announced body;
// swapping two rows breaks the match even though the room looks the same.
struct Row {
  // Compared whole with RoomCase::name, so a misspelt name drops the row from its group and the
  // size check fails.
  std::string_view setup;
  Vec3 position;
  float yaw;
  int idle;
  // Used as an override: 2 expects a radius of 2, while 0 expects 3, the class default.
  float detectRadius;          // 0: the template's
  std::string_view path = {};  // empty: random
};

// clang-format off
constexpr Row kRows[] = {
    {"InitCorridor1", {18.2f, 0.43f, 34.34f}, -143, kKept, 2},
    {"InitCorridor1", {17, 0.43f, 33.48f}, 42, kKept, 2},
    {"InitCorridor1", {38.35f, 0.43f, 31.87f}, -177, kKept, 2},
    {"InitCorridor1V2", {0.53f, 0.43f, 39.17f}, 143, kKept, 0},
    {"InitCorridor1V2", {1, 0.43f, 38.22f}, -10, kKept, 0},
    {"InitCorridor1V2", {0.42f, 0.43f, 31.36f}, -12, kKept, 0},
    {"InitKitchen", {-24.84f, 0.43f, 17.14f}, -85, kKept, 0},
    {"InitKitchen", {-22.73f, 0.43f, 26.51f}, 42, kKept, 0},
    {"InitKitchen", {-22.12f, 0.43f, 27.53f}, -122, kKept, 0},
    {"InitKitchen", {-23.36f, 0.43f, 27.56f}, 122, kKept, 0},
    {"InitKitchen", {-14.56f, 0.43f, 41}, -178, kKept, 0},
    {"InitClass1_1", {12.7f, 0.43f, 38.78f}, 87, kKept, 2},
    {"InitClass1_1", {12.17f, 0.43f, 38}, 90, kKept, 2},
    {"InitClass1_1", {12.18f, 0.43f, 39.85f}, 90, kKept, 2},
    {"InitClass1_1", {20.47f, 0.43f, 38.56f}, 180, kKept, 2},
    {"InitClass1_2", {24.33f, 0.476f, 39.7f}, 97.22f, 4, 0},
    {"InitClass1_2", {30.07f, 0.43f, 40.86f}, -13, kKept, 0},
    {"InitClass1_2", {26.76f, 0.43f, 37.33f}, -92, kKept, 0},
    {"InitClass1_2", {33.77f, 0.43f, 36.86f}, 171, kKept, 0},
    {"InitClass1_3", {43.28f, 0.47f, 37.61f}, 90, kSit, 0},
    {"InitClass1_3", {41.09f, 0.47f, 37.55f}, 90, kSit, 0},
    {"InitClass1_3", {38.87f, 0.47f, 37.65f}, 90, kSit, 0},
    {"InitClass1_3", {43.28f, 0.47f, 41.05f}, 90, kSit, 0},
    {"InitClass1_3", {41.09f, 0.47f, 41.1f}, 90, kSit, 0},
    {"InitClass1_4", {52.16f, 0.43f, 38.21f}, 12, kStand, 0},
    {"InitClass1_4", {52.54f, 0.43f, 39.24f}, -140, kStand, 0},
    {"InitClass1_4", {55.86f, 0.43f, 40.89f}, 137, kStand, 0},
    {"InitClass1_4", {60.25f, 0.43f, 39.21f}, 175, kStand, 0},
    {"InitClass1_4", {33.72f, 0.47f, 33.37f}, 98, kStand, 0},
    {"InitClass1_4", {33.28f, 0.47f, 34.61f}, 78, kStand, 0},
    {"InitSportClass", {56.29f, 0.47f, 3.42f}, -90, 0, 0},
    {"InitSportClass", {56.29f, 0.47f, 1.94f}, -90, 1, 0},
    {"InitSportClass", {56.29f, 0.47f, 0.54f}, -90, 1, 0},
    {"InitSportClass", {56.29f, 0.47f, -0.88f}, -90, 2, 0},
    {"InitSportClass", {56.29f, 0.47f, -2.16f}, -90, 0, 0},
    {"InitSportClass", {53.72f, 0.47f, 0.45f}, 90, 1, 0},
    {"InitClass2_1", {13.18f, 4, 38.5f}, 85, kStand, 2},
    {"InitClass2_1", {13.3f, 4, 41}, 110, kStand, 2},
    {"InitClass2_1", {16.35f, 4, 40.7f}, 100, kStand, 2},
    {"InitClass2_1", {16.15f, 4, 38.75f}, 95, kStand, 2},
    {"InitDirectorClass", {23.21f, 4, 37.81f}, 24, kStand, 2},
    {"InitDirectorClass", {23.52f, 4, 39.14f}, -146, kStand, 2},
    {"InitDirectorClass", {28.25f, 4, 41.44f}, 106, kStand, 2},
    {"InitDirectorClass", {29.36f, 4, 41.22f}, -88, kStand, 2},
    {"InitClass2_4", {53.4f, 4, 40.44f}, 117, kStand, 2},
    {"InitClass2_4", {53.26f, 4, 39.34f}, 64, kStand, 2},
    {"InitClass2_4", {53.42f, 4, 38.5f}, 65, kStand, 2},
    {"InitClass2_4", {54.1f, 4, 39.46f}, 95, kStand, 2},
    {"InitConcertClass", {-17.24f, 4.72f, 18.45f}, 5, kSit, 0, "Enemy/SH-TSH/Preset 1/Muscle Pig"},
    {"InitConcertClass", {-21.39f, 4.72f, 18.53f}, -5, kSit, 0, "Enemy/SH-TSH/Preset 4/Muscle Dog"},
    {"InitConcertClass", {-22.69f, 4, 36.77f}, 140, kStand, 2},
    {"InitConcertClass", {-22.54f, 4, 35.53f}, 23, kStand, 2},
    {"InitConcertClass", {-21.25f, 4, 36.34f}, -96, kStand, 2},
    {"InitConcertClass", {-19.27f, 4, 23.84f}, -5, kStand, 2},
    {"InitCorridor2V3", {39.15f, 4, 32.45f}, -12, kStand, 2},
    {"InitCorridor2V3", {38.17f, 4, 33.24f}, 67, kStand, 2},
    {"InitCorridor2V3", {38.7f, 4, 34.28f}, 154, kStand, 2},
    {"InitCorridor2V3", {39.6f, 4, 33.57f}, -98, kStand, 2},
    {"InitCorridor2V2", {7.7f, 4, 32.48f}, -36, kStand, 2},
    {"InitCorridor2V2", {5.9f, 4, 32.48f}, 69, kStand, 2},
    {"InitCorridor2V2", {6, 4, 33.9f}, 156, kStand, 2},
    {"InitCorridor2V2", {7.7f, 4, 33.5f}, -111, kStand, 2},
    {"InitCorridor2", {-8.85f, 4, 40.97f}, 24, kStand, 2},
    {"InitCorridor2", {-7.24f, 4, 41.23f}, -32.4f, kStand, 2},
    {"InitCorridor2", {29.28f, 4, 31.76f}, 178, kStand, 2},
    {"InitCorridor2", {60.1f, 4, 19.96f}, -11, kStand, 2},
    {"InitCorridor2", {57.98f, 4, 20.11f}, 10, kStand, 2},
};
// clang-format on

struct RoomCase {
  // Selects the rows of kRows and also becomes the gtest case name, so it must be unique and hold
  // only letters, digits and underscores.
  std::string_view name;
  // Called on the fixture's own mission, which lets one test body run every setup in the table.
  void (BaseMission::*init)();
  // Each name is looked up twice, as an object in the world and as a gate in the walk mesh, so
  // both must use the same spelling. A setup without doors leaves the list empty and the door
  // loops do nothing.
  std::vector<std::string> doors;
};

const RoomCase kSetups[] = {
    {"InitCorridor1", &BaseMission::InitCorridor1, {}},
    {"InitCorridor1V2", &BaseMission::InitCorridor1V2, {}},
    {"InitKitchen", &BaseMission::InitKitchen, {"doorKitchen1", "doorKitchen2"}},
    {"InitClass1_1", &BaseMission::InitClass1_1, {"doorComp"}},
    {"InitClass1_2", &BaseMission::InitClass1_2, {"doorChemical"}},
    {"InitClass1_3", &BaseMission::InitClass1_3, {"doorClass1-3"}},
    {"InitClass1_4", &BaseMission::InitClass1_4, {"doorClass1-4"}},
    {"InitSportClass", &BaseMission::InitSportClass, {"doorSportL", "doorSportR", "DoorAnchor"}},
    {"InitClass2_1", &BaseMission::InitClass2_1, {"doorClass2-1"}},
    {"InitDirectorClass", &BaseMission::InitDirectorClass, {"DoorDirector"}},
    {"InitClass2_4", &BaseMission::InitClass2_4, {"doorClass2-4"}},
    {"InitConcertClass", &BaseMission::InitConcertClass, {"doorConcert1", "doorConcert2"}},
    {"InitCorridor2V3", &BaseMission::InitCorridor2V3, {}},
    {"InitCorridor2V2", &BaseMission::InitCorridor2V2, {}},
    {"InitCorridor2", &BaseMission::InitCorridor2, {}},
};

// Keeps the table's order and matches the full name: "InitCorridor1" yields its 3 rows and none of
// "InitCorridor1V2". An unknown name yields an empty vector.
std::vector<Row> RowsOf(std::string_view setup) {
  std::vector<Row> rows;
  for (const Row& row : kRows)
    if (row.setup == setup) rows.push_back(row);
  return rows;
}

// A want of 0 or more asks for exactly that clip, so 4 accepts only 4. The negative markers are
// told apart below.
void ExpectIdle(int want, float type) {
  if (want >= 0) {
    EXPECT_EQ(type, static_cast<float>(want));
  } else if (want == kKept) {
    // The state starts with type 0, so a setup that leaves it alone must still show 0.
    EXPECT_EQ(type, 0);
  } else {
    // The upper bound is exclusive: standing accepts 0, 1, 2 and 3, sitting accepts 4 and 5.
    const int low = want == kStand ? 0 : 4, high = want == kStand ? 4 : 6;
    // The type is a float, so a value such as 4.5 would pass both range checks; only whole numbers
    // name a clip.
    EXPECT_EQ(type, std::floor(type));
    EXPECT_GE(type, low);
    EXPECT_LT(type, high);
  }
}

// The school, and every enemy the mission announces.
struct Placing : test::MissionSchool {
  // Raw pointers in order of announcement. They dangle once Finish has removed the bodies, so the
  // tests keep weak references or names for what they check afterwards.
  std::vector<BaseHumanoid*> placed;
  Placing() {
    // Hooked up in the constructor, before a test can call a setup, so no enemy is missed.
    mission.OnCreateEnemy.set([this](BaseHumanoid* h) { placed.push_back(h); });
  }
  engine::WalkMesh& Mesh() { return *navigation.walk_mesh(); }
};

// Placing is a plain mixin and not a gtest fixture, so it can serve both a parameterized suite and
// an ordinary one. TEST_P needs the TestWithParam base; TEST_F does not.
struct RoomSetup : ::testing::TestWithParam<RoomCase>, Placing {};
struct RoomSetupAgain : ::testing::Test, Placing {};

TEST_P(RoomSetup, PlacesItsGroupBehindOpenedDoorsAndFinishTakesItBack) {
  const RoomCase& setup = GetParam();
  const std::vector<Row> rows = RowsOf(setup.name);
  // regex_match must cover the whole path: one of four families, a preset from 1 to 4, then
  // "Muscle" and a single word.
  const std::regex muscle("Enemy/(DJ-RB|DJ-TSH|SH-MK|SH-TSH)/Preset [1-4]/Muscle \\w+");
  // Entries recorded before the setup would shift built[i] away from row i.
  built.clear();
  (mission.*setup.init)();

  for (const std::string& name : setup.doors) {
    // A door has two states that must agree: the flag on its controller and the gate in the walk
    // mesh. Checking only one would miss a door that looks open while paths still stop at it.
    EXPECT_TRUE(world.find(name)->get<DoorController>()->open) << name;
    EXPECT_TRUE(Mesh().gate_open(name)) << name;
  }
  // These are ASSERTs because the loop below indexes both lists by the number of rows; a shorter
  // list would be read past its end.
  ASSERT_EQ(placed.size(), rows.size());
  ASSERT_EQ(built.size(), rows.size());
  // Weak references turn empty when a body is destroyed, which is how its removal is seen after
  // Finish.
  std::vector<engine::Weak<engine::Object>> bodies;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE("enemy " + std::to_string(i + 1));
    const Row& row = rows[i];
    auto* enemy = dynamic_cast<FighterHumanoid*>(placed[i]);
    ASSERT_NE(enemy, nullptr);
    bodies.emplace_back(&enemy->object());
    // Only the two seated enemies of InitConcertClass name a fixed preset; for the others any path
    // of the right shape will do.
    if (row.path.empty())
      EXPECT_TRUE(std::regex_match(built[i], muscle)) << built[i];
    else
      EXPECT_EQ(built[i], row.path);
    // Exact equality works here because no frame is run between the setup and this check, so
    // nobody has had time to move.
    EXPECT_EQ(enemy->transform().position(), row.position);
    // Measures the angle between two rotations instead of comparing yaws, since -177 and 183
    // degrees are the same facing.
    EXPECT_LT(
        engine::angle_between(enemy->transform().rotation(), engine::from_euler({0, row.yaw, 0})),
        0.01f);
    EXPECT_TRUE(Mesh().nearest_point(row.position, {0.5f, 1, 0.5f})) << "off the walk mesh";
    EXPECT_EQ(enemy->object().layer(), engine::kLayerEnemy);
    // Equality, not a subset test: an extra layer in the mask fails as well as a lacking one.
    EXPECT_EQ(enemy->enemyLayer, engine::LayerMask::of({"Ally", "Player"}));
    EXPECT_TRUE(enemy->die->destroy);
    ExpectIdle(row.idle, enemy->idle->typeIdle);
    // The cast's templates keep the class default.
    EXPECT_EQ(enemy->humanoidSettings->detectRadius, row.detectRadius > 0 ? row.detectRadius : 3);
    // Compares pointers, so the enemy must be in its own idle state object as soon as the setup
    // returns.
    EXPECT_EQ(enemy->CurrentState(), enemy->idle.get());
    EXPECT_TRUE(enemy->Detecting());
  }

  mission.Finish();
  // Removal and closing are looked at only after a frame has passed.
  tw.frames(1);
  for (const auto& body : bodies) EXPECT_FALSE(body);
  for (const std::string& name : setup.doors) {
    EXPECT_FALSE(world.find(name)->get<DoorController>()->open) << name;
    EXPECT_FALSE(Mesh().gate_open(name)) << name;
  }
}

// The generator turns the string_view into the std::string gtest expects, so a failure is reported
// under the setup's name, such as InitKitchen.
INSTANTIATE_TEST_SUITE_P(EverySetup, RoomSetup, ::testing::ValuesIn(kSetups),
                         [](const auto& info) { return std::string(info.param.name); });

// The first group still holds the spots, so the new one stands beside them.
TEST_F(RoomSetupAgain, ACallAgainPlacesANewGroupAtTheSameSpotsBesideTheFirst) {
  Level(3, 2);
  mission.InitCorridor2V2();
  mission.InitCorridor2V2();
  const std::vector<Row> rows = RowsOf("InitCorridor2V2");
  ASSERT_EQ(placed.size(), 2 * rows.size());
  std::set<std::string> names;
  for (std::size_t i = 0; i < placed.size(); ++i) {
    names.insert(placed[i]->object().name());
    // The second group repeats the order of the first: with 4 rows, enemy 5 (counted from 0)
    // belongs to row 1.
    const engine::Vec3 spot = rows[i % rows.size()].position;
    const engine::Vec3 at = placed[i]->transform().position();
    if (i < rows.size()) {
      EXPECT_EQ(at, spot);
    } else {
      // Far enough not to stand inside the first enemy, near enough to belong to the same spot;
      // the direction is left open.
      EXPECT_GT(glm::distance(at, spot), 0.5f);
      EXPECT_LT(glm::distance(at, spot), 1.5f);
    }
    // Both groups must have 48, so the second call does not scale health again.
    EXPECT_FLOAT_EQ(placed[i]->health, 16 * 3.0f);
  }
  // A set drops duplicates, so equal sizes prove that all 8 names differ. The search by name below
  // relies on that.
  EXPECT_EQ(names.size(), placed.size());
  mission.Finish();
  tw.frames(1);
  for (const std::string& name : names) EXPECT_EQ(world.find(name), nullptr) << name;
}

}  // namespace
