/*
 * Alternates talks, walks and fights in one coroutine, with each stage awaited before the next.
 * Fuyuka stays at one place for the whole mission and is visited twice, while Emiru is created
 * after the first talk and moves on from mark to mark as the story needs her. Mutant() builds the
 * four enemies, who come in two pairs, the second created after the first is dealt with. Lines are
 * picked from `dialogs` by index.
 */
#include "game/missions/scripts/mission4.h"

#include <vector>

#include "engine/scene/world.h"
#include "game/characters/humanoids.h"
#include "game/characters/player.h"
#include "game/missions/scripts/mission_steps.h"

namespace {

// The mission's lines: speaker, icon, Russian, English. Line 8 is shown before lines 4 and 5.
std::vector<Dialog> Lines() {
  // Grouped by scene: 0 and 1 with Fuyuka, 2 and 3 with Emiru, 8, 4 and 5 in the storage room, 6
  // and 7 with Fuyuka again. The late line sits at the end, so the other indices did not have to
  // shift.
  return {
    {"Fuyuka", "Fuyuka",
         "Директор мертв?! Он оказался мутантом! Это ужасно! Похоже, что всё связано с утечкой химикатов. Возможно, эпидемия вызвана удобрениями, которые использовались в школе. Нужно выяснить это.",
         "The principal is dead?! He turned out to be a mutant! This is horrifying! It looks like it’s all related to a chemical leak. The epidemic might be caused by the fertilizers used in the school. We need to find out."},
    {"Fuyuka", "Fuyuka",
         "Найди школьного садовника. Она должна знать, где хранятся удобрения.",
         "Find the school gardener. She should know where the fertilizers are stored."},
    {"Emiru", "Emiru",
         "Привет! Я школьный садовник. Чем могу помочь? Я слышала, что в школе началась какая-то болезнь, и ученики ведут себя странно.",
         "Hi! I’m the school gardener. How can I help? I heard there’s some illness at school, and students are acting strangely."},
    {"Emiru", "Emiru",
         "Не думаю, что проблема в удобрениях, но если хочешь, мы можем проверить их. Пойдем в складское помещение.",
         "I don’t think the problem is with the fertilizers, but if you want, we can check them. Let’s go to the storage room."},
    {"Emiru", "Emiru",
         "В этом помещении я обычно хранила удобрения, но сейчас здесь стоит какой-то лабораторный аппарат. Это очень подозрительно. Я не знаю, что это может быть, но, возможно, из-за утечки из этого аппарата происходит заражение в школе.",
         "I kept the fertilizers in this room, but now there’s some kind of lab equipment here. This is very suspicious. I don’t know what it could be, but maybe the infection in the school is caused by a leak from this equipment."},
    {"Emiru", "Emiru",
         "Беги к Fuyuka она ответственная за лабораторное оборудование и расскажи ей про аппарат. Возможно, она знает, откуда он здесь.",
         "Run to Fuyuka; she’s in charge of the lab equipment and tell her about the device. She might know where it came from."},
    {"Fuyuka", "Fuyuka",
         "Лабораторный аппарат? Да, я поручила его установить. Э-э-э... Он не представляет никакой угрозы. Я вообще не понимаю, зачем ты лезла в складское помещение.",
         "Lab equipment? Yes, I had it installed. Uh... It doesn’t pose any threat. I don’t understand why you went into the storage room."},
    {"Fuyuka", "Fuyuka",
         "Лучше займись спасением учеников в классах. Я слышала, что в компьютерном классе кто-то кричал и звал о помощи. Возможно, это один из учеников. Поспеши, пока он еще жив!",
         "You’d better focus on saving the students in the classrooms. I heard someone in the computer lab was screaming for help. It might be one of the students. Hurry before it's too late!"},
    {"Emiru", "Emiru",
         "Странно что это такое ? Как думаешь ?",
         "Strange, what is this? What do you think?"},
  };
}

// Needs the player to exist. The pointer is meant to be handed on as a target right away.
engine::Object* Heroine() { return &Player::Instance()->object(); }

// An enemy of the given template in a random idle clip, its behaviour started; it runs at
// `target` when there is one.
engine::Weak<FighterHumanoid> Mutant(MissionSteps& steps, engine::Random& random, const char* path,
                                     engine::Vec3 at, engine::Object* target = nullptr) {
  // The yaw is 0 for each enemy made here; callers choose just the place and the target.
  auto enemy = steps.Enemy(path, at, 0);
  // A null target leaves whatever Enemy() set. Target and idle type are both given before Logic(),
  // so the behaviour starts with them in place.
  if (target) enemy->target = target;
  enemy->SetIdleType(static_cast<float>(random.range(0, 3)));
  enemy->Logic();
  return enemy;
}

}  // namespace

