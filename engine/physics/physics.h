#pragma once
// Physics: colliders, bodies, layers, trigger reports and queries, on Bullet (which no header
// here exposes). Include this one header.
//
//   PhysicsWorld     the frame system: one per World, steps the simulation, reports, answers
//                    ray casts, sphere casts and sphere overlaps          (physics_world.h)
//   Collider         box, sphere, capsule along y, static triangle mesh; trigger or solid;
//                    follows its object's transform                       (collider.h)
//   Body             static, kinematic or dynamic; a walking body for characters   (body.h)
//   TriggerListener  what components implement to hear entries and exits (trigger_listener.h)
//   layers           32 named layers, masks, the matrix of which layers meet (layers.h)
//
// Setting up an object: add a Body (if it moves) and a collider, in any order; both find the
// PhysicsWorld that the app added to the World. A collider with no PhysicsWorld stays inert.
//
// Costs: see physics_world.h. Colliders and bodies cost nothing per frame beyond the step.

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/trigger_listener.h"
