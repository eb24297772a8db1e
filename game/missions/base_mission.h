#pragma once
// The base of the fifteen mission scripts. A plain object, not in the scene: the game controller
// makes the script of the level, binds it to the world and starts its StartMission routine.
// It gives every script its dialog lines, humanoids made from templates with strength scaled by
// level and pass, random enemy template paths, doors, the room setups (room_setups.cpp) and
// Finish, which removes what the mission made and closes what it opened.
//
// A missing template or door is a data error: it is thrown and ends the calling routine.

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/lifetime.h"
#include "engine/core/math.h"
#include "engine/physics/layers.h"
#include "engine/routine/routine.h"
#include "engine/scene/object.h"
#include "game/characters/humanoids.h"
#include "game/missions/dialog.h"
#include "game/missions/door_controller.h"

namespace engine {
class World;
}

class BaseMission {
 public:
  // Raised for every humanoid made with the own layer "Enemy".
  engine::Slot<BaseHumanoid*> OnCreateEnemy;

  BaseMission();
  virtual ~BaseMission();
  BaseMission(const BaseMission&) = delete;
  BaseMission& operator=(const BaseMission&) = delete;

  // The world the mission works in; bound before StartMission.
  void Bind(engine::World& world) { world_ = &world; }
  engine::World& World() const;

  // The mission's resumable routine.
  virtual engine::Routine StartMission() = 0;

  // A humanoid of role T from the template at `nameResources`, placed at `position` and turned
  // to `rotation` (Euler angles, degrees), strength from the level multiplier, on the layer
  // `selfLayer` fighting `enemyLayer`. Its behaviour is not started. Where a body this mission
  // made already stands, it stands beside it instead (FreeSpot).
  template <class T>
  T& CreateHumanoid(const std::string& nameResources, engine::Vec3 position, engine::Vec3 rotation,
                    engine::LayerMask enemyLayer, const std::string& selfLayer, bool destroy) {
    static_assert(std::is_base_of_v<BaseHumanoid, T>);
    engine::Object& body = Instantiate(nameResources, selfLayer);
    T& humanoid = body.add<T>();
    Prepare(humanoid, position, rotation, enemyLayer, selfLayer, destroy);
    return humanoid;
  }
  // An empty object named `name` at `at`; removed by Finish as the humanoids are.
  engine::Object& CreateMark(const std::string& name, engine::Vec3 at);
  // "Enemy/{kind}/Preset {1-4}/Muscle {animal}", drawn at random.
  std::string GetRandomPathMuscule();

  // Opens or closes the door on the scene object `name`.
  void SwitchDoor(const std::string& name, bool open);
  // Closes every door this mission opened.
  void CloseDoors();
  // Removes every body and mark this mission made that is still there.
  void DestroyHumanoids();
  // DestroyHumanoids, then CloseDoors.
  void Finish();

  // Room setups: each opens its room's doors and places a new group of enemy fighters.
  void InitCorridor1();
  void InitCorridor1V2();
  void InitKitchen();
  void InitClass1_1();
  void InitClass1_2();
  void InitClass1_3();
  void InitClass1_4();
  void InitSportClass();
  void InitClass2_1();
  void InitDirectorClass();
  void InitClass2_4();
  void InitConcertClass();
  void InitCorridor2V3();
  void InitCorridor2V2();
  void InitCorridor2();

 protected:
  std::vector<Dialog> dialogs;

 private:
  // Counts, builds and names the instance.
  engine::Object& Instantiate(const std::string& nameResources, const std::string& selfLayer);
  // Everything after the role is added: strength, layers, pose, the list, the notification.
  void Prepare(BaseHumanoid& humanoid, engine::Vec3 position, engine::Vec3 rotation,
               engine::LayerMask enemyLayer, const std::string& selfLayer, bool destroy);
  void InitRoom(std::string_view setup);
  // `spot` while no living body of this mission stands on it; else the first free place beside
  // it, in the newcomer's own frame, that a straight walk from the spot reaches (the spot
  // itself when there is none). A body of capsule `radius`, facing `facing`.
  // (base_mission_spacing.cpp)
  engine::Vec3 FreeSpot(engine::Vec3 spot, engine::Quat facing, float radius) const;
  // The first living body of this mission whose capsule comes within `reach` of `at` on its
  // floor, or null.
  const BaseHumanoid* BodyWithin(engine::Vec3 at, float reach) const;

  // Bodies and marks, so that one removed after death is skipped.
  std::vector<engine::Weak<engine::Object>> humanoids;
  std::vector<engine::Weak<DoorController>> doors;
  static inline int createCount = 0;  // since the app started; never reset
  std::vector<std::vector<std::string>> musculePath;
  engine::World* world_ = nullptr;
};
