#pragma once
// The school of School Rescue as plain data: a two-floor building (ground floor at y 0.45,
// upper floor at y 4, the concert stage at 4.6) in a yard at y 0, with its rooms, corridors,
// stairs, walls with doors and windows, furniture, named doors, marks and props.
//
// Contract: nothing here touches the engine's scene, physics, navigation or renderer. Later
// steps turn this data into meshes (solids.h), colliders (solids.h, ramps.h, doors.h), the walk
// mesh (walk_input.h) and scene objects (doors.h, marks.h, props.h), and find those by name
// (named.h). The tables are static; the derived lists are rebuilt on each call (a few thousand
// primitives, well under a millisecond), so callers build them once at scene load.
//
// Where things are (x right, z forward, metres): the main block runs along x from -12.5 to 62 at
// z 30.8 to 43.5 with corridor 1 (ground) and corridor 2 (upper) on its south side and the rooms
// behind; the west wing (x -26.5 to -12.5, z 14.5 to 43.5) holds the cafeteria and the kitchen
// with the concert foyer and hall above; the east wing (x 48 to 62, z 8 to 30.8) the restrooms,
// the east corridor and the east stairs; the gym (x 46 to 62, z -10 to 8) and its storage room
// (x 30 to 46, z -12 to -4) stand apart to the south east. The entrance faces the yard at
// x -5 to 9.5, z 26.5; the west stairs climb in the stair hall behind it.

#include "content/school/doors.h"
#include "content/school/furniture.h"
#include "content/school/marks.h"
#include "content/school/materials.h"
#include "content/school/named.h"
#include "content/school/props.h"
#include "content/school/ramps.h"
#include "content/school/rooms.h"
#include "content/school/solids.h"
#include "content/school/walk_input.h"
#include "content/school/walls.h"
