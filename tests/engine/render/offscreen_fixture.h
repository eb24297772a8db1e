#pragma once
// A world drawn offscreen into a small render target through EGL (llvmpipe on CI). Tests using
// it are skipped, with the reason, where no EGL context can be made.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/render/render.h"
#include "engine/scene/world.h"
#include "tests/support/test_world.h"

namespace test {

struct OffscreenTest : ::testing::Test {
  static constexpr int kSize = 64;

  std::unique_ptr<engine::OffscreenContext> context;
  std::unique_ptr<engine::Renderer> renderer;
  TestWorld tw;
  std::unique_ptr<engine::RenderSystem> system;
  std::shared_ptr<engine::RenderTarget> target;

  void SetUp() override {
    std::string why;
    context = engine::OffscreenContext::create(engine::OffscreenContext::Api::kDesktop33, why);
    if (!context) GTEST_SKIP() << "no offscreen OpenGL on this machine: " << why;
    renderer = std::make_unique<engine::Renderer>();
    system = std::make_unique<engine::RenderSystem>(tw.world, *renderer);
    target = std::make_shared<engine::RenderTarget>(kSize, kSize);
    system->set_surface(renderer->surface_of(*target));
  }

  // Runs one frame and reads back what it drew.
  engine::Image frame() {
    tw.frames(1);
    return renderer->read_pixels(system->surface());
  }

  // A camera at `position` looking along +z, with no fog, over a black background.
  engine::Camera& camera(engine::Vec3 position = {0, 0, -5}) {
    engine::Object& o = tw.world.create("Camera");
    o.set_tag("MainCamera");
    o.transform().set_position(position);
    auto& c = o.add<engine::Camera>();
    c.background = {0, 0, 0, 1};
    c.fog.strength = 0;
    return c;
  }

  engine::MeshRenderer& shape(engine::Mesh mesh, std::shared_ptr<engine::Material> material,
                              engine::Vec3 position = {0, 0, 0}) {
    engine::Object& o = tw.world.create("Shape");
    o.transform().set_position(position);
    return o.add<engine::MeshRenderer>(std::make_shared<engine::Mesh>(std::move(mesh)), std::move(material));
  }

  static std::shared_ptr<engine::Material> unlit(engine::Vec4 color,
                                                 engine::BlendMode blend = engine::BlendMode::kOpaque) {
    auto m = std::make_shared<engine::Material>(engine::Shading::kUnlit, blend);
    m->set_color("_Color", color);
    return m;
  }
};

// Channels within `tolerance` of each other.
inline ::testing::AssertionResult near_color(engine::Vec4 got, engine::Vec4 want, float tolerance = 0.02f) {
  const engine::Vec4 d = glm::abs(got - want);
  if (d.r <= tolerance && d.g <= tolerance && d.b <= tolerance && d.a <= tolerance)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "got (" << got.r << ", " << got.g << ", " << got.b << ", " << got.a
                                       << "), want (" << want.r << ", " << want.g << ", " << want.b << ", "
                                       << want.a << ")";
}

}  // namespace test
