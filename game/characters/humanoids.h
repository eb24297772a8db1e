#pragma once
// Non-player humanoids: the humanoid record (AbstractHumanoid, DiedEvent), the base with its
// behaviour states, detector, camera anchors and props (BaseHumanoid), the per-character tuning
// (HumanoidSettings) and the four roles. Include this one header.
//
//   FighterHumanoid    detects the first living enemy, runs to it, strikes until it dies
//   IdleFearHumanoid   stands idle, cowers once an enemy comes near
//   RunFearHumanoid    runs to a point, then cowers
//   SitHumanoid        sits
//
// A humanoid needs a PhysicsWorld, a NavigationSystem and an AnimationSystem in its World.
// Costs: see base_humanoid.h; a detector is one trigger box.

#include "game/characters/abstract_humanoid.h"
#include "game/characters/base_humanoid.h"
#include "game/characters/fighter_humanoid.h"
#include "game/characters/humanoid_settings.h"
#include "game/characters/idle_fear_humanoid.h"
#include "game/characters/run_fear_humanoid.h"
#include "game/characters/sit_humanoid.h"
