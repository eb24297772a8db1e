/*
 * Plays the missions as lists of beats and checks that each spot can be reached with the doors
 * open at that moment. The same beats run through two models: a graph of rooms joined by doors,
 * and a grid of walkable points over floors and stairs. The graph can show that a door is missing
 * from the story's order, while the grid also catches a blocked path inside a room. Further tests
 * open single doors and compare what becomes reachable. Beats must stay in story order, since each
 * one builds on the doors and the heroine's place left by those before it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "tests/content/school/room_graph.h"
#include "tests/content/school/walk_grid.h"

namespace {

using school_test::room_of;
using school_test::RoomGraph;
using school_test::WalkGrid;
using namespace content::school;

// One beat of a mission: a door opens or closes, the heroine walks to a spot, or someone else's
// spot must be reachable from where she stands (an ally running to her, an enemy she must kill).
struct Beat {
  char op;  // 'o' open, 'c' close, 'r' the heroine walks there, 'a' another's spot
  std::string_view door;
  glm::vec3 at;
};

// These four helpers fill only the fields their beat uses: door beats leave the position at zero,
// and spot beats leave the door name empty.
Beat open(std::string_view door) {
  return {'o', door, {}};
}
Beat close(std::string_view door) {
  return {'c', door, {}};
}
Beat reach(float x, float y, float z) {
  return {'r', {}, {x, y, z}};
}
// Must be reachable from where the heroine stands, but does not move her there.
Beat other(float x, float y, float z) {
  return {'a', {}, {x, y, z}};
}

struct Mission {
  int number;
  glm::vec3 start;
  std::vector<Beat> beats;
};

// Built on the first call and then shared. From the second mission on, start repeats the last spot
// the heroine walks to in the mission before, so the two must be changed together.
const std::vector<Mission>& missions() {
  static const std::vector<Mission> all = {
      {1,
       {1, 0, -1},
       {open("doorComp"), reach(0.5f, 0.47f, 37), other(8, 4, 37.5f), other(11, 4, 35),
        other(17, 4, 35), reach(-11.46f, 0.47f, 33.46f)}},
      {2,
       {-11.46f, 0.47f, 33.46f},
       {open("doorKitchen1"), open("doorKitchen2"), reach(-24.2f, 0.43f, 16.17f),
        other(-23.4f, 0.43f, 39.84f), reach(-23.42f, 0.43f, 17.08f), open("DoorKitchenInside"),
        other(-15.3f, 0.43f, 16.97f), reach(-11.46f, 0.47f, 33.46f)}},
      {3,
       {-11.46f, 0.47f, 33.46f},
       {open("doorClass2-1"), reach(1.21f, 0.47f, 40), other(-3.4f, 0, 24),
        reach(1.24f, 0.47f, 38.78f), reach(33.69f, 4, 35.57f), open("DoorDirector"),
        reach(30.65f, 4, 38.57f), close("DoorDirector"), other(23.39f, 4, 39.15f),
        reach(33.7f, 4, 36.88f)}},
      {4,
       {33.7f, 4, 36.88f},
       {open("doorChemical"), open("doorClass1-4"), open("DoorDirector"), reach(0.5f, 0.47f, 37),
        reach(21.27f, 0, -8.48f), other(27.4f, 0, -7.9f), other(57.7f, 0.43f, 19.12f),
        other(60.28f, 0.43f, 19.12f), other(48.37f, 0.43f, 32.69f), open("doorChemic"),
        other(33.2f, 0.45f, -8.3f), reach(0.5f, 0.47f, 37), reach(20.59f, 0.47f, 35.36f)}},
      {5,
       {20.59f, 0.47f, 35.36f},
       {open("doorComp"), reach(15.87f, 0.47f, 39.72f), other(18.29f, 0.43f, 34.92f),
        reach(33.81f, 0.47f, 35.57f)}},
      {6,
       {33.81f, 0.47f, 35.57f},
       {open("doorChemical"), reach(28.39f, 0.47f, 37.42f), other(20.6f, 0.45f, 35.6f),
        close("doorChemical"), reach(25.61f, 0.47f, 39.72f), other(32, 0.47f, 38.88f),
        open("doorChemical"), other(30, 0.47f, 34.88f), reach(46.9f, 0.47f, 35.34f)}},
      {7,
       {46.9f, 0.47f, 35.34f},
       {open("doorClass1-3"), reach(45.37f, 0.47f, 37.316f), close("doorClass1-3"),
        other(43.28f, 0.47f, 37.61f), reach(37.27f, 0.47f, 38.59f), open("doorClass1-3"),
        reach(47.027f, 0.47f, 35.57f)}},
      {8,
       {47.027f, 0.47f, 35.57f},
       {open("doorClass1-4"), reach(33.75f, 0.47f, 35.21f), open("doorChemical"),
        reach(25.8f, 0.47f, 39.69f), reach(59, 0.47f, 20), open("doorSportL"), open("doorSportR"),
        other(56.29f, 0.47f, 3.42f), open("DoorAnchor"), other(35.61f, 0.47f, -8.63f),
        reach(21.27f, 0, -8.48f)}},
      {9,
       {21.27f, 0, -8.48f},
       {reach(60.21f, 0.47f, 35.36f), open("doorClass1-4"), other(52.06f, 0.47f, 39.45f),
        reach(50.83f, 0.47f, 38.95f), close("doorClass1-4"), other(59.68f, 0.47f, 38.48f),
        reach(60.15f, 0.47f, 36.92f)}},
      {10,
       {60.15f, 0.47f, 36.92f},
       {open("doorChemical"), open("doorComp"), open("doorClass1-4"), reach(59.08f, 0.47f, 24.35f),
        reach(57.12f, 0.47f, 24.92f), open("door01_WOMEN"), other(51.39f, 0.47f, 25),
        open("door01_MEN"), other(52.31f, 0.47f, 29), other(57.8f, 0.45f, 39),
        reach(46.98f, 4, 35.4f)}},
      {11,
       {46.98f, 4, 35.4f},
       {open("doorClass2-1"), open("doorTeachers"), reach(40.57f, 4, 39), other(42.6f, 4, 38.3f),
        open("doorConcert1"), open("doorConcert2"), reach(-13.55f, 4, 33.47f),
        other(-17.24f, 4.72f, 18.45f), other(-21.23f, 4, 22.33f), other(-19.36f, 4.6f, 16.62f),
        other(-23.6f, 4.6f, 17.4f), reach(-19.37f, 4.6f, 16.95f), reach(40.33f, 4, 39.06f),
        reach(46.98f, 4, 35.4f)}},
      {12,
       {46.98f, 4, 35.4f},
       {reach(20.48f, 4, 35.6f), open("doorClass2-1"), other(13.18f, 4, 38.5f),
        reach(10.98f, 4, 39.45f), reach(20.48f, 4, 35.6f)}},
      {13,
       {20.48f, 4, 35.6f},
       {reach(60.14f, 4, 35.6f), open("doorClass2-4"), other(53.4f, 4, 40.44f),
        reach(50.36f, 4, 37.8f), reach(60.14f, 4, 35.6f)}},
      {14,
       {60.14f, 4, 35.6f},
       {open("doorComp"), reach(0.23f, 0, 13), other(-0.375f, 0.462f, 28.14f),
        reach(-20.74f, 0, 50.38f)}},
      {15,
       {-20.74f, 0, 50.38f},
       {reach(20, 0, 80), other(18.53f, 0, 72.41f), reach(0.81f, 0, 21.65f)}},
  };
  return all;
}

TEST(SchoolReach, EveryMissionSpotIsReachableThroughTheDoorsOpenedByThen) {
  for (const Mission& m : missions()) {
    RoomGraph graph;  // every mission starts with all doors closed
    std::string heroine = room_of(m.start);
    for (const Beat& b : m.beats) {
      if (b.op == 'o') graph.open(b.door);
      if (b.op == 'c') graph.close(b.door);
      // Door beats only change the graph; they have no spot to check.
      if (b.op != 'r' && b.op != 'a') continue;
      const std::string target = room_of(b.at);
      // Checked from the room she is in before the move. In mission 3 DoorDirector closes after
      // she has entered, so the two spots that follow must be reachable with that door shut.
      EXPECT_TRUE(graph.reachable(heroine).contains(target))
          << "mission " << m.number << ": '" << target << "' from '" << heroine << "'";
      // She moves on even after a failed check, so later beats are still tested from their
      // intended place.
      if (b.op == 'r') heroine = target;
    }
  }
}

TEST(SchoolReach, WithEveryDoorClosedTheRoomsBehindDoorsAreCutOff) {
  const RoomGraph graph;
  // The empty name is the outside, which is also where the search starts.
  const std::set<std::string> open_to_all = {
      "",           "entrance",      "corridor 1", "stair hall", "nurse's office",
      "corridor 2", "concert foyer", "east stairs"};
  // The sets must be equal, so an extra room fails as well as a missing one.
  EXPECT_EQ(graph.reachable(""), open_to_all);
}

TEST(SchoolReach, OpeningOneDoorOpensExactlyTheRoomBehindIt) {
  const RoomGraph closed;
  const std::set<std::string> before = closed.reachable("");
  for (const Door& d : doors()) {
    // Opened alone, such a door adds nothing, as the way to it is still shut by another door.
    if (d.name == "DoorKitchenInside" || d.name == "DoorAnchor") continue;  // inner doors
    RoomGraph graph;
    graph.open(d.name);
    std::set<std::string> after = graph.reachable("");
    // Removing what was reachable before leaves only what this door added.
    for (const std::string& r : before) after.erase(r);
    // Exactly one room may remain, the one at the door's back, so a door that leads on into a
    // further open room fails.
    EXPECT_EQ(after, std::set<std::string>{std::string(d.back)}) << d.name;
  }
}

const WalkGrid& grid() {
  // The grid is built once, on first use. Tests take a copy and label that, so the labels of one
  // test never reach another.
  static WalkGrid built;
  return built;
}

TEST(SchoolReach, EveryMissionSpotIsJoinedByAWalkOverTheFloorsAndStairs) {
  WalkGrid walk = grid();
  for (const Mission& m : missions()) {
    // Doors do not carry over between missions: the set starts empty, like the new graph in the
    // room test.
    std::set<std::string> open;
    // Starts true, so labels from the mission before are replaced before the first spot is
    // checked.
    bool stale = true;
    glm::vec3 heroine = m.start;
    for (const Beat& b : m.beats) {
      if (b.op == 'o' || b.op == 'c') {
        if (b.op == 'o')
          open.insert(std::string(b.door));
        else
          open.erase(std::string(b.door));
        // Labelling waits until a spot is checked, so doors changed in a row share one pass.
        // Mission 2 opens two doors first and labels once for both.
        stale = true;
        continue;
      }
      if (stale) walk.label(open);
      stale = false;
      // Both points are compared under the labels for the doors open now, so a check made with
      // stale labels would answer for an earlier state.
      EXPECT_TRUE(walk.joined(heroine, b.at))
          << "mission " << m.number << ": (" << b.at.x << ", " << b.at.y << ", " << b.at.z
          << ") from (" << heroine.x << ", " << heroine.y << ", " << heroine.z << ")";
      if (b.op == 'r') heroine = b.at;
    }
  }
}

TEST(SchoolReach, AClosedDoorCutsItsRoomOffTheWalk) {
  WalkGrid closed = grid();
  // This copy keeps all doors shut for the whole test, while the other is labelled again for each
  // door.
  closed.label({});
  WalkGrid walk = grid();
  const glm::vec3 yard_spot{1, 0, -1};
  for (const Door& d : doors()) {
    if (d.name == "DoorKitchenInside" || d.name == "DoorAnchor") continue;  // inner doors
    // Steps 1.2 from the opening to the back, clear of the wall and the doorway, to a point in the
    // room the door should shut off.
    const glm::vec3 inside = beside(d.opening, -front_side(d), 1.2f);
    EXPECT_FALSE(closed.joined(yard_spot, inside)) << d.name << " closed";
    // The set holds this door alone, so doors opened in earlier rounds are shut again and cannot
    // lend a way in.
    walk.label({std::string(d.name)});
    EXPECT_TRUE(walk.joined(yard_spot, inside)) << d.name << " open";
  }
}

}  // namespace
