/*
 * Leads through a talk with Goro, an ambush from behind and a staged kiss, all in one coroutine.
 * The ambush is created one mutant at a time and awaited as a group before the heroine is called
 * back to Goro. For the kiss she is moved to a fixed place and her weapon and the HUD are put
 * away; afterwards pose, position and weapon are put right before the dialog ends and she can go
 * on. Lines come from `dialogs` by index.
 */
#include "game/missions/scripts/mission5.h"

#include <array>
#include <vector>

#include "engine/scene/world.h"
#include "game/characters/hud.h"
#include "game/characters/humanoids.h"
#include "game/characters/player.h"
#include "game/missions/scripts/mission_steps.h"
#include "game/missions/ui_dialog_controller.h"

namespace {

// They come up behind her, one after another, from the corridor.
constexpr std::array<const char*, 4> kBehindHer{
    "Enemy/DJ-RB/Preset 1/Muscle Rhino", "Enemy/DJ-RB/Preset 2/Muscle Frog",
    "Enemy/DJ-RB/Preset 1/Muscle Dog", "Enemy/DJ-RB/Preset 4/Muscle Bear"};
// Where each of the four is created: about 5.4 m from the point where she stands listening to
// Goro.
constexpr engine::Vec3 kCorridor{18.29f, 0.43f, 34.92f};

// The mission's lines: speaker, icon, Russian, English.
std::vector<Dialog> Lines() {
  // 0 to 2 lead up to the ambush, 3 and 4 follow it, and 5 is the caption shown over the kiss.
  return {
    {"Goro", "Goro",
         "Наконец-то ты пришла, Rinka-chan! Я так рад тебя видеть. Я звал о помощи, потому что не мог выйти из класса. Дверь была заперта с другой стороны...",
         "Finally, you’re here, Rinka-chan! I’m so glad to see you. I called for help because I couldn’t get out of the classroom. The door was locked from the other side..."},
    {"Goro", "Goro",
         "Это всё Fuyuka! Она закрыла меня здесь. Я видел, как она выходила из складского помещения возле спортзала. В её руках была пробирка... Возможно, с вирусом или чем-то ещё. Поэтому она меня и заперла тут.",
         "It’s all Fuyuka! She locked me in here. I saw her leaving the storage room near the gym. She was holding a tube... Maybe with a virus or something else. That’s why she locked me in here."},
    {"Goro", "Goro",
         "Берегись! Мутанты уже сзади тебя! Сразись с ними! Rinka-chan, будь осторожна!",
         "Watch out! The mutants are already behind you! Fight them off! Rinka-chan, be careful!"},
    {"Goro", "Goro",
         "Ты спасла меня, Rinka! Я... Я всегда хотел сказать тебе... Ты мне очень нравишься... Я... люблю тебя! Но сейчас не время для признаний... Мы еще увидимся. Нам нужно спешить!",
         "You saved me, Rinka! I... I’ve always wanted to tell you... I really like you... I... love you! But now’s not the time for confessions... We’ll see each other again. We need to hurry!"},
    {"Goro", "Goro",
         "Только ты можешь спасти остальных! Беги в класс химии! Мы должны остановить её, пока не стало слишком поздно!",
         "Only you can save the others! Run to the chemistry classroom! We need to stop her before it’s too late!"},
    {"Goro", "Goro",
         "***Поцелуй***",
         "***KISS***"},
  };
}

}  // namespace

engine::Routine Mission5::StartMission() {
  co_await engine::next_frame();

  dialogs = Lines();
  MissionSteps steps(*this);
  MissionSteps::PlaceCamera(0);
  MissionSteps::PlaceHeroine({20.59f, 0.47f, 35.36f}, 0);
  InitCorridor1();
  SwitchDoor("doorComp", true);
  auto goro = steps.Ally<IdleFearHumanoid>("Ally/Goro", {15.623f, 0.47f, 40.61f}, 135);
  goro->SetTypeTalk(0.5f);
  goro->SetIdleType(4);
  goro->Logic();
  co_await steps.PointAt({15.87f, 0.47f, 39.72f});

  steps.BeginDialog();
  co_await steps.Line(dialogs[0], goro, 2, 1);
  co_await steps.Line(dialogs[1], goro, 0, 1);
  co_await steps.Line(dialogs[2], goro, 3, 1);

  steps.EndDialog();
  co_await engine::wait_seconds(0.1);

  // The array follows the size of the table, but the Await() call below names its four entries one
  // by one; a fifth mutant would need adding there or it would not be waited for.
  std::array<engine::Weak<FighterHumanoid>, kBehindHer.size()> behind{};
  for (std::size_t i = 0; i < kBehindHer.size(); ++i) {
    behind[i] = steps.Enemy(kBehindHer[i], kCorridor, 90);
    behind[i]->target = &Player::Instance()->object();
    behind[i]->SetIdleType(static_cast<float>(World().random().range(0, 3)));
    behind[i]->Logic();
    // Four mutants appear at 0, 0.1, 0.2 and 0.3 seconds. They share one spot, so the gap gives
    // each a moment to move off; after the last there is nothing to wait for.
    if (i + 1 < kBehindHer.size()) co_await engine::wait_seconds(0.1);
  }
  co_await steps.Await(behind[0], behind[1], behind[2], behind[3]);

  if (goro) goro->Idle(4);
  steps.Find("M5P1");  // the kiss is filmed there: missing, the mission ends before she is sent
  co_await steps.PointAt({15.87f, 0.47f, 39.72f});

  // On the floor: the kiss pose stands where she is put.
  MissionSteps::PlaceHeroine({16.12f, 0.47f, 40}, -31.25f);
  // Put away before the first line, so the weapon is not in her hands in the shots; it comes back
  // once the kiss is over.
  Player::Instance()->SetActiveWeapon(false);
  if (HUD* hud = HUD::Instance()) hud->SetActiveUI(false);
  // Lets one physics step pass after she has been moved, so the scene begins with her settled in
  // the new place.
  co_await engine::next_physics_step();

  steps.BeginDialog();
  co_await steps.Line(dialogs[3], goro, 1, 1);
  co_await steps.Line(dialogs[4], goro, 2, 0.2f);

  // Both poses are started before the shot from the mark, so the caption appears over the kiss
  // already under way.
  Player::Instance()->SetKiss(true);
  if (goro) goro->Kiss();
  co_await steps.LineAt(dialogs[5], "M5P1", 1);

  // Just the panel goes; the dialog itself lasts until EndDialog(), so the kiss is held for 5
  // seconds without text.
  if (UIDialogController* panel = UIDialogController::Instance()) panel->Hide();
  co_await engine::wait_seconds(5);

  // Looked up again after the long wait. The pose ends before she is moved, and the move is small:
  // 3 cm along x and z and 4 cm down from where she was put for the kiss.
  if (Player* heroine = Player::Instance()) {
    heroine->SetKiss(false);
    heroine->transform().set_position({16.09f, 0.43f, 40.03f});
    heroine->SetActiveWeapon(true);
  }
  if (goro) goro->Idle(4);
  // Comes after both have left the kiss pose, so play resumes with them standing normally.
  steps.EndDialog();
  // The position at which mission 6 places her.
  co_await steps.PointAt({33.81f, 0.47f, 35.57f});

  MissionSteps::LevelComplete(2000);
}
