#pragma once
// The inside of a PhysicsWorld: the Bullet world and one slot per collider in it.
// Private to engine/physics; nothing outside this folder sees Bullet.

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"

namespace engine {

// How a collider moves and meets others.
enum class SlotRole {
  kFollow,   // solid, moved to its transform each step (no body, or a static or kinematic one)
  kDynamic,  // solid, moved by the simulation (the collider that carries a dynamic body)
  kLevel,    // static level geometry: never moves with a body, never meets triggers
  kTrigger,  // a volume that reports what enters and leaves; moved to its transform
};

struct Slot {
  Collider* collider = nullptr;  // null: the slot is free
  std::uint32_t serial = 0;      // unique per entry into the world; names the slot in pairs
  SlotRole role = SlotRole::kFollow;
  Body* body = nullptr;  // the enabled body on the collider's object, if any
  bool moving = false;   // that body is kinematic or dynamic
  int layer = 0;
  bool in_world = false;
  std::uint32_t shape_version = 0;
  Vec3 scale{1};
  float inner_radius = 0;  // [Units: m] the largest sphere that fits in the shape
  std::unique_ptr<btTriangleIndexVertexArray> mesh_data;
  std::unique_ptr<btCollisionShape> shape;
  std::unique_ptr<btRigidBody> object;
  // The collider's world pose as last given to Bullet or taken from it.
  Vec3 position{0};
  Quat rotation{1, 0, 0, 0};
};

// An overlap of a trigger and a visitor, named by the serials of their slots.
struct TriggerPair {
  std::uint64_t key = 0;  // trigger serial << 32 | visitor serial
  int trigger = -1;       // slot indices
  int visitor = -1;
  bool operator<(const TriggerPair& other) const { return key < other.key; }
};

struct TriggerReport {
  TriggerPair pair;
  bool enter = true;
};

class PairFilter final : public btOverlapFilterCallback {
 public:
  explicit PairFilter(PhysicsWorld::Impl& impl) : impl_(impl) {}
  bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;

 private:
  PhysicsWorld::Impl& impl_;
};

// Knows its world so that the near callback can test trigger pairs itself.
class PairDispatcher final : public btCollisionDispatcher {
 public:
  PairDispatcher(btCollisionConfiguration* config, PhysicsWorld::Impl& impl);
  PhysicsWorld::Impl& impl;
};

struct PhysicsWorld::Impl {
  explicit Impl(const LayerMatrix& matrix);
  ~Impl();

  // Slots and their place in the Bullet world (physics_world.cpp).
  int acquire_slot(Collider& collider);
  void release_slot(int index);
  void insert(int index);
  void extract(int index);
  void reinsert(int index) {
    extract(index);
    insert(index);
  }
  void configure(int index);
  void sort_object(Object& object);
  bool meets(const Slot& a, const Slot& b) const;

  // Shapes and poses (world_shapes.cpp).
  void build_shape(Slot& slot);
  void collider_pose(const Collider& collider, Vec3 scale, Vec3* position, Quat* rotation) const;

  // Once per step (world_sync.cpp).
  void sync_before_step();
  void write_back();

  // Walking bodies (world_walking.cpp).
  void walk_before_step(float seconds);
  void walk_after_step();

  // Trigger pairs (world_triggers.cpp).
  void test_trigger_pair(int a, int b);
  void compare_pairs();
  void deliver_reports();
  void forget_pairs_of(std::uint32_t serial);

  Slot* slot_of(const btCollisionObject* object) {
    const int index = object->getUserIndex();
    return index >= 0 && index < static_cast<int>(slots.size()) && slots[index].collider
               ? &slots[index]
               : nullptr;
  }
  // Body internals for the helpers of these files.
  static int body_slot(const Body& body) { return body.slot_; }
  static bool was_grounded(const Body& body) { return body.grounded_; }
  static void set_grounded(Body& body, bool grounded) { body.grounded_ = grounded; }

  // The slot's collider still counts: alive and in the world under this serial.
  bool live(int index, std::uint32_t serial) const;

  const LayerMatrix& matrix;
  btDefaultCollisionConfiguration config;
  PairDispatcher dispatcher;
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world;
  PairFilter filter;

  std::vector<Slot> slots;
  std::vector<int> free_slots;
  std::vector<int> used_slots;  // indices of slots in use, in order of entry
  std::uint32_t next_serial = 1;

  std::vector<TriggerPair> found;    // pairs overlapping in this step
  std::vector<TriggerPair> tracked;  // pairs reported as entered, sorted by key
  std::vector<TriggerPair> merged;   // scratch for the next `tracked`
  std::vector<TriggerReport> reports;
};

// Whether two convex colliders overlap now (world_overlap.cpp).
bool shapes_overlap(const btCollisionObject& a, const btCollisionObject& b);

// Walkable ground: a surface whose normal is within 50 degrees of up.
inline constexpr float kWalkableNormalY = 0.6427876f;

}  // namespace engine
