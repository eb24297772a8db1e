#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "content/heroine/follow_camera.h"
#include "content/heroine/heroine.h"
#include "engine/ui/ui.h"
#include "game/characters/camera_player.h"
#include "game/characters/humanoids.h"
#include "game/characters/player.h"
#include "game/characters/see_through.h"
#include "tests/game/missions/mission_school.h"

namespace {

using engine::Vec3;

// The heroine and the game's follow camera in the real school.
struct SchoolFollow {
  engine::ui::UiSystem ui;  // must outlive the school's world
  test::MissionSchool school;
  engine::World& world = school.world;
  Player* player;
  CameraPlayer* camera;

  SchoolFollow() {
    world.add_system(ui);
    player = &content::heroine::build_heroine(world);
    camera = &content::heroine::build_follow_camera(world, *player);
  }
  // Puts her at `at` with the camera looking along `yaw`, and lets it settle.
  void Place(Vec3 at, float yaw, int frames = 30) {
    player->transform().set_pose(at, engine::from_euler({0, yaw, 0}));
    camera->transform().set_rotation(engine::from_euler({0, yaw, 0}));
    school.tw.frames(frames);
  }
  Vec3 Eye() const { return camera->transform().position(); }
  Vec3 Head() const { return camera->Target->transform().position(); }
};

// What the camera must not see through: the school's walls, windows, floors and ceilings.
const engine::LayerMask kSolid = engine::LayerMask::layer(engine::kLayerWalls).with(engine::kLayerGround);

// Nothing solid lies between her head and the camera, seen from either end.
bool InTheSameRoom(const SchoolFollow& f) {
  const Vec3 eye = f.Eye(), head = f.Head();
  const float d = glm::distance(eye, head);
  if (d < 1e-3f) return true;
  return !f.school.physics.ray_cast(head, eye - head, d, kSolid, nullptr) &&
         !f.school.physics.ray_cast(eye, head - eye, d, kSolid, nullptr);
}

// Her head lies within the picture, not just off its edge.
bool HeadInView(const SchoolFollow& f) {
  const Vec3 to = glm::normalize(f.Head() - f.Eye());
  return glm::dot(to, f.camera->transform().forward()) > std::cos(glm::radians(20.0f));
}

struct WallCase {
  const char* wall;
  Vec3 at;       // her feet, just off the wall's inner face
  float yaw;     // the camera looks away from the wall, so it wants to stand in it
  Vec3 inward;   // the wall's inner face normal
  float surface;  // where the nearest surface behind her stands along `inward`
};

// [Units: m] Her back to the wall, her capsule (0.25) pushed a little into it by a fighter.
constexpr float kPressed = 0.17f;

// The cafeteria's outside walls, at a window (its glass stands in the middle of the wall) and
// between two.
const WallCase kWindowWalls[] = {
    {"south wall, window", {-24.75f, 0.45f, 14.6f + kPressed}, 0, {0, 0, 1}, 14.515f},
    {"south wall, between windows", {-23.0f, 0.45f, 14.6f + kPressed}, 0, {0, 0, 1}, 14.6f},
    {"west wall, window", {-26.4f + kPressed, 0.45f, 32.125f}, 90, {1, 0, 0}, -26.485f},
    {"west wall, between windows", {-26.4f + kPressed, 0.45f, 30.5f}, 90, {1, 0, 0}, -26.4f},
};

TEST(CameraInSchool, NextToTheCafeteriaWindowWallItStaysInsideTheSchool) {
  for (const WallCase& c : kWindowWalls) {
    SchoolFollow f;
    f.Place(c.at, c.yaw);
    EXPECT_GT(glm::dot(f.Eye(), c.inward) - c.surface, f.camera->RayTrace.Thickness * 0.85f)
        << c.wall << ": the camera keeps off the wall";
    EXPECT_TRUE(InTheSameRoom(f)) << c.wall;
    EXPECT_GE(glm::distance(f.Eye(), f.Head()), f.camera->MinDistance - 0.05f) << c.wall;
    EXPECT_TRUE(HeadInView(f)) << c.wall;
  }
}

TEST(CameraInSchool, BetweenTheCafeteriaTablesItKeepsItsMinimumDistanceFromHerHead) {
  SchoolFollow f;
  // Between the two rows of tables, her back to the serving counter.
  f.Place({-17.5f, 0.45f, 25.0f}, 0);
  EXPECT_GE(glm::distance(f.Eye(), f.Head()), f.camera->MinDistance - 0.05f);
  EXPECT_TRUE(InTheSameRoom(f));
  EXPECT_TRUE(HeadInView(f));
  EXPECT_NEAR(f.camera->transform().euler_angles().y, 0, 0.5f) << "its yaw is the mission's";
  // Walking away from the counter lets it ease back down behind her at its full distance.
  f.Place({-17.5f, 0.45f, 29.5f}, 0, 120);
  EXPECT_NEAR(glm::distance(f.Eye(), f.Head()), f.camera->Distance, 0.05f);
  EXPECT_NEAR(f.camera->Tilt(), 10, 0.5f);
}

// Every mesh below `body` is drawn at `opacity`.
bool DrawnAt(const engine::Object& body, float opacity) {
  std::vector<engine::MeshRenderer*> parts;
  body.get_all_in_children(parts);
  return !parts.empty() && std::all_of(parts.begin(), parts.end(),
                                       [&](const auto* r) { return r->opacity == opacity; });
}

TEST(CameraInSchool, ThePrincipalBetweenCameraAndHeroineIsSeenThroughUntilHeStepsAside) {
  SchoolFollow f;
  const Vec3 her{30.65f, 4, 38.57f};  // where she meets him in his office
  FighterHumanoid& principal = f.school.mission.CreateHumanoid<FighterHumanoid>(
      "Enemy/DJ-RB/Preset 2/Muscle Cat", her - Vec3(1.6f, 0, 0), {0, 90, 0},
      engine::LayerMask::of({"Player"}), "Enemy", true);
  principal.transform().set_local_scale(Vec3(1.3f));
  f.Place(her, 90);
  const SeeThrough& seeThrough = *f.camera->object().get<SeeThrough>();
  ASSERT_LT(f.Eye().x, principal.transform().position().x) << "he stands between them";
  EXPECT_TRUE(seeThrough.IsFaded(principal.object()));
  EXPECT_TRUE(DrawnAt(principal.object(), seeThrough.opacity));
  EXPECT_TRUE(DrawnAt(f.player->object(), 1)) << "she is drawn whole";
  EXPECT_NEAR(f.camera->transform().euler_angles().y, 90, 1) << "the camera keeps its yaw";

  principal.transform().set_position(her + Vec3(0, 0, 3));
  f.school.tw.frames(2);
  EXPECT_FALSE(seeThrough.IsFaded(principal.object()));
  EXPECT_TRUE(DrawnAt(principal.object(), 1));
}

}  // namespace
