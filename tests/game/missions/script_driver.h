#pragma once
// Plays the running mission script in the real game scene as fast as a test can: the heroine is
// put on each point, each line is confirmed once shown, every awaited humanoid is struck down,
// and the windows' main buttons are pressed (Replay after a death, no thanks to a rating). A test hooks `onStep` to act
// as each step begins.

#include <functional>

#include "tests/game/missions/game_scene.h"

class AbstractHumanoid;
class Player;

namespace test {

class ScriptDriver {
 public:
  explicit ScriptDriver(GameScene& scene) : scene_(scene) {}

  // Called as each step of a mission run begins, with its number in that run (from 1).
  std::function<void(int step)> onStep;
  // Called every frame after the driver has acted.
  std::function<void()> onFrame;

  // Plays until the level counter reaches `level`; false when `seconds` of game time ran out.
  bool PlayUntilLevel(int level, double seconds);
  // Plays until `done` holds, looked at before each frame; false when `seconds` ran out.
  bool PlayUntil(const std::function<bool()>& done, double seconds);

  // Health to exactly 0 through the ordinary blow.
  static void StrikeDown(AbstractHumanoid& humanoid);
  static void StrikeDown(Player& heroine);

 private:
  void Act();
  bool PressWindows();
  void ConfirmLine();

  GameScene& scene_;
  const void* run_ = nullptr;  // the mission run whose steps are counted
  int stepsSeen_ = 0;
};

}  // namespace test
