#pragma once
// The bones a model is posed by. A Skeleton sits on a character's model object: it names the
// root bone of the bone hierarchy (bones are ordinary scene objects) and lists the bones by the
// index that clips use, each with its bind pose. An index may stay empty when a rig lacks that
// bone; clips then leave it alone. The character's Animator finds the first Skeleton on or below
// its object.

#include <string_view>
#include <vector>

#include "engine/anim/pose.h"
#include "engine/core/lifetime.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace engine {

class Skeleton : public Component {
 public:
  void set_root_bone(Object& root) { root_ = &root; }
  // The top bone of the hierarchy, or null when none is set or it is gone.
  Object* root_bone() const { return root_.get(); }

  // Appends a bone (null: an empty index); its bind pose is its local pose now.
  // Returns its index. Throws DataError past kMaxBones.
  int add_bone(Object* bone);
  int bone_count() const { return static_cast<int>(bones_.size()); }
  // The bone at `index`, or null when empty or gone.
  Object* bone(int index) const { return bones_[index].object.get(); }
  // The first bone named `name`, or null.
  Object* find_bone(std::string_view name) const;

  // [Units: m per pose unit] [Limit: > 0] Scales the position offsets of poses, so that clips
  // written for a unit-sized figure fit rigs of any size (a humanoid uses its hip height).
  void set_position_scale(float scale) { position_scale_ = scale; }
  float position_scale() const { return position_scale_; }

  // Sets every bone to its bind pose moved by `pose`.
  void apply(const Pose& pose) const;

 private:
  struct Bone {
    Weak<Object> object;
    Vec3 bind_position;
    Quat bind_rotation;
  };
  Weak<Object> root_;
  std::vector<Bone> bones_;
  float position_scale_ = 1;
};

}  // namespace engine
