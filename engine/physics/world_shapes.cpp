/*
 * Turns a collider's description and its object's scale into a Bullet shape, and works out where
 * that shape stands in the world. build_shape records the scale and shape version it used in the
 * slot, and sync_before_step compares them to decide when to build again. It frees the old shape
 * while the slot's Bullet object may still point to it, so the object must be out of the world and
 * configure must follow.
 */
#include <algorithm>
#include <cmath>

#include "engine/physics/bullet_convert.h"
#include "engine/physics/world_bullet.h"
#include "engine/scene/object.h"

namespace engine {

namespace {

// Compares sizes without sign, so that mirrored scales work: -3 and 2 give 3.
float largest(float a, float b) {
  return std::max(std::abs(a), std::abs(b));
}

// Describes the mesh's triangles to Bullet without copying them: the array points into the vectors
// of `mesh`, which must stay alive and unmoved as long as the shape does.
std::unique_ptr<btTriangleIndexVertexArray> mesh_array(const TriangleMesh& mesh) {
  // Vertices are read in place as three packed floats, so padding in Vec3 or a double btScalar
  // would make Bullet misread them.
  static_assert(sizeof(Vec3) == 3 * sizeof(float));
  static_assert(std::is_same_v<btScalar, float>, "Bullet is used in single precision");
  btIndexedMesh part;
  part.m_numTriangles = static_cast<int>(mesh.indices.size() / 3);
  part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(mesh.indices.data());
  part.m_triangleIndexStride = 3 * sizeof(std::uint32_t);
  part.m_numVertices = static_cast<int>(mesh.vertices.size());
  part.m_vertexBase = reinterpret_cast<const unsigned char*>(mesh.vertices.data());
  part.m_vertexStride = sizeof(Vec3);
  part.m_indexType = PHY_INTEGER;
  part.m_vertexType = PHY_FLOAT;
  auto array = std::make_unique<btTriangleIndexVertexArray>();
  array->addIndexedMesh(part, PHY_INTEGER);
  return array;
}

}  // namespace

// Sizes are baked into the shape with the object's scale, so that capsules and spheres stay
// round under any scale: the largest of the sideways scales sets their radius.
void PhysicsWorld::Impl::build_shape(Slot& slot) {
  const Collider& collider = *slot.collider;
  const ShapeDescription d = collider.shape();
  const Vec3 s = collider.object().transform().lossy_scale();
  slot.scale = s;
  slot.shape_version = collider.shape_version();
  slot.shape.reset();  // before the triangles it may point into
  slot.mesh_data.reset();
  switch (d.kind) {
    case ShapeDescription::Kind::kBox: {
      // A size of (2, 1, 4) under a scale of (1, -2, 1) gives halves of (1, 1, 2) and an inner
      // radius of 1.
      const Vec3 half = glm::abs(d.size * s) * 0.5f;
      slot.shape = std::make_unique<btBoxShape>(to_bt(half));
      slot.inner_radius = std::min({half.x, half.y, half.z});
      break;
    }
    case ShapeDescription::Kind::kSphere: {
      const float radius = d.radius * std::max(largest(s.x, s.y), std::abs(s.z));
      slot.shape = std::make_unique<btSphereShape>(radius);
      slot.inner_radius = radius;
      break;
    }
    case ShapeDescription::Kind::kCapsule: {
      const float radius = d.radius * largest(s.x, s.z);
      const float height = d.height * std::abs(s.y);
      // Bullet's height leaves out the caps: 1.8 m with a radius of 0.3 gives 1.2. A capsule lower
      // than its two caps gets 0 and becomes a sphere.
      slot.shape = std::make_unique<btCapsuleShape>(radius, std::max(0.0f, height - 2 * radius));
      slot.inner_radius = radius;
      break;
    }
    case ShapeDescription::Kind::kMesh: {
      slot.mesh_data = mesh_array(*d.mesh);
      auto mesh = std::make_unique<btBvhTriangleMeshShape>(slot.mesh_data.get(), true);
      // Scales the shape rather than the vertices, which belong to the description's mesh.
      mesh->setLocalScaling(to_bt(s));
      slot.shape = std::move(mesh);
      // role_of makes every mesh kLevel, so set_dynamics never reads this.
      slot.inner_radius = 0;
      break;
    }
  }
}

// The centre is an offset in the object's own space, so it is scaled first, then rotated, then
// added to the position. write_back undoes these same steps, so the two must change together.
void PhysicsWorld::Impl::collider_pose(const Collider& collider, Vec3 scale, Vec3* position,
                                       Quat* rotation) const {
  const Transform& t = collider.object().transform();
  *rotation = t.rotation();
  *position = t.position() + *rotation * (collider.centre() * scale);
}

}  // namespace engine
