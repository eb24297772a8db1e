/*
 * Has the heroine clear a classroom and then hear Nozomi out. The four guards are created and put
 * on the wait list before she sets out, and the door opens when she reaches it; AwaitAdded then
 * holds the mission until the list is done. A guard added after that wait would not hold up the
 * talk.
 */
#include "game/missions/scripts/mission12.h"

#include <array>
#include <vector>

#include "game/characters/humanoids.h"
#include "game/missions/scripts/mission_steps.h"
#include "game/missions/scripts/placed_enemy.h"

namespace {

// Around Nozomi in classroom 2-1; they notice only who comes close.
constexpr std::array<PlacedEnemy, 4> kGuards{{
    {"Enemy/DJ-RB/Preset 3/Muscle Cat", {13.18f, 4, 38.5f}, 85, 0, 2},
    {"Enemy/DJ-TSH/Preset 4/Muscle Frog", {13.3f, 4, 41}, 110, 2, 2},
    {"Enemy/DJ-RB/Preset 2/Muscle Buffalo", {16.35f, 4, 40.7f}, 100, 1, 2},
    {"Enemy/DJ-TSH/Preset 1/Muscle Duck", {16.15f, 4, 38.75f}, 95, 0, 2},
}};

// The mission's lines: speaker, icon, Russian, English.
std::vector<Dialog> Lines() {
  return {
    {"Nozomi", "Nozomi",
         "Rinka, спасибо, что спасла меня! Мне было очень страшно! Мы с Goro отбивались от монстров и пытались сбежать.",
         "Rinka, thank you for saving me! I was so scared! Goro and I were fighting off the monsters and trying to escape."},
    {"Nozomi", "Nozomi",
         "Но потом мы разделились. Попробуй найти его и спасти. Возможно, он находится в одном из классов на этом этаже.",
         "But then we got separated. Try to find him and save him. He might be in one of the classrooms on this floor."},
    {"Nozomi", "Nozomi",
         "Я думаю, в последнем классе я краем глаза видела, как дверь захлопнулась.",
         "I think I saw the door to the last classroom slam shut out of the corner of my eye."},
  };
}

}  // namespace

engine::Routine Mission12::StartMission() {
  co_await engine::next_frame();

  dialogs = Lines();
  MissionSteps steps(*this);
  MissionSteps::PlaceCamera(180);
  MissionSteps::PlaceHeroine({46.98f, 4, 35.4f}, 180);

  auto nozomi = steps.Ally<IdleFearHumanoid>("Ally/Nozomi", {10.18f, 4, 39.5f}, 85);
  // Measured from the starting places, 5 metres takes in the Cat at about 3.2 and the Frog at
  // about 3.5, and leaves out the Duck at about 6.0 and the Buffalo at about 6.3.
  nozomi->humanoidSettings->detectRadius = 5;
  nozomi->Logic();

  // Awaited now; the wait begins at the classroom's door.
  const auto guards = CreateEnemies(steps, kGuards);
  for (const auto& guard : guards) steps.AddToWait(guard.get());
  co_await steps.PointAt({20.48f, 4, 35.6f});

  SwitchDoor("doorClass2-1", true);
  co_await steps.AwaitAdded();

  co_await steps.PointAt({10.98f, 4, 39.45f});

  // The handle has been held through the whole fight, so it is tested before use.
  if (nozomi) nozomi->Idle(1);
  steps.BeginDialog();
  co_await steps.Line(dialogs[0], nozomi, 0, 1);
  co_await steps.Line(dialogs[1], nozomi, 1, 1);
  co_await steps.Line(dialogs[2], nozomi, 2, 1);
  steps.EndDialog();

  // Back to the doorway, the point where Mission13 puts the heroine at its start.
  co_await steps.PointAt({20.48f, 4, 35.6f});

  MissionSteps::LevelComplete(3200);
}
