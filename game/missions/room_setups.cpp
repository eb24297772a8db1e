// The room setups: groups of enemy fighters at fixed spots in the school's rooms, as data.

#include <array>
#include <string_view>

#include "engine/scene/world.h"
#include "game/missions/base_mission.h"

namespace {

using engine::Vec3;

// The idle clip a setup gives an enemy before its Logic.
struct Idle {
  // kTemplate leaves the idle clip alone, kFixed uses min, and kRandom draws a new value for each
  // enemy.
  enum Kind { kTemplate, kFixed, kRandom } kind = kTemplate;
  int min = 0;  // the fixed value, or the first of a random range
  int max = 0;  // the end of a random range, not included
};
// The default kind is kTemplate, so InitRoom makes no SetIdleType call and no random draw for
// these rows.
constexpr Idle kIdleKept{};
constexpr Idle kIdleStand{Idle::kRandom, 0, 4};  // 0 to 3
constexpr Idle kIdleSit{Idle::kRandom, 4, 6};    // 4 or 5
constexpr Idle Fixed(int type) {
  // Only min is read for a fixed idle; max is filled with the same value.
  return {Idle::kFixed, type, type};
}

// [Units: m] Close enough that the group waits for the heroine to come near; 0 keeps the
// template's radius.
constexpr float kNear = 2;
// InitRoom sets the radius only when it is above 0, which is why 0 can mean "leave it".
constexpr float kKept = 0;

// One enemy. Rows are tied to a room by the setup text alone, which must match the string its Init
// method passes; a row with another spelling is skipped without an error.
struct Row {
  std::string_view setup;
  Vec3 position;  // [Units: m]
  // Passed on as the y of the Euler rotation, with x and z at 0.
  float yaw;      // [Units: degrees] about the vertical axis
  Idle idle;
  float detectRadius;
  std::string_view path = {};  // empty: a random muscle path
};

// The doors of one setup. A setup without an entry here, as the corridors are, opens nothing.
struct Doors {
  std::string_view setup;
  std::array<std::string_view, 3> names;  // in opening order; empty ones are unused
};

// clang-format off
constexpr Doors kDoors[] = {
    {"InitKitchen", {"doorKitchen1", "doorKitchen2"}},
    {"InitClass1_1", {"doorComp"}},
    {"InitClass1_2", {"doorChemical"}},
    {"InitClass1_3", {"doorClass1-3"}},
    {"InitClass1_4", {"doorClass1-4"}},
    {"InitSportClass", {"doorSportL", "doorSportR", "DoorAnchor"}},
    {"InitClass2_1", {"doorClass2-1"}},
    {"InitDirectorClass", {"DoorDirector"}},
    {"InitClass2_4", {"doorClass2-4"}},
    {"InitConcertClass", {"doorConcert1", "doorConcert2"}},
};

// Row order matters: it is the order of creation, so it decides which enemy takes which random
// draws and, where two spots collide, which one is moved aside by FreeSpot. The rows of a setup
// need not be adjacent, since InitRoom scans the whole table.
constexpr Row kRows[] = {
    {"InitCorridor1", {18.2f, 0.43f, 34.34f}, -143, kIdleKept, kNear},
    {"InitCorridor1", {17, 0.43f, 33.48f}, 42, kIdleKept, kNear},
    {"InitCorridor1", {38.35f, 0.43f, 31.87f}, -177, kIdleKept, kNear},

    {"InitCorridor1V2", {0.53f, 0.43f, 39.17f}, 143, kIdleKept, kKept},
    {"InitCorridor1V2", {1, 0.43f, 38.22f}, -10, kIdleKept, kKept},
    {"InitCorridor1V2", {0.42f, 0.43f, 31.36f}, -12, kIdleKept, kKept},

    {"InitKitchen", {-24.84f, 0.43f, 17.14f}, -85, kIdleKept, kKept},
    {"InitKitchen", {-22.73f, 0.43f, 26.51f}, 42, kIdleKept, kKept},
    {"InitKitchen", {-22.12f, 0.43f, 27.53f}, -122, kIdleKept, kKept},
    {"InitKitchen", {-23.36f, 0.43f, 27.56f}, 122, kIdleKept, kKept},
    {"InitKitchen", {-14.56f, 0.43f, 41}, -178, kIdleKept, kKept},

    {"InitClass1_1", {12.7f, 0.43f, 38.78f}, 87, kIdleKept, kNear},
    {"InitClass1_1", {12.17f, 0.43f, 38}, 90, kIdleKept, kNear},
    {"InitClass1_1", {12.18f, 0.43f, 39.85f}, 90, kIdleKept, kNear},
    {"InitClass1_1", {20.47f, 0.43f, 38.56f}, 180, kIdleKept, kNear},

    {"InitClass1_2", {24.33f, 0.476f, 39.7f}, 97.22f, Fixed(4), kKept},
    {"InitClass1_2", {30.07f, 0.43f, 40.86f}, -13, kIdleKept, kKept},
    {"InitClass1_2", {26.76f, 0.43f, 37.33f}, -92, kIdleKept, kKept},
    {"InitClass1_2", {33.77f, 0.43f, 36.86f}, 171, kIdleKept, kKept},

    {"InitClass1_3", {43.28f, 0.47f, 37.61f}, 90, kIdleSit, kKept},
    {"InitClass1_3", {41.09f, 0.47f, 37.55f}, 90, kIdleSit, kKept},
    {"InitClass1_3", {38.87f, 0.47f, 37.65f}, 90, kIdleSit, kKept},
    {"InitClass1_3", {43.28f, 0.47f, 41.05f}, 90, kIdleSit, kKept},
    {"InitClass1_3", {41.09f, 0.47f, 41.1f}, 90, kIdleSit, kKept},

    {"InitClass1_4", {52.16f, 0.43f, 38.21f}, 12, kIdleStand, kKept},
    {"InitClass1_4", {52.54f, 0.43f, 39.24f}, -140, kIdleStand, kKept},
    {"InitClass1_4", {55.86f, 0.43f, 40.89f}, 137, kIdleStand, kKept},
    {"InitClass1_4", {60.25f, 0.43f, 39.21f}, 175, kIdleStand, kKept},
    {"InitClass1_4", {33.72f, 0.47f, 33.37f}, 98, kIdleStand, kKept},
    {"InitClass1_4", {33.28f, 0.47f, 34.61f}, 78, kIdleStand, kKept},

    {"InitSportClass", {56.29f, 0.47f, 3.42f}, -90, Fixed(0), kKept},
    {"InitSportClass", {56.29f, 0.47f, 1.94f}, -90, Fixed(1), kKept},
    {"InitSportClass", {56.29f, 0.47f, 0.54f}, -90, Fixed(1), kKept},
    {"InitSportClass", {56.29f, 0.47f, -0.88f}, -90, Fixed(2), kKept},
    {"InitSportClass", {56.29f, 0.47f, -2.16f}, -90, Fixed(0), kKept},
    {"InitSportClass", {53.72f, 0.47f, 0.45f}, 90, Fixed(1), kKept},

    {"InitClass2_1", {13.18f, 4, 38.5f}, 85, kIdleStand, kNear},
    {"InitClass2_1", {13.3f, 4, 41}, 110, kIdleStand, kNear},
    {"InitClass2_1", {16.35f, 4, 40.7f}, 100, kIdleStand, kNear},
    {"InitClass2_1", {16.15f, 4, 38.75f}, 95, kIdleStand, kNear},

    {"InitDirectorClass", {23.21f, 4, 37.81f}, 24, kIdleStand, kNear},
    {"InitDirectorClass", {23.52f, 4, 39.14f}, -146, kIdleStand, kNear},
    {"InitDirectorClass", {28.25f, 4, 41.44f}, 106, kIdleStand, kNear},
    {"InitDirectorClass", {29.36f, 4, 41.22f}, -88, kIdleStand, kNear},

    {"InitClass2_4", {53.4f, 4, 40.44f}, 117, kIdleStand, kNear},
    {"InitClass2_4", {53.26f, 4, 39.34f}, 64, kIdleStand, kNear},
    {"InitClass2_4", {53.42f, 4, 38.5f}, 65, kIdleStand, kNear},
    {"InitClass2_4", {54.1f, 4, 39.46f}, 95, kIdleStand, kNear},

    {"InitConcertClass", {-17.24f, 4.72f, 18.45f}, 5, kIdleSit, kKept,
     "Enemy/SH-TSH/Preset 1/Muscle Pig"},
    {"InitConcertClass", {-21.39f, 4.72f, 18.53f}, -5, kIdleSit, kKept,
     "Enemy/SH-TSH/Preset 4/Muscle Dog"},
    {"InitConcertClass", {-22.69f, 4, 36.77f}, 140, kIdleStand, kNear},
    {"InitConcertClass", {-22.54f, 4, 35.53f}, 23, kIdleStand, kNear},
    {"InitConcertClass", {-21.25f, 4, 36.34f}, -96, kIdleStand, kNear},
    {"InitConcertClass", {-19.27f, 4, 23.84f}, -5, kIdleStand, kNear},

    {"InitCorridor2V3", {39.15f, 4, 32.45f}, -12, kIdleStand, kNear},
    {"InitCorridor2V3", {38.17f, 4, 33.24f}, 67, kIdleStand, kNear},
    {"InitCorridor2V3", {38.7f, 4, 34.28f}, 154, kIdleStand, kNear},
    {"InitCorridor2V3", {39.6f, 4, 33.57f}, -98, kIdleStand, kNear},

    {"InitCorridor2V2", {7.7f, 4, 32.48f}, -36, kIdleStand, kNear},
    {"InitCorridor2V2", {5.9f, 4, 32.48f}, 69, kIdleStand, kNear},
    {"InitCorridor2V2", {6, 4, 33.9f}, 156, kIdleStand, kNear},
    {"InitCorridor2V2", {7.7f, 4, 33.5f}, -111, kIdleStand, kNear},

    {"InitCorridor2", {-8.85f, 4, 40.97f}, 24, kIdleStand, kNear},
    {"InitCorridor2", {-7.24f, 4, 41.23f}, -32.4f, kIdleStand, kNear},
    {"InitCorridor2", {29.28f, 4, 31.76f}, 178, kIdleStand, kNear},
    {"InitCorridor2", {60.1f, 4, 19.96f}, -11, kIdleStand, kNear},
    {"InitCorridor2", {57.98f, 4, 20.11f}, 10, kIdleStand, kNear},
};
// clang-format on

}  // namespace

