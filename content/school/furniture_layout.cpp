/*
 * Sets out the school's furniture as one flat list of placements, each a kind name, a level, a
 * plan point and a yaw in degrees. The list is built once, ground floor first, then the upper
 * floor and the yard, and callers read it through a span. Yaw 90 faces +x, 180 faces -z and 270
 * faces -x, so a piece with its back to a wall is turned into its room. Several points must agree
 * with the marks and props, which hold their own copies of the same numbers.
 */
#include <initializer_list>
#include <vector>

#include "content/school/furniture.h"

namespace content::school {
namespace {

constexpr Level G = Level::Ground;
constexpr Level U = Level::Upper;
constexpr Level O = Level::Outside;

using List = std::vector<Placement>;

// The braces fill Placement by position, so this order must stay that of its fields.
void add(List& out, std::string_view kind, Level level, float x, float z, float yaw) {
  out.push_back({kind, level, x, z, yaw});
}

// Rows of desks facing +x (the blackboard on the east wall), each with a chair behind it.
void desks_facing_east(List& out, Level level, std::initializer_list<float> chair_xs,
                       std::initializer_list<float> chair_zs, bool with_chairs) {
  for (float x : chair_xs) {
    for (float z : chair_zs) {
      // The lists give the chairs' points and the desk stands 0.65 m ahead of its chair: a chair
      // at x 38.87 gets its desk at 39.52.
      add(out, "student desk", level, x + 0.65f, z, 90);
      // Without chairs the points still place the desks. Classroom 1-3 relies on this: the
      // "Chairs" prop at x 41.09 has a child at local x -2.22, which lands on the same 38.87, so
      // both sets of numbers must move together.
      if (with_chairs) add(out, "student chair", level, x, z, 90);
    }
  }
}

// Lockers along the corridor side of the classroom wall, clear of the doors.
void corridor_lockers(List& out, Level level) {
  for (float x0 : {12.0f, 25.5f, 38.5f, 50.5f}) {
    // Each run is three lockers 1.8 m apart: from 12.0 they stand at 12.0, 13.8 and 15.6. z 35.875
    // keeps them just inside the corridor, which ends at z 36.2.
    for (int i = 0; i < 3; ++i) add(out, "lockers", level, x0 + 1.8f * float(i), 35.875f, 180);
  }
}

void ground_floor(List& out) {
  // Entrance: shoe lockers, as in every Japanese school.
  add(out, "shoe lockers", G, 6.0f, 28.4f, 270);
  // Back to back with the row at x 6.0, facing the other way.
  add(out, "shoe lockers", G, 6.4f, 28.4f, 90);
  add(out, "shoe lockers", G, 9.2f, 28.4f, 270);
  add(out, "shoe lockers", G, -4.7f, 28.6f, 90);
  add(out, "potted plant", G, 8.9f, 42.9f, 0);
  add(out, "notice board", G, 6.0f, 43.38f, 180);
  corridor_lockers(out, G);
  // Nurse's office.
  add(out, "nurse bed", G, -11.5f, 41.8f, 0);
  add(out, "nurse bed", G, -9.6f, 41.8f, 0);
  add(out, "teacher desk", G, -5.8f, 38.5f, 270);
  add(out, "office chair", G, -6.6f, 38.5f, 90);
  // Computer lab: a bank along the north and west walls and one island.
  for (float x : {11.0f, 12.7f, 14.4f, 16.1f, 17.8f, 19.5f}) {
    add(out, "computer desk", G, x, 43.05f, 180);
    add(out, "office chair", G, x, 42.3f, 180);
  }
  for (float z : {38.0f, 39.7f}) {
    add(out, "computer desk", G, 9.95f, z, 90);
    add(out, "office chair", G, 10.7f, z, 90);
  }
  add(out, "computer desk", G, 18.6f, 39.85f, 180);
  // Together with the desk at z 39.85 this forms the island, two desks back to back 0.7 m apart.
  add(out, "computer desk", G, 18.6f, 40.55f, 0);
  add(out, "teacher desk", G, 21.8f, 40.8f, 270);
  add(out, "blackboard", G, 22.4f, 40.8f, 270);
  // Chemistry room: counters and a fume hood on the walls, three benches, a demonstration bench.
  add(out, "wall counter", G, 22.9f, 38.2f, 90);
  add(out, "wall counter", G, 22.9f, 41.8f, 90);
  add(out, "fume hood", G, 24.5f, 43.0f, 180);
  add(out, "lab bench", G, 28.05f, 39.1f, 0);
  add(out, "lab bench", G, 28.05f, 41.8f, 0);
  add(out, "lab bench", G, 32.15f, 41.7f, 0);
  add(out, "lab bench", G, 34.8f, 40.0f, 270);
  add(out, "blackboard", G, 35.4f, 40.0f, 270);
  add(out, "lab stool", G, 24.33f, 39.72f, 0);
  for (float x : {27.3f, 28.8f}) add(out, "lab stool", G, x, 40.1f, 0);
  for (float x : {31.4f, 32.9f}) add(out, "lab stool", G, x, 42.7f, 0);
  // Classroom 1-3: nine desks facing east; their chairs are the "Chairs" prop.
  desks_facing_east(out, G, {38.87f, 41.09f, 43.28f}, {37.6f, 39.35f, 41.1f}, false);
  add(out, "teacher desk", G, 46.3f, 40.0f, 270);
  add(out, "blackboard", G, 47.4f, 40.0f, 270);
  // The first cabinet shares its plan point with the "Pills" prop, which sits 1 m above the floor,
  // so moving the cabinet would leave the pills in the air.
  for (float z : {38.6f, 40.5f, 42.4f}) add(out, "low cabinet", G, 35.85f, z, 90);
  // Classroom 1-4: desks pushed against the north wall to make room for the reactor.
  for (int i = 0; i < 10; ++i) add(out, "student desk", G, 53.5f + 0.8f * float(i), 42.95f, 180);
  // The camera mark M9P2 looks at this desk (x 50.66, z 39.7), so the two belong together.
  add(out, "control desk", G, 50.65f, 39.9f, 180);
  add(out, "blackboard", G, 61.9f, 40.0f, 270);
  add(out, "lockers", G, 47.85f, 38.0f, 90);
  // Cafeteria and kitchen.
  for (float x : {-15.5f, -19.5f}) {
    for (float z : {26.4f, 29.0f, 31.6f, 34.2f, 36.8f, 39.4f}) {
      add(out, "cafeteria table", G, x, z, 0);
      // Four chairs a table, in facing pairs: the table at z 26.4 has chairs at z 25.75 looking
      // along +z and at 27.05 looking back. The next table's chairs begin at 28.35, which leaves
      // 1.3 m between the rows.
      for (float dx : {-0.7f, 0.7f}) {
        add(out, "student chair", G, x + dx, z - 0.65f, 0);
        add(out, "student chair", G, x + dx, z + 0.65f, 180);
      }
    }
  }
  add(out, "serving counter", G, -16.0f, 24.45f, 180);
  add(out, "fridge", G, -25.95f, 21.5f, 90);
  add(out, "potted plant", G, -26.0f, 43.0f, 0);
  add(out, "kitchen counter", G, -16.0f, 14.95f, 0);
  add(out, "kitchen counter", G, -13.0f, 20.0f, 270);
  add(out, "kitchen counter", G, -16.0f, 19.5f, 0);
  add(out, "stove", G, -18.0f, 23.5f, 180);
  add(out, "fridge", G, -13.1f, 23.3f, 270);
  // Restrooms.
  for (float z : {22.2f, 23.3f, 24.4f, 25.5f}) add(out, "cubicle", G, 48.85f, z, 90);
  add(out, "sink counter", G, 53.5f, 21.9f, 0);
  for (float z : {27.3f, 28.4f, 29.5f}) add(out, "cubicle", G, 48.85f, z, 90);
  for (float x : {51.5f, 52.3f, 53.1f}) add(out, "urinal", G, x, 30.5f, 180);
  add(out, "sink counter", G, 53.5f, 26.9f, 0);
  add(out, "potted plant", G, 48.5f, 8.5f, 0);
  // Gym.
  add(out, "basketball hoop", G, 46.9f, -1.0f, 90);
  // The two hoops face each other across x 54, the middle of the gym, which spans x 46 to 62.
  add(out, "basketball hoop", G, 61.1f, -1.0f, 270);
  for (float x : {50.0f, 54.0f, 58.0f}) add(out, "gym bench", G, x, -9.7f, 0);
  add(out, "gym mats", G, 47.5f, 6.5f, 0);
  add(out, "vaulting box", G, 49.5f, -7.0f, 0);
  // Storage room, where the gardener kept the fertiliser and the apparatus now stands.
  add(out, "metal shelf", G, 32.5f, -11.6f, 0);
  add(out, "metal shelf", G, 35.0f, -11.6f, 0);
  add(out, "sacks", G, 43.5f, -11.2f, 0);
  add(out, "sacks", G, 44.5f, -4.8f, 0);
  // The mark M4P2 looks at exactly this plan point.
  add(out, "apparatus", G, 40.0f, -10.6f, 0);
}

void upper_floor(List& out) {
  corridor_lockers(out, U);
  add(out, "gym bench", U, -8.5f, 43.1f, 180);
  add(out, "potted plant", U, -12.0f, 43.0f, 0);
  add(out, "potted plant", U, 9.0f, 43.0f, 0);
  // Classroom 2-1.
  desks_facing_east(out, U, {11.4f, 14.6f, 17.8f}, {37.6f, 39.7f, 41.8f}, true);
  add(out, "teacher desk", U, 21.6f, 40.0f, 270);
  add(out, "blackboard", U, 22.4f, 40.0f, 270);
  // Principal's office.
  for (int i = 0; i < 6; ++i) add(out, "bookshelf", U, 23.5f + 1.3f * float(i), 43.2f, 180);
  add(out, "office desk", U, 32.5f, 41.6f, 180);
  add(out, "office chair", U, 32.5f, 42.5f, 180);
  add(out, "sofa", U, 25.6f, 37.1f, 0);
  add(out, "coffee table", U, 25.6f, 38.5f, 0);
  add(out, "sofa", U, 25.6f, 39.9f, 180);
  add(out, "potted plant", U, 34.9f, 43.0f, 0);
  add(out, "potted plant", U, 35.0f, 36.8f, 0);
  // Staff room.
  add(out, "staff desk", U, 37.5f, 41.2f, 90);
  // The run target M11P1 looks at this chair's plan point, so whoever stands on the mark faces it.
  add(out, "office chair", U, 38.51f, 40.9f, 90);
  for (float x : {42.4f, 43.6f}) {
    add(out, "staff desk", U, x, 39.95f, 180);
    add(out, "staff desk", U, x, 40.65f, 0);
  }
  for (float x : {40.0f, 42.0f, 44.0f}) add(out, "lockers", U, x, 43.1f, 180);
  add(out, "blackboard", U, 35.6f, 39.5f, 90);
  add(out, "potted plant", U, 46.9f, 42.9f, 0);
  // Classroom 2-4.
  desks_facing_east(out, U, {55.6f, 58.0f}, {37.8f, 39.9f, 42.0f}, true);
  // The column at x 50 has no seat at z 37.8, unlike the other two. The camera mark M13P1 looks
  // down at x 49.96, z 37.385, where that seat would be.
  desks_facing_east(out, U, {50.0f}, {39.9f, 42.0f}, true);
  add(out, "teacher desk", U, 61.2f, 40.0f, 270);
  add(out, "blackboard", U, 61.9f, 40.0f, 270);
  add(out, "lockers", U, 47.85f, 41.5f, 90);
  // Concert foyer and hall: the stage with two reactor consoles, a piano and curtains.
  add(out, "gym bench", U, -19.5f, 43.1f, 180);
  add(out, "potted plant", U, -26.0f, 43.0f, 0);
  add(out, "notice board", U, -26.4f, 37.0f, 90);
  // Lined up in x with the "M11Bio1" reactor behind it and with the look target of the camera mark
  // M11P3.
  add(out, "control desk", U, -19.37f, 18.15f, 180);
  // The run target M11P2 stands at the same x, 0.75 m behind this console, and looks towards it.
  add(out, "control desk", U, -23.6f, 18.15f, 180);
  add(out, "student chair", U, -17.24f, 18.45f, 0);
  add(out, "student chair", U, -21.39f, 18.53f, 0);
  add(out, "piano", U, -14.4f, 15.6f, 0);
  for (float x : {-24.5f, -14.5f}) add(out, "stage curtain", U, x, 14.7f, 0);
  for (float z : {27.0f, 28.2f}) {
    // Nine chairs a row, x -22.0 to -17.2, turned to -z because the stage begins at z 19.8 and
    // runs south from there.
    for (int i = 0; i < 9; ++i) add(out, "audience chair", U, -22.0f + 0.6f * float(i), z, 180);
  }
}

void yard(List& out) {
  for (float z : {0.0f, 20.0f, 40.0f, 60.0f}) {
    add(out, "tree", O, -36.0f, z, 0);
    add(out, "tree", O, 72.0f, z, 0);
  }
  // z 12 is open ground at these x: the west wing starts at z 14.5, the storage room ends at z -4
  // and the east wing starts at x 48.
  for (float x : {-15.0f, 14.0f, 30.0f, 40.0f}) add(out, "tree", O, x, 12.0f, 0);
  // The four track pieces ring the point x 20, z 80: the sides 20 m away along x, the ends 15 m
  // away along z.
  add(out, "track side", O, 0.0f, 80.0f, 0);
  add(out, "track side", O, 40.0f, 80.0f, 0);
  add(out, "track end", O, 20.0f, 65.0f, 0);
  add(out, "track end", O, 20.0f, 95.0f, 0);
}

List build() {
  List out;
  ground_floor(out);
  upper_floor(out);
  yard(out);
  return out;
}

}  // namespace

std::span<const Placement> furniture() {
  // Built on the first call and unchanged afterwards, so the returned span stays valid for the
  // rest of the program.
  static const List list = build();
  return list;
}

}  // namespace content::school
