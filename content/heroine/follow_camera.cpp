#include "content/heroine/follow_camera.h"

#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "game/characters/camera_player.h"
#include "game/characters/player.h"
#include "game/characters/see_through.h"

namespace content::heroine {

CameraPlayer& build_follow_camera(engine::World& world, Player& player) {
  engine::Object& eye = world.create("Main Camera");
  eye.set_tag("MainCamera");
  auto& lens = eye.add<engine::Camera>();
  lens.field_of_view = 55;
  const engine::Vec3 at = player.transform().position();
  const float yaw = player.transform().euler_angles().y;
  eye.transform().set_pose(at + engine::Vec3(0, 1.4f, -2), engine::from_euler({10, yaw, 0}));
  // The camera follows a point at her shoulders, not her feet.
  engine::Object& pivot = world.create("CameraTarget", &player.object());
  pivot.transform().set_local_position({0, 1.25f, 0});
  auto& follow = eye.add<CameraPlayer>();
  follow.Target = &pivot;
  follow.Distance = 4.2f;
  // The glide back after a dialog, with the controls hidden: short, so the player is soon back.
  follow.durationToPlayer = 2;
  // Walls, windows, doors and furniture, and the floors, ceilings and stairs.
  follow.RayTrace.CollisionMask =
      engine::LayerMask::layer(engine::kLayerWalls).with(engine::kLayerGround);
  // Fighters, friends and bystanders that step between her and the camera are seen through.
  eye.add<SeeThrough>().bodyLayers = engine::LayerMask::of({"Enemy", "Ally", "Neutral"});
  player.mainCamera = &eye;
  return follow;
}

}  // namespace content::heroine