engine::Routine Mission4::StartMission() {
  co_await engine::next_frame();

  dialogs = Lines();
  MissionSteps steps(*this);
  MissionSteps::PlaceCamera(180);
  MissionSteps::PlaceHeroine({33.7f, 4, 36.88f}, 180);
  InitCorridor2();
  InitClass1_2();
  InitClass1_4();
  // Stands 1 m from the point used for both of her talks, so the heroine returns to her at the end
  // without her being created anew.
  auto fuyuka = steps.Ally<IdleFearHumanoid>("Ally/Fuyuka", {0.5f, 0.47f, 38}, 180);
  fuyuka->SetIdleType(1);
  fuyuka->Logic();
  co_await engine::wait_seconds(0.1);

  SwitchDoor("DoorDirector", true);
  co_await steps.PointAt({0.5f, 0.47f, 37});

  steps.BeginDialog();
  co_await steps.Line(dialogs[0], fuyuka, 2, 1);
  co_await steps.Line(dialogs[1], fuyuka, 1, 1);

  steps.EndDialog();
  auto emiru = steps.Ally<RunFearHumanoid>("Ally/Emiru", {22.26f, 0, -9.44f}, -20);
  // Idle for now: she is a runner, and Logic() would set her off before she has spoken.
  emiru->Idle(3);
  co_await steps.PointAt({21.27f, 0, -8.48f});

  steps.BeginDialog();
  co_await steps.Line(dialogs[2], emiru, 1, 1);
  co_await steps.Line(dialogs[3], emiru, 0, 1);

  steps.EndDialog();
  if (emiru) {
    // The mark must be set before Logic(), which starts her running; it is what she heads for
    // while the heroine follows into the fights.
    emiru->target = &steps.Find("M4P1");
    emiru->Logic();
  }
  // Held by reference so that the draws advance the world's own generator; a copy would repeat its
  // numbers elsewhere.
  engine::Random& random = World().random();
  auto pig = Mutant(steps, random, "Enemy/SH-TSH/Preset 1/Muscle Pig", {57.7f, 0.43f, 19.12f});
  auto dog = Mutant(steps, random, "Enemy/SH-TSH/Preset 4/Muscle Dog", {60.28f, 0.43f, 19.12f});
  // Holds back the second pair until this one is dealt with, so she faces two mutants at a time.
  co_await steps.Await(pig, dog);

  // Both at the same spot, both after the heroine.
  constexpr engine::Vec3 kSpot{48.37f, 0.43f, 32.69f};
  auto frog = Mutant(steps, random, "Enemy/SH-MK/Preset 2/Muscle Frog", kSpot, Heroine());
  auto rabbit = Mutant(steps, random, "Enemy/SH-MK/Preset 3/Muscle Rabbit", kSpot, Heroine());
  co_await steps.Await(frog, rabbit);

  // Puts her back to idle before RunTo() gives her the next mark, ending the behaviour started
  // above.
  if (emiru) emiru->Idle(3);
  SwitchDoor("doorChemic", true);
  // Not awaited: the scene begins while she is still on her way to the mark.
  steps.RunTo(emiru, "M4P2");
  steps.BeginDialog();
  // LineAt() is given a mark and no speaker, so the shot does not depend on where Emiru has got
  // to. The two lines after it are tied to her again.
  co_await steps.LineAt(dialogs[8], "M4P2", 0.01f);
  co_await steps.Line(dialogs[4], emiru, 2, 1);
  co_await steps.Line(dialogs[5], emiru, 3, 1);

  steps.EndDialog();
  // The same point as for the first talk, since Fuyuka has been standing there all along.
  co_await steps.PointAt({0.5f, 0.47f, 37});

  steps.BeginDialog();
  co_await steps.Line(dialogs[6], fuyuka, 2, 1);
  co_await steps.Line(dialogs[7], fuyuka, 1, 1);

  steps.EndDialog();
  // Mission 5 begins with the heroine at this position.
  co_await steps.PointAt({20.59f, 0.47f, 35.36f});

  MissionSteps::LevelComplete(1600);
}
