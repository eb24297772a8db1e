#pragma once
// Navigation: the walk mesh and the agents that walk it (on Recast, Detour and DetourCrowd,
// which no file outside engine/nav sees).
//
//   WalkMesh           baked from walkable triangles and door gates, cached on disk by a hash of
//                      its input; nearest point, paths as corners, reachability, gates.
//   NavigationSystem   a FrameSystem owning the walk mesh and the crowd; after the frame ticks
//                      it moves every enabled NavAgent and writes its object's pose.
//   NavAgent           a component: destination, speed, stopping distance and what the
//                      behaviour code reads back (velocity, remaining distance, path pending).
//   PathLine           a component keeping the corners of the path to a target, for drawing.
//
// Costs: a bake is tens to hundreds of milliseconds, loading a cached one a few; a query or a
// crowd update allocates nothing. Everything runs on the main thread.

#include "engine/nav/nav_agent.h"
#include "engine/nav/navigation_system.h"
#include "engine/nav/path_line.h"
#include "engine/nav/walk_geometry.h"
#include "engine/nav/walk_mesh.h"
