// Dialog close-ups in the real game scene: the camera films a speaker from her anchor, drawn
// back until her head and shoulders fit the picture, and never from beyond a wall.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "game/characters/camera_player.h"
#include "game/characters/humanoids.h"
#include "game/characters/player.h"
#include "game/flow/pref_keys.h"
#include "game/missions/dialog.h"
#include "game/missions/state_dialog.h"
#include "tests/game/missions/game_scene.h"

namespace {

using engine::Vec3;

constexpr int kLevelWithoutMission = 15;
constexpr float kMargin = 0.03f;     // of the picture, kept free round what must be seen
constexpr float kPanelTop = 0.31f;   // of the picture's height, under the dialog panel
constexpr float kCrown = 0.3f;       // [Units: m] a student's crown above her head bone
constexpr float kFaceAway = 0.8f;    // [Units: m] the least distance from lens to face
// The screens the picture must fit: a phone's and the narrowest one.
constexpr float kAspects[] = {16.0f / 9, 4.0f / 3};

// What the cafeteria's south wall is: its inner face, and the solid layers.
constexpr float kSouthWall = 14.6f;
const engine::LayerMask kSolid =
    engine::LayerMask::layer(engine::kLayerWalls).with(engine::kLayerGround);

struct CloseUp : ::testing::Test {
  test::GameScene scene{[](engine::PrefStore& p) {
    p.set_int(PrefKeys::COUNTER_LEVEL, kLevelWithoutMission);
  }};
  std::shared_ptr<StateDialog> dialog = std::make_shared<StateDialog>();
  CameraPlayer& camera = *CameraPlayer::Instance();

  void SetUp() override { scene.Frames(2); }

