#pragma once
// Plays the running mission script in the real game scene as fast as a test can: the heroine is
// put on each point, each line is confirmed once shown, every awaited humanoid is struck down,
// and the windows' main buttons are pressed (Replay after a death, no thanks to a rating). A test hooks `onStep` to act
// as each step begins.

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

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

  // Strikes the heroine down as step `deathStep` of the first run begins and plays until `done`;
  // `atFirstStep` is called as step 1 of each run begins, with the run's number (1, then the
  // replay). The number of runs begun, or 0 when `seconds` ran out.
  int PlayWithADeath(int deathStep, const std::function<void(int run)>& atFirstStep,
                     const std::function<bool()>& done, double seconds);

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

// A death as step `step` of mission `level`'s first run begins.
struct Death {
  int level;
  int step;
};

inline void PrintTo(const Death& d, std::ostream* os) {
  *os << "mission " << d.level << " step " << d.step;
}

// What a replay rebuilds, seen as its first step begins: no humanoid of the dead attempt is left,
// as many are made again, the same doors are open and one point is up.
template <class Scene>
void ExpectNothingOfTheDeadAttemptLeft(const Scene& first, const Scene& again) {
  for (const auto& h : first.humanoids) EXPECT_FALSE(h) << "a humanoid of the dead attempt stayed";
  EXPECT_EQ(again.humanoids.size(), first.humanoids.size());
  EXPECT_EQ(again.openDoors, first.openDoors);
  EXPECT_EQ(again.points, 1);
}

}  // namespace test
