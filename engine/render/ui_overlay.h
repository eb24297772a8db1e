#pragma once
// The UI kit on screen: each frame, the UiSystem's draw list goes into the RenderSystem's overlay
// batch, its texture ids turned into our textures. UiTextures hands out those ids (the kit's
// sprite atlas, the glyph pages of GlyphFont, icons of texture widgets).
//
// Order: the overlay's draw hook must run after the UiSystem's (which builds the list) and
// before the RenderSystem's (which draws and empties the batch), so add the UiSystem first, then
// make the UiOverlay, then the RenderSystem. With no RenderSystem in the world it does nothing.
// Both draw lists and batches are in pixels from the top left, clip rectangles included.
//
// Costs: one pass over the draw list a frame; no allocation once the batch has grown. An id
// lookup is an index.

#include <memory>
#include <vector>

#include "engine/render/quad_batch.h"
#include "engine/render/texture.h"
#include "engine/scene/frame_system.h"
#include "engine/ui/atlas.h"
#include "engine/ui/draw_list.h"

namespace engine {

class World;
namespace ui {
class UiSystem;
}

class UiTextures {
 public:
  // A new id for `texture`, kept alive for as long as this lives. Quads of a `pixel_exact`
  // texture (glyphs drawn at the size they were rendered at) are moved onto whole pixels, so
  // that filtering does not blur them.
  ui::TextureId add(std::shared_ptr<Texture> texture, bool pixel_exact = false);
  // The id of `texture`, added on its first ask (icons shown again and again). A null texture
  // is 0. Looks through the ids handed out: meant for a few dozen pictures.
  ui::TextureId id_of(const std::shared_ptr<Texture>& texture);
  // Uploads the atlas's pixels as a texture and gives the atlas its id.
  void add_atlas(ui::Atlas& atlas);
  // The texture of `id`; null for 0 (a plain colour) and for ids never handed out.
  const Texture* find(ui::TextureId id) const;
  bool pixel_exact(ui::TextureId id) const;

 private:
  struct Entry {
    std::shared_ptr<Texture> texture;
    bool pixel_exact;
  };
  std::vector<Entry> entries_;  // at id - 1
};

// Adds `list` to `batch`, in order, with its clips.
void draw_ui(const ui::DrawList& list, const UiTextures& textures, QuadBatch& batch);

class UiOverlay : public FrameSystem {
 public:
  // Joins `world` at once; the world, `ui` and `textures` must outlive it.
  UiOverlay(World& world, const ui::UiSystem& ui, UiTextures& textures);
  ~UiOverlay() override;
  UiOverlay(const UiOverlay&) = delete;
  UiOverlay& operator=(const UiOverlay&) = delete;

  // Where components get ids for the textures of their texture widgets.
  UiTextures& textures() const { return textures_; }

  void draw() override;

 private:
  World& world_;
  const ui::UiSystem& ui_;
  UiTextures& textures_;
};

}  // namespace engine
