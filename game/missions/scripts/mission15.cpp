/*
 * Plays the final fight and the ending as one coroutine. Jinpei, his three mutants and Yua are set
 * up idle, a hidden point holds the script until the heroine comes near, four lines play, and then
 * Logic() starts the fighters. The wait on the opponents separates the fight from the thanks of
 * Ine and Emiru, who are created after it. Each co_await lets other code run, so handles to
 * characters are tested before they are used again. The lines are picked from `dialogs` by index,
 * so the table and the script must change together.
 */
#include "game/missions/scripts/mission15.h"

#include <array>
#include <vector>

#include "engine/scene/world.h"
#include "game/characters/humanoids.h"
#include "game/characters/player.h"
#include "game/missions/scripts/mission_steps.h"
#include "game/missions/scripts/placed_enemy.h"
#include "game/ui/ui_window_finish_game.h"
#include "game/ui/ui_window_logo_screen.h"

namespace {

constexpr float kJinpeiHealth = 7;  // times a humanoid's of this mission
constexpr float kNearJinpei = 20;   // [Units: m] of the hidden point by him

// Around Jinpei; they wake once the lines are over.
constexpr std::array<PlacedEnemy, 3> kSmall{{
    {"EnemyChild/Bear02", {20.23f, 0, 78.46f}, -132, 0},
    {"EnemyChild/Bunny11", {18.5f, 0, 81}, 180, 1},
    {"EnemyChild/Cat06", {21.4f, 0, 81}, 160, 0},
}};

// The mission's lines: speaker, icon, Russian, English.
std::vector<Dialog> Lines() {
  // StartMission counts on this order: 0 to 3 are spoken before the fight, 4 to 8 after it. A line
  // put in the middle shifts the indices behind it.
  return {
    {"Jinpei", "Jinpei",
         "Rinka, я действительно поражён твоей отвагой. Ты остановила Fuyuka, выключила реакторы и очистила школу от мутантов.",
         "Rinka, I’m truly impressed by your bravery. You stopped Fuyuka, turned off the reactors, and cleared the school of mutants."},
    {"Jinpei", "Jinpei",
         "Но есть одна проблема. Я — то, что остановит тебя! Я сверхсущество, силы моей нет предела! Я уничтожу тебя!!!",
         "But there’s one problem. I’m what will stop you! I am a super being, my power knows no bounds! I will destroy you!!!"},
    {"Yua", "Yua",
         "Перед нами человек-жаба. Мутация ещё не завершила его превращение в полного мутанта. Он человек-мутант!",
         "In front of us is a frog-man. The mutation hasn’t yet completed his transformation into a full mutant. He’s a mutant-man!"},
    {"Yua", "Yua",
         "Rinka, ты готова победить эту жабу? Потому что я уже готова к своей следующей трапезе!",
         "Rinka, are you ready to defeat this frog? Because I’m already ready for my next meal!"},
    {"Ine", "Ine",
         "Rinka, я знала, что ты справишься! Я видела с окна, как ты дралась с этой жабой. Ты просто молодец.",
         "Rinka, I knew you’d succeed! I saw from the window how you fought that frog. You’re amazing."},
    {"Ine", "Ine",
         "Fuyuka побеждена, реакторы остановлены, и всё это благодаря тебе!",
         "Fuyuka is defeated, the reactors are turned off, and it’s all thanks to you!"},
    {"Emiru", "Emiru",
         "Это был нелёгкий путь, но школа полностью освобождена от мутантов.",
         "It’s been a tough road, but the school is now completely free of mutants."},
    {"Ine", "Ine",
         "Goro уже ждёт тебя! Хорошего дня!",
         "Goro is already waiting for you! Have a great day!"},
    {"Emiru", "Emiru",
         "Пока, Rinka!",
         "Goodbye, Rinka!"},
  };
}

}  // namespace

