#include "game/missions/scripts/mission7.h"

#include <array>
#include <vector>

#include "engine/scene/world.h"
#include "game/characters/humanoids.h"
#include "game/missions/scene_props.h"
#include "game/missions/scripts/mission_steps.h"

namespace {

struct Seated {
  const char* path;
  engine::Vec3 at;
};

// At the desks, facing the door; the pig, first, speaks for them.
constexpr std::array<Seated, 6> kAtTheDesks{{
    {"Enemy/DJ-TSH/Preset 3/Muscle Pig", {43.28f, 0.47f, 37.61f}},
    {"Enemy/DJ-TSH/Preset 4/Muscle Monkey", {41.09f, 0.47f, 37.55f}},
    {"Enemy/DJ-RB/Preset 1/Muscle Buffalo", {38.87f, 0.47f, 37.65f}},
    {"Enemy/DJ-RB/Preset 3/Muscle Dog", {43.28f, 0.47f, 41.05f}},
    {"Enemy/DJ-TSH/Preset 2/Muscle Cat", {41.09f, 0.47f, 41.1f}},
    {"Enemy/DJ-TSH/Preset 1/Muscle Rabbit", {38.87f, 0.47f, 41.12f}},
}};

// [Units: m] How far the chairs are pushed back as the six stand up.
constexpr float kChairsBack = 0.3f;
// [Units: m] The marker inside the door: small, so that she stands in the room, not in the
// doorway, when the door shuts behind her (she is 0.25 m wide; the door is 1.1 m away).
constexpr float kInsideTheDoor = 0.4f;

// The mission's lines: speaker, icon, Russian, English.
std::vector<Dialog> Lines() {
  return {
    {"Pig", "Pig",
         "Я... я не хочу тебя трогать. Просто пройди мимо.",
         "I... I don’t want to hurt you. Just walk past me."},
    {"Pig", "Pig",
         "Не подходи ко мне, я же сказал!",
         "Don’t come any closer, I told you!"},
    {"Pig", "Pig",
         "Я тебя предупреждаю... Уйди, если хочешь выжить!",
         "I’m warning you... Leave if you want to survive!"},
    {"Rinka", "Rinka",
         "О это то что я искала!",
         "Oh this is what I was looking for!"},
  };
}

void PushChairsBack(engine::Object& chairs) {
  for (const auto& chair : chairs.children()) {
    engine::Vec3 at = chair->transform().local_position();
    at.x -= kChairsBack;
    chair->transform().set_local_position(at);
  }
}

}  // namespace

engine::Routine Mission7::StartMission() {
  co_await engine::next_frame();

  dialogs = Lines();
  MissionSteps steps(*this);
  // A replay finds the chairs and the pills where the first attempt did.
  RestoreProp(World(), "Chairs");
  RestoreProp(World(), "Pills");
  MissionSteps::PlaceCamera(0);
  MissionSteps::PlaceHeroine({46.9f, 0.47f, 35.34f}, 0);
  SwitchDoor("doorClass1-3", true);
  std::array<engine::Weak<FighterHumanoid>, 6> seated{};
  for (std::size_t i = 0; i < kAtTheDesks.size(); ++i) {
    seated[i] = steps.Enemy(kAtTheDesks[i].path, kAtTheDesks[i].at, 90);
    seated[i]->Idle(static_cast<float>(World().random().range(4, 6)));
  }
  const engine::Weak<FighterHumanoid> pig = seated[0];
  steps.point->radius = kInsideTheDoor;
  co_await steps.PointAt({45.37f, 0.47f, 37.316f});

  SwitchDoor("doorClass1-3", false);
  steps.BeginDialog();
  co_await steps.Line(dialogs[0], pig, 4, 1);
  co_await steps.Line(dialogs[1], pig, 5, 1);
  co_await steps.Line(dialogs[2], pig, 4, 1);

  steps.EndDialog();
  for (const auto& enemy : seated) steps.AddToWait(enemy.get());
  PushChairsBack(steps.Find("Chairs"));
  for (const auto& enemy : seated)
    if (enemy) enemy->Logic();
  co_await steps.AwaitAdded();

  co_await steps.PointAt({37.27f, 0.47f, 38.59f});

  steps.BeginDialog();
  co_await steps.LineAt(dialogs[3], "M7P1", 1);

  steps.EndDialog();
  if (engine::Object* pills = World().find("Pills")) World().destroy(*pills);
  SwitchDoor("doorClass1-3", true);
  co_await steps.PointAt({47.027f, 0.47f, 35.57f});

  MissionSteps::LevelComplete(2500);
}
