/*
 * Lays out the building's floor plan as a table of rectangles per level and answers which area or
 * room lies at a plan point. room_at goes through area_at, which scans the table in order. Rooms
 * that are not plain rectangles are split over several entries with the same name, such as
 * "corridor 2", so a name does not identify a single entry. Yard ground is not in the table; its
 * outer bounds come from yard().
 */
#include "content/school/rooms.h"

namespace content::school {
namespace {

// Floors of one level may differ in height: the stage is on the upper level at 4.6, the height at
// which the stage steps end.
constexpr AreaKind F = AreaKind::Floor;
// Marks an opening in the upper floor. The one over the west stairs encloses that ramp and ends at
// x 3.0, where the ramp reaches the top and the next floor area begins; moving one means moving
// the other.
constexpr AreaKind V = AreaKind::Void;
constexpr Level G = Level::Ground;
constexpr Level U = Level::Upper;

// The main block runs along x at the north (z 30.8 to 43.5): a corridor on each floor with the
// classrooms behind it. The west wing holds the cafeteria and kitchen with the concert hall above;
// the east wing the restrooms and the east stairs; the gym and its storage room stand to the south
// east. The entrance faces the yard at x 0, z 26.5.
const Area kAreas[] = {
    // Ground floor.
    {"corridor 1", G, {-12.5f, 30.8f, 62.0f, 36.2f}, F, kGroundY, "corridor tiles", true},
    {"corridor 1", G, {56.5f, 8.0f, 62.0f, 30.8f}, F, kGroundY, "corridor tiles", true},
    {"entrance", G, {-5.0f, 26.5f, 9.5f, 30.8f}, F, kGroundY, "entrance tiles", true},
    {"stair hall", G, {-5.0f, 36.2f, 9.5f, 43.5f}, F, kGroundY, "corridor tiles", true},
    {"nurse's office", G, {-12.5f, 36.2f, -5.0f, 43.5f}, F, kGroundY, "linoleum", true},
    {"computer lab", G, {9.5f, 36.2f, 22.5f, 43.5f}, F, kGroundY, "linoleum", true},
    {"chemistry room", G, {22.5f, 36.2f, 35.5f, 43.5f}, F, kGroundY, "lab tiles", true},
    {"classroom 1-3", G, {35.5f, 36.2f, 47.5f, 43.5f}, F, kGroundY, "classroom wood", true},
    {"classroom 1-4", G, {47.5f, 36.2f, 62.0f, 43.5f}, F, kGroundY, "classroom wood", true},
    {"cafeteria", G, {-26.5f, 24.0f, -12.5f, 43.5f}, F, kGroundY, "cafeteria tiles", true},
    {"cafeteria", G, {-26.5f, 14.5f, -19.5f, 24.0f}, F, kGroundY, "cafeteria tiles", true},
    {"kitchen", G, {-19.5f, 14.5f, -12.5f, 24.0f}, F, kGroundY, "kitchen tiles", true},
    {"women's restroom", G, {48.0f, 21.5f, 56.5f, 26.5f}, F, kGroundY, "restroom tiles", false},
    {"men's restroom", G, {48.0f, 26.5f, 56.5f, 30.8f}, F, kGroundY, "restroom tiles", false},
    {"east stairs", G, {48.0f, 8.0f, 56.5f, 21.5f}, F, kGroundY, "corridor tiles", true},
    {"gym", G, {46.0f, -10.0f, 62.0f, 8.0f}, F, kGroundY, "gym floor", true},
    {"storage room", G, {30.0f, -12.0f, 46.0f, -4.0f}, F, kGroundY, "concrete", false},
    // Upper floor.
    {"corridor 2", U, {-12.5f, 30.8f, 62.0f, 36.2f}, F, kUpperY, "corridor tiles", true},
    {"corridor 2", U, {56.5f, 8.0f, 62.0f, 30.8f}, F, kUpperY, "corridor tiles", true},
    {"corridor 2", U, {-12.5f, 36.2f, -4.5f, 43.5f}, F, kUpperY, "corridor tiles", true},
    {"corridor 2", U, {-4.5f, 36.2f, 3.0f, 40.3f}, F, kUpperY, "corridor tiles", true},
    {"corridor 2", U, {3.0f, 36.2f, 9.5f, 43.5f}, F, kUpperY, "corridor tiles", true},
    {"corridor 2", U, {-4.5f, 40.3f, 3.0f, 43.5f}, V, kUpperY, "", true},
    {"classroom 2-1", U, {9.5f, 36.2f, 22.5f, 43.5f}, F, kUpperY, "classroom wood", true},
    {"principal's office", U, {22.5f, 36.2f, 35.5f, 43.5f}, F, kUpperY, "office carpet", true},
    {"staff room", U, {35.5f, 36.2f, 47.5f, 43.5f}, F, kUpperY, "linoleum", true},
    {"classroom 2-4", U, {47.5f, 36.2f, 62.0f, 43.5f}, F, kUpperY, "classroom wood", true},
    {"concert foyer", U, {-26.5f, 30.0f, -12.5f, 43.5f}, F, kUpperY, "foyer carpet", true},
    {"concert hall", U, {-26.5f, 19.8f, -12.5f, 30.0f}, F, kUpperY, "hall wood", true},
    {"concert hall", U, {-26.5f, 14.5f, -12.5f, 19.8f}, F, 4.6f, "stage wood", false},
    {"east stairs", U, {48.0f, 17.0f, 56.5f, 21.5f}, F, kUpperY, "corridor tiles", true},
    {"east stairs", U, {48.0f, 8.0f, 56.5f, 17.0f}, V, kUpperY, "", true},
    {"gym", U, {46.0f, -10.0f, 62.0f, 8.0f}, V, kUpperY, "", true},
};

}  // namespace

std::span<const Area> areas() {
  return kAreas;
}

Rect yard() {
  return {-45.0f, -25.0f, 85.0f, 95.0f};
}

// The result points into the table, so it stays valid and must not be freed. Voids are found too:
// on the upper level x 50, z 12 gives the opening over the east stairs and z 18 the landing, so
// callers that need ground to stand on must check the kind.
const Area* area_at(Level level, float x, float z) {
  for (const Area& area : kAreas) {
    // Neighbours share borders, such as z 36.2 between corridor and classrooms; if both contain a
    // point, the earlier entry wins.
    if (area.level == level && area.rect.contains(x, z)) return &area;
  }
  // Level::Outside always ends here, as the table has no area on it.
  return nullptr;
}

std::string_view room_at(Level level, float x, float z) {
  const Area* area = area_at(level, x, z);
  // A point in no area gives an empty name instead of a null pointer to check.
  return area ? area->room : std::string_view{};
}

}  // namespace content::school
