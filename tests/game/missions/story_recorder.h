#pragma once
// Writes down what a mission run shows, as a player would tell it: each point she is sent to,
// each line with its speaker and where the camera films it, each wait with where its enemies
// appeared, and the reward. Hooked on a ScriptDriver; a new run of a mission starts a new story.

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <string>
#include <vector>

#include "engine/core/lifetime.h"
#include "engine/core/math.h"
#include "tests/game/missions/game_scene.h"
#include "tests/game/missions/script_driver.h"

class AbstractHumanoid;

namespace test {

struct Beat {
  // "point", "await", "reward 1600" or "Speaker@filmed: the line", where filmed is the
  // speaker's anchor number, "heroine" or the name of the scene object filmed.
  std::string what;
  std::vector<engine::Vec3> at;  // the point, or where each awaited enemy appeared
};

class StoryRecorder {
 public:
  // Records the runs of the mission of `level`; takes the driver's hooks.
  StoryRecorder(GameScene& scene, ScriptDriver& driver, int level);

  // Called as each step of a run begins, before the recorder looks at it.
  std::function<void(int step)> onStep;

  // Looks at the screen once; the driver does it every frame, a test once more after its play.
  void Look();

  // The beats of the latest run.
  const std::vector<Beat>& Story() const { return story_; }
  // The heroine's place as the latest run's first step began.
  engine::Vec3 Start() const { return start_; }
  int Runs() const { return runs_; }
  // The steps the latest run has begun.
  int Steps() const { return steps_; }

 private:
  void Step(int step);
  void NoteSpawns();
  const engine::Vec3* SpawnOf(const AbstractHumanoid* humanoid) const;
  void NoteLine();
  std::string Filmed() const;

  GameScene& scene_;
  int level_;
  int runs_ = 0;
  int steps_ = 0;
  std::vector<Beat> story_;
  engine::Vec3 start_{0};
  std::vector<std::pair<engine::Weak<AbstractHumanoid>, engine::Vec3>> spawns_;
  std::string line_;
  bool rewardOpen_ = false;
};

// [Units: s] of game time for a mission with all its replays.
constexpr double kPlenty = 30 * 60;

// The real game scene with the level counter at `level`.
GameScene SceneAt(int level);

// The beat of a point step at (x, y, z).
Beat Point(float x, float y, float z);

// Whether `seen` tells `expected`: the same words (a line's first words are enough), points
// within 1 cm, enemies within `spread` metres of where they were meant to appear. A failure
// names the first difference.
::testing::AssertionResult SameStory(const std::vector<Beat>& seen,
                                     const std::vector<Beat>& expected, float spread = 1);

}  // namespace test
