/*
 * Builds and tracks what a mission puts into the world, so that Finish can undo it. CreateHumanoid
 * goes through Instantiate, then adds the role, then calls Prepare, which sets strength, layer and
 * pose and lists the body. SwitchDoor lists the doors it opens in the same way. Both lists hold
 * weak references, so bodies and doors that are already gone are skipped. Bind must come before
 * anything that uses World().
 */
#include "game/missions/base_mission.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "engine/core/data_error.h"
#include "engine/scene/world.h"
#include "game/flow/game_controller.h"

BaseMission::BaseMission()
    : musculePath{{"DJ-RB", "DJ-TSH", "SH-MK", "SH-TSH"},
                  {"Bear", "Buffalo", "Cat", "Chick", "Chicken", "Dog", "Duck", "Elephant", "Frog",
                   "Monkey", "Pig", "Rabbit", "Rhino"}} {}

BaseMission::~BaseMission() = default;

engine::World& BaseMission::World() const {
  if (!world_) throw std::logic_error("a mission used before it was bound to a world");
  return *world_;
}

engine::Object& BaseMission::Instantiate(const std::string& nameResources,
                                         const std::string& selfLayer) {
  // The count is shared by all missions, so names do not repeat from one script to the next. A
  // call that throws below still uses up its number.
  ++createCount;
  // Checked before building, so that a bad layer leaves no body behind.
  if (engine::layer_index(selfLayer) < 0) throw engine::DataError("no layer named " + selfLayer);
  engine::Object& body = World().instantiate(nameResources);
  body.set_name(std::to_string(createCount));
  return body;
}

void BaseMission::Prepare(BaseHumanoid& humanoid, engine::Vec3 position, engine::Vec3 rotation,
                          engine::LayerMask enemyLayer, const std::string& selfLayer,
                          bool destroy) {
  // Without a controller (a bare test world) the first mission's strength.
  const GameController* controller = GameController::Instance();
  const float m = controller ? controller->GetMultiplier() : 0.5f;
  humanoid.enemyLayer = enemyLayer;
  // With the multiplier at 0.5, health is 16 * 0.5 = 8 and damage is 0.2 + 0.5 = 0.7.
  humanoid.health = humanoid.maxHealth = 16 * m;
  humanoid.damage = 0.4f * m + m;
  humanoid.object().set_layer(engine::layer_index(selfLayer));
  humanoid.die->destroy = destroy;
  const engine::Quat facing = engine::from_euler(rotation);
  humanoid.transform().set_pose(
      FreeSpot(position, facing, humanoid.humanoidSettings->radiusCapsule), facing);
  // Listed only after FreeSpot has run, so the search for a free place cannot take the newcomer
  // itself for a body in the way.
  humanoids.emplace_back(&humanoid.object());
  // Listeners get a placed humanoid with its strength set, but before CreateHumanoid returns, so
  // whatever the caller sets afterwards is not there yet.
  if (selfLayer == "Enemy" && OnCreateEnemy) OnCreateEnemy(&humanoid);
}

engine::Object& BaseMission::CreateMark(const std::string& name, engine::Vec3 at) {
  engine::Object& mark = World().create(name);
  mark.transform().set_position(at);
  humanoids.emplace_back(&mark);
  return mark;
}

std::string BaseMission::GetRandomPathMuscule() {
  engine::Random& random = World().random();
  std::array<std::string, 3> args;
  // musculePath fills args[0] and args[1]; args[2] is kept for the preset number, so the table has
  // room for two columns only.
  for (std::size_t i = 0; i < musculePath.size(); ++i) {
    const auto& column = musculePath[i];
    args[i] = column[random.range(0, static_cast<int>(column.size()))];
  }
  args[2] = std::to_string(random.range(1, 5));
  return "Enemy/" + args[0] + "/Preset " + args[2] + "/Muscle " + args[1];
}

void BaseMission::SwitchDoor(const std::string& name, bool open) {
  engine::Object* object = World().find(name);
  if (!object) throw engine::DataError("no door named " + name);
  DoorController* door = object->get<DoorController>();
  if (!door) throw engine::DataError(name + " has no DoorController");
  if (open) {
    // A door opened twice is listed twice. Closing it removes one entry, and the other does no
    // harm, because DoorController::Close returns early on a closed door.
    doors.emplace_back(door);
    door->Open();
    return;
  }
  const auto it = std::find(doors.begin(), doors.end(), door);
  if (it != doors.end()) doors.erase(it);
  door->Close();
}

void BaseMission::DestroyHumanoids() {
  for (const auto& body : humanoids)
    if (engine::Object* live = body.get()) World().destroy(*live);
  humanoids.clear();
}

void BaseMission::CloseDoors() {
  for (const auto& door : doors)
    if (DoorController* live = door.get()) live->Close();
  doors.clear();
}

void BaseMission::Finish() {
  DestroyHumanoids();
  CloseDoors();
}
