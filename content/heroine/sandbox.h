#pragma once
// The sandbox: the heroine in the school's gym with her HUD and the follow camera, a few
// mutant fighters coming at her and a student fighting beside her; to play and look at combat
// before the missions exist. The world needs the engine's systems and a UiSystem.

#include <filesystem>

namespace engine {
class Object;
class World;
}  // namespace engine

class Player;
class CameraPlayer;
class HUD;

namespace content::heroine {

struct Sandbox {
  Player& player;
  CameraPlayer& camera;
  HUD& hud;
};

// Builds the school (walk mesh from `walk_mesh_cache`, empty: baked now), the heroine, the
// camera, the HUD and the fighters.
Sandbox build_sandbox(engine::World& world, const std::filesystem::path& walk_mesh_cache);

// Sends another wave of `count` fighters into the gym.
void send_wave(engine::World& world, int count);

}  // namespace content::heroine
