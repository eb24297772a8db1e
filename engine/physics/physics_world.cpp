/*
 * Runs the colliders and bodies of a scene on a Bullet world. Each collider owns a slot, whose
 * index is shared by the collider, the body that drives it and the Bullet object. Adding, removing
 * or changing something leads to sort_object, which assigns the body anew and re-inserts the
 * object's colliders, so that Bullet forms their pairs again. Pairs pass the filter when they
 * form, and the near callback during a step, where triggers part ways with solid contacts.
 * simulate carries out the step; report_contacts then compares pairs and delivers the reports.
 */
#include <algorithm>
#include <cassert>

#include "engine/physics/bullet_convert.h"
#include "engine/physics/world_bullet.h"
#include "engine/scene/object.h"

namespace engine {

namespace {

void near_callback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                   const btDispatcherInfo& info) {
  PhysicsWorld::Impl& impl = static_cast<PairDispatcher&>(dispatcher).impl;
  const auto* a = static_cast<btCollisionObject*>(pair.m_pProxy0->m_clientObject);
  const auto* b = static_cast<btCollisionObject*>(pair.m_pProxy1->m_clientObject);
  const Slot* sa = impl.slot_of(a);
  const Slot* sb = impl.slot_of(b);
  if (!sa || !sb) return;
  // Pairs with a trigger get an overlap test only. Returning before Bullet's default callback
  // means no contact points arise, so nothing is pushed.
  if (sa->role == SlotRole::kTrigger || sb->role == SlotRole::kTrigger) {
    impl.test_trigger_pair(a->getUserIndex(), b->getUserIndex());
    return;
  }
  btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

// True for the same object or for ancestor and descendant, in either order; siblings are not
// related.
bool related(const Object& a, const Object& b) {
  return &a == &b || a.is_below(b) || b.is_below(a);
}

}  // namespace

PairDispatcher::PairDispatcher(btCollisionConfiguration* config, PhysicsWorld::Impl& owner)
    : btCollisionDispatcher(config), impl(owner) {
  setNearCallback(near_callback);
}

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
  const Slot* sa = impl_.slot_of(static_cast<btCollisionObject*>(a->m_clientObject));
  const Slot* sb = impl_.slot_of(static_cast<btCollisionObject*>(b->m_clientObject));
  return sa && sb && impl_.meets(*sa, *sb);
}

PhysicsWorld::Impl::Impl(const LayerMatrix& layer_matrix)
    : matrix(layer_matrix),
      dispatcher(&config, *this),
      world(&dispatcher, &broadphase, &solver, &config),
      filter(*this) {
  broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
  world.setGravity(btVector3(0, -9.81f, 0));
  // Bullet then skips refreshing the bounds of sleeping objects at each step.
  world.setForceUpdateAllAabbs(false);
}

PhysicsWorld::Impl::~Impl() {
  // Objects leave the Bullet world before the members that hold them are destroyed. extract leaves
  // used_slots alone, so the loop may walk it.
  for (int index : used_slots) extract(index);
}

// Two triggers never meet. A trigger meets a solid if that is not level geometry and at least one
// of the two moves: a static trigger meets a kinematic box but not a static one. Two solids need a
// dynamic one among them.
bool PhysicsWorld::Impl::meets(const Slot& a, const Slot& b) const {
  if (!matrix.collide(a.layer, b.layer)) return false;
  const bool a_trigger = a.role == SlotRole::kTrigger;
  const bool b_trigger = b.role == SlotRole::kTrigger;
  if (a_trigger && b_trigger) return false;
  if (a_trigger || b_trigger) {
    const Slot& visitor = a_trigger ? b : a;
    if (visitor.role == SlotRole::kLevel || !(a.moving || b.moving)) return false;
  } else if (a.role != SlotRole::kDynamic && b.role != SlotRole::kDynamic) {
    return false;  // nothing would respond
  }
  return !related(a.collider->object(), b.collider->object());
}

int PhysicsWorld::Impl::acquire_slot(Collider& collider) {
  int index;
  if (free_slots.empty()) {
    index = static_cast<int>(slots.size());
    slots.emplace_back();
  } else {
    index = free_slots.back();
    free_slots.pop_back();
  }
  Slot& slot = slots[index];
  slot.collider = &collider;
  // Indices are reused but serials move on, so live() can tell a new collider in slot 2 from the
  // one that held it before.
  slot.serial = next_serial++;
  slot.layer = collider.object().layer();
  used_slots.push_back(index);
  return index;
}

void PhysicsWorld::Impl::release_slot(int index) {
  Slot& slot = slots[index];
  // Needs the serial, which resetting the slot below erases.
  forget_pairs_of(slot.serial);
  if (slot.body && slot.body->slot_ == index) slot.body->slot_ = -1;
  // Each part before what it points into.
  slot.object.reset();
  slot.shape.reset();
  slot = Slot{};
  std::erase(used_slots, index);
  free_slots.push_back(index);
}

