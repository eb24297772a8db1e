/*
 * Records each bone's local pose as its bind pose when it is added, and later writes bind pose
 * plus offsets back to the bones' transforms. Nothing accumulates between calls of apply(), since
 * it starts from the stored bind pose.
 */
#include "engine/anim/skeleton.h"

#include "engine/core/data_error.h"

namespace engine {

int Skeleton::add_bone(Object* bone) {
  if (bone_count() >= kMaxBones) throw DataError("a skeleton holds at most 32 bones");
  Bone b{Weak<Object>(bone), Vec3(0), Quat(1, 0, 0, 0)};
  if (bone) {
    b.bind_position = bone->transform().local_position();
    b.bind_rotation = bone->transform().local_rotation();
  }
  bones_.push_back(b);
  return bone_count() - 1;
}

Object* Skeleton::find_bone(std::string_view name) const {
  for (const Bone& b : bones_)
    if (Object* o = b.object.get(); o && o->name() == name) return o;
  return nullptr;
}

void Skeleton::apply(const Pose& pose) const {
  for (int i = 0; i < bone_count(); ++i) {
    Object* o = bones_[i].object.get();
    // An empty or vanished bone keeps its slot, so the indices of the others do not shift.
    if (!o) continue;
    Transform& t = o->transform();
    t.set_local_position(bones_[i].bind_position + position_scale_ * pose.position[i]);
    const Vec3 r = pose.rotation[i];
    // The offset is multiplied on the right, so it turns the bone within its bind orientation.
    t.set_local_rotation(r == Vec3(0) ? bones_[i].bind_rotation
                                      : bones_[i].bind_rotation * from_euler(r));
  }
}

}  // namespace engine
