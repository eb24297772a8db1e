/*
 * Runs Fuyuka's escape and two waves of mutants as one coroutine. The classroom door paces it:
 * open for the heroine, shut behind Fuyuka, and opened again for the second wave. The escape is
 * followed by measuring Fuyuka's distance to the doorway, with a time limit so that the script
 * goes on even if she gets stuck. Yua then speaks, and the first wave is created while the dialog
 * still runs, to be in place for its last shot. Each wave is awaited before the script moves on.
 */
#include "game/missions/scripts/mission6.h"

#include <array>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/scene/world.h"
#include "game/characters/humanoids.h"
#include "game/characters/player.h"
#include "game/missions/scripts/mission_steps.h"
#include "game/missions/ui_dialog_controller.h"

namespace {

// One row of either wave: template, place, turn in degrees and idle type. The idle type is a fixed
// float here, passed to SetIdleType() as it is.
struct Placed {
  const char* path;
  engine::Vec3 at;
  float yaw;
  float idle;
};

// Waiting in the classroom once Yua has spoken.
constexpr std::array<Placed, 3> kInTheRoom{{
    {"Enemy/DJ-RB/Preset 1/Muscle Rhino", {32, 0.47f, 38.88f}, -90, 0},
    {"Enemy/DJ-RB/Preset 4/Muscle Frog", {32.33f, 0.47f, 37.99f}, -63, 1},
    {"Enemy/DJ-RB/Preset 2/Muscle Dog", {32.33f, 0.47f, 39.72f}, -100, 2},
}};

// Through the door once it opens again, after the heroine.
constexpr std::array<Placed, 2> kThroughTheDoor{{
    {"Enemy/DJ-TSH/Preset 2/Muscle Buffalo", {30, 0.47f, 34.88f}, -90, 0},
    {"Enemy/DJ-TSH/Preset 3/Muscle Duck", {30, 0.47f, 34.88f}, -63, 2},
}};

// [Units: m] Fuyuka is through the doorway once she came this near to it...
constexpr float kInTheDoorway = 1;
// ...and then got this far from it.
constexpr float kPastTheDoorway = 1.5f;
// [Units: s] The door shuts after this long even if she has not got out.
constexpr double kEscapeAtMost = 6;

// Length on the ground alone. Height is dropped, so a door whose origin lies above or below her
// feet does not add to the distance: (3, 9, 4) gives 5.
float Flat(engine::Vec3 v) { return glm::length(engine::Vec2(v.x, v.z)); }

// The mission's lines: speaker, icon, Russian, English.
std::vector<Dialog> Lines() {
  // 0 to 2 are spoken before the escape, 3 to 5 by Yua, and 6 goes with the shot of the first
  // wave.
  return {
    {"Fuyuka", "Fuyuka",
         "Я в гневе! Что ты делаешь тут?? Кто тебя звал сюда?! Это не твоё дело, что здесь происходит.",
         "I’m furious! What are you doing here?? Who called you here?! It’s none of your business what’s happening here."},
    {"Fuyuka", "Fuyuka",
         "Почему ты ещё жива? Моя новая разработка даст людям новые возможности, новые свободы. Я смотрю в будущее, в котором мои мутанты превосходят людей. Они способны на то, чего люди никогда не смогут достичь.",
         "Why are you still alive? My new development will give people new possibilities, new freedoms. I envision a future where my mutants surpass humans. They are capable of things humans will never achieve."},
    {"Fuyuka", "Fuyuka",
         "Мы ещё встретимся, и я буду готова сразиться с тобой! Я покажу тебе мощь моих мутантов. Будь готова!",
         "We’ll meet again, and I’ll be ready to fight you! I’ll show you the power of my mutants. Be prepared!"},
    {"Yua", "Yua",
         "Я... я... я жива! Я не мутант! Я не монстр! Я не хочу быть монстром!",
         "I... I... I’m alive! I’m not a mutant! I’m not a monster! I don’t want to be a monster!"},
    {"Yua", "Yua",
         "Подруга, спасибо, что спасла меня. Я уже думала, что стану одной из них. Это всё дело рук Fuyuka. Она сошла с ума со своими экспериментами. Её нужно остановить.",
         "Friend, thank you for saving me. I thought I was going to become one of them. It’s all Fuyuka’s doing. She’s gone mad with her experiments. She needs to be stopped."},
    {"Yua", "Yua",
         "Я хочу помочь тебе, но мне нужно лекарство. Посмотри в соседнем классе, оно должно быть там! Сзади мутанты! Берегись!",
         "I want to help you, but I need medicine. Check the next classroom; it should be there! Mutants are coming from behind! Watch out!"},
    {"Rinka", "Rinka",
         "Я должна убить их!",
         "I have to kill them!"},
  };
}

}  // namespace

