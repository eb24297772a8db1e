#pragma once
// What every mode of the game shares: opening the window when one is wanted, and the frame loop
// in the chosen way (window, offscreen, headless).

#include <csignal>
#include <functional>
#include <memory>
#include <optional>

#include "app/options.h"

namespace engine {
class Input;
class PrefStore;
class World;
}  // namespace engine

namespace app {

class OffscreenView;
class WindowView;

// Opens the window unless the options choose another way, where and as it was last time.
// False, having said why on standard error, when a window was wanted and none could be opened.
bool open_window_if_wanted(const Options& options, const engine::PrefStore& prefs,
                           std::unique_ptr<WindowView>& window);

// Says, after a frame, whether the run is over and with which exit code.
using RunVerdict = std::function<std::optional<int>()>;

// Asked when the player has quit: true plays on (the quit was taken back).
using PlayOn = std::function<bool()>;

// Runs frames until the player quits (unless `play_on` says otherwise), `quit` is set, --frames
// have run, a screenshot run has its picture or `verdict` gives a code; prints --stats at the
// end. Returns the exit code.
int run_frames(engine::World& world, const engine::Input& input, WindowView* window,
               OffscreenView* offscreen, const Options& options,
               const volatile std::sig_atomic_t& quit, const RunVerdict& verdict = {},
               const PlayOn& play_on = {});

}  // namespace app
