/*
 * Leads from a talk with Ine through a fight in the concert hall to the reactor scene and back to
 * Ine. The hall is filled before the heroine gets there, and the end of the fight is one wait on
 * seven fighters: two seated, four standing and Fuyuka. For the reactor scene the heroine is moved
 * to a fixed spot; her earlier pose is saved first and put back afterwards, so those steps must
 * stay in order. The reactor prop is made anew at the start and recoloured near the end.
 */
#include "game/missions/scripts/mission11.h"

#include <array>
#include <vector>

#include "engine/render/material.h"
#include "engine/scene/world.h"
#include "game/characters/humanoids.h"
#include "game/characters/player.h"
#include "game/missions/scene_props.h"
#include "game/missions/scripts/mission_steps.h"

namespace {

// Rabbit, Rhino, Chick and Bear, up on their feet in the concert hall; each idles its own way.
struct Standing {
  const char* path;
  engine::Vec3 at;
  float yaw;  // [Units: degrees]
};
// Too many rows fail to compile, while too few would leave entries with a null path for the spawn
// loop to use.
constexpr std::array<Standing, 4> kStanding{{
    {"Enemy/SH-MK/Preset 2/Muscle Rabbit", {-14.82f, 4, 22.01f}, -40},
    {"Enemy/SH-MK/Preset 3/Muscle Rhino", {-21.23f, 4, 22.33f}, 20},
    {"Enemy/DJ-RB/Preset 4/Muscle Chick", {-17.21f, 4, 25.54f}, -22},
    {"Enemy/DJ-RB/Preset 1/Muscle Bear", {-21.01f, 4, 26.01f}, 37},
}};
// Each draws its idle clip from the first three.
constexpr int kIdleTypes = 3;

// The reactor's liquid once both pressed the button.
constexpr engine::Vec4 kReactorOff{-3.2784f, -3.132f, 0, 0};

// The mission's lines: speaker, icon, Russian, English.
std::vector<Dialog> Lines() {
  // StartMission takes these by index: 0 to 4 before the hall, 5 to 7 at the stage, 8 to 12 at the
  // reactor, 13 and 14 back with Ine.
  return {
    {"Ine", "Ine",
         "Rinka, как я давно не видела тебя! Emiru рассказала, сколько ты уже сделала! Тебе осталось остановить последний реактор — он находится в концертном зале.",
         "Rinka, it’s been so long since I’ve seen you! Emiru told me how much you’ve done! You just need to stop the last reactor—it’s in the concert hall."},
    {"Ine", "Ine",
         "Там очень опасно и Emiru пойдет с тобой. Я не понимаю, почему Fuyuka приняла такое решение... Когда я узнала, что это всё она устроила, я была в шоке.",
         "It’s very dangerous there, and Emiru will go with you. I don’t understand why Fuyuka made such a decision... I was shocked when I found out she orchestrated all this."},
    {"Emiru", "Emiru",
         "Rinka, я пойду с тобой. Мы должны одновременно нажать на кнопку деактивации, чтобы остановить реактор.",
         "Rinka, I’ll go with you. We need to press the deactivation button at the same time to stop the reactor."},
    {"Ine", "Ine",
         "Удачи вам! Надеюсь, у вас всё получится.",
         "Good luck! I hope you succeed."},
    {"Emiru", "Emiru",
         "Идем быстрее, пока заражение не продвинулось дальше!",
         "Hurry up before the infection spreads further!"},
    {"Pig", "Pig",
         "Помоги... Убить... Спаси... Спаси...",
         "Help... Kill... Save... Save..."},
    {"Fuyuka", "Fuyuka",
         "Итак, ты всё-таки пришла! Здесь и закончится твоя история! Я предупреждала, не лезь туда, куда тебя не просят!",
         "So, you finally came! This is where your story ends! I warned you not to interfere where you’re not wanted!"},
    {"Fuyuka", "Fuyuka",
         "Ты не сможешь перебить нас всех! Мои мутанты сильнее тебя! Это будущее!",
         "You won’t be able to defeat us all! My mutants are stronger than you! This is the future!"},
    {"Emiru", "Emiru",
         "Жидкость в реакторе красная. Нам нужно его отключить! Нажимай на кнопку деактивации на мониторе!",
         "The liquid in the reactor is red. We need to shut it down! Press the deactivation button on the monitor!"},
    {"Emiru", "Emiru",
         "Я нажимаю на кнопку деактивации! Надеюсь, мы делаем всё правильно!",
         "I’m pressing the deactivation button! I hope we’re doing this right!"},
    {"Rinka", "Rinka",
         "Я тоже нажимаю. Реактор должен остановиться!",
         "I’m pressing it too. The reactor should stop!"},
    {"Emiru", "Emiru",
         "Цвет стал синим — это то, что нужно!",
         "The color turned blue—that’s what we needed! The virus is no longer being produced!"},
    {"Emiru", "Emiru",
         "Вирус больше не производится! Мы спасли школу! Rinka, ты спасла школу!",
         "We saved the school! Rinka, you saved the school!"},
    {"Ine", "Ine",
         "Я рада, что вам удалось деактивировать реактор! Fuyuka потерпела поражение и больше не сможет производить мутантов.",
         "I’m glad you managed to deactivate the reactor! Fuyuka has been defeated and won’t be able to produce mutants anymore."},
    {"Ine", "Ine",
         "Но есть ещё задачи, которые нужно выполнить. Я узнала, что Nozomi находится в соседнем классе. Нам нужно её спасти.",
         "But there are still tasks to be done. I found out that Nozomi is in the next classroom. We need to save her."},
  };
}

}  // namespace

