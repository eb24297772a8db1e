/*
 * Runs the mission as a chain of waits: two mutants go for Fuyuka, she talks once they are dealt
 * with, and the heroine then walks up to the principal's office. The principal is created when she
 * reaches the corridor outside, and his defeat is awaited in two halves, AddToWait() when he
 * appears and AwaitAdded() after his lines. Lines are taken from `dialogs` by index.
 */
#include "game/missions/scripts/mission3.h"

#include <vector>
#include "engine/scene/world.h"
#include "game/characters/humanoids.h"
#include "game/missions/scripts/mission_steps.h"

namespace {

// The mission's lines: speaker, icon, Russian, English.
std::vector<Dialog> Lines() {
  // 0 and 1 are Fuyuka's, 2 and 3 the principal's. His icon differs from his speaker name because
  // he is shown as the cat he has become.
  return {
    {"Fuyuka", "Fuyuka",
         "Я слышала, что ты спасла Вакана в столовой — какая ты молодец! Не знаю, сколько их ещё здесь. Поднимайся на второй этаж и ищи директора школы.",
         "I heard that you saved Wakanna in the cafeteria—good job! I don't know how many of them are still here. Head up to the second floor and look for the principal."},
    {"Fuyuka", "Fuyuka",
         "Наверняка он знает, что здесь происходит, и даст нам инструкции, как действовать дальше в этой ситуации.",
         "He must know what’s going on and will give us instructions on how to proceed in this situation."},
    {"Director", "Cat",
         "Я чувствую прилив сил. Я сильнее чем когда либо! О да... ",
         "I feel a surge of power. I'm stronger than ever before! Oh yes..."},
    {"Director", "Cat",
         "Я убью тебя! Какой же я классный! Я просто невероятно мощный! Тебе меня не одолеть!",
         "I will kill you! How awesome am I! I'm incredibly powerful! You can't defeat me!"},
  };
}

}  // namespace

engine::Routine Mission3::StartMission() {
  co_await engine::next_frame();

  dialogs = Lines();
  MissionSteps steps(*this);
  MissionSteps::PlaceCamera(90);
  MissionSteps::PlaceHeroine({-11.46f, 0.47f, 33.46f}, 90);
  InitCorridor2V2();
  InitClass2_1();
  auto fuyuka = steps.Ally<IdleFearHumanoid>("Ally/Fuyuka", {1.21f, 0.47f, 40}, 180);
  fuyuka->SetIdleType(1);
  fuyuka->Logic();
  co_await engine::wait_seconds(1);

  auto dog = steps.Enemy("Enemy/SH-TSH/Preset 1/Muscle Dog", {-3.4f, 0, 24}, -90);
  // The mutants are sent at Fuyuka and not at the heroine. Should she be gone by now, the target
  // stays as Enemy() left it.
  if (fuyuka) dog->target = &fuyuka->object();
  dog->Logic();
  co_await engine::wait_seconds(2);

  // Comes from the same spot as the dog, 2 seconds later, so the two do not start inside each
  // other.
  auto chicken = steps.Enemy("Enemy/SH-TSH/Preset 2/Muscle Chicken", {-3.4f, 0, 24}, 150);
  if (fuyuka) chicken->target = &fuyuka->object();
  chicken->Logic();
  co_await steps.Await(dog, chicken);

  if (fuyuka) fuyuka->Idle(0);
  co_await steps.PointAt({1.24f, 0.47f, 38.78f});

  steps.BeginDialog();
  co_await steps.Line(dialogs[0], fuyuka, 0, 1);
  co_await steps.Line(dialogs[1], fuyuka, 2, 1);

  steps.EndDialog();
  co_await steps.PointAt({33.69f, 4, 35.57f});

  SwitchDoor("DoorDirector", true);
  auto principal = steps.Enemy("Enemy/DJ-RB/Preset 2/Muscle Cat", {23.39f, 4, 39.15f}, 97);
  principal->transform().set_local_scale({1.3f, 1.3f, 1.3f});
  principal->AddBoxMuscule();
  principal->AddWeirdMuscule();
  // Health and its maximum are tripled together; raising health alone would leave it above the
  // maximum, at three times a full bar.
  principal->health *= 3;
  principal->maxHealth *= 3;
  principal->Logic();
  // Registered now but awaited only after the point and his lines, though Logic() has already
  // started him.
  steps.AddToWait(principal.get());
  co_await steps.PointAt({30.65f, 4, 38.57f});

  // Shut once she has reached the point in the office, so the door closes behind her and not in
  // her way.
  SwitchDoor("DoorDirector", false);
  steps.BeginDialog();
  co_await steps.Line(dialogs[2], principal, 0, 1);
  co_await steps.Line(dialogs[3], principal, 1, 1);

  steps.EndDialog();
  co_await steps.AwaitAdded();

  // Mission 4 places her at this very position.
  co_await steps.PointAt({33.7f, 4, 36.88f});

  MissionSteps::LevelComplete(800);
}
