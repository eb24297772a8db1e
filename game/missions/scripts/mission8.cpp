/*
 * Runs the level as one coroutine: the heroine goes from marker to marker, with two talks and two
 * waves of enemies on the way, and the script resumes when a marker is reached, a line confirmed
 * or a wave beaten. The gym wave is made in one go from its table, the storage wave row by row
 * with pauses. The same point, dialog and wait steps serve throughout, so the enemies of a wave
 * have to be added before its wait is entered.
 */
#include "game/missions/scripts/mission8.h"

#include <array>
#include <vector>

#include "engine/scene/world.h"
#include "game/characters/humanoids.h"
#include "game/characters/player.h"
#include "game/missions/scripts/mission_steps.h"
#include "game/missions/scripts/placed_enemy.h"

namespace {

// In the gym, waiting for the doors.
constexpr std::array<PlacedEnemy, 6> kGym{{
    {"Enemy/SH-MK/Preset 1/Muscle Rhino", {56.29f, 0.47f, 3.42f}, -90, 0},
    {"Enemy/SH-MK/Preset 2/Muscle Chick", {56.29f, 0.47f, 1.94f}, -90, 1},
    {"Enemy/SH-MK/Preset 4/Muscle Dog", {56.29f, 0.47f, 0.54f}, -90, 1},
    {"Enemy/SH-MK/Preset 3/Muscle Frog", {56.29f, 0.47f, -0.88f}, -90, 2},
    {"Enemy/SH-MK/Preset 2/Muscle Cat", {56.29f, 0.47f, -2.16f}, -90, 0},
    {"Enemy/SH-TSH/Preset 1/Muscle Chicken", {53.72f, 0.47f, 0.45f}, 90, 1},
}};

// Out of the storage room, half a second apart, all for the heroine.
constexpr std::array<PlacedEnemy, 4> kStorage{{
    {"Enemy/SH-MK/Preset 1/Muscle Rhino", {35.61f, 0.47f, -8.63f}, -90, 0},
    {"Enemy/SH-MK/Preset 2/Muscle Chick", {35.61f, 0.47f, -8.63f}, -90, 1},
    {"Enemy/SH-MK/Preset 4/Muscle Dog", {35.61f, 0.47f, -8.63f}, -90, 1},
    {"Enemy/SH-MK/Preset 3/Muscle Frog", {35.61f, 0.47f, -8.63f}, -90, 2},
}};

// [Units: s] between two of them coming out.
constexpr double kOneByOne = 0.5;

// The mission's lines: speaker, icon, Russian, English.
std::vector<Dialog> Lines() {
  return {
    {"Yua", "Yua",
         "Да, Rinka, это то, что нужно! Скоро мне станет лучше. Я уже чувствую, как силы возвращаются ко мне!",
         "Yes, Rinka, this is just what I needed! I’m starting to feel better. I can already feel my strength returning!"},
    {"Yua", "Yua",
         "Нам нужно добраться до спортзала. Физрук должен быть там, он может помочь нам. Надеюсь, мы найдем его!",
         "We need to get to the gym. The PE teacher should be there, he might be able to help us. I hope we find him!"},
    {"Yua", "Yua",
         "Да, мне уже гораздо лучше! Я готова идти за тобой, Rinka!",
         "Yes, I’m feeling much better now! I’m ready to follow you, Rinka!"},
    {"Emiru", "Emiru",
         "Кстати, я кое-что выяснила. То, что мы с тобой видели в складском помещении, — это был химический реактор. Он был не в рабочем состоянии, но Fuyuka установила его туда с какой-то целью. Она явно что-то замышляет.",
         "By the way, I found out something. That stuff we saw in the storage room was a chemical reactor. It was faulty, but Fuyuka placed it there for some reason. She’s definitely up to something."},
    {"Emiru", "Emiru",
         "Наша задача — найти все реакторы и остановить процесс создания новых вакцин вируса, пока не стало слишком поздно.",
         "Our task is to find all the reactors and stop the process of creating new virus vaccines before it’s too late."},
  };
}

}  // namespace