// Runs one setup from the tables: first its doors, then its enemies in row order. A door that
// cannot be found throws before any enemy is made; doors opened until then are already listed, so
// Finish still closes them. A name found in neither table does nothing. Running a setup again
// while its first group still stands adds a second group, which FreeSpot places beside the first
// where it can.
void BaseMission::InitRoom(std::string_view setup) {
  for (const Doors& room : kDoors) {
    if (room.setup != setup) continue;
    // names always holds three entries, so a room with one or two doors leaves empty ones that
    // must be skipped, or SwitchDoor would look for a door without a name.
    for (std::string_view name : room.names)
      if (!name.empty()) SwitchDoor(std::string(name), true);
  }
  // The layers these enemies fight; their own layer is passed separately below.
  const engine::LayerMask foes = engine::LayerMask::of({"Ally", "Player"});
  for (const Row& row : kRows) {
    if (row.setup != setup) continue;
    // A random path costs three draws and a random idle one more. A row with its own path skips
    // the first three, so giving a row a path shifts the draws of all rows after it.
    const std::string path = row.path.empty() ? GetRandomPathMuscule() : std::string(row.path);
    // The layer text must be exactly "Enemy", because Prepare compares it before raising
    // OnCreateEnemy. That event comes from inside this call, so its listeners run before the idle
    // and radius below are set.
    auto& enemy =
        CreateHumanoid<FighterHumanoid>(path, row.position, {0, row.yaw, 0}, foes, "Enemy", true);
    if (row.idle.kind == Idle::kFixed) enemy.SetIdleType(static_cast<float>(row.idle.min));
    // The end is not included: kIdleSit, with 4 and 6, gives 4 or 5.
    if (row.idle.kind == Idle::kRandom)
      enemy.SetIdleType(static_cast<float>(World().random().range(row.idle.min, row.idle.max)));
    if (row.detectRadius > 0 && enemy.humanoidSettings)
      enemy.humanoidSettings->detectRadius = row.detectRadius;
    // Comes last, so the behaviour starts with the row's idle clip and radius already in place.
    enemy.Logic();
  }
}

