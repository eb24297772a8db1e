/*
 * Puts the heroine, a joystick and a camera object into the arena and steps them frame by frame.
 * The camera object exists even without `withCamera`; it then carries no CameraPlayer.
 */
#include "tests/game/heroine/heroine_arena.h"

#include "content/heroine/heroine.h"

namespace test {

HeroineArena::HeroineArena(bool withCamera) {
  ui.set_screen_size({1280, 720});
  world.add_system(ui);
  engine::Object& stick = world.create("Joystick");
  stick.add<engine::ui::Widget>().set_size({200, 200});
  joystick = &stick.add<engine::ui::Joystick>();
  camera = &world.create("Main Camera");
  if (withCamera) camera->add<CameraPlayer>();
  player = &content::heroine::build_heroine(world);
  player->joystick = joystick;
  player->mainCamera = camera;
  if (withCamera) camera->get<CameraPlayer>()->Target = &player->object();
}

void HeroineArena::Frames(int count, engine::Vec2 stick) {
  for (int i = 0; i < count; ++i) {
    // Set again before each frame, so the push lasts for the whole count.
    ui.input().stick = stick;
    arena.Frames(1);
  }
}

}  // namespace test
