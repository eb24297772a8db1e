/*
 * Registers the cast in a fresh world and checks, path by path, that templates exist and that the
 * objects built from them carry the parts looked up on them. The fixture registers the cast before
 * each of its tests, so a path can be used at once. Some tests only ask whether a path is known,
 * while others instantiate it and look for components, bones and children. The camera anchor test
 * builds its own world instead, because it adds physics, navigation and animation systems before
 * the cast.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <set>
#include <string>

#include "content/cast/cast.h"
#include "content/icons/icons.h"
#include "engine/anim/animator.h"
#include "engine/anim/skeleton.h"
#include "engine/core/data_error.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/anim/animation_system.h"
#include "engine/nav/navigation_system.h"
#include "engine/physics/physics_world.h"
#include "game/characters/humanoid_settings.h"
#include "game/characters/humanoids.h"
#include "game/characters/skeleton_paths.h"
#include "tests/support/test_world.h"

namespace {

using content::cast::template_paths;

// Both paths start below a figure's root and must match the bone names letter for letter. The
// humanoid test picks one of them by the skeleton it finds.
const std::string kMutantHand = "Model/root/pelvis/spine_01/spine_02/spine_03/clavicle_l/upperarm_l/lowerarm_l/hand_l";
const std::string kStudentHand = "Root_M/RootPart1_M/Spine1_M/Chest_M/Scapula_R/Shoulder_R/Elbow_R/Wrist_R";

struct Cast : ::testing::Test {
  test::TestWorld t;
  void SetUp() override { content::cast::register_cast(t.world); }
};

void expect_stored_at_origin(const engine::Object& root) {
  EXPECT_EQ(root.transform().local_position(), engine::Vec3(0));
  EXPECT_EQ(root.transform().local_scale(), engine::Vec3(1));
  // Position and scale must match exactly, but the rotation is compared by its angle to the
  // identity, which leaves room for rounding.
  EXPECT_NEAR(engine::angle_between(root.transform().local_rotation(), engine::Quat(1, 0, 0, 0)), 0, 1e-4);
}

// Counts at most one per object and recurses through the children, so a mesh at any depth is
// enough for a non-zero result.
int renderers_below(const engine::Object& o) {
  int n = o.get<engine::MeshRenderer>() ? 1 : 0;
  for (const auto& child : o.children()) n += renderers_below(*child);
  return n;
}

TEST_F(Cast, EveryRandomEnemyPathOfTheMissionsHasATemplate) {
  const char* kinds[] = {"DJ-RB", "DJ-TSH", "SH-MK", "SH-TSH"};
  const char* animals[] = {"Bear", "Buffalo", "Cat",  "Chick",  "Chicken", "Dog", "Duck",
                           "Elephant", "Frog", "Monkey", "Pig", "Rabbit", "Rhino"};
  int count = 0;
  for (const char* kind : kinds)
    for (int preset = 1; preset <= 4; ++preset)
      for (const char* animal : animals) {
        const std::string path = std::string("Enemy/") + kind + "/Preset " + std::to_string(preset) + "/Muscle " + animal;
        EXPECT_TRUE(t.world.templates().has(path)) << path;
        ++count;
      }
  // Four kinds, four presets and thirteen animals give 4 * 4 * 13 = 208, so an entry dropped from
  // one of the lists fails here.
  EXPECT_EQ(count, 208);
}

TEST_F(Cast, EveryFixedPathTheStoryNamesHasATemplate) {
  for (const char* path : {"Enemy/Jinpei", "Ally/Daigo", "Ally/Emiru", "Ally/Eri", "Ally/Fuyuka", "Ally/Goro",
                           "Ally/Ine", "Ally/Kanon", "Ally/Nozomi", "Ally/Oriha", "Ally/Wakana", "Ally/Yua",
                           "EnemyChild/Bear02", "EnemyChild/Bunny11", "EnemyChild/Cat06", "Props/boxing",
                           "Props/weird", "Props/dagger", "Point", "Icon/Fuyuka", "Icon/Eri", "Icon/Dog",
                           "Icon/Wakana", "Icon/Cat", "Icon/Emiru", "Icon/Goro", "Icon/Yua", "Icon/Rinka",
                           "Icon/Pig", "Icon/Ine", "Icon/Nozomi", "Icon/Daigo", "Icon/Jinpei"})
    EXPECT_TRUE(t.world.templates().has(path)) << path;
}

TEST_F(Cast, EveryPathInstantiatesAtTheOriginWithSomethingToShow) {
  const std::vector<std::string> paths = template_paths();
  // A set drops duplicates, so equal sizes mean that no path is listed twice.
  EXPECT_EQ(std::set<std::string>(paths.begin(), paths.end()).size(), paths.size());
  for (const std::string& path : paths) {
    SCOPED_TRACE(path);
    engine::Object& root = t.world.instantiate(path);
    expect_stored_at_origin(root);
    // True only when the path begins with "Hit/". Those roots must hold particles, while the other
    // paths must show at least one mesh.
    const bool effect = path.rfind("Hit/", 0) == 0;
    if (effect) {
      EXPECT_NE(root.get<engine::ParticleSystem>(), nullptr);
    } else {
      EXPECT_GT(renderers_below(root), 0);
    }
    t.world.destroy(root);
  }
  t.frames(1);
}

TEST_F(Cast, EveryHumanoidHasItsRigAnimatorSettingsAndHitBone) {
  for (const std::string& path : content::cast::humanoid_paths()) {
    SCOPED_TRACE(path);
    engine::Object& root = t.world.instantiate(path);
    auto* animator = root.get<engine::Animator>();
    // The pointer is used on the next line, so a missing animator has to end the test here.
    ASSERT_NE(animator, nullptr);
    EXPECT_NE(animator->controller(), nullptr);
    auto* settings = root.get<HumanoidSettings>();
    ASSERT_NE(settings, nullptr);
    // The settings hold only the last part of the effect's name, and the full path must itself be
    // a registered template.
    EXPECT_TRUE(t.world.templates().has("Hit/" + settings->resourceHitName));
    engine::Object* bone = RootBone(root);
    ASSERT_NE(bone, nullptr);
    // pathHit is relative to the root bone, not to the figure, so the path from the figure down to
    // that bone is put in front of it.
    EXPECT_NE(root.find(PathBelow(root, *bone) + "/" + settings->pathHit), nullptr);
    // A "Root_M" child marks the student skeleton. A figure without it is expected to have the
    // mutant hand path.
    const bool student = root.find("Root_M") != nullptr;
    EXPECT_NE(root.find(student ? kStudentHand : kMutantHand), nullptr);
    t.world.destroy(root);
  }
  t.frames(1);
}

TEST(CastHumanoids, EachFamilyMadeIntoAHumanoidGetsItsElevenCameraAnchors) {
  // Locals are destroyed in reverse order, so the three systems declared before the world outlive
  // it.
  engine::PhysicsWorld physics;
  engine::NavigationSystem navigation;
  engine::AnimationSystem animation;
  test::TestWorld t;
  t.world.add_system(physics);
  t.world.add_system(navigation);
  t.world.add_system(animation);
  content::cast::register_cast(t.world);
  for (const char* path : {"Enemy/SH-MK/Preset 2/Muscle Duck", "Ally/Yua", "Enemy/Jinpei", "EnemyChild/Cat06"}) {
    SCOPED_TRACE(path);
    auto& humanoid = t.world.instantiate(path).add<FighterHumanoid>();
    // The ids run from 0 to 10 inclusive, which makes eleven anchors.
    for (int id = 0; id <= 10; ++id) ASSERT_NE(humanoid.GetCameraAnchorById(id), nullptr);
    // The front close-up frames the face: at the table's pose for a student's height, lifted to
    // the head of a taller figure.
    const engine::Vec3 front = humanoid.GetCameraAnchorById(0)->transform().local_position();
    // The two skeletons name this bone differently, so the second name is tried only when the
    // first is not found.
    const engine::Object* head = humanoid.object().find_descendant("head");
    if (!head) head = humanoid.object().find_descendant("Head_M");
    ASSERT_NE(head, nullptr);
    const float headY = head->transform().position().y;
    // The anchor sits 0.04 below the head, with the head taken as at least 1.2 high. A head at 1.5
    // puts it at 1.46, and a head at 1.0 still gives 1.16.
    EXPECT_NEAR(front.y - std::max(headY, 1.2f), 1.16f - 1.2f, 1e-4);
    EXPECT_GE(front.z, 0.63f - 1e-4f);
  }
  // The four figures are still in the world, so these frames run with all of them present.
  t.frames(3);
}

TEST_F(Cast, TheMarkerIsASphereTriggerWithParticlesOnItsRootAndAChild) {
  engine::Object& point = t.world.instantiate("Point");
  auto* sphere = point.get<engine::SphereCollider>();
  ASSERT_NE(sphere, nullptr);
  EXPECT_TRUE(sphere->trigger());
  EXPECT_NE(point.get<engine::ParticleSystem>(), nullptr);
  EXPECT_NE(point.find("Ring/Glow")->get<engine::ParticleSystem>(), nullptr);
}

TEST_F(Cast, AHitBurstWaitsForItsObjectToBeSwitchedOnAgain) {
  engine::Object& hit = t.world.instantiate("Hit/Slime");
  t.frames(2);
  auto* particles = hit.get<engine::ParticleSystem>();
  // Two frames have passed since the burst was instantiated, so it has not started by itself. Only
  // the switch off and on below sets it playing.
  EXPECT_FALSE(particles->is_playing());
  hit.set_active(false);
  hit.set_active(true);
  EXPECT_TRUE(particles->is_playing());
}

TEST_F(Cast, AnUnknownPathIsADataError) {
  // Presets run from 1 to 4, so 5 is just past the end.
  EXPECT_THROW(t.world.instantiate("Enemy/SH-MK/Preset 5/Muscle Duck"), engine::DataError);
  // Rinka has an icon among the fixed paths but no ally template.
  EXPECT_THROW(t.world.instantiate("Ally/Rinka"), engine::DataError);
}

}  // namespace
