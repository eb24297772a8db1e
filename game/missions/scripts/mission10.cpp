/*
 * Plays a talk with Yua, then two fights one after the other, then a walk to the end point. The
 * doors pace it: the women's restroom opens when the heroine reaches the first point after the
 * talk, and the men's only when the wait on the first mutant is over. Yua is posed for the talk
 * but is set going only when the fighting starts, and she is calmed again once it ends. Direct
 * calls on her after a wait first check that she still exists.
 */
#include "game/missions/scripts/mission10.h"

#include <array>
#include <vector>

#include "engine/render/material.h"
#include "engine/scene/world.h"
#include "game/characters/humanoids.h"
#include "game/characters/player.h"
#include "game/missions/scene_props.h"
#include "game/missions/scripts/mission_steps.h"

namespace {

// Out of the men's restroom, half a second apart, all for the heroine.
constexpr std::array<const char*, 3> kMensRoom{
    "Enemy/SH-MK/Preset 2/Muscle Duck",
    "Enemy/SH-MK/Preset 1/Muscle Elephant",
    "Enemy/SH-MK/Preset 3/Muscle Bear",
};
constexpr engine::Vec3 kMensDoor{52.31f, 0.47f, 29};

// [Units: s] between two of them coming out.
constexpr double kOneByOne = 0.5;

// The liquid of the reactor the heroine switched off in the mission before.
constexpr engine::Vec4 kReactorOff{-3.2784f, -3.132f, 0, 0};

// The mission's lines: speaker, icon, Russian, English.
std::vector<Dialog> Lines() {
  return {
    {"Yua", "Yua",
         "Молодец! Ты остановила реактор! Теперь заражения будет меньше. Зайди в учительскую, там учительница Ine. Она может помочь тебе найти следующий реактор.",
         "Good job! You shutdown the reactor! The infection will decrease now. Go to the staff room, where teacher Ine is. She can help you find the next reactor."},
    {"Yua", "Yua",
         "Нам нужно уничтожить мутантов по всей школе, чтобы заражение не пошло дальше.",
         "We need to eliminate the mutants throughout the school to prevent the infectioning from spreading further."},
    {"Yua", "Yua",
         "Кстати, в туалете кто-то есть! Будь осторожна, там может быть что-то очень опасное!",
         "By the way, someone is in the restroom! Be careful, there might be something very dangerous in there!"},
  };
}

}  // namespace

engine::Routine Mission10::StartMission() {
  co_await engine::next_frame();

  dialogs = Lines();
  MissionSteps steps(*this);
  // Started from the store, the reactor Yua thanks her for is off as well.
  PropMaterial(steps.Find("M9Bio"), 0).set_vector("_EmissionColor", kReactorOff);
  MissionSteps::PlaceCamera(180);
  MissionSteps::PlaceHeroine({60.15f, 0.47f, 36.92f}, 180);
  InitClass1_2();
  InitClass1_1();
  SwitchDoor("doorClass1-4", true);

  auto yua = steps.Ally<FighterHumanoid>("Ally/Yua", {59.08f, 0.47f, 23.38f}, 0);
  yua->damage = 10;
  // Read on creation only: she keeps the speed she was made with.
  yua->humanoidSettings->speed = 1;
  yua->humanoidSettings->detectRadius = 10;
  // Setting the target does not yet start her: Logic follows only after the talk, when the first
  // door opens.
  yua->target = &Player::Instance()->object();
  yua->Idle(1);
  co_await steps.PointAt({59.08f, 0.47f, 24.35f});

  steps.BeginDialog();
  co_await steps.Line(dialogs[0], yua, 0, 1);
  co_await steps.Line(dialogs[1], yua, 1, 1);
  co_await steps.Line(dialogs[2], yua, 2, 1);
  steps.EndDialog();

  co_await steps.PointAt({57.12f, 0.47f, 24.92f});

  SwitchDoor("door01_WOMEN", true);
  if (yua) {
    yua->SetAggressive(true);
    yua->AddDaggers();
    yua->Logic();
  }
  auto chicken = steps.Enemy("Enemy/DJ-RB/Preset 3/Muscle Chicken", {51.39f, 0.47f, 25}, 120);
  chicken->SetIdleType(2);
  // Health and its maximum are multiplied by the same 4, so their ratio is unchanged: 100 of 100
  // would become 400 of 400.
  chicken->health *= 4;
  chicken->maxHealth *= 4;
  chicken->AddBoxMuscule();
  chicken->transform().set_local_scale(engine::Vec3(1.1f));
  chicken->Logic();
  co_await steps.Await(chicken);

  SwitchDoor("door01_MEN", true);
  std::array<engine::Weak<FighterHumanoid>, kMensRoom.size()> mensRoom{};
  for (std::size_t i = 0; i < kMensRoom.size(); ++i) {
    // All three start from one spot, so the pause at the end of the loop gives each time to move
    // off before the next appears.
    mensRoom[i] = steps.Enemy(kMensRoom[i], kMensDoor, -90);
    mensRoom[i]->target = &Player::Instance()->object();
    mensRoom[i]->Logic();
    // No pause after the last: three mutants make two pauses, so the wait below begins about one
    // second after the first appears.
    if (i + 1 < kMensRoom.size()) co_await engine::wait_seconds(kOneByOne);
  }
  co_await steps.Await(mensRoom[0], mensRoom[1], mensRoom[2]);

  co_await engine::wait_seconds(0.5);
  if (yua) {
    yua->SetAggressive(false);
    yua->Idle(1);
  }
  steps.RunTo(yua, "M10P1");
  // Mission11 places the heroine on this same point, so the two sets of coordinates have to change
  // together.
  co_await steps.PointAt({46.98f, 4, 35.4f});

  MissionSteps::LevelComplete(3200);
}
