#pragma once
// The heroine as the sandbox (and, until the school's own template lands, the game) builds her:
// a schoolgirl in a sailor uniform on the student rig, with pink twin tails and a sword in her
// right hand, five slash effects, a path line on the floor, her voice and steps, and the Player.
//
// Needs a PhysicsWorld, an AnimationSystem and (for the path line) a NavigationSystem in the
// world. Costs: about fifty small objects, built once.

namespace engine {
class Object;
class World;
}  // namespace engine

class Player;

namespace content::heroine {

// The heroine at the origin, on the layer "Player", fighting the layer "Enemy".
Player& build_heroine(engine::World& world);

// Her looks on the bones of the rig below `character` (meshes only).
void dress_heroine(engine::World& world, engine::Object& character);

// Her slash effects (one per slash number) below `character`, handed to `player`.
void add_slashes(engine::World& world, engine::Object& character, Player& player);

}  // namespace content::heroine