engine::Routine Mission6::StartMission() {
  co_await engine::next_frame();

  dialogs = Lines();
  MissionSteps steps(*this);
  MissionSteps::PlaceCamera(0);
  MissionSteps::PlaceHeroine({33.81f, 0.47f, 35.57f}, 0);
  // Where the closed door stands: the doorway Fuyuka escapes through.
  const engine::Vec3 doorway = steps.Find("doorChemical").transform().position();
  // The doorway was copied above while the door was still closed, so the leaf moving now does not
  // change the point that the escape is measured from.
  SwitchDoor("doorChemical", true);
  auto fuyuka = steps.Ally<RunFearHumanoid>("Ally/Fuyuka", {27.143f, 0.47f, 37.4f}, 90);
  // Set early but not yet followed: she idles through her lines, and Logic() sends her off
  // afterwards.
  fuyuka->target = &steps.Find("doorComp");
  fuyuka->Idle(1);
  // On a layer no enemy attacks.
  engine::Weak<SitHumanoid> yua = CreateHumanoid<SitHumanoid>(
      "Ally/Yua", {24.33f, 0.62f, 39.72f}, {0, 107, 0}, engine::LayerMask::of({"Enemy"}),
      "Neutral", false);
  yua->Logic();
  co_await steps.PointAt({28.39f, 0.47f, 37.42f});

  if (fuyuka) fuyuka->Animator().set_int("TypeEmo", 4);
  steps.BeginDialog();
  co_await steps.Line(dialogs[0], fuyuka, 2, 1);
  co_await steps.Line(dialogs[1], fuyuka, 1, 1);
  co_await steps.Line(dialogs[2], fuyuka, 2, 1);

  // Hides the text but keeps the dialog going until the door has shut, so the heroine's turn comes
  // after the escape.
  if (UIDialogController* panel = UIDialogController::Instance()) panel->Hide();
  if (fuyuka) fuyuka->Logic();
  co_await engine::wait_seconds(2);
  // The door shuts behind her, not on her.
  bool neared = false;
  // Taken after the 2 second wait, so the limit runs out 8 seconds after she starts running, not
  // 6.
  const double since = World().time().time;
  // Everything by reference: GCC 12 frees a lambda's by-value captures twice in a co_await.
  co_await engine::until([&] {
    // Nobody is left to wait for when she is gone or dead; this also keeps the lines below from
    // using an empty handle.
    if (!fuyuka || !fuyuka->IsAlive()) return true;
    const float away = Flat(fuyuka->transform().position() - doorway);
    // Stays true once set. Distances of 4, 0.8 and 1.6 m end the wait at the third; without this
    // memory the first 4 m would already count as being past the door.
    neared = neared || away < kInTheDoorway;
    return (neared && away > kPastTheDoorway) || World().time().time - since > kEscapeAtMost;
  });

  SwitchDoor("doorChemical", false);
  steps.EndDialog();
  co_await engine::wait_seconds(1);

  // A second after the door has shut, so she vanishes behind it and not in view.
  if (fuyuka) World().destroy(fuyuka->object());
  co_await steps.PointAt({25.61f, 0.47f, 39.72f});

  steps.BeginDialog();
  co_await steps.Line(dialogs[3], yua, 4, 1);
  co_await steps.Line(dialogs[4], yua, 5, 1);
  co_await steps.Line(dialogs[5], yua, 4, 1);

  // Created before EndDialog(), so that the mutants stand in the room when the heroine's line is
  // shown from the mark.
  std::array<engine::Weak<FighterHumanoid>, kInTheRoom.size()> inTheRoom{};
  for (std::size_t i = 0; i < kInTheRoom.size(); ++i) {
    const Placed& p = kInTheRoom[i];
    inTheRoom[i] = steps.Enemy(p.path, p.at, p.yaw);
    inTheRoom[i]->SetIdleType(p.idle);
    inTheRoom[i]->Logic();
  }
  co_await steps.LineAt(dialogs[6], "M6P1", 1);

  steps.EndDialog();
  co_await steps.Await(inTheRoom[0], inTheRoom[1], inTheRoom[2]);

  // Opened again after the first wave is beaten, and a second before the next is created just
  // outside.
  SwitchDoor("doorChemical", true);
  co_await engine::wait_seconds(1);

  std::array<engine::Weak<FighterHumanoid>, kThroughTheDoor.size()> through{};
  for (std::size_t i = 0; i < kThroughTheDoor.size(); ++i) {
    const Placed& p = kThroughTheDoor[i];
    through[i] = steps.Enemy(p.path, p.at, p.yaw);
    // Unlike the first wave, these two are given the heroine as their target, so they come in
    // after her from the doorway.
    through[i]->target = &Player::Instance()->object();
    through[i]->SetIdleType(p.idle);
    through[i]->Logic();
  }
  co_await steps.Await(through[0], through[1]);

  co_await steps.PointAt({46.9f, 0.47f, 35.34f});

  MissionSteps::LevelComplete(2200);
}
