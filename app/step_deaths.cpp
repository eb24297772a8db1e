/*
 * Each poll compares the controller's level, mission object and count of entered steps with what
 * was last seen, and strikes the heroine when the count passes the chosen step. The level decides
 * when the plan of deaths starts afresh, the mission object when the counting of steps does.
 */
#include "app/step_deaths.h"

#include <string>
#include <utility>

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "game/characters/player.h"
#include "game/flow/game_controller.h"

namespace app {

StepDeaths::StepDeaths(engine::World& world, Note note, int step)
    : world_(world), note_(std::move(note)), chosen_(step) {
  world_.add_system(*this);
}

StepDeaths::~StepDeaths() {
  world_.remove_system(*this);
}

void StepDeaths::poll_input() {
  const GameController* controller = GameController::Instance();
  if (!controller || !controller->baseMission) return;
  if (controller->counterLevel != level_) {
    level_ = controller->counterLevel;
    // Reset only on a change of level: a replay of the same mission keeps next_, so its deaths
    // move on from step 1 to 2 to 3.
    next_ = chosen_ == kEveryStep ? 1 : chosen_;
  }
  if (controller->baseMission.get() != run_) {
    run_ = controller->baseMission.get();
    seen_ = 0;
  }
  CheckOneScript(level_);
  // Catches up one step at a time, so a chosen step is not missed when several begin between two
  // polls.
  while (seen_ < controller->stepsEntered) {
    ++seen_;
    if (seen_ == next_) StrikeDown(seen_);
  }
}

void StepDeaths::StrikeDown(int step) {
  // Moves on before the checks below, so the step is used up even if the heroine is absent or
  // already dead. Zero matches no step, since seen_ is at least 1 when compared.
  next_ = chosen_ == kEveryStep ? next_ + 1 : 0;
  Player* heroine = Player::Instance();
  if (!heroine || heroine->IsDeath()) return;
  note_("struck down as step " + std::to_string(step) + " begins");
  // With health 100 and armour 20 this deals 200, of which the armour lets through 10 x 200 / 20 =
  // 100, her whole health.
  heroine->ApplayDamage(heroine->health * heroine->armor /
                        10);  // a blow takes 10 x damage / armour
}

void StepDeaths::CheckOneScript(int level) const {
  const std::string script = "Mission" + std::to_string(level);
  const std::size_t running = world_.routines().suspended_count(script);
  if (running > 1) engine::log_error(running, " scripts of ", script, " are running at once");
}

}  // namespace app