engine::Routine Mission11::StartMission() {
  co_await engine::next_frame();

  dialogs = Lines();
  MissionSteps steps(*this);
  // A replay finds the reactor running, red, as the lines say.
  RestoreProp(World(), "M11Bio1");
  MissionSteps::PlaceCamera(0);
  MissionSteps::PlaceHeroine({46.98f, 4, 35.4f}, 0);
  InitClass2_1();
  InitCorridor2V2();
  SwitchDoor("doorTeachers", true);

  // Ine is created once and used in both talks, so this handle has to outlast the whole fight
  // between them.
  auto ine = steps.Ally<IdleFearHumanoid>("Ally/Ine", {38.51f, 4.03f, 40.9f}, 130);
  ine->Sit(2);
  co_await steps.PointAt({40.57f, 4, 39});

  auto emiru = steps.Ally<IdleFearHumanoid>("Ally/Emiru", {46.02f, 4, 35.06f}, 130);
  steps.RunTo(emiru, "M11P1");

  steps.BeginDialog();
  co_await steps.Line(dialogs[0], ine, 4, 1);
  co_await steps.Line(dialogs[1], ine, 5, 1);
  co_await steps.Line(dialogs[2], emiru, 1, 1);
  co_await steps.Line(dialogs[3], ine, 4, 1);
  co_await steps.Line(dialogs[4], emiru, 2, 1);
  steps.EndDialog();

  SwitchDoor("doorConcert1", true);
  SwitchDoor("doorConcert2", true);
  // She runs on after the heroine.
  if (emiru) emiru->target = &Player::Instance()->object();
  // Pig and dog are seated at y 4.72 and get no Logic yet; they join in only after the talk at the
  // stage.
  auto pig = steps.Enemy("Enemy/SH-TSH/Preset 1/Muscle Pig", {-17.24f, 4.72f, 18.45f}, 5);
  pig->Sit(0);
  auto dog = steps.Enemy("Enemy/SH-TSH/Preset 4/Muscle Dog", {-21.39f, 4.72f, 18.53f}, -5);
  dog->Sit(1);
  std::array<engine::Weak<FighterHumanoid>, kStanding.size()> standing{};
  for (std::size_t i = 0; i < kStanding.size(); ++i) {
    standing[i] = steps.Enemy(kStanding[i].path, kStanding[i].at, kStanding[i].yaw);
    // The draw is made separately for each mutant, so two of them may end up with the same idle
    // type.
    standing[i]->SetIdleType(static_cast<float>(World().random().range(0, kIdleTypes)));
    standing[i]->Logic();
  }
  // Only after the heroine: her blows stand for her, and her body stays on the stage.
  engine::Weak<FighterHumanoid> fuyuka = CreateHumanoid<FighterHumanoid>(
      "Ally/Fuyuka", {-19.36f, 4.6f, 16.62f}, {0, 0, 0}, engine::LayerMask::of({"Player"}), "Enemy",
      false);
  fuyuka->SetAggressive(true);
  // Health and maximum grow by the same factor, so she starts as full as she was, with five times
  // the points.
  fuyuka->health *= 5;
  fuyuka->maxHealth *= 5;
  fuyuka->Logic();
  co_await steps.PointAt({-13.55f, 4, 33.47f});

  steps.BeginDialog();
  co_await steps.Line(dialogs[5], pig, 4, 1);
  co_await steps.Line(dialogs[6], fuyuka, 2, 1);
  co_await steps.Line(dialogs[7], fuyuka, 0, 1);
  steps.EndDialog();

  // Emiru now makes for a fixed mark instead of following the heroine, just before the seated two
  // are let loose.
  if (emiru) emiru->target = &steps.Find("M11P2");
  if (pig) {
    // Off the seat: y drops from 4.72 to 4.6, the height Fuyuka was placed at, and z goes from
    // 18.45 to 18.64. The move comes before Logic, so the pig starts its fight from the stage
    // floor and not from the seat.
    pig->transform().set_position({-17.24f, 4.6f, 18.64f});
    pig->Logic();
  }
  if (dog) {
    dog->transform().set_position({-21.39f, 4.6f, 18.85f});
    dog->Logic();
  }
  // All seven have to be named here: unlike in Mission12, nobody was handed to AddToWait.
  co_await steps.Await(pig, dog, standing[0], standing[1], standing[2], standing[3], fuyuka);

  co_await steps.PointAt({-19.37f, 4.6f, 16.95f});

  // Zero position and identity rotation are mere starting values; they stay only if there is no
  // heroine at this moment.
  engine::Vec3 stoodAt{0};
  engine::Quat turned{1, 0, 0, 0};
  if (Player* heroine = Player::Instance()) {
    stoodAt = heroine->transform().position();
    turned = heroine->transform().rotation();
  }
  MissionSteps::PlaceHeroine({-19.37f, 4.6f, 17.47f}, 0);
  steps.BeginDialog();
  co_await steps.Line(dialogs[8], emiru, 1, 1);
  co_await steps.LineAt(dialogs[9], "M11P4", 1);

  // The weapon goes away before she reaches for the button, and comes back only together with her
  // old pose.
  if (Player* heroine = Player::Instance()) heroine->SetActiveWeapon(false);
  co_await steps.LineAt(dialogs[10], "M11P3", 1);

  if (Player* heroine = Player::Instance()) heroine->PushButton();
  co_await engine::wait_seconds(1);
  co_await steps.Line(dialogs[11], emiru, 0, 1);

  if (Player* heroine = Player::Instance()) {
    heroine->transform().set_pose(stoodAt, turned);
    heroine->SetActiveWeapon(true);
  }
  // Index 1 means the child named "Material 1". The prop is looked up by name here, after
  // RestoreProp has replaced it, so no reference to the old object is kept. PropMaterial throws if
  // the child, its renderer or its material is missing.
  PropMaterial(steps.Find("M11Bio1"), 1).set_vector("_EmissionColor", kReactorOff);
  co_await steps.LineAt(dialogs[12], "M11P4", 1);
  steps.EndDialog();

  co_await steps.PointAt({40.33f, 4, 39.06f});

  steps.BeginDialog();
  co_await steps.Line(dialogs[13], ine, 4, 1);
  co_await steps.Line(dialogs[14], ine, 5, 1);
  steps.EndDialog();

  // The point where this mission began, and where Mission12 places the heroine.
  co_await steps.PointAt({46.98f, 4, 35.4f});

  MissionSteps::LevelComplete(3200);
}
