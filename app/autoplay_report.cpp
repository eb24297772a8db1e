/*
 * Turns the state of the running game into printed lines and one exit code. Each watch() call
 * compares the windows and the current mission step with what the call before it saw, prints what
 * is new and then judges the run. Step, window and note lines also restart the clock behind the
 * stuck verdict. Errors come in separately, through a log sink that lasts as long as the object.
 * The first verdict stands, since watch() does nothing once it is set.
 */
#include "app/autoplay_report.h"

#include <array>
#include <cstdio>

#include "engine/core/log.h"
#include "engine/store/pref_store.h"
#include "engine/ui/widget.h"
#include "engine/ui/window.h"
#include "game/characters/player.h"
#include "game/flow/game_controller.h"
#include "game/flow/pref_keys.h"
#include "game/missions/state_dialog.h"
#include "game/missions/state_point.h"
#include "game/missions/state_wait_enemies.h"
#include "game/ui/ui_window_die.h"
#include "game/ui/ui_window_enough.h"
#include "game/ui/ui_window_finish_game.h"
#include "game/ui/ui_window_level_complete.h"
#include "game/ui/ui_window_logo_screen.h"

namespace app {
namespace {

// [Units: s of simulated real time] Windows pause the game clock, so a stuck window counts too.
constexpr double kStuckAfter = 120;

const char* StepKind(const State& step) {
  if (dynamic_cast<const StateDialog*>(&step)) return "dialog";
  if (dynamic_cast<const StatePoint*>(&step)) return "point";
  if (dynamic_cast<const StateWaitEnemies*>(&step)) return "wait";
  return "step";
}

struct WatchedWindow {
  const char* name;
  engine::Component* (*find)();
};

template <class W>
engine::Component* Find() {
  return W::Instance();
}

// A row's index is its bit in windows_open_: "not enough coins", row 2, is 1u << 2 = 4.
constexpr std::array<WatchedWindow, 5> kWindows{{
    {"level complete", Find<UIWindowLevelComplete>},
    {"death", Find<UIWindowDie>},
    {"not enough coins", Find<UIWindowEnough>},
    {"finish", Find<UIWindowFinishGame>},
    {"logo", Find<UIWindowLogoScreen>},
}};

// A window is open from its opening on; the logo screen, which only fades, once it shows.
bool Shown(const engine::Object& window) {
  // A Window component decides alone; alpha counts only for objects without one.
  if (const auto* ui = window.get<engine::ui::Window>()) return ui->open();
  const auto* widget = window.get<engine::ui::Widget>();
  return widget && widget->alpha() > 0.5f;
}

}  // namespace

AutoplayReport::AutoplayReport(std::ostream& out, std::optional<int> until_level, bool until_finish)
    : out_(out), until_level_(until_level), until_finish_(until_finish) {
  // The sink captures this, so the destructor has to remove it. Only the first error's text is
  // kept, and judge() acts on it at the next watch().
  log_sink_ = engine::Log::add_sink([this](engine::LogLevel level, std::string_view text) {
    if (level != engine::LogLevel::kError) return;
    if (errors_++ == 0) first_error_ = std::string(text);
  });
}

AutoplayReport::~AutoplayReport() { engine::Log::remove_sink(log_sink_); }

void AutoplayReport::line(engine::World& world, const std::string& what, bool new_step) {
  // A window belongs to the mission that opened it, even when the next one is already set up.
  const GameController* controller = GameController::Instance();
  // Zero means no mission number has been taken yet. If a window opens in mission 3 while
  // counterLevel is already 4, its line still says 3.
  if ((new_step || mission_ == 0) && controller) mission_ = controller->counterLevel;
  char head[64];
  std::snprintf(head, sizeof head, "autoplay %8.1f s  mission %2d  ", world.time().time, mission_);
  where_ = head + what;
  out_ << where_ << '\n' << std::flush;
}

void AutoplayReport::note(engine::World& world, const std::string& what) {
  line(world, what, false);
  progress(world);
}

void AutoplayReport::watch(engine::World& world) {
  if (verdict_) return;
  // Windows go before the step, so that one opening in the same frame as a new step is printed
  // under the old mission. judge() goes last, to see this frame's progress.
  watch_windows(world);
  watch_finish();
  watch_step(world);
  judge(world);
}

void AutoplayReport::watch_step(engine::World& world) {
  const GameController* controller = GameController::Instance();
  const State* step = controller ? controller->current.get() : nullptr;
  const bool finished = step && step->IsFinish();
  // A new step, or the dialog step taking its next line.
  if (step && (step != step_ || (step_finished_ && !finished))) {
    line(world, StepKind(*step), true);
    progress(world);
  }
  // Kept only to be compared with the next step; it is never dereferenced.
  step_ = step;
  step_finished_ = finished;
}

void AutoplayReport::watch_windows(engine::World& world) {
  unsigned open = 0;
  for (std::size_t i = 0; i < kWindows.size(); ++i) {
    engine::Component* window = kWindows[i].find();
    if (!window || !Shown(window->object())) continue;
    open |= 1u << i;
    // Prints only when the bit goes from closed to open, so a window left open does not hold off
    // the stuck verdict.
    if (!(windows_open_ & 1u << i)) {
      line(world, std::string("window ") + kWindows[i].name, false);
      progress(world);
    }
  }
  windows_open_ = open;
}

void AutoplayReport::watch_finish() {
  const UIWindowFinishGame* finish = UIWindowFinishGame::Instance();
  const GameController* controller = GameController::Instance();
  if (finish && controller && Shown(finish->object())) finish_pass_ = controller->counterHardcore;
}

bool AutoplayReport::finish_saved(engine::World& world) const {
  const engine::PrefStore& prefs = world.prefs();
  // Shown on pass 0, the window needs a stored pass of 1 and level 1. The save comes last in the
  // chain, so it runs only once both match.
  return finish_pass_ && prefs.get_int(PrefKeys::COUNTER_HARDCORE) == *finish_pass_ + 1 &&
         prefs.get_int(PrefKeys::COUNTER_LEVEL) == 1 && world.prefs().save();
}

void AutoplayReport::judge(engine::World& world) {
  // Goals are tested before errors and the stuck clock, so a goal reached in the same frame as an
  // error still gives 0. A failed save leaves the verdict open for the tests below.
  if (until_finish_ && finish_saved(world)) {
    out_ << "autoplay finished the story: pass " << *finish_pass_ + 1 << " saved from mission 1\n";
    verdict_ = 0;
    return;
  }
  if (until_level_ && world.prefs().get_int(PrefKeys::COUNTER_LEVEL) >= *until_level_) {
    // The controller saves right after storing the level; saving again costs nothing.
    if (world.prefs().save()) {
      out_ << "autoplay reached level " << *until_level_ << '\n';
      verdict_ = 0;
      return;
    }
  }
  if (errors_ > 0) {
    out_ << "autoplay failed: an error was logged (" << first_error_ << ") after: " << where_
         << '\n';
    verdict_ = 1;
    return;
  }
  // With the last progress at 300 s, the first call later than 420 s gives the verdict.
  if (world.time().unscaled_time - last_progress_ > kStuckAfter) {
    out_ << "autoplay stuck: nothing moved on for " << kStuckAfter << " s after: " << where_;
    if (const Player* player = Player::Instance()) {
      const engine::Vec3 at = player->transform().position();
      out_ << "; the heroine stands at (" << at.x << ", " << at.y << ", " << at.z << ")";
    }
    out_ << '\n';
    verdict_ = 3;
  }
}

}  // namespace app