// Three enemies with the 2 m radius, and no doors to open.
void BaseMission::InitCorridor1() {
  InitRoom("InitCorridor1");
}
// Three enemies as well, but at other spots and with the template's own radius.
void BaseMission::InitCorridor1V2() {
  InitRoom("InitCorridor1V2");
}
// Opens two doors for five enemies, who keep both the idle clip and the radius of their template.
void BaseMission::InitKitchen() {
  InitRoom("InitKitchen");
}
void BaseMission::InitClass1_1() {
  InitRoom("InitClass1_1");
}
// Only the first of the four has an idle of its own, fixed at 4; the others keep the template's.
void BaseMission::InitClass1_2() {
  InitRoom("InitClass1_2");
}
// All five draw a sitting idle, 4 or 5, and share the yaw of 90.
void BaseMission::InitClass1_3() {
  InitRoom("InitClass1_3");
}
// Four of the six stand at x 52 to 61; the last two are placed apart, near x 33.
void BaseMission::InitClass1_4() {
  InitRoom("InitClass1_4");
}
// The one setup that fills all three door names. Five enemies line up at x 56.29 with yaw -90, and
// a sixth at x 53.72 has yaw 90. Every idle is fixed, so only the muscle paths are random.
void BaseMission::InitSportClass() {
  InitRoom("InitSportClass");
}
// From here on the setups are on the upper level, at height 4 or a little above. FreeSpot treats
// bodies 1 m or more apart in height as being on other floors, so groups below do not count as in
// the way.
void BaseMission::InitClass2_1() {
  InitRoom("InitClass2_1");
}
void BaseMission::InitDirectorClass() {
  InitRoom("InitDirectorClass");
}
void BaseMission::InitClass2_4() {
  InitRoom("InitClass2_4");
}
// The first two rows name their template and sit at height 4.72, with the template's radius. The
// other four have random paths, stand at height 4 and use the 2 m radius.
void BaseMission::InitConcertClass() {
  InitRoom("InitConcertClass");
}
void BaseMission::InitCorridor2V3() {
  InitRoom("InitCorridor2V3");
}
void BaseMission::InitCorridor2V2() {
  InitRoom("InitCorridor2V2");
}
// Five enemies spread over three places: two near x -8, one at x 29.28 and two near x 59.
void BaseMission::InitCorridor2() {
  InitRoom("InitCorridor2");
}
