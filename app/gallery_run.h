#pragma once
// The gallery way (--gallery DIR): draws a fixed set of offscreen views into DIR as PNG files,
// so anyone can check the look of the school and the cast without playing: each floor from
// above, each room from a corner, the enemies by animal and by kind and preset, the allies and
// small mutants, the props and the marker, a sheet of the dialog portraits, and the heroine with
// what the shop sells: her front and back, a row per shop list, the swords alone.

#include <filesystem>

namespace app {

// Returns the exit code: 0, or 1 when a file could not be written (logged).
int run_gallery(const std::filesystem::path& folder, int width, int height);

}  // namespace app
