#pragma once
// Paints a draw list into RGBA pixels on the CPU, as the renderer would on the GPU: two
// triangles a quad, bilinear texture samples times the quad's colour, source-over blending,
// scissor rectangles. For pictures of the kit without a GPU; slow and simple on purpose.

#include <map>

#include "engine/ui/atlas.h"
#include "engine/ui/draw_list.h"

namespace test {

using Textures = std::map<engine::ui::TextureId, const engine::ui::AtlasPixels*>;

// Paints `list` over `target`; an unknown texture paints as plain white.
void paint(const engine::ui::DrawList& list, const Textures& textures,
           engine::ui::AtlasPixels& target);

}  // namespace test
