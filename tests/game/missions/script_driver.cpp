/*
 * Plays a mission by repeating one cycle per frame: test the end condition, act on the game, call
 * onFrame, then advance the scene. Acting first reports newly entered steps through onStep, then
 * presses open windows, and only with none open and the heroine alive does it serve the current
 * step. Progress is counted per mission object, so a replay starts again from step 1. The hooks
 * run inside this loop and may strike someone down or advance frames themselves.
 */
#include "tests/game/missions/script_driver.h"

#include "engine/ui/button.h"
#include "engine/ui/window.h"
#include "game/characters/abstract_humanoid.h"
#include "game/characters/base_humanoid.h"
#include "game/characters/player.h"
#include "game/missions/point_controller.h"
#include "game/missions/state_dialog.h"
#include "game/missions/state_point.h"
#include "game/missions/state_wait_enemies.h"
#include "game/missions/ui_dialog_controller.h"
#include "game/social/rate_offer.h"
#include "game/ui/ui_window_die.h"
#include "game/ui/ui_window_level_complete.h"

namespace test {
namespace {

// True means the window is open, not that a click happened: while it fades, or its button is
// absent or disabled, the caller must still hold back and try again next frame.
template <class W>
bool Press(const char* button) {
  W* window = W::Instance();
  auto* ui = window ? window->object().template get<engine::ui::Window>() : nullptr;
  if (!ui || !ui->open()) return false;
  if (ui->fading()) return true;
  engine::Object* at = window->object().find_descendant(button);
  if (auto* b = at ? at->get<engine::ui::Button>() : nullptr; b && b->enabled()) b->click();
  return true;
}

}  // namespace

void ScriptDriver::StrikeDown(AbstractHumanoid& humanoid) {
  humanoid.ApplayDamage(humanoid.health);
}

void ScriptDriver::StrikeDown(Player& heroine) {
  // With health 100 and armour 20 the damage is 200, and 10 x 200 / 20 takes exactly 100.
  heroine.ApplayDamage(heroine.health * heroine.armor / 10);  // a blow takes 10 x damage / armour
}

bool ScriptDriver::PlayUntilLevel(int level, double seconds) {
  return PlayUntil([this, level] { return scene_.controller().counterLevel >= level; }, seconds);
}

bool ScriptDriver::PlayUntil(const std::function<bool()>& done, double seconds) {
  const int frames = static_cast<int>(seconds / TestWorld::kFrame);
  for (int i = 0; i < frames; ++i) {
    if (done()) return true;
    Act();
    if (onFrame) onFrame();
    scene_.Frames(1);
  }
  // Looks once more, so an end reached in the very last frame still counts.
  return done();
}

int ScriptDriver::PlayWithADeath(int deathStep, const std::function<void(int run)>& atFirstStep,
                                 const std::function<bool()>& done, double seconds) {
  int runs = 0;
  onStep = [&](int step) {
    // Runs before the strike, so with deathStep 1 the callback still sees the heroine alive.
    if (step == 1) atFirstStep(++runs);
    if (runs == 1 && step == deathStep) StrikeDown(*Player::Instance());
  };
  const bool ended = PlayUntil(done, seconds);
  // The hook refers to locals of this call and must not outlive it.
  onStep = nullptr;
  return ended ? runs : 0;
}

void ScriptDriver::Act() {
  GameController& controller = scene_.controller();
  if (controller.baseMission.get() != run_) {
    run_ = controller.baseMission.get();
    stepsSeen_ = 0;
  }
  // Several steps may have been entered since the last call; each is reported in turn.
  while (stepsSeen_ < controller.stepsEntered) {
    ++stepsSeen_;
    if (onStep) onStep(stepsSeen_);
  }
  Player* heroine = Player::Instance();
  if (PressWindows() || !heroine || heroine->IsDeath()) return;
  State* step = controller.current.get();
  if (!step || step->IsFinish()) return;
  if (auto* point = dynamic_cast<StatePoint*>(step); point && point->point) {
    heroine->transform().set_position(point->point->transform().position());
  } else if (dynamic_cast<StateDialog*>(step)) {
    ConfirmLine();
  } else if (auto* wait = dynamic_cast<StateWaitEnemies*>(step)) {
    for (const auto& awaited : wait->baseHumanoids)
      if (AbstractHumanoid* h = awaited.get(); h && h->IsAlive()) StrikeDown(*h);
  }
}

bool ScriptDriver::PressWindows() {
  // Results are stored first so that no press is skipped by short-circuiting.
  const bool complete = Press<UIWindowLevelComplete>("Next Button");
  const bool rating = Press<RateOffer>("No Thanks Button");
  return Press<UIWindowDie>("Replay Button") || complete || rating;
}

void ScriptDriver::ConfirmLine() {
  UIDialogController* panel = UIDialogController::Instance();
  engine::ui::Button* confirm = panel ? panel->ConfirmButton() : nullptr;
  if (confirm && confirm->enabled()) confirm->click();
}

}  // namespace test
