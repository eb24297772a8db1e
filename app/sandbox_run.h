#pragma once
// The sandbox way (--sandbox): the heroine in the school's gym with her HUD, the follow camera,
// a student at her side and waves of mutant fighters, to play and look at combat before the
// missions exist. In a window the player steers her; headless and offscreen a built-in pilot
// runs her at the nearest enemy, strikes and casts, so runs and screenshots show a fight.
// Progress is kept in memory only: the sandbox never touches the player's store.

#include <csignal>

namespace app {

struct Options;

// Runs until `quit` is set (or --frames); returns the exit code.
int run_sandbox(const Options& options, const volatile std::sig_atomic_t& quit);

}  // namespace app
