// The school drawn from spots across it with its cells and without: the cells leave out what
// walls hide, and the shadows of what moves where they cannot land in sight, so the pictures must
// match while fewer renderers are drawn.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "content/school/scene.h"
#include "content/school/school.h"
#include "engine/render/cells.h"
#include "engine/render/render.h"
#include "tests/engine/render/offscreen_fixture.h"

namespace content::school {
namespace {

using engine::Vec3;

struct View {
  const char* name;
  Vec3 eye, at;
  const char* open_door;  // opened before drawing, or null
};

// Pixels whose channels differ by more than 8/255.
int differing(const engine::Image& a, const engine::Image& b) {
  int n = 0;
  for (std::size_t i = 0; i + 3 < a.rgba.size(); i += 4)
    for (std::size_t c = 0; c < 3; ++c)
      if (std::abs(int(a.rgba[i + c]) - int(b.rgba[i + c])) > 8) {
        ++n;
        break;
      }
  return n;
}

// Drawn at a size where a room seen through a door's pane is more than a few pixels.
struct SchoolCells : test::OffscreenTest {
  static constexpr int kWidth = 320, kHeight = 180;

  engine::Object* root = nullptr;
  engine::Camera* camera = nullptr;

  void SetUp() override {
    OffscreenTest::SetUp();
    if (IsSkipped()) return;
    target = std::make_shared<engine::RenderTarget>(kWidth, kHeight);
    system->set_surface(renderer->surface_of(*target));
    root = &build_school(tw.world);
    // People about the school, whose shadows must not be lost either; the last is out of sight to
    // the left of the yard's view, and its shadow falls into it.
    for (const Vec3 at : {Vec3(30, 1.45f, 31.5f), Vec3(41, 1.45f, 41), Vec3(5, 1, 20), Vec3(30, 5, 31.5f),
                          Vec3(54, 1.45f, 0), Vec3(45.5f, 1.45f, 37), Vec3(-4, 1, 17.2f)}) {
      engine::Object& o = tw.world.create("Walker");
      o.transform().set_position(at);
      o.add<engine::MeshRenderer>(std::make_shared<engine::Mesh>(engine::make_box({0.5f, 2, 0.5f})),
                                  std::make_shared<engine::Material>());
    }
    engine::Object& o = tw.world.create("Camera");
    o.set_tag("MainCamera");
    camera = &o.add<engine::Camera>();
  }

  // What the camera draws from `eye` towards `at`, and how many renderers it lists.
  std::pair<engine::Image, std::size_t> draw(Vec3 eye, Vec3 at) {
    camera->transform().set_position(eye);
    camera->transform().look_at(at);
    // A few frames: the kept shadows and the maps in turn settle.
    tw.frames(4);
    const engine::DrawLists& lists = system->gather_for(*camera, system->surface());
    return {renderer->read_pixels(system->surface()), lists.opaque.size() + lists.transparent.size()};
  }
};

TEST_F(SchoolCells, WhatTheyLeaveOutIsHiddenAndTheyLeaveOutMuch) {
  const View views[] = {
      {"the yard before the entrance", {2, 1.7f, 14}, {2, 2.5f, 30}, nullptr},
      {"the east yard", {75, 2.5f, 18}, {50, 3, 32}, nullptr},
      {"along corridor 1", {18, 1.9f, 33.5f}, {40, 1.6f, 33.5f}, nullptr},
      {"at a shut classroom door", {46, 1.7f, 33.2f}, {46, 1.5f, 40}, nullptr},
      {"at the same door open", {46, 1.7f, 33.2f}, {46, 1.5f, 40}, "doorClass1-3"},
      {"up the west stairs", {2, 1.7f, 37}, {2, 5, 42}, nullptr},
      {"along corridor 2", {40, 5.6f, 33.5f}, {10, 5.2f, 33.5f}, nullptr},
      {"in the gym", {54, 2, -8}, {55, 2, 8}, nullptr},
      {"in a classroom at its windows", {41, 1.7f, 38}, {41, 1.8f, 44}, nullptr},
  };
  engine::Cells* cells = root->get<engine::Cells>();
  ASSERT_NE(cells, nullptr);
  std::size_t listed_with = 0, listed_without = 0;
  for (const View& v : views) {
    if (v.open_door) {
      for (const Door& d : doors())
        if (d.name == v.open_door) root->find(d.name)->transform().set_local_position(open_position(d));
    }
    cells->set_enabled(true);
    const auto [with, n_with] = draw(v.eye, v.at);
    cells->set_enabled(false);
    const auto [without, n_without] = draw(v.eye, v.at);
    // Batches merge differently when fewer are drawn, which moves an edge pixel here and there.
    EXPECT_LE(differing(with, without), kWidth * kHeight / 1000) << v.name;
    EXPECT_LE(n_with, n_without) << v.name;
    listed_with += n_with;
    listed_without += n_without;
  }
  // A third fewer at least, over all the views.
  EXPECT_LT(listed_with * 3, listed_without * 2);
}

}  // namespace
}  // namespace content::school
