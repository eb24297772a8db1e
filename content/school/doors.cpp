/*
 * Holds the tables of doors and open doorways and works out every door's geometry from its row. An
 * opening is stored as a wall line and a centre along it, and each function turns that into x and
 * z by its axis. front_side decides which face of the wall carries the leaf; closed_position
 * builds on it, and open_position builds on closed_position, so a wrong front room moves both. The
 * tables are constant and last for the whole run, so the spans and references into them stay
 * valid.
 */
#include "content/school/doors.h"

#include "content/school/rooms.h"

namespace content::school {
namespace {

constexpr Level G = Level::Ground;
constexpr Level U = Level::Upper;
constexpr Axis X = Axis::X;
constexpr Axis Z = Axis::Z;

// A door's hole starts at the floor and ends at kDoorHead, the same height that leaf_size and gate
// use, so leaf, hole and gate agree.
Opening door_hole(Level level, Axis axis, float line, float centre, float width) {
  return {level, axis, line, centre, width, 0.0f, kDoorHead};
}

// The gym's pair and the cafeteria's pair are the two leaves of one double door each.
const Door kDoors[] = {
    {"doorKitchen1", door_hole(G, Z, -12.5f, 32.9f, 1.2f), -1, "corridor 1", "cafeteria"},
    {"doorKitchen2", door_hole(G, Z, -12.5f, 34.1f, 1.2f), +1, "corridor 1", "cafeteria"},
    {"DoorKitchenInside", door_hole(G, Z, -19.5f, 17.5f, 1.4f), +1, "kitchen", "cafeteria"},
    {"doorComp", door_hole(G, X, 36.2f, 20.6f, 1.4f), -1, "corridor 1", "computer lab"},
    {"doorChemical", door_hole(G, X, 36.2f, 33.8f, 1.4f), -1, "corridor 1", "chemistry room"},
    {"doorClass1-3", door_hole(G, X, 36.2f, 46.0f, 1.4f), -1, "corridor 1", "classroom 1-3"},
    {"doorClass1-4", door_hole(G, X, 36.2f, 60.2f, 1.4f), -1, "corridor 1", "classroom 1-4"},
    {"door01_WOMEN", door_hole(G, Z, 56.5f, 24.4f, 1.2f), -1, "corridor 1", "women's restroom"},
    {"door01_MEN", door_hole(G, Z, 56.5f, 28.6f, 1.2f), +1, "corridor 1", "men's restroom"},
    {"doorSportL", door_hole(G, X, 8.0f, 58.65f, 1.2f), -1, "corridor 1", "gym"},
    {"doorSportR", door_hole(G, X, 8.0f, 59.85f, 1.2f), +1, "corridor 1", "gym"},
    {"DoorAnchor", door_hole(G, Z, 46.0f, -7.0f, 1.6f), +1, "gym", "storage room"},
    {"doorChemic", door_hole(G, Z, 30.0f, -8.5f, 1.4f), -1, "", "storage room"},
    {"doorClass2-1", door_hole(U, X, 36.2f, 20.5f, 1.4f), -1, "corridor 2", "classroom 2-1"},
    {"DoorDirector", door_hole(U, X, 36.2f, 33.7f, 1.4f), -1, "corridor 2", "principal's office"},
    {"doorTeachers", door_hole(U, X, 36.2f, 46.5f, 1.4f), -1, "corridor 2", "staff room"},
    {"doorClass2-4", door_hole(U, X, 36.2f, 60.1f, 1.4f), -1, "corridor 2", "classroom 2-4"},
    {"doorConcert1", door_hole(U, X, 30.0f, -23.5f, 1.6f), -1, "concert foyer", "concert hall"},
    {"doorConcert2", door_hole(U, X, 30.0f, -15.5f, 1.6f), +1, "concert foyer", "concert hall"},
};

// Each row gives level, axis, line, centre, width, sill and head. The second spans x from 2.25 -
// 7.25 = -5 to 9.5 at z = 30.8.
const Opening kDoorways[] = {
    {G, X, 26.5f, 1.0f, 6.0f, 0.0f, 3.0f},        // the main entrance from the yard
    {G, X, 30.8f, 2.25f, 14.5f, 0.0f, 3.0f},      // entrance into corridor 1
    {G, X, 36.2f, 2.25f, 14.5f, 0.0f, 3.0f},      // corridor 1 into the stair hall
    {G, X, 36.2f, -7.0f, 1.2f, 0.0f, kDoorHead},  // the nurse's office
    {G, Z, 56.5f, 9.35f, 2.1f, 0.0f, 3.0f},       // corridor 1 to the foot of the east stairs
    {U, Z, -12.5f, 33.5f, 5.0f, 0.0f, 3.0f},      // corridor 2 into the concert foyer
    {U, Z, 56.5f, 19.25f, 4.0f, 0.0f, 3.0f},      // the east stairs landing onto corridor 2
};

// The floor point just across the line on `side`, at the opening's centre.
glm::vec3 across(const Opening& o, float side, float distance) {
  const float y = floor_y(o.level);
  if (o.axis == Axis::X) return {o.centre, y, o.line + side * distance};
  return {o.line + side * distance, y, o.centre};
}

}  // namespace

std::span<const Door> doors() {
  return kDoors;
}
std::span<const Opening> doorways() {
  return kDoorways;
}

glm::vec3 beside(const Opening& opening, float side, float distance) {
  return across(opening, side, distance);
}

float front_side(const Door& door) {
  // Probes half a metre past the wall line on its growing side; for doorComp that is x 20.6, z
  // 36.7. Only an exact match with the front room's name gives +1, so a misspelt name quietly puts
  // the leaf on the -1 side.
  const glm::vec3 p = across(door.opening, +1, 0.5f);
  return room_at(door.opening.level, p.x, p.z) == door.front ? 1.0f : -1.0f;
}

glm::vec3 closed_position(const Door& door) {
  const Opening& o = door.opening;
  // Half the wall plus half the leaf, measured from the wall's middle line, lays the leaf's back
  // against the wall's face without sinking into it.
  const float offset = front_side(door) * (kWallThickness + kLeafThickness) * 0.5f;
  const float y = floor_y(o.level) + kDoorHead * 0.5f;
  if (o.axis == Axis::X) return {o.centre, y, o.line + offset};
  return {o.line + offset, y, o.centre};
}

glm::vec3 open_position(const Door& door) {
  const glm::vec3 along = door.opening.axis == Axis::X ? glm::vec3(1, 0, 0) : glm::vec3(0, 0, 1);
  // The slide is one full opening width. The gym's leaves meet at x 59.25 and part: the left goes
  // from 58.65 to 57.45, the right from 59.85 to 61.05.
  return closed_position(door) + along * (door.slide * door.opening.width);
}

glm::vec3 leaf_size(const Door& door) {
  // The extra 6 cm lets the closed leaf cover 3 cm of wall past each edge, so no slit shows. Since
  // the slide is only the opening's width, the open leaf still covers 3 cm of the hole.
  const float w = door.opening.width + 0.06f;
  if (door.opening.axis == Axis::X) return {w, kDoorHead, kLeafThickness};
  return {kLeafThickness, kDoorHead, w};
}

Box gate(const Door& door) {
  const Opening& o = door.opening;
  const float y = floor_y(o.level);
  // Reaches 0.2 past each face of the wall, which takes in the leaf, 0.05 thick, on whichever side
  // it rides. Both corners are given smallest first.
  const float half_depth = kWallThickness * 0.5f + 0.2f;
  const float half_width = o.width * 0.5f;
  if (o.axis == Axis::X) {
    return {{o.centre - half_width, y, o.line - half_depth},
            {o.centre + half_width, y + kDoorHead, o.line + half_depth}};
  }
  return {{o.line - half_depth, y, o.centre - half_width},
          {o.line + half_depth, y + kDoorHead, o.centre + half_width}};
}

}  // namespace content::school
