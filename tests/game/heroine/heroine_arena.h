#pragma once
// The heroine in the humanoid test arena: the fixture heroine of the content, a joystick pushed
// by the test and a follow camera. (The platform's input is kept out: its Key clashes with the
// animation clips' Key in one translation unit.)

#include "engine/ui/ui.h"
#include "game/characters/camera_player.h"
#include "game/characters/player.h"
#include "tests/game/characters/arena.h"

namespace test {

struct HeroineArena {
  // Systems first: they must outlive the world (the arena holds the world).
  engine::ui::UiSystem ui;
  Arena arena;
  engine::World& world = arena.world;
  Player* player = nullptr;
  engine::ui::Joystick* joystick = nullptr;
  engine::Object* camera = nullptr;

  explicit HeroineArena(bool withCamera = false);

  // Frames of 0.02 s with the stick pushed by `stick` (y forward).
  void Frames(int count, engine::Vec2 stick = {0, 0});
  float Yaw() const { return player->transform().euler_angles().y; }
};

}  // namespace test
