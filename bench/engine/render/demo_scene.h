#pragma once
// A classroom with a crowd of low-poly animal characters, sparks and a HUD: the scene the render
// benchmark draws (about 60,000 triangles, 40 characters, particles, a screen of UI quads).

#include "engine/render/render.h"
#include "engine/scene/world.h"

namespace bench {

struct DemoScene {
  engine::Camera* camera = nullptr;
  std::vector<engine::Object*> characters;
  std::int64_t triangles = 0;
};

// Builds the scene into `world`; call batch_static on the "Level" object to merge the room.
DemoScene build_demo_scene(engine::World& world, int characters = 40);

// A HUD of panels, buttons and text lines, in pixels of a `width` x `height` screen.
void fill_demo_hud(engine::QuadBatch& batch, const engine::GlyphAtlas& font, int width, int height);

}  // namespace bench