engine::Routine Mission15::StartMission() {
  co_await engine::next_frame();

  dialogs = Lines();
  MissionSteps steps(*this);
  MissionSteps::PlaceCamera(0);
  // The same spot as the last point of mission 14, so she goes on from where that mission left
  // her.
  MissionSteps::PlaceHeroine({-20.74f, 0, 50.38f}, 0);

  // Idle() without Logic() keeps him standing until the lines are over; his behaviour starts
  // further down.
  auto jinpei = steps.Boss("Enemy/Jinpei", {19.85f, 0.1f, 80}, -150, kJinpeiHealth);
  jinpei->SetRunType(1);
  jinpei->SetTypeTalk(2);
  jinpei->Idle(4);

  std::array<engine::Weak<FighterHumanoid>, kSmall.size()> small{};
  for (std::size_t i = 0; i < kSmall.size(); ++i) {
    small[i] = steps.Enemy(kSmall[i].path, kSmall[i].at, kSmall[i].yaw);
    // Needs the heroine in the scene, since her object is taken straight from Player::Instance().
    // The target is set before Logic(), so the mutant has it from its first step.
    small[i]->target = &Player::Instance()->object();
    small[i]->Idle(kSmall[i].idleType);
  }

  auto yua = steps.Ally<FighterHumanoid>("Ally/Yua", {18.53f, 0, 72.41f}, 18);
  yua->Idle(3);
  yua->damage = 10;
  yua->target = &Player::Instance()->object();

  // Radius and hiding are set before PointAt() begins the wait. She starts about 50 m away in a
  // straight line (40.7 along x, 29.6 along z), so with a radius of 20 she has roughly 30 m to
  // cover before the lines begin.
  steps.point->radius = kNearJinpei;
  steps.point->hidden = true;
  co_await steps.PointAt({20, 0, 80});

  steps.BeginDialog();
  co_await steps.Line(dialogs[0], jinpei, 8, 1);
  co_await steps.Line(dialogs[1], jinpei, 9, 1);
  co_await steps.Line(dialogs[2], yua, 3, 1);
  co_await steps.Line(dialogs[3], yua, 0, 1);
  steps.EndDialog();

  // The four lines took many frames, so the handle is tested again. Aggression is switched on
  // before Logic() starts the behaviour.
  if (jinpei) {
    jinpei->SetAggressive(true);
    jinpei->Logic();
  }
  if (yua) {
    yua->SetAggressive(true);
    yua->AddDaggers();
    yua->Logic();
  }
  for (const auto& child : small)
    if (child) child->Logic();
  // Yua is left out of this wait, so what becomes of her does not hold up the ending.
  co_await steps.Await(small[0], small[1], small[2], jinpei);

  auto ine = steps.Ally<IdleFearHumanoid>("Ally/Ine", {-0.24f, 0, 22.69f}, 143);
  ine->Logic();
  auto emiru = steps.Ally<IdleFearHumanoid>("Ally/Emiru", {2.11f, 0, 22.63f}, -140);
  emiru->Logic();
  // The point lies between the two girls, about 1.5 m from each.
  co_await steps.PointAt({0.81f, 0, 21.65f});

  steps.BeginDialog();
  co_await steps.Line(dialogs[4], ine, 0, 1);
  co_await steps.Line(dialogs[5], ine, 2, 1);
  co_await steps.Line(dialogs[6], emiru, 1, 1);
  co_await steps.Line(dialogs[7], ine, 0, 1);
  co_await steps.Line(dialogs[8], emiru, 2, 1);
  steps.EndDialog();

  co_await engine::wait_seconds(2);
  // The waits stand outside the null tests, so the timing is the same without a logo screen: 2 + 4
  // + 1 = 7 seconds from the last line to the finish window.
  if (UIWindowLogoScreen* logo = UIWindowLogoScreen::Instance()) logo->Play(true);
  co_await engine::wait_seconds(4);
  if (UIWindowLogoScreen* logo = UIWindowLogoScreen::Instance()) logo->Play(false);
  co_await engine::wait_seconds(1);

  // The missions before this one close with LevelComplete(); this one closes with the finish
  // window instead.
  if (UIWindowFinishGame* finish = UIWindowFinishGame::Instance()) finish->Show();
}
