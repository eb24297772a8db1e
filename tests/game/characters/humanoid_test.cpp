// The humanoid record and what a humanoid gives itself on creation: blows, anchors, body,
// agent, capsule, hit effect, props.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/data_error.h"
#include "tests/game/characters/arena.h"

namespace {

// The events are listed in the order they must be raised, since the test compares whole sequences.
struct BlowCase {
  float health;
  float blow;
  std::vector<std::string> raised;
};

// A blow raises "hit" first and then "died" whenever the health left is 0 or less, even if the
// humanoid was dead before. Code listening to OnDied must therefore cope with being told more than
// once.
TEST(HumanoidBlow, RaisesHitAndThenDiedAtOrBelowZero) {
  const BlowCase cases[] = {
      {0.5f, 0.5f, {"hit", "died"}},  // exactly 0
      {0.0f, 0.5f, {"hit", "died"}},  // already dead: died again
      {-1.0f, 0.1f, {"hit", "died"}},
      {1.0f, 0.5f, {"hit"}},
  };
  for (const BlowCase& c : cases) {
    test::Arena arena;
    auto& humanoid = arena.Enemy({0, 0, 0});
    humanoid.OnDied.clear();  // the role's own death handling is not under test here
    humanoid.health = c.health;
    std::vector<std::string> raised;
    humanoid.OnHit.add(&raised, [&] { raised.push_back("hit"); });
    humanoid.OnDied.add(&raised, [&](AbstractHumanoid* h) {
      EXPECT_EQ(h, &humanoid);
      raised.push_back("died");
    });
    humanoid.ApplayDamage(c.blow);
    EXPECT_EQ(raised, c.raised) << "health " << c.health;
    // Health is not clamped at 0: a blow of 0.1 at -1 leaves -1.1.
    EXPECT_FLOAT_EQ(humanoid.health, c.health - c.blow);
  }
}

// The agent starts disabled, and its radius and height equal those of the capsule, so the space it
// plans for matches the body that collides. With height 1.5 around a centre at 1, the capsule
// spans 0.25 to 1.75 above the origin.
TEST(HumanoidCreation, AddsAKinematicBodyADisabledAgentAndACapsuleFromItsSettings) {
  test::Arena arena;
  auto& humanoid = arena.Enemy({0, 0, 0});
  const engine::Object& body = humanoid.object();
  const auto* rigid = body.get<engine::Body>();
  // A fatal assertion, because the lines after it dereference the pointer; the agent and the
  // capsule are guarded the same way.
  ASSERT_NE(rigid, nullptr);
  EXPECT_TRUE(rigid->kinematic());
  EXPECT_FALSE(rigid->gravity());
  const auto* agent = body.get<engine::NavAgent>();
  ASSERT_NE(agent, nullptr);
  EXPECT_FALSE(agent->enabled());
  EXPECT_FALSE(agent->settings.auto_braking);
  EXPECT_EQ(agent->settings.angular_speed, 2000);
  EXPECT_EQ(agent->settings.speed, 3);
  EXPECT_EQ(agent->settings.stopping_distance, 1);
  EXPECT_EQ(agent->settings.radius, 0.35f);
  EXPECT_EQ(agent->settings.height, 1.5f);
  const auto* capsule = body.get<engine::CapsuleCollider>();
  ASSERT_NE(capsule, nullptr);
  EXPECT_EQ(capsule->centre(), engine::Vec3(0, 1, 0));
  EXPECT_EQ(capsule->radius(), 0.35f);
  EXPECT_EQ(capsule->height(), 1.5f);
  EXPECT_TRUE(humanoid.die->destroy);
}

TEST(HumanoidCreation, MakesElevenCameraAnchorsAtTheTableOffsetsInItsOwnFrame) {
  test::Arena arena;
  // A student: the table was made for her height (taller figures have it lifted to their head).
  auto& humanoid = arena.AllyFighter({4, 0, -2}, 90);
  for (int i = 0; i < Helper::CAMERA_ANCHOR_COUNT; ++i) {
    const engine::Object* anchor = humanoid.GetCameraAnchorById(i);
    ASSERT_NE(anchor, nullptr);
    // Each anchor carries its index in its name and is a direct child of the humanoid, so it moves
    // and turns along with the body.
    EXPECT_EQ(anchor->name(), "CameraPosRot_" + std::to_string(i));
    EXPECT_EQ(anchor->parent(), &humanoid.object());
    const engine::Vec3 local = anchor->transform().local_position();
    // Compared in local space, so the fighter's position and yaw do not enter into it.
    EXPECT_NEAR(glm::distance(local, Helper::cameraPosRot[i].position), 0, 1e-5f) << i;
  }
  // Valid ids run from 0 to 10; the first one past the end gives null instead of throwing.
  EXPECT_EQ(humanoid.GetCameraAnchorById(11), nullptr);
  // Anchor 0 stands in front of the humanoid (facing +x after a yaw of 90) and looks back.
  const engine::Transform& front = humanoid.GetCameraAnchorById(0)->transform();
  // A yaw of 90 turns the local z axis to world x. The humanoid stands at x = 4, so an anchor 0.63
  // ahead of it lands at 4.63.
  EXPECT_NEAR(front.position().x, 4.63f, 1e-4f);
  EXPECT_LT(front.forward().x, -0.99f);
}

// The object is completed step by step: first both parts are missing, then only the animator is,
// and each time creation must throw. A failed creation must also leave no half-built fighter on
// the object, which is checked after two more frames.
TEST(HumanoidCreation, FromATemplateWithoutSettingsOrAnimatorIsADataError) {
  test::Arena arena;
  engine::Object& bare = arena.world.create("Bare");
  EXPECT_THROW(bare.add<FighterHumanoid>(), engine::DataError);
  bare.add<HumanoidSettings>();
  EXPECT_THROW(bare.add<FighterHumanoid>(), engine::DataError);
  arena.Frames(2);
  EXPECT_EQ(bare.get<FighterHumanoid>(), nullptr);
}

// Creating a humanoid does not start its behaviour. Until something gives it a state, the current
// state is null, its name is empty and the agent stays off, however many frames pass.
TEST(HumanoidCreation, WithNoStateDoesNothingEachFrame) {
  test::Arena arena;
  auto& humanoid = arena.Enemy({0, 0, 0});
  arena.Frames(10);
  EXPECT_EQ(humanoid.CurrentState(), nullptr);
  EXPECT_TRUE(humanoid.STATE_CURRENT.empty());
  EXPECT_FALSE(humanoid.Agent().enabled());
}

struct RigCase {
  const char* path;
  const char* bone;  // where the hit effect hangs, below the character
};

// The template's hit path starts below the root bone, while the paths in these cases start at the
// character, so finding the effect's parent under them proves that the root bone was put in front.
// The effect takes its name from the settings.
TEST(HitEffect, HangsOnTheBoneBelowTheRootBoneAndReplaysOnEveryBlow) {
  const RigCase cases[] = {{"Test/Mutant", "Model/root/pelvis/spine_01"},
                           {"Test/Student", "Root_M/RootPart1_M"}};
  for (const RigCase& c : cases) {
    test::Arena arena;
    auto& humanoid = arena.Create<FighterHumanoid>(c.path, {0, 0, 0}, 0, test::kEnemyFoes, "Enemy");
    arena.Frames(1);
    const engine::Object* effect = humanoid.humanoidSettings->hitParticle();
    ASSERT_NE(effect, nullptr) << c.path;
    EXPECT_EQ(effect->parent(), humanoid.object().find(c.bone)) << c.path;
    EXPECT_EQ(effect->name(), "Spark");
    // Starts false, so the test also fails if the handler does not run at all.
    bool replayed = false;
    // Switched off and on again: what an effect template takes as "play".
    humanoid.OnHit.add(&replayed, [&] { replayed = effect->active(); });
    // Takes 1 of the 8 health points, so the fighter survives and no death handling mixes in.
    humanoid.ApplayDamage(1);
    EXPECT_TRUE(replayed);
  }
}

// One row per prop and hand. The add member points to the method that attaches the prop, which
// lets a single loop run all of them.
struct PropCase {
  const char* path;
  void (BaseHumanoid::*add)();
  const char* bone;
  const char* prop;
  engine::Vec3 position;
  engine::Vec3 scale;
};

// AddDaggers() appears in two rows because one call equips both hands; each row checks one of
// them. The poses differ between left and right, so a swapped hand would be noticed.
TEST(Props, HangOnTheirHandBoneAtTheirLocalPose) {
  const PropCase cases[] = {
      {"Test/Mutant",
       &BaseHumanoid::AddBoxMuscule,
       "Model/root/pelvis/spine_01/spine_02/spine_03/clavicle_l/upperarm_l/lowerarm_l/hand_l",
       "boxing",
       {0.08f, -0.00299f, 0.043f},
       {1.2f, 1.5f, 1}},
      {"Test/Mutant",
       &BaseHumanoid::AddWeirdMuscule,
       "Model/root/pelvis/spine_01/spine_02/spine_03/clavicle_r/upperarm_r/lowerarm_r/hand_r",
       "weird",
       {-0.123f, -0.008f, -0.038f},
       {1, 1, 1}},
      {"Test/Student",
       &BaseHumanoid::AddDaggers,
       "Root_M/RootPart1_M/Spine1_M/Chest_M/Scapula_L/Shoulder_L/Elbow_L/Wrist_L",
       "dagger",
       {0.13f, -0.15f, 0.02f},
       {0.4f, 0.4f, 0.4f}},
      {"Test/Student",
       &BaseHumanoid::AddDaggers,
       "Root_M/RootPart1_M/Spine1_M/Chest_M/Scapula_R/Shoulder_R/Elbow_R/Wrist_R",
       "dagger",
       {-0.09f, 0.15f, -0.0067f},
       {0.4f, 0.4f, 0.4f}},
  };
  for (const PropCase& c : cases) {
    test::Arena arena;
    // The character stands away from the origin and is turned by 45 degrees, so a prop placed in
    // world space instead of in the bone's frame would miss its expected position.
    auto& humanoid =
        arena.Create<FighterHumanoid>(c.path, {2, 0, 3}, 45, test::kEnemyFoes, "Enemy");
    (humanoid.*c.add)();
    const engine::Object* bone = humanoid.object().find(c.bone);
    ASSERT_NE(bone, nullptr) << c.bone;
    const engine::Object* prop = bone->find(c.prop);
    ASSERT_NE(prop, nullptr) << c.bone;
    EXPECT_NEAR(glm::distance(prop->transform().local_position(), c.position), 0, 1e-5f);
    EXPECT_NEAR(glm::distance(prop->transform().local_scale(), c.scale), 0, 1e-5f);
  }
}

// The boxing prop hangs on a hand bone of the mutant's skeleton. The student's bones have other
// names, such as Wrist_L, and the failed lookup must surface as an error rather than leave the
// fighter without the prop.
TEST(Props, ThatDoNotFitTheSkeletonAreADataError) {
  test::Arena arena;
  auto& student =
      arena.Create<FighterHumanoid>("Test/Student", {0, 0, 0}, 0, test::kEnemyFoes, "Enemy");
  EXPECT_THROW(student.AddBoxMuscule(), engine::DataError);
}

// A second Freeze() with no Resume() in between loses the original damage: it finds 0 in place,
// and 0 is what Resume() leaves. The animator's speed does not depend on the count and returns to
// 1.
TEST(Freeze, TwiceThenResumeLeavesNoDamage) {
  test::Arena arena;
  auto& humanoid = arena.Enemy({0, 0, 0});
  humanoid.Freeze();
  EXPECT_EQ(humanoid.damage, 0);
  // Frozen means one hundredth of normal speed, not a full stop.
  EXPECT_EQ(humanoid.Animator().speed(), 0.01f);
  humanoid.Freeze();
  humanoid.Resume();
  EXPECT_EQ(humanoid.damage, 0);
  EXPECT_EQ(humanoid.Animator().speed(), 1);
}

TEST(Freeze, ThenResumeRestoresTheDamage) {
  test::Arena arena;
  auto& humanoid = arena.Enemy({0, 0, 0});
  humanoid.Freeze();
  humanoid.Resume();
  // The damage goes from 0.7 to 0 and back. Exact comparison works because the old value is put
  // back, not computed again.
  EXPECT_EQ(humanoid.damage, test::kDamage);
}

}  // namespace
