/*
 * Writes the language once into each GameController instance it meets, remembering the latest one
 * weakly.
 */
#include "app/run_language.h"

#include "game/flow/game_controller.h"

namespace app {

void RunLanguage::on_tick() {
  GameController* controller = GameController::Instance();
  if (!controller || controller == given_.get()) return;
  controller->lang = lang_;
  given_ = controller;
}

}  // namespace app
