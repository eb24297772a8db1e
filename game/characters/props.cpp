// The props that missions hang on a humanoid's hands. They carry no game logic.

#include <string>

#include "engine/core/data_error.h"
#include "engine/scene/world.h"
#include "game/characters/base_humanoid.h"
#include "game/characters/skeleton_paths.h"

namespace {

// One item to hang on a bone: where it goes, what to instantiate and how it sits there. Position,
// rotation and scale are local to the bone, so they fit one skeleton's hand and need retuning for
// another.
struct Prop {
  const char* bone;  // below the name of the root bone's parent, or below the character
  const char* path;  // template
  engine::Vec3 position;
  engine::Vec3 rotation;  // [Units: degrees]
  engine::Vec3 scale;
};

// The leading slash is needed because RootParentName() is put directly in front of these paths;
// the dagger paths have none, as they are used as they stand.
constexpr const char* kMutantArmL =
    "/root/pelvis/spine_01/spine_02/spine_03/clavicle_l/upperarm_l/lowerarm_l/hand_l";
constexpr const char* kMutantArmR =
    "/root/pelvis/spine_01/spine_02/spine_03/clavicle_r/upperarm_r/lowerarm_r/hand_r";

// The bone is looked up before the item is created, so a missing bone throws without leaving a
// loose prop in the world.
void Attach(engine::Object& character, const std::string& bonePath, const Prop& prop) {
  engine::Object* bone = character.find(bonePath);
  if (!bone) throw engine::DataError("no bone " + bonePath + " below " + character.name());
  engine::Object& item = character.world().instantiate(prop.path);
  item.set_parent(bone, true);
  // Set after parenting, because local values count from the parent; set earlier, they would not
  // place the item relative to the hand.
  item.transform().set_local_position(prop.position);
  item.transform().set_local_euler_angles(prop.rotation);
  item.transform().set_local_scale(prop.scale);
}

// The name of the root bone's parent: the start of a mutant's bone paths.
std::string RootParentName(const engine::Object& character) {
  const engine::Object* root = RootBone(character);
  // A root without a parent has no name to start the path with, so it counts as missing data too.
  if (!root || !root->parent()) throw engine::DataError("no skeleton below " + character.name());
  return root->parent()->name();
}

}  // namespace

void BaseHumanoid::AddBoxMuscule() {
  static constexpr Prop kBox{kMutantArmL,
                             "Props/boxing",
                             {0.08f, -0.00299f, 0.043f},
                             {-9.83f, 79.47f, -101.7f},
                             {1.2f, 1.5f, 1}};
  // With a root parent named "Body" the path becomes "Body/root/pelvis/" and so on down to
  // "hand_l", searched from the character.
  Attach(object(), RootParentName(object()) + kBox.bone, kBox);
}

void BaseHumanoid::AddWeirdMuscule() {
  static constexpr Prop kWeird{
      kMutantArmR, "Props/weird", {-0.123f, -0.008f, -0.038f}, {0, 0, -74.19f}, {1, 1, 1}};
  Attach(object(), RootParentName(object()) + kWeird.bone, kWeird);
}

void BaseHumanoid::AddDaggers() {
  static constexpr Prop kLeft{
      "Root_M/RootPart1_M/Spine1_M/Chest_M/Scapula_L/Shoulder_L/Elbow_L/Wrist_L",
      "Props/dagger",
      {0.13f, -0.15f, 0.02f},
      {8.8f, -16.3f, -153.8f},
      {0.4f, 0.4f, 0.4f}};
  static constexpr Prop kRight{
      "Root_M/RootPart1_M/Spine1_M/Chest_M/Scapula_R/Shoulder_R/Elbow_R/Wrist_R",
      "Props/dagger",
      {-0.09f, 0.15f, -0.0067f},
      {-4.52f, -175.3f, -11.58f},
      {0.4f, 0.4f, 0.4f}};
  // One template serves both hands; each has its own offset and rotation because the two wrists
  // need different placement.
  Attach(object(), kLeft.bone, kLeft);
  Attach(object(), kRight.bone, kRight);
}
