#pragma once
// The two scenes of the game.

namespace SceneIndex {
inline constexpr int MENU = 0;
inline constexpr int GAME = 1;
}  // namespace SceneIndex
