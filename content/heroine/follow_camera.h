#pragma once
// The main camera as the game and the sandbox use it: a perspective lens tagged "MainCamera"
// with the follow camera on it, kept behind a pivot at the heroine's shoulders and pulled in by
// the walls. The heroine moves relative to it.

namespace engine {
class World;
}  // namespace engine

class CameraPlayer;
class Player;

namespace content::heroine {

CameraPlayer& build_follow_camera(engine::World& world, Player& player);

}  // namespace content::heroine
