// The bone paths the game looks up resolve on the rig of their family.

#include "content/animation/rigs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "content/animation/pose_gallery.h"
#include "engine/anim/skeleton.h"
#include "tests/support/test_world.h"

namespace {

using content::RigFamily;

// Looked up from the character's object: the mutants' paths start with the name of the root
// bone's parent, the students' with the root bone itself.
std::string full_path(const engine::Skeleton& skeleton, RigFamily family, const char* path) {
  if (family == RigFamily::kStudent) return path;
  // The parent's name is read from the built skeleton, so the rig must exist before a path can be
  // made. With a parent called "X", "root/pelvis" becomes "X/root/pelvis".
  return skeleton.root_bone()->parent()->name() + "/" + path;
}

// `last` repeats the final name of the path, so that the bone found can be checked by name and
// looked up a second way.
struct PathCase {
  RigFamily family;
  const char* path;
  const char* last;
};

class RigPath : public testing::TestWithParam<PathCase> {};

TEST_P(RigPath, ResolvesFromTheCharacter) {
  const PathCase k = GetParam();
  test::TestWorld tw;
  engine::Object& character = tw.world.create("Muscle Duck(Clone)");
  engine::Skeleton& skeleton = content::build_rig(tw.world, character, k.family);
  engine::Object* bone = character.find(full_path(skeleton, k.family, k.path));
  ASSERT_NE(bone, nullptr) << k.path;
  EXPECT_EQ(bone->name(), k.last);
  // Compares objects, not names: the search by bone name and the walk along the path must end at
  // the very same bone.
  EXPECT_EQ(skeleton.find_bone(k.last), bone);
}

INSTANTIATE_TEST_SUITE_P(
    Families, RigPath,
    testing::Values(
        PathCase{RigFamily::kMutant,
                 "root/pelvis/spine_01/spine_02/spine_03/clavicle_l/upperarm_l/lowerarm_l/hand_l",
                 "hand_l"},
        PathCase{RigFamily::kMutant,
                 "root/pelvis/spine_01/spine_02/spine_03/clavicle_r/upperarm_r/lowerarm_r/hand_r",
                 "hand_r"},
        PathCase{RigFamily::kMutant, "root/pelvis/spine_01/spine_02/spine_03/neck_01/head", "head"},
        PathCase{RigFamily::kMutant, "root/pelvis/thigh_l/calf_l/foot_l", "foot_l"},
        PathCase{RigFamily::kMutant, "root/pelvis/thigh_r/calf_r/foot_r", "foot_r"},
        PathCase{RigFamily::kStudent,
                 "Root_M/RootPart1_M/Spine1_M/Chest_M/Scapula_L/Shoulder_L/Elbow_L/Wrist_L",
                 "Wrist_L"},
        PathCase{RigFamily::kStudent,
                 "Root_M/RootPart1_M/Spine1_M/Chest_M/Scapula_R/Shoulder_R/Elbow_R/Wrist_R",
                 "Wrist_R"},
        PathCase{RigFamily::kStudent, "Root_M/RootPart1_M/Spine1_M/Chest_M/Neck_M/Head_M",
                 "Head_M"},
        PathCase{RigFamily::kStudent, "Root_M/Hip_L/Knee_L/Ankle_L", "Ankle_L"},
        PathCase{RigFamily::kStudent, "Root_M/Hip_R/Knee_R/Ankle_R", "Ankle_R"}));

TEST(Rig, HangsUnderAModelObjectThatIsADirectChildOfTheCharacter) {
  for (RigFamily family : {RigFamily::kMutant, RigFamily::kStudent}) {
    test::TestWorld tw;
    engine::Object& character = tw.world.create("Ally");
    content::build_rig(tw.world, character, family);
    engine::Object* model = character.find("Model");
    // Stops the test here on a missing model, because the next check reads through the pointer.
    ASSERT_NE(model, nullptr);
    auto* skeleton = character.get_in_children<engine::Skeleton>();
    ASSERT_EQ(skeleton, model->get<engine::Skeleton>());
    // The root bone need only be somewhere below the character, since the families put different
    // objects above it.
    EXPECT_TRUE(skeleton->root_bone()->is_below(character));
    EXPECT_EQ(skeleton->bone_count(), content::kHumanoidBoneCount);
  }
}

TEST(Rig, StandsWithTheHeadAboveTheHipsAndTheFeetOnTheGround) {
  for (RigFamily family : {RigFamily::kMutant, RigFamily::kStudent}) {
    test::TestWorld tw;
    engine::Object& character = tw.world.create("Ally");
    // A scale other than 1 shows whether the heights follow it: the foot is expected at 0.04 * 1.2
    // = 0.048, give or take 0.02.
    engine::Skeleton& skeleton = content::build_rig(tw.world, character, family, 1.2f);
    const float head = skeleton.bone(content::kHead)->transform().position().y;
    const float hips = skeleton.bone(content::kHips)->transform().position().y;
    const float foot = skeleton.bone(content::kFootL)->transform().position().y;
    EXPECT_GT(head, hips);
    EXPECT_NEAR(foot, 0.04f * 1.2f, 0.02f);
    // The skeleton's position scale has to equal the height of the hips as built, with the 1.2
    // already in it.
    EXPECT_FLOAT_EQ(skeleton.position_scale(), hips);
  }
}

}  // namespace

namespace {

// No clip sinks a bone through the floor or flings it to infinity, on either family.
TEST(Rig, EveryGalleryPoseKeepsTheBodyAboveTheFloor) {
  for (const content::GalleryPose& pose : content::pose_gallery()) {
    test::TestWorld tw;
    engine::Object& character = tw.world.create("c");
    engine::Skeleton& skeleton = content::build_rig(tw.world, character, pose.family);
    for (int step = 0; step <= 8; ++step) {
      // Nine samples, both ends included: a clip of 2 s is read at 0, 0.25, 0.5 and so on up to 2.
      const float time = pose.clip->length() * static_cast<float>(step) / 8;
      engine::Pose offsets;
      // Each step starts from an emptied pose and samples one clip at full weight, so a bad
      // position belongs to this clip and time alone.
      offsets.clear();
      pose.clip->sample(time, 1, offsets);
      skeleton.apply(offsets);
      for (int b = 0; b < skeleton.bone_count(); ++b) {
        const engine::Object* bone = skeleton.bone(b);
        // A slot in the skeleton may have no bone; such slots are passed over.
        if (!bone) continue;
        const engine::Vec3 at = bone->transform().position();
        // A position that is not finite ends the whole test at once, while the limits below only
        // record a failure and go on to the next bone.
        ASSERT_TRUE(std::isfinite(at.x) && std::isfinite(at.y) && std::isfinite(at.z));
        // The floor is at height 0, and a bone may dip less than a tenth of a unit below it, which
        // leaves room for feet and for bodies lying down.
        EXPECT_GT(at.y, -0.1f) << pose.clip->name() << " " << bone->name() << " at " << time;
        // Measured from the world's origin, not from the hips, so a clip that carries the body far
        // away fails as well as one that stretches a limb.
        EXPECT_LT(glm::length(at), 3.0f) << pose.clip->name() << " " << bone->name();
      }
    }
  }
}

}  // namespace
