/*
 * Looks a clip up by name in the audio system and plays it on the sound source the game controller
 * holds. ClickOn and OpeningOn only subscribe a call to Play, so clip and source are looked up
 * anew at each event.
 */
#include "game/ui/game_sounds.h"

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/window.h"
#include "game/flow/game_controller.h"

namespace GameSounds {

void Play(engine::World& world, std::string_view name) {
  const auto* audio = world.system<engine::AudioSystem>();
  GameController* controller = GameController::Instance();
  if (!audio || !controller) return;
  engine::AudioSource* source = controller->audioSourceSound.get();
  const engine::AudioClip* clip = audio->clips().find(name);
  if (source && clip) source->play_one_shot(*clip);
}

void PlayNext(engine::World& world, std::string_view stem, int variants) {
  static int turn = 0;
  // The step comes before the play: with 3 variants the first call plays number 2, then 3, then 1.
  // As the divisor, `variants` must not be 0.
  turn = (turn + 1) % variants;
  Play(world, std::string(stem) + " " + std::to_string(turn + 1));
}

void ClickOn(engine::ui::Button& button) {
  engine::World& world = button.world();
  // The lambda holds the world by reference, so the world must outlive the subscription.
  button.on_click.add(&button, [&world] { Play(world, "Click"); });
}

void OpeningOn(engine::ui::Window& window) {
  engine::World& world = window.world();
  window.on_opening.add(&window, [&world] { Play(world, "Window"); });
}

}  // namespace GameSounds
