/*
 * Runs two fights with a talk before, between and after them as one coroutine in which each stage
 * is awaited before the next begins. The five captors are created at once and must be dealt with
 * before the point beside Wakana is set. Her third line leads into the second wave, which is
 * created after the inner door has opened and goes for the heroine. The closing talk picks the
 * remaining lines from `dialogs` by index, and the mission ends back where the heroine started.
 */
#include "game/missions/scripts/mission2.h"

#include <vector>
#include <array>

#include "engine/scene/world.h"
#include "game/characters/humanoids.h"
#include "game/characters/player.h"
#include "game/missions/scripts/mission_steps.h"

namespace {

// One row of the captor table: the template to create, where it stands, and its turn about the
// vertical axis in degrees.
struct Placed {
  const char* path;
  engine::Vec3 at;
  float yaw;
};

// Wakana's captors.
constexpr std::array<Placed, 5> kCaptors{{
    {"Enemy/DJ-RB/Preset 1/Muscle Pig", {-22.4f, 0.43f, 26.7f}, -90},
    {"Enemy/DJ-RB/Preset 3/Muscle Chicken", {-23.8f, 0.43f, 27.37f}, 150},
    {"Enemy/DJ-RB/Preset 4/Muscle Monkey", {-23.44f, 0.43f, 25.35f}, 0},
    {"Enemy/DJ-RB/Preset 2/Muscle Frog", {-23.4f, 0.43f, 39.84f}, 126},
    {"Enemy/DJ-RB/Preset 3/Muscle Rabbit", {-22.57f, 0.43f, 39.15f}, -37},
}};

// Through the kitchen's inner door, one after another.
constexpr std::array<const char*, 3> kBurstIn{"Enemy/DJ-RB/Preset 4/Muscle Dog",
                                              "Enemy/DJ-RB/Preset 3/Muscle Elephant",
                                              "Enemy/DJ-RB/Preset 4/Muscle Rhino"};
// One spot serves the whole group; the short pauses in the loop keep its members from being
// created there in the same moment.
constexpr engine::Vec3 kKitchenDoor{-15.3f, 0.43f, 16.97f};

// The mission's lines: speaker, icon, Russian, English.
std::vector<Dialog> Lines() {
  return {
    {"Wakana", "Wakana",
         "Привет! Так рада, что ты пришла! Ты пришла меня спасать, верно? Большое спасибо! Одна я бы не справилась.",
         "Hi! I’m so glad you came! You came to rescue me, right? Thank you so much! I couldn’t have managed alone."},
    {"Wakana", "Wakana",
         "Я не знаю, откуда они взялись, но выйти я одна не смогла. Зажалась в углу и ждала помощи!",
         "I don’t know where they came from, but I couldn’t get out alone. I was cornered and waiting for help!"},
    {"Wakana", "Wakana",
         "Срочно обернись! Они бегут прямо на тебя!",
         "Quickly turn around! They’re coming straight for you!"},
    {"Wakana", "Wakana",
         "Ты просто супер! Теперь, похоже, всё в порядке. Но что это за происшествие? Мы должны выяснить это обязательно!",
         "You’re amazing! It seems everything is okay now. But what is this incident? We need to find out for sure!"},
    {"Wakana", "Wakana",
         "Может, директор школы что-то знает? Я видела его сегодня, он заходил в свой кабинет! Нам нужно, чтобы он нам помог. Найди его и разузнай всё!",
         "Maybe the principal knows something? I saw him today; he went into his office! We need him to help us. Find him and get all the details!"},
  };
}

}  // namespace

engine::Routine Mission2::StartMission() {
  co_await engine::next_frame();

  dialogs = Lines();
  MissionSteps steps(*this);
  MissionSteps::PlaceCamera(-90);
  MissionSteps::PlaceHeroine({-11.46f, 0.47f, 33.46f}, -90);
  InitCorridor1V2();
  SwitchDoor("doorKitchen1", true);
  SwitchDoor("doorKitchen2", true);
  auto wakana = steps.Ally<IdleFearHumanoid>("Ally/Wakana", {-24.2f, 0.43f, 16.17f}, 35);
  wakana->Logic();
  // The size and the Await() list below are written out by hand, so a sixth captor needs both
  // widened along with the table.
  std::array<engine::Weak<FighterHumanoid>, 5> captors{};
  for (std::size_t i = 0; i < kCaptors.size(); ++i) {
    captors[i] = steps.Enemy(kCaptors[i].path, kCaptors[i].at, kCaptors[i].yaw);
    // The generator gives a whole number while the idle type is a float, hence the cast. Drawing
    // it per captor varies how they stand.
    captors[i]->SetIdleType(static_cast<float>(World().random().range(0, 3)));
    captors[i]->Logic();
  }
  co_await steps.Await(captors[0], captors[1], captors[2], captors[3], captors[4]);

  co_await steps.PointAt({-23.42f, 0.43f, 17.08f});

  steps.BeginDialog();
  co_await steps.Line(dialogs[0], wakana, 0, 1);
  co_await steps.Line(dialogs[1], wakana, 3, 1);
  co_await steps.Line(dialogs[2], wakana, 10, 1);

  steps.EndDialog();
  // Opened before the wave is created, with a tenth of a second in between, so the door is not
  // still shut when the first mutant appears behind it.
  SwitchDoor("DoorKitchenInside", true);
  co_await engine::wait_seconds(0.1);

  std::array<engine::Weak<FighterHumanoid>, 3> burst{};
  for (std::size_t i = 0; i < kBurstIn.size(); ++i) {
    // The door is about 8 m from the point where the heroine has just been listening.
    burst[i] = steps.Enemy(kBurstIn[i], kKitchenDoor, 0);
    burst[i]->target = &Player::Instance()->object();
    burst[i]->Logic();
    // Three mutants appear at 0, 0.1 and 0.2 seconds. The last one is followed by no pause, so the
    // wait for the group starts at once; the earlier ones are already active while the later are
    // made.
    if (i + 1 < kBurstIn.size()) co_await engine::wait_seconds(0.1);
  }
  co_await steps.Await(burst[0], burst[1], burst[2]);

  if (wakana) wakana->Idle(0);
  // The same point as before the wave: the fight may have drawn her away, and the closing lines
  // wait until she is back with Wakana.
  co_await steps.PointAt({-23.42f, 0.43f, 17.08f});

  steps.BeginDialog();
  co_await steps.Line(dialogs[3], wakana, 10, 1);
  co_await steps.Line(dialogs[4], wakana, 3, 1);

  steps.EndDialog();
  // Her starting position, which is also where mission 3 places her.
  co_await steps.PointAt({-11.46f, 0.47f, 33.46f});

  MissionSteps::LevelComplete(400);
}
