#pragma once
// Colliders: the shapes of scene objects in the physics world. A collider follows its object's
// world pose (parents included) and scales with its lossy scale; it takes part while it is
// enabled and its object active, and leaves the world at once when disabled or destroyed.
// A trigger collider is a volume that reports what enters and leaves it (TriggerListener);
// a solid one blocks dynamic bodies. The Body on the same object decides how it moves.
//
// Costs: enabling or disabling, and a change of trigger flag, layer or body kind, re-insert the
// shape into the broad phase; changing a size rebuilds the shape (both allocate; both are rare).

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/lifetime.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

class PhysicsWorld;

// The data of static level geometry, in the object's own frame. Shared, never changed once made.
struct TriangleMesh {
  std::vector<Vec3> vertices;          // [Units: m]
  std::vector<std::uint32_t> indices;  // three per triangle, into `vertices`
};

// What a collider's shape is, for the physics world to build.
struct ShapeDescription {
  enum class Kind { kBox, kSphere, kCapsule, kMesh };
  Kind kind = Kind::kBox;
  Vec3 centre{0};       // [Units: m] in the object's own frame
  Vec3 size{1};         // [Units: m] box sides
  float radius = 0.5f;  // [Units: m] sphere and capsule
  float height = 2;     // [Units: m] capsule, end to end
  std::shared_ptr<const TriangleMesh> mesh;
};

class Collider : public Component {
 public:
  bool trigger() const { return trigger_; }
  void set_trigger(bool trigger);
  // [Units: m] The shape's centre in the object's own frame.
  Vec3 centre() const { return centre_; }
  void set_centre(Vec3 centre);

  virtual ShapeDescription shape() const = 0;
  // Grows with every change of the shape's values; the physics world rebuilds on a change.
  std::uint32_t shape_version() const { return shape_version_; }
  // The physics world this collider is in; null while disabled or without one.
  PhysicsWorld* physics() const { return physics_.get(); }

  void on_enable() override;
  void on_disable() override;

 protected:
  Collider() = default;
  void shape_changed();

 private:
  friend class PhysicsWorld;

  bool trigger_ = false;
  Vec3 centre_{0};
  std::uint32_t shape_version_ = 0;
  // Set by the physics world while this collider is in it.
  Weak<PhysicsWorld> physics_;
  int slot_ = -1;
};

// A box of `size` around `centre`, turned with its object.
class BoxCollider final : public Collider {
 public:
  explicit BoxCollider(Vec3 size = Vec3(1), Vec3 centre = Vec3(0));
  Vec3 size() const { return size_; }
  // [Units: m] [Limit: > 0 on each axis]
  void set_size(Vec3 size);
  ShapeDescription shape() const override;

 private:
  Vec3 size_;
};

// A sphere of `radius` around `centre`.
class SphereCollider final : public Collider {
 public:
  explicit SphereCollider(float radius = 0.5f, Vec3 centre = Vec3(0));
  float radius() const { return radius_; }
  // [Units: m] [Limit: > 0]
  void set_radius(float radius);
  ShapeDescription shape() const override;

 private:
  float radius_;
};

// A capsule along the object's y axis: `height` from end to end (at least 2 x radius).
class CapsuleCollider final : public Collider {
 public:
  explicit CapsuleCollider(float radius = 0.5f, float height = 2, Vec3 centre = Vec3(0));
  float radius() const { return radius_; }
  float height() const { return height_; }
  // [Units: m] [Limit: > 0]
  void set_radius(float radius);
  // [Units: m] [Limit: > 0]; below 2 x radius it is a sphere.
  void set_height(float height);
  ShapeDescription shape() const override;

 private:
  float radius_;
  float height_;
};

// Static level geometry made of triangles. It never moves with a body and takes no part in
// trigger reports; it is solid for bodies and seen by queries. Meant for floors and walls.
class MeshCollider final : public Collider {
 public:
  explicit MeshCollider(std::shared_ptr<const TriangleMesh> mesh);
  const TriangleMesh& mesh() const { return *mesh_; }
  ShapeDescription shape() const override;

 private:
  std::shared_ptr<const TriangleMesh> mesh_;
};

}  // namespace engine
