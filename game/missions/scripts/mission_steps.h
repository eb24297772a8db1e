#pragma once
// What every mission script does over and over, in the words the scripts are written in: the
// three steps it makes at its start and reuses, sending the heroine to a point, a line on a
// speaker, awaiting deaths, placing the heroine and the camera, and making allies and enemies.
// Each wait is returned for the script to co_await.
//
// Anything can die or be removed while a script waits, so humanoids come back as weak handles
// and the steps take weak handles: a script keeps no plain reference across a wait.

#include <memory>
#include <string>

#include "engine/core/lifetime.h"
#include "engine/core/math.h"
#include "engine/routine/routine.h"
#include "game/missions/base_mission.h"
#include "game/missions/state_dialog.h"
#include "game/missions/state_point.h"
#include "game/missions/state_wait_enemies.h"

class AbstractHumanoid;
class BaseHumanoid;
class FighterHumanoid;

class MissionSteps {
 public:
  explicit MissionSteps(BaseMission& mission);
  // A script dropped in the middle of a scene (a replay) leaves the heroine armed and not
  // kissing.
  ~MissionSteps();
  MissionSteps(const MissionSteps&) = delete;
  MissionSteps& operator=(const MissionSteps&) = delete;

  std::shared_ptr<StatePoint> point;
  std::shared_ptr<StateDialog> dialog;
  std::shared_ptr<StateWaitEnemies> wait;

  // Sends the heroine to `at` (a visible marker of the default radius).
  engine::WaitAwaiter PointAt(engine::Vec3 at);
  void BeginDialog();
  // Line `dialog` on `speaker`, filmed from its anchor `anchor`, the camera flying `seconds`.
  // A speaker whose body is gone leaves the camera on the heroine.
  engine::WaitAwaiter Line(const Dialog& line, engine::Weak<BaseHumanoid> speaker, int anchor,
                           float seconds);
  // Line `dialog` filmed on the scene object named `object` (found when the line is shown);
  // nobody speaks. A missing object is a data error.
  engine::WaitAwaiter LineAt(const Dialog& line, const std::string& object, float seconds);
  // A bare text, the camera on the scene object named `object`; the panel keeps its speaker.
  engine::WaitAwaiter TextAt(const std::string& text, const std::string& object, float seconds);
  void EndDialog();
  // Adds each one still there to the wait step and enters it. (Variadic: a braced list in a
  // co_await trips GCC.)
  template <class... H>
  engine::WaitAwaiter Await(const engine::Weak<H>&... humanoids) {
    (AddToWait(humanoids.get()), ...);
    return AwaitAdded();
  }
  // Adds `humanoid` to the wait step unless it is gone.
  void AddToWait(AbstractHumanoid* humanoid);
  // Enters the wait step with the humanoids added before.
  engine::WaitAwaiter AwaitAdded();

  // The level-complete window with `reward` coins, and the next level set up behind it.
  static void LevelComplete(int reward);
  static void PlaceCamera(float yaw);
  static void PlaceHeroine(engine::Vec3 at, float yaw);

  // An ally of role R: attacks the layer "Enemy", stays after death.
  template <class R>
  engine::Weak<R> Ally(const std::string& path, engine::Vec3 at, float yaw) {
    return mission_.CreateHumanoid<R>(path, at, {0, yaw, 0}, AllyFoes(), "Ally", false);
  }
  // An enemy fighter: attacks allies and the heroine, removed after death.
  engine::Weak<FighterHumanoid> Enemy(const std::string& path, engine::Vec3 at, float yaw);
  // An enemy fighter that fights the heroine only, with `healthTimes` the health of the
  // mission's humanoids; its body stays after death.
  engine::Weak<FighterHumanoid> Boss(const std::string& path, engine::Vec3 at, float yaw,
                                     float healthTimes);
  // The scene object named `name`, found now; a missing one is a data error.
  engine::Object& Find(const std::string& name) const;
  // `humanoid` runs to the scene object named `mark`; nothing when it is gone.
  void RunTo(const engine::Weak<BaseHumanoid>& humanoid, const std::string& mark) const;
  // An empty object at `at`, a target to run to; removed with the mission's humanoids.
  engine::Weak<engine::Object> Mark(const std::string& name, engine::Vec3 at);

 private:
  static engine::LayerMask AllyFoes();
  static engine::WaitAwaiter Finished(const std::shared_ptr<State>& step);

  BaseMission& mission_;
};
