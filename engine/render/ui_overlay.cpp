#include "engine/render/ui_overlay.h"

#include <algorithm>
#include <cmath>

#include "engine/render/render_system.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_system.h"

namespace engine {
namespace {

using Command = ui::DrawCommand;

// Whether the corner uvs are those of one uv rectangle, as the batch lays them out.
bool rectangular_uvs(const Vec2 (&uv)[4]) {
  return uv[0].x == uv[3].x && uv[1].x == uv[2].x && uv[0].y == uv[1].y && uv[2].y == uv[3].y;
}

void add_quad(const Command& c, const Texture* texture, bool snap, QuadBatch& batch) {
  Vec2 corners[4] = {c.corners[0], c.corners[1], c.corners[2], c.corners[3]};
  if (snap) {
    const Vec2 shift = glm::round(corners[0]) - corners[0];
    for (Vec2& p : corners) p += shift;
  }
  batch.quad(std::span<const Vec2, 4>(corners), c.color, texture, {c.uvs[0], c.uvs[2]});
  if (rectangular_uvs(c.uvs)) return;
  // Radial fills give each corner a uv of its own, which the batch's quad cannot take yet: the
  // quad just added is its last four vertices, and their storage is ours to change.
  const std::span<const SpriteVertex> all = batch.vertices();
  auto* last = const_cast<SpriteVertex*>(all.data() + all.size() - 4);
  for (int i = 0; i < 4; ++i) last[i].uv = c.uvs[i];
}

// Scissor edges on whole pixels: a pixel is inside when its centre is.
Rect pixel_rect(const ui::Rect& r) {
  const Vec2 min = glm::round(r.min), max = glm::round(r.max);
  return {min.x, min.y, std::max(0.0f, max.x - min.x), std::max(0.0f, max.y - min.y)};
}

// Blank texels take the colour of the painted ones beside them: filtering at a picture's edge
// mixes them in (colours are not premultiplied), and black ones would darken every rim.
void bleed_colour(const ui::AtlasPixels& from, Image& to) {
  const auto texel = [&](int x, int y) {
    return &from.rgba[(std::size_t(y) * from.width + x) * 4];
  };
  for (int y = 0; y < from.height; ++y)
    for (int x = 0; x < from.width; ++x) {
      if (texel(x, y)[3] != 0) continue;
      int sum[3] = {0, 0, 0}, n = 0;
      for (int ny = std::max(0, y - 1); ny <= std::min(from.height - 1, y + 1); ++ny)
        for (int nx = std::max(0, x - 1); nx <= std::min(from.width - 1, x + 1); ++nx) {
          const std::uint8_t* p = texel(nx, ny);
          if (p[3] == 0) continue;
          for (int c = 0; c < 3; ++c) sum[c] += p[c];
          ++n;
        }
      if (n == 0) continue;
      std::uint8_t* out = &to.rgba[(std::size_t(y) * from.width + x) * 4];
      for (int c = 0; c < 3; ++c) out[c] = static_cast<std::uint8_t>(sum[c] / n);
    }
}

}  // namespace

ui::TextureId UiTextures::add(std::shared_ptr<Texture> texture, bool pixel_exact) {
  entries_.push_back({std::move(texture), pixel_exact});
  return static_cast<ui::TextureId>(entries_.size());
}

void UiTextures::add_atlas(ui::Atlas& atlas) {
  const ui::AtlasPixels& pixels = atlas.pixels();
  Image image;
  image.width = pixels.width;
  image.height = pixels.height;
  image.rgba = pixels.rgba;
  bleed_colour(pixels, image);
  atlas.set_texture(add(std::make_shared<Texture>(std::move(image))));
}

ui::TextureId UiTextures::id_of(const std::shared_ptr<Texture>& texture) {
  if (!texture) return 0;
  for (std::size_t i = 0; i < entries_.size(); ++i)
    if (entries_[i].texture == texture) return static_cast<ui::TextureId>(i + 1);
  return add(texture);
}

const Texture* UiTextures::find(ui::TextureId id) const {
  return id > 0 && id <= static_cast<int>(entries_.size()) ? entries_[id - 1].texture.get()
                                                           : nullptr;
}

bool UiTextures::pixel_exact(ui::TextureId id) const {
  return id > 0 && id <= static_cast<int>(entries_.size()) && entries_[id - 1].pixel_exact;
}

void draw_ui(const ui::DrawList& list, const UiTextures& textures, QuadBatch& batch) {
  for (const Command& c : list.commands()) {
    switch (c.kind) {
      case Command::Kind::kQuad:
        add_quad(c, textures.find(c.texture), textures.pixel_exact(c.texture), batch);
        break;
      case Command::Kind::kSetClip:
        batch.set_scissor(pixel_rect(c.clip));
        break;
      case Command::Kind::kClearClip:
        batch.clear_scissor();
        break;
    }
  }
  // What others add after the kit is not clipped by its last panel.
  batch.clear_scissor();
}

UiOverlay::UiOverlay(World& world, const ui::UiSystem& ui, UiTextures& textures)
    : world_(world), ui_(ui), textures_(textures) {
  world_.add_system(*this);
}

UiOverlay::~UiOverlay() {
  world_.remove_system(*this);
}

void UiOverlay::draw() {
  if (RenderSystem* render = world_.system<RenderSystem>())
    draw_ui(ui_.draw_list(), textures_, render->overlay());
}

}  // namespace engine
