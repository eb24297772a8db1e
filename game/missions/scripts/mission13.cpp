/*
 * Fights through a classroom, then plays a short staged scene with Goro. Each enemy goes on the
 * wait list as it is made, the door opens once the heroine stands at it, and AwaitAdded holds back
 * everything after. The scene then takes over the heroine: her pose is saved, her weapon put away,
 * and she is set on a fixed spot. Afterwards the kiss is ended first, and then her pose and weapon
 * are given back.
 */
#include "game/missions/scripts/mission13.h"

#include <array>
#include <vector>

#include "engine/scene/world.h"
#include "game/characters/hud.h"
#include "game/characters/humanoids.h"
#include "game/characters/player.h"
#include "game/missions/scripts/mission_steps.h"
#include "game/missions/scripts/placed_enemy.h"
#include "game/missions/ui_dialog_controller.h"

namespace {

// Classroom 2-4, between the door and Goro.
constexpr std::array<PlacedEnemy, 4> kClassroom{{
    {"Enemy/DJ-RB/Preset 3/Muscle Cat", {53.4f, 4, 40.44f}, 117, 0},
    {"Enemy/DJ-TSH/Preset 4/Muscle Frog", {53.26f, 4, 39.34f}, 64, 2},
    {"Enemy/DJ-RB/Preset 2/Muscle Buffalo", {53.42f, 4, 38.5f}, 65, 1},
    {"Enemy/DJ-TSH/Preset 1/Muscle Duck", {54.1f, 4, 39.46f}, 95, 0},
}};
constexpr float kClassroomDetect = 2;  // [Units: m]

constexpr engine::Vec3 kAtTheDoor{60.14f, 4, 35.6f};
// On the floor of the upper storey, facing Goro: the kiss pose stands where she is put.
constexpr engine::Vec3 kKissAt{50.26f, 4, 37.64f};
// Nearly opposite to Goro's yaw of 48.6: the two differ by 176.1 degrees, and their spots lie
// about 0.8 metres apart. If Goro moves, this pose has to move with him.
constexpr float kKissYaw = -127.5f;  // [Units: degrees]

constexpr const char* kKiss = "( ˘⌣˘)♡(˘⌣˘ )";

// The mission's lines: speaker, icon, Russian, English.
std::vector<Dialog> Lines() {
  return {
    {"Goro", "Goro",
         "Привет, любовь моя. Ты снова спасла меня! Я пытался вместе с Nozomi бороться с мутантами, но это оказалось слишком сложно для нас. Иди ко мне!",
         "Hello, my love. You saved me again! I tried to fight the mutants with Nozomi, but it was too difficult for us. Come to me!"},
    {"Goro", "Goro",
         "*** ПОЦЕЛУЙ ***",
         "*** KISS ***"},
  };
}

}  // namespace

engine::Routine Mission13::StartMission() {
  co_await engine::next_frame();

  dialogs = Lines();
  MissionSteps steps(*this);
  MissionSteps::PlaceCamera(180);
  MissionSteps::PlaceHeroine({20.48f, 4, 35.6f}, 180);
  InitCorridor2();

  auto goro = steps.Ally<IdleFearHumanoid>("Ally/Goro", {49.66f, 4, 37.13f}, 48.6f);
  goro->SetTypeTalk(0.5f);
  goro->SetIdleType(4);
  goro->Logic();

  std::array<engine::Weak<FighterHumanoid>, kClassroom.size()> classroom{};
  for (std::size_t i = 0; i < kClassroom.size(); ++i) {
    const PlacedEnemy& e = kClassroom[i];
    classroom[i] = steps.Enemy(e.path, e.at, e.yaw);
    classroom[i]->SetIdleType(e.idleType);
    // The radius is set for each row here, before Logic starts the enemy.
    classroom[i]->humanoidSettings->detectRadius = kClassroomDetect;
    classroom[i]->Logic();
    steps.AddToWait(classroom[i].get());
  }
  co_await steps.PointAt(kAtTheDoor);

  SwitchDoor("doorClass2-4", true);
  co_await steps.AwaitAdded();

  co_await steps.PointAt({50.36f, 4, 37.8f});

  if (goro) goro->Idle(4);
  if (HUD* hud = HUD::Instance()) hud->SetActiveUI(false);
  co_await engine::next_physics_step();

  // Filled before PlaceHeroine overwrites the pose; the defaults remain only if there is no
  // heroine at this point.
  engine::Vec3 stoodAt{0};
  engine::Quat turned{1, 0, 0, 0};
  if (Player* heroine = Player::Instance()) {
    stoodAt = heroine->transform().position();
    turned = heroine->transform().rotation();
    heroine->SetActiveWeapon(false);
  }
  MissionSteps::PlaceHeroine(kKissAt, kKissYaw);
  steps.BeginDialog();
  co_await steps.Line(dialogs[0], goro, 1, 0.2f);

  if (Player* heroine = Player::Instance()) heroine->SetKiss(true);
  if (goro) goro->Kiss();
  co_await steps.TextAt(kKiss, "M13P1", 1);

  // The panel goes early, so the three seconds that follow show the pair without it, while
  // EndDialog still waits until the kiss is over.
  if (UIDialogController* panel = UIDialogController::Instance()) panel->Hide();
  co_await engine::wait_seconds(3);

  // Both kiss poses end before the heroine is moved back, so she does not carry hers to the old
  // spot.
  if (Player* heroine = Player::Instance()) heroine->SetKiss(false);
  if (goro) goro->Idle(4);
  steps.EndDialog();
  if (Player* heroine = Player::Instance()) {
    heroine->transform().set_pose(stoodAt, turned);
    heroine->SetActiveWeapon(true);
  }
  co_await steps.PointAt(kAtTheDoor);

  MissionSteps::LevelComplete(3200);
}
