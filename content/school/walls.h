#pragma once
// Walls made from the floor plan: wherever two areas of different rooms meet, or an area meets
// the outside, a wall stands on the line between them; where a floor meets a void of its own
// room a railing stands instead. Doors, doorways, windows and the tops of the stairs cut holes.
// Ground walls rise from the yard to the upper slab, upper walls from there to the roof.

#include <vector>

#include "content/school/doors.h"

namespace content::school {

enum class WallKind { Exterior, Interior, Railing };

struct WallPiece {
  Box box;
  WallKind kind;
};

inline constexpr float kRailingHeight = 1.0f;      // [Units: m]
inline constexpr float kRailingThickness = 0.06f;  // [Units: m]

// Every solid piece of wall and railing.
std::vector<WallPiece> wall_pieces();
// The windows of the outside walls, evenly spaced and clear of the doors.
std::vector<Opening> windows();

}  // namespace content::school
