/*
 * Plays the reactor level in order: a fight with four guards, a scene at the computer, a fight
 * with two latecomers, and a last marker. The scene takes the heroine out of play for a while: her
 * pose is saved, her weapon put away and she is moved to the computer, and all of this is undone
 * before the second fight. The colour set on the reactor's material outlasts the script, which is
 * why the prop is restored at the start.
 */
#include "game/missions/scripts/mission9.h"

#include <array>
#include <vector>

#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"
#include "game/characters/humanoids.h"
#include "game/characters/player.h"
#include "game/missions/scene_props.h"
#include "game/missions/scripts/mission_steps.h"
#include "game/missions/scripts/placed_enemy.h"

namespace {

// Guarding the reactor.
constexpr std::array<PlacedEnemy, 4> kGuards{{
    {"Enemy/DJ-RB/Preset 1/Muscle Rabbit", {52.06f, 0.47f, 39.45f}, 127, 0},
    {"Enemy/DJ-TSH/Preset 2/Muscle Bear", {51.29f, 0.47f, 38.22f}, 80, 1},
    {"Enemy/DJ-TSH/Preset 4/Muscle Duck", {51.47f, 0.47f, 40.7f}, 100, 1},
    {"Enemy/DJ-TSH/Preset 3/Muscle Monkey", {51.29f, 0.47f, 39.15f}, 98, 2},
}};

// After the shutdown, at the far end of the room.
constexpr std::array<PlacedEnemy, 2> kLate{{
    {"Enemy/DJ-TSH/Preset 4/Muscle Frog", {59.68f, 0.47f, 38.48f}, -84, 0},
    {"Enemy/DJ-TSH/Preset 2/Muscle Pig", {59, 0.47f, 37.74f}, -46, 1},
}};

// The reactor's liquid once it is switched off.
constexpr engine::Vec4 kReactorOff{-3.2784f, -3.132f, 0, 0};

// The mission's lines: speaker, icon, Russian, English.
std::vector<Dialog> Lines() {
  return {
    {"Rinka", "Rinka",
         "Реактор работает! Нужно его отключить. Вот компьютер — нужно разобраться, как его отключить.",
         "The reactor is running! We need to shut it down. Here’s the computer — need to figure out how to turn it off."},
    {"Rinka", "Rinka",
         "Ага, вижу кнопку отключения.",
         "Got it, I see the shutdown button."},
    {"Rinka", "Rinka",
         "Да, жидкость в реакторе поменяла цвет! Теперь нужно найти другой реактор и сможем остановить процесс заражения!",
         "Yes, the liquid in the reactor has changed color! Now we need to find another reactor and we can stop the infection process!"},
    {"Rinka", "Rinka",
         "О нет! Снова они! Нужно разобраться с ними, прежде чем продолжить!",
         "Oh no! They’re here again! We need to deal with them before we can continue!"},
  };
}

}  // namespace

engine::Routine Mission9::StartMission() {
  co_await engine::next_frame();

  dialogs = Lines();
  MissionSteps steps(*this);
  // A replay finds the reactor running, as the lines say.
  RestoreProp(World(), "M9Bio");
  MissionSteps::PlaceCamera(-15);
  // The heroine starts on the spot of Mission 8's last marker.
  MissionSteps::PlaceHeroine({21.27f, 0, -8.48f}, -15);
  InitCorridor1V2();
  InitCorridor1();
  co_await steps.PointAt({60.21f, 0.47f, 35.36f});

  SwitchDoor("doorClass1-4", true);
  // The guards are made and start to act only once the heroine has reached the first marker and
  // the door is open. The next marker appears when all four are beaten.
  const auto guards = CreateEnemies(steps, kGuards);
  co_await steps.Await(guards[0], guards[1], guards[2], guards[3]);

  co_await steps.PointAt({50.83f, 0.47f, 38.95f});

  engine::Vec3 stoodAt{0};
  engine::Quat turned{1, 0, 0, 0};
  if (Player* heroine = Player::Instance()) {
    // Her pose is taken before the scene moves her, so that she can be put back exactly where she
    // reached the marker.
    stoodAt = heroine->transform().position();
    turned = heroine->transform().rotation();
  }
  steps.BeginDialog();
  co_await steps.LineAt(dialogs[0], "M9P1", 1);

  // Should the script be dropped before the weapon is given back below, the destructor of
  // MissionSteps does it.
  if (Player* heroine = Player::Instance()) heroine->SetActiveWeapon(false);
  MissionSteps::PlaceHeroine({50.69f, 0.43f, 39.16f}, 0);
  co_await steps.LineAt(dialogs[1], "M9P2", 1);

  co_await engine::wait_seconds(1);

  if (Player* heroine = Player::Instance()) heroine->PushButton();
  // The liquid changes a second after the button is pushed, so that the change is seen to follow
  // from the push.
  co_await engine::wait_seconds(1);

  // Find throws a data error when the scene has no such object, so the reference needs no test.
  steps.Find("M9Bio").get<engine::MeshRenderer>()->material->set_vector("_EmissionColor", kReactorOff);
  co_await steps.LineAt(dialogs[2], "M9P3", 1);

  SwitchDoor("doorClass1-4", false);
  if (Player* heroine = Player::Instance()) {
    heroine->SetActiveWeapon(true);
    // Position and rotation go back together, which undoes the move to the computer before the two
    // late enemies are made.
    heroine->transform().set_pose(stoodAt, turned);
  }
  const auto late = CreateEnemies(steps, kLate);
  // Both are already acting while the last line is still on screen. They are added now, while
  // their handles are fresh, and the wait itself is entered after the dialog has ended.
  for (const auto& enemy : late) steps.AddToWait(enemy.get());
  co_await steps.LineAt(dialogs[3], "M9P4", 1);

  steps.EndDialog();
  co_await steps.AwaitAdded();

  co_await steps.PointAt({60.15f, 0.47f, 36.92f});

  MissionSteps::LevelComplete(3000);
}