void PhysicsWorld::Impl::insert(int index) {
  Slot& slot = slots[index];
  if (slot.in_world) return;
  // The near callback reads this index back to name the slots of a trigger pair.
  slot.object->setUserIndex(index);
  world.addRigidBody(slot.object.get());
  slot.in_world = true;
}

void PhysicsWorld::Impl::extract(int index) {
  Slot& slot = slots[index];
  if (!slot.in_world) return;
  world.removeRigidBody(slot.object.get());
  slot.in_world = false;
}

// Sorts every collider on `object` by the body there: which one the body drives, which move.
void PhysicsWorld::Impl::sort_object(Object& object) {
  Body* body = object.get<Body>();
  // A disabled body counts as none, so the colliders are set up as if the object had no body.
  if (body && !body->active_and_enabled()) body = nullptr;
  // Given up first, so that the loop can hand the body to the first solid collider it finds.
  if (body) body->slot_ = -1;
  for (const auto& component : object.components()) {
    auto* collider = dynamic_cast<Collider*>(component.get());
    if (!collider || collider->slot_ < 0) continue;
    const int index = collider->slot_;
    Slot& slot = slots[index];
    slot.body = body;
    slot.moving = body && body->kind() != BodyKind::kStatic;
    const bool solid =
        !collider->trigger() && collider->shape().kind != ShapeDescription::Kind::kMesh;
    if (body && solid && body->slot_ < 0) body->slot_ = index;
    // Bullet sorts a rigid body by its static, kinematic or dynamic state when it is added, so
    // settings change only while it is out of the world.
    extract(index);
    configure(index);
    insert(index);
  }
}

bool PhysicsWorld::Impl::live(int index, std::uint32_t serial) const {
  const Slot& slot = slots[index];
  return slot.collider && slot.serial == serial && slot.collider->alive();
}

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>(matrix_)) {}

// Colliders and bodies hold weak references: they read this world as gone from here on.
PhysicsWorld::~PhysicsWorld() {
  lifetime_.end();
}

Vec3 PhysicsWorld::gravity() const {
  return to_vec3(impl_->world.getGravity());
}

void PhysicsWorld::set_gravity(Vec3 gravity) {
  impl_->world.setGravity(to_bt(gravity));
}

void PhysicsWorld::set_layers_collide(int a, int b, bool collide) {
  // Stops early when nothing changes, since the loop below re-inserts every collider.
  if (matrix_.collide(a, b) == collide) return;
  matrix_.set_collide(a, b, collide);
  // Pairs are filtered when they form; re-forming them applies the new rule.
  for (int index : impl_->used_slots) impl_->reinsert(index);
}

int PhysicsWorld::collider_count() const {
  return static_cast<int>(impl_->used_slots.size());
}

void PhysicsWorld::add(Collider& collider) {
  assert(collider.slot_ < 0);
  const int index = impl_->acquire_slot(collider);
  collider.slot_ = index;
  // The shape has to exist first, because sort_object ends by inserting the slot into the world.
  impl_->build_shape(impl_->slots[index]);
  impl_->sort_object(collider.object());
}

void PhysicsWorld::remove(Collider& collider) {
  if (collider.slot_ < 0) return;
  const int index = collider.slot_;
  Object& object = collider.object();
  impl_->extract(index);
  impl_->release_slot(index);
  // Cleared before the sorting below, which skips colliders without a slot and so cannot pick this
  // one again.
  collider.slot_ = -1;
  // The body may move on to another collider of the object.
  if (Body* body = object.get<Body>(); body && body->slot_ < 0) impl_->sort_object(object);
}

void PhysicsWorld::refresh_body(Object& object) {
  impl_->sort_object(object);
}

bool PhysicsWorld::body_velocity(const Body& body, Vec3* linear, Vec3* angular) const {
  // On false the outputs stay unset; Body then falls back on its stored velocities.
  if (body.slot_ < 0 || impl_->slots[body.slot_].role != SlotRole::kDynamic) return false;
  const btRigidBody& object = *impl_->slots[body.slot_].object;
  *linear = to_vec3(object.getLinearVelocity());
  *angular = to_vec3(object.getAngularVelocity());
  return true;
}

bool PhysicsWorld::set_body_velocity(const Body& body, Vec3 linear, Vec3 angular) {
  if (body.slot_ < 0 || impl_->slots[body.slot_].role != SlotRole::kDynamic) return false;
  btRigidBody& object = *impl_->slots[body.slot_].object;
  object.setLinearVelocity(to_bt(linear));
  object.setAngularVelocity(to_bt(angular) * object.getAngularFactor());  // frozen axes stay still
  return true;
}

void PhysicsWorld::simulate(float seconds) {
  impl_->sync_before_step();
  impl_->walk_before_step(seconds);
  impl_->found.clear();
  // With 0 substeps Bullet advances by exactly the given time in one step, without splitting it or
  // interpolating.
  impl_->world.stepSimulation(seconds, 0);
  impl_->walk_after_step();
  impl_->write_back();
}

void PhysicsWorld::report_contacts() {
  impl_->compare_pairs();
  impl_->deliver_reports();
}

}  // namespace engine
