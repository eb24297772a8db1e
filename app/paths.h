#pragma once
// Where the game keeps its files, by the XDG base directory rules. Without HOME the home folder
// comes from the password database; with neither, each throws (never the working folder).

#include <filesystem>

namespace app {

// $XDG_DATA_HOME/school-rescue, default ~/.local/share/school-rescue: saves.
std::filesystem::path data_dir();
// $XDG_STATE_HOME/school-rescue, default ~/.local/state/school-rescue: the log.
std::filesystem::path state_dir();
// $XDG_CACHE_HOME/school-rescue, default ~/.cache/school-rescue: the baked walk mesh.
std::filesystem::path cache_dir();
// The folder of the running program.
std::filesystem::path program_dir();
// The game's own data (the walk mesh's bake): <prefix>/share/school-rescue for a game installed
// in <prefix>/bin, else the program's folder (a build keeps it beside the program).
std::filesystem::path shipped_data_dir();

}  // namespace app
