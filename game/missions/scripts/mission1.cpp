/*
 * Runs the opening mission as one coroutine: each co_await can hand control back to the engine,
 * and the code after it resumes when the pause, spoken line, walk or fight it waits on is over.
 * The cast in the corridor is set up first; then come points the heroine has to reach, talks held
 * between BeginDialog and EndDialog, and fights. Handles to characters live on across these waits,
 * so direct calls made on them after a wait test the handle first.
 */
#include "game/missions/scripts/mission1.h"

#include <array>
#include <vector>

#include "engine/scene/world.h"
#include "game/characters/humanoids.h"
#include "game/characters/player.h"
#include "game/missions/scripts/mission_steps.h"
#include "game/ui/ui_window_logo_screen.h"

namespace {

// After the dog, from the far end of the upper corridor.
constexpr std::array<const char*, 3> kSecondWave{"Enemy/DJ-RB/Preset 2/Muscle Cat",
                                                 "Enemy/DJ-RB/Preset 3/Muscle Frog",
                                                 "Enemy/DJ-RB/Preset 1/Muscle Chick"};

// The mission's lines: speaker, icon, Russian, English.
std::vector<Dialog> Lines() {
  // Order matters: StartMission takes these by index, 0 to 6, so a line added in the middle shifts
  // each later one.
  return {
    {"Fuyuka", "Fuyuka",
         "Привет, Ринка! Мы в беде! В школе появились мутанты, и они нападают на девочек. Мы не знаем, откуда они пришли, но паника охватила всех!",
         "Hi, Rinka! We’re in trouble! Mutants have appeared at school, and they’re attacking the girls. We don’t know where they came from, but everyone is in a panic."},
    {"Fuyuka", "Fuyuka",
         "Срочно возьми свой меч, который ты обычно берешь на занятия, и помоги нам разобраться с этими существами!",
         "Quickly grab your sword that you usually take to class and help us deal with these creatures!"},
    {"Fuyuka", "Fuyuka",
         "Слышишь? Кто-то спешит сверху! Это Eri! Она в опасности. Поторопись, нам нужно помочь ей немедленно!",
         "Do you hear that? Someone is rushing from above! It’s Eri! She’s in danger. Hurry up, we need to help her immediately!"},
    {"Eri", "Eri",
         "Помогите мне! Я бегу!",
         "Help me! Protect me from him!"},
    {"Dog", "Dog",
         "Убить! Бр.... Рррр... Убить!",
         "Kill! Br.... Grrr... Kill!"},
    {"Fuyuka", "Fuyuka",
         "Надеюсь, это всё, больше мутантов не будет. Это настоящий ужас! Я не знаю, что делать дальше. Я останусь здесь, чтобы предупредить остальных учеников.",
         "I hope that’s all—no more mutants. This is a nightmare! I don’t know what to do next. I’ll stay here to warn the other students."},
    {"Fuyuka", "Fuyuka",
         "Проверь столовую и посмотри, что там происходит. Удачи тебе!",
         "Check the cafeteria and see what’s going on there. Good luck!"},
  };
}

}  // namespace

engine::Routine Mission1::StartMission() {
  if (UIWindowLogoScreen* logo = UIWindowLogoScreen::Instance()) logo->Show();
  co_await engine::wait_seconds(4);

  // The instance is fetched again, since the screen seen four seconds ago may be gone by now.
  if (UIWindowLogoScreen* logo = UIWindowLogoScreen::Instance()) logo->Play(false);
  co_await engine::next_frame();

  dialogs = Lines();
  MissionSteps steps(*this);
  MissionSteps::PlaceCamera(0);
  MissionSteps::PlaceHeroine({1, 0, -1}, 0);
  InitCorridor1();
  InitClass1_1();
  auto fuyuka = steps.Ally<IdleFearHumanoid>("Ally/Fuyuka", {0.5f, 0.47f, 38}, 180);
  fuyuka->SetIdleType(1);
  fuyuka->Logic();
  auto oriha = steps.Ally<RunFearHumanoid>("Ally/Oriha", {5, 0, 8}, 0);
  oriha->SetSpeed(0.7f);
  // The runner gets a mark at a fixed spot as its target before Logic starts it; Eri, further
  // down, gets Fuyuka herself.
  oriha->target = steps.Mark("Target 1", {1.6f, 0.47f, 34});
  oriha->Logic();
  auto kanon = steps.Ally<RunFearHumanoid>("Ally/Kanon", {-1, 0, 1}, 0);
  kanon->SetSpeed(0.7f);
  kanon->target = steps.Mark("Target 2", {-1, 0.47f, 34});
  kanon->Logic();
  co_await steps.PointAt({0.5f, 0.47f, 37});

  steps.BeginDialog();
  co_await steps.Line(dialogs[0], fuyuka, 0, 1);
  co_await steps.Line(dialogs[1], fuyuka, 1, 1);
  co_await steps.Line(dialogs[2], fuyuka, 2, 1);

  // Created only now, after Fuyuka's third line has announced her; at y 4 she starts a storey
  // above Fuyuka's 0.47.
  auto eri = steps.Ally<RunFearHumanoid>("Ally/Eri", {8, 4, 37.5f}, 0);
  eri->Idle(2);
  co_await steps.Line(dialogs[3], eri, 3, 0);

  if (eri) {
    if (fuyuka) eri->target = &fuyuka->object();
    // Eri is set going before the dog speaks, while the dog gets its Logic only after EndDialog,
    // so she has a head start as long as its line.
    eri->Logic();
  }
  auto dog = steps.Enemy("Enemy/DJ-RB/Preset 1/Muscle Dog", {11, 4, 35}, 0);
  // With Eri gone the dog keeps whatever target it was created with.
  if (eri) dog->target = &eri->object();
  dog->Idle(1);
  co_await steps.Line(dialogs[4], dog, 0, 0);

  steps.EndDialog();
  if (dog) dog->Logic();
  co_await steps.Await(dog);

  std::array<engine::Weak<FighterHumanoid>, 3> wave{};
  for (std::size_t i = 0; i < kSecondWave.size(); ++i) {
    wave[i] = steps.Enemy(kSecondWave[i], {17, 4, 35}, 0);
    wave[i]->target = &Player::Instance()->object();
    wave[i]->Logic();
    // The pause follows the last one too, so the wait below starts about 1.5 seconds after the
    // first of the three appears: 3 times 0.5.
    co_await engine::wait_seconds(0.5);
  }

  co_await steps.Await(wave[0], wave[1], wave[2]);

  co_await steps.PointAt({0.5f, 0.47f, 37});

  if (fuyuka) fuyuka->Idle(0);
  steps.BeginDialog();
  co_await steps.Line(dialogs[5], fuyuka, 0, 1);
  co_await steps.Line(dialogs[6], fuyuka, 2, 2);

  steps.EndDialog();
  co_await steps.PointAt({-11.46f, 0.47f, 33.46f});

  MissionSteps::LevelComplete(200);
}