engine::Routine Mission8::StartMission() {
  co_await engine::next_frame();

  dialogs = Lines();
  MissionSteps steps(*this);
  MissionSteps::PlaceCamera(-180);
  // This is the position of Mission 7's last marker, so the heroine goes on from where that level
  // left her.
  MissionSteps::PlaceHeroine({47.027f, 0.47f, 35.57f}, 180);
  InitClass1_4();
  auto yua = steps.Ally<FighterHumanoid>("Ally/Yua", {24.33f, 0.62f, 39.72f}, 107);
  yua->Sit(0);
  yua->damage = 10;
  // The handle is used untested here because nothing has been awaited since Yua was made. After a
  // co_await she may be gone, so the later blocks test it first.
  yua->target = &Player::Instance()->object();
  co_await steps.PointAt({33.75f, 0.47f, 35.21f});

  SwitchDoor("doorChemical", true);
  co_await steps.PointAt({25.8f, 0.47f, 39.69f});

  steps.BeginDialog();
  co_await steps.Line(dialogs[0], yua, 4, 1);
  co_await steps.Line(dialogs[1], yua, 5, 1);
  // She gets up from her seat.
  if (yua) {
    // Seated she was at y 0.62; the standing figures in these rooms are placed at 0.47, so she
    // comes down 0.15 m while x and z stay the same.
    yua->transform().set_position({24.33f, 0.47f, 39.72f});
    yua->Idle(1);
  }
  co_await steps.Line(dialogs[2], yua, 2, 1);

  steps.EndDialog();
  // Her behaviour starts only now, after speed, aggression and daggers are set, so she keeps still
  // during the talk. If she is gone, the mission goes on without her.
  if (yua) {
    yua->SetSpeed(2);
    yua->SetAggressive(true);
    yua->AddDaggers();
    yua->Logic();
  }
  const auto gym = CreateEnemies(steps, kGym);
  // The six are added while their handles are fresh, but the wait is entered only once the heroine
  // has reached the gym and both door halves are open.
  for (const auto& enemy : gym) steps.AddToWait(enemy.get());
  co_await steps.PointAt({59, 0.47f, 20});

  SwitchDoor("doorSportL", true);
  SwitchDoor("doorSportR", true);
  co_await steps.AwaitAdded();

  SwitchDoor("DoorAnchor", true);
  std::array<engine::Weak<FighterHumanoid>, kStorage.size()> storage{};
  for (std::size_t i = 0; i < kStorage.size(); ++i) {
    storage[i] = steps.Enemy(kStorage[i].path, kStorage[i].at, kStorage[i].yaw);
    storage[i]->target = &Player::Instance()->object();
    storage[i]->SetIdleType(kStorage[i].idleType);
    storage[i]->Logic();
    // The four rows share one position, so the pause keeps them from appearing inside one another.
    // It follows rows 0, 1 and 2 but not the last: the fourth comes out 1.5 s after the first, and
    // the wait below begins without a further delay.
    if (i + 1 < kStorage.size()) co_await engine::wait_seconds(kOneByOne);
  }
  // An enemy beaten during those pauses may have left an empty handle by now; Await skips it and
  // waits for the rest.
  co_await steps.Await(storage[0], storage[1], storage[2], storage[3]);

  // Emiru is made only after the storage wave is beaten, so she takes no part in that fight.
  auto emiru = steps.Ally<IdleFearHumanoid>("Ally/Emiru", {22.26f, 0, -9.44f}, -20);
  emiru->Idle(3);
  co_await steps.PointAt({21.27f, 0, -8.48f});

  steps.BeginDialog();
  co_await steps.Line(dialogs[3], emiru, 1, 1);
  co_await steps.Line(dialogs[4], emiru, 0, 1);

  steps.EndDialog();
  co_await engine::wait_seconds(1);

  MissionSteps::LevelComplete(2800);
}