  BaseHumanoid& Student(const std::string& name, Vec3 at, float yaw) {
    engine::Object& body = scene.world.instantiate("Ally/" + name);
    auto& student = body.add<IdleFearHumanoid>();
    body.set_layer(engine::kLayerAlly);
    body.transform().set_pose(at, engine::from_euler({0, yaw, 0}));
    return student;
  }
  // Her line from `anchor`, once the camera has glided there.
  void Film(BaseHumanoid& speaker, int anchor) {
    scene.controller().TransitionTo(dialog);
    dialog->Show(Dialog("Fuyuka", "Fuyuka", "Привет", "Hello"), speaker, anchor, 0.5f);
    scene.Seconds(1);
  }
  Vec3 Eye() const { return camera.transform().position(); }
  Vec3 Bone(const BaseHumanoid& h, const char* name) const {
    return h.object().find_descendant(name)->transform().position();
  }
  bool SeenFromTheLens(Vec3 point) const {
    const float d = glm::distance(Eye(), point);
    return !scene.physics.ray_cast(point, Eye() - point, d, kSolid, nullptr) &&
           !scene.physics.ray_cast(Eye(), point - Eye(), d, kSolid, nullptr);
  }
};

std::string Place(Vec3 p) {
  return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ", " + std::to_string(p.z) + ")";
}

TEST_F(CloseUp, ShowsAStudentsHeadAboveThePanelAndHerShouldersInThePicture) {
  const engine::Camera& lens = *camera.object().get<engine::Camera>();
  // Fuyuka (glasses) where the first mission has her, and a small and a tall student.
  const struct {
    const char* name;
    Vec3 at;
    float yaw;
  } kStudents[] = {{"Fuyuka", {0.5f, 0.47f, 38}, 180},
                   {"Kanon", {-1, 0.45f, 1}, 0},
                   {"Daigo", {5, 0.45f, 8}, 90}};
  for (const auto& s : kStudents) {
    BaseHumanoid& student = Student(s.name, s.at, s.yaw);
    for (int anchor = 0; anchor <= 2; ++anchor) {
      Film(student, anchor);
      const Vec3 head = Bone(student, "Head_M");
      const Vec3 crown = head + Vec3(0, kCrown * student.transform().lossy_scale().y, 0);
      const std::string shot = std::string(s.name) + " from anchor " + std::to_string(anchor) +
                               ", camera " + Place(Eye()) + ", anchor " +
                               Place(student.GetCameraAnchorById(anchor)->transform().position());
      EXPECT_GE(glm::distance(Eye(), head), kFaceAway) << shot;
      for (const float aspect : kAspects) {
        const auto inside = [&](Vec3 p, float bottom) {
          const Vec3 v = lens.world_to_viewport(p, aspect);
          return v.z > 0 && v.x > kMargin && v.x < 1 - kMargin && v.y > bottom && v.y < 1 - kMargin;
        };
        EXPECT_TRUE(inside(head, kPanelTop)) << shot;
        EXPECT_TRUE(inside(crown, kPanelTop)) << shot;
        EXPECT_TRUE(inside(Bone(student, "Shoulder_L"), kMargin)) << shot;
        EXPECT_TRUE(inside(Bone(student, "Shoulder_R"), kMargin)) << shot;
      }
    }
    dialog->Exit();
    scene.world.destroy(student.object());
    scene.Frames(1);
  }
}

TEST_F(CloseUp, NeverFilmsFromBeyondAWallOfTheSchoolNorTooNearHerFace) {
  // She faces the cafeteria's south wall: at 0.45 m her front anchor lies in the wall, at 1 m the
  // camera drawn back from it would.
  for (const float off : {0.45f, 1.0f}) {
    BaseHumanoid& student = Student("Fuyuka", {-23, 0.45f, kSouthWall + off}, 180);
    Film(student, 0);
    const std::string shot = "at " + std::to_string(off) + " m, camera " + Place(Eye());
    EXPECT_GT(Eye().z, kSouthWall + 0.1f) << shot;
    EXPECT_TRUE(SeenFromTheLens(Bone(student, "Head_M"))) << shot;
    // Not from her own side, then, but from one with room for the frame.
    EXPECT_GE(glm::distance(Eye(), Bone(student, "Head_M")), kFaceAway) << shot;
    dialog->Exit();
    scene.world.destroy(student.object());
    scene.Frames(1);
  }
}

TEST_F(CloseUp, FramesASpeakerAgainWhereSheStopsAfterMovingDuringHerLine) {
  // Her line begins in the open; she is then at the cafeteria's south wall, her face to it.
  BaseHumanoid& student = Student("Fuyuka", {-23, 0.45f, kSouthWall + 4}, 180);
  Film(student, 0);
  student.transform().set_position({-23, 0.45f, kSouthWall + 0.45f});
  scene.Seconds(1.5);
  EXPECT_GT(Eye().z, kSouthWall + 0.1f) << "camera " << Place(Eye());
  EXPECT_TRUE(SeenFromTheLens(Bone(student, "Head_M"))) << "camera " << Place(Eye());
  dialog->Exit();
}

TEST_F(CloseUp, NeverStandsInsideAnotherBody) {
  BaseHumanoid& speaker = Student("Kanon", {-1, 0.45f, 1}, 0);
  Film(speaker, 0);
  const Vec3 free = Eye();
  dialog->Exit();
  // A friend stands where the shot was taken.
  BaseHumanoid& friendInTheWay = Student("Eri", {free.x, 0.45f, free.z}, 180);
  scene.Seconds(camera.durationToPlayer + 0.5);
  Film(speaker, 0);
  std::array<engine::Collider*, 4> around{};
  const int count = scene.physics.overlap_sphere(Eye(), 0.1f, engine::LayerMask::layer(engine::kLayerAlly), around);
  for (int i = 0; i < count; ++i)
    EXPECT_NE(&around[i]->object(), &friendInTheWay.object()) << "camera " << Place(Eye());
  EXPECT_GE(glm::distance(Eye(), Bone(speaker, "Head_M")), kFaceAway);
  dialog->Exit();
}

TEST_F(CloseUp, NeverFilmsAFaceThatAnotherBodyHides) {
  BaseHumanoid& speaker = Student("Kanon", {-1, 0.45f, 1}, 0);
  Film(speaker, 0);
  const Vec3 free = Eye();
  dialog->Exit();
  // A friend stands halfway between her and where the shot was taken.
  const Vec3 between = (free + speaker.transform().position()) * 0.5f;
  BaseHumanoid& friendInTheWay = Student("Eri", {between.x, 0.45f, between.z}, 180);
  scene.Seconds(camera.durationToPlayer + 0.5);
  Film(speaker, 0);
  const Vec3 head = Bone(speaker, "Head_M");
  engine::CastHit hit;
  const engine::LayerMask ally = engine::LayerMask::layer(engine::kLayerAlly);
  const bool met = scene.physics.ray_cast(Eye(), glm::normalize(head - Eye()),
                                          glm::distance(Eye(), head), ally, &hit);
  const engine::Object* by = met ? &hit.collider->object() : nullptr;
  const engine::Object& friendsBody = friendInTheWay.object();
  EXPECT_FALSE(by && (by == &friendsBody || by->is_below(friendsBody))) << "camera " << Place(Eye());
  EXPECT_GE(glm::distance(Eye(), head), kFaceAway);
  dialog->Exit();
}

TEST_F(CloseUp, FramesASpeakerAgainWhoGetsUpDuringHerLine) {
  // Filmed from a standing height as her line begins in her seat, she stands up at once, as
  // Yua does in the eighth mission: the shot is the one of a standing student, not a wide one
  // drawn back for the seated head.
  BaseHumanoid& standing = Student("Yua", {-1, 0.45f, 1}, 0);
  Film(standing, 2);
  const float near = glm::distance(Eye(), Bone(standing, "Head_M"));
  dialog->Exit();
  scene.world.destroy(standing.object());
  scene.Seconds(camera.durationToPlayer + 0.5);

  engine::Object& body = scene.world.instantiate("Ally/Yua");
  auto& student = body.add<SitHumanoid>();
  student.health = student.maxHealth = 10;  // alive, or she would not sit
  body.set_layer(engine::kLayerAlly);
  body.transform().set_position({-1, 0.62f, 1});
  student.Sit(0);
  student.Logic();
  scene.Seconds(1);
  scene.controller().TransitionTo(dialog);
  dialog->Show(Dialog("Yua", "Yua", "Привет", "Hello"), student, 2, 0.5f);
  student.transform().set_position({-1, 0.45f, 1});
  student.Idle(1);
  scene.Seconds(2);
  const Vec3 head = Bone(student, "Head_M");
  EXPECT_LT(glm::distance(Eye(), head), near * 1.2f) << "camera " << Place(Eye());
  const engine::Camera& lens = *camera.object().get<engine::Camera>();
  const Vec3 v = lens.world_to_viewport(head, kAspects[1]);
  EXPECT_GT(v.y, kPanelTop) << "camera " << Place(Eye());
  EXPECT_LT(v.y, 1 - kMargin) << "camera " << Place(Eye());
  dialog->Exit();
}

TEST_F(CloseUp, FramesACrouchingOrSeatedSpeakerAsCloseAsAStandingOne) {
  // The gardener cowers at the storage room's apparatus in the fourth mission; Yua sits. Their
  // anchors stand at a standing head's height: the camera comes down with the head.
  const engine::Camera& lens = *camera.object().get<engine::Camera>();
  const struct {
    const char* name;
    bool seated;
    int anchor;
  } kSpeakers[] = {{"Emiru", false, 2}, {"Emiru", false, 3}, {"Yua", true, 2}};
  for (const auto& s : kSpeakers) {
    BaseHumanoid& standing = Student(s.name, {-1, 0.45f, 1}, 0);
    Film(standing, s.anchor);
    const float near = glm::distance(Eye(), Bone(standing, "Head_M"));
    dialog->Exit();
    scene.world.destroy(standing.object());
    scene.Seconds(camera.durationToPlayer + 0.5);

    engine::Object& body = scene.world.instantiate(std::string("Ally/") + s.name);
    body.set_layer(engine::kLayerAlly);
    BaseHumanoid* low = nullptr;
    if (s.seated) {
      auto& student = body.add<SitHumanoid>();
      student.health = student.maxHealth = 10;  // alive, or she would not sit
      body.transform().set_position({-1, 0.62f, 1});
      student.Sit(0);
      student.Logic();
      low = &student;
    } else {
      // She runs a step to a mark and cowers there, as she does at the apparatus.
      auto& student = body.add<RunFearHumanoid>();
      student.health = student.maxHealth = 10;
      body.transform().set_position({-1, 0.45f, 1});
      engine::Object& mark = scene.world.create("mark");
      mark.transform().set_position({-1, 0.45f, 4});
      student.target = &mark;
      student.Logic();
      low = &student;
    }
    scene.Seconds(5);
    Film(*low, s.anchor);
    scene.Seconds(1);
    const Vec3 head = Bone(*low, "Head_M");
    const std::string shot = std::string(s.name) + " from anchor " + std::to_string(s.anchor) +
                             ", head " + Place(head) + ", camera " + Place(Eye());
    EXPECT_LT(glm::distance(Eye(), head), near * 1.2f) << shot;
    EXPECT_GE(glm::distance(Eye(), head), kFaceAway) << shot;
    for (const float aspect : kAspects) {
      const Vec3 v = lens.world_to_viewport(head, aspect);
      EXPECT_GT(v.y, kPanelTop + kMargin) << shot;
      EXPECT_LT(v.y, 1 - kMargin) << shot;
    }
    dialog->Exit();
    scene.world.destroy(body);
    scene.Seconds(camera.durationToPlayer + 0.5);
  }
}

TEST_F(CloseUp, InTheOpenKeepsTheAnchorsSideAndDirection) {
  BaseHumanoid& student = Student("Kanon", {-1, 0.45f, 1}, 0);
  for (int anchor = 0; anchor < Helper::CAMERA_ANCHOR_COUNT; ++anchor) {
    Film(student, anchor);
    const engine::Transform& from = student.GetCameraAnchorById(anchor)->transform();
    const std::string shot = "anchor " + std::to_string(anchor);
    // The same view, from the anchor or behind it on its line of sight.
    EXPECT_GT(glm::dot(camera.transform().forward(), from.forward()), 0.9999f) << shot;
    const Vec3 back = from.position() - Eye();
    EXPECT_GE(glm::dot(back, from.forward()), -1e-4f) << shot;
    EXPECT_NEAR(glm::length(glm::cross(back, from.forward())), 0, 1e-3f) << shot;
  }
  dialog->Exit();
}

TEST_F(CloseUp, TheShutdownButtonsShotShowsTheHeroineAtTheComputerAndItsScreen) {
  // Where the ninth mission has her at the control desk of classroom 1-4 for the line.
  const Vec3 screen{50.65f, 1.7f, 39.96f};  // the face of its monitor
  engine::Object& heroine = Player::Instance()->object();
  heroine.transform().set_pose({50.69f, 0.43f, 39.16f}, engine::from_euler({0, 0, 0}));
  scene.controller().TransitionTo(dialog);
  dialog->Show(Dialog("Rinka", "Rinka", "Привет", "Hello"), *scene.world.find("M9P2"), 0.5f);
  scene.Seconds(1);
  FramedFigure head;
  ASSERT_TRUE(MeasureFigure(heroine, head));
  const engine::Camera& lens = *camera.object().get<engine::Camera>();
  for (const float aspect : kAspects) {
    float left = INFINITY, right = -INFINITY;
    for (const Vec3& p : head.head) {
      const Vec3 v = lens.world_to_viewport(p, aspect);
      left = std::min(left, v.x);
      right = std::max(right, v.x);
    }
    const std::string shot = "camera " + Place(Eye()) + ", aspect " + std::to_string(aspect);
    EXPECT_LT(right - left, 0.25f) << shot;
    EXPECT_GT(left, kMargin) << shot;
    EXPECT_LT(right, 1 - kMargin) << shot;
    const Vec3 v = lens.world_to_viewport(screen, aspect);
    EXPECT_TRUE(v.z > 0 && v.x > kMargin && v.x < 1 - kMargin && v.y > kPanelTop &&
                v.y < 1 - kMargin)
        << shot;
    EXPECT_TRUE(SeenFromTheLens(screen)) << shot;
  }
  dialog->Exit();
}

}  // namespace
