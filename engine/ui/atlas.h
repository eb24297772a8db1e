#pragma once
// The sprite atlas: named pictures in one texture, each with a nine-slice border, and a builder
// that paints them by code (we have no art files): rounded panels, circles, rings and any icon
// a painter function draws. Pictures are white on transparent so that widget colours tint them.
//
// Costs: building paints every pixel once (start-up only); lookups by name are a map search, so
// sprites resolve their name once and keep the index.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/draw_list.h"

namespace engine::ui {

struct AtlasRegion {
  Rect uv;                  // in the atlas texture, 0 to 1
  Vec2 size{0, 0};          // [Units: px] the picture's own size
  Vec4 border{0, 0, 0, 0};  // [Units: px] nine-slice insets: left, top, right, bottom
};

// RGBA pixels, 8 bits a channel, rows from the top, straight alpha.
struct AtlasPixels {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;
};

class Atlas {
 public:
  // The texture the renderer made of `pixels()`; 0 until set.
  TextureId texture() const { return texture_; }
  void set_texture(TextureId texture) { texture_ = texture; }

  // Index of the region `name`, or -1.
  int find(std::string_view name) const;
  const AtlasRegion& region(int index) const { return regions_[index]; }
  int size() const { return static_cast<int>(regions_.size()); }
  const AtlasPixels& pixels() const { return pixels_; }

 private:
  friend class AtlasBuilder;
  std::vector<AtlasRegion> regions_;
  std::map<std::string, int, std::less<>> names_;
  AtlasPixels pixels_;
  TextureId texture_ = 0;
};

class AtlasBuilder {
 public:
  // Coverage and colour of a picture at pixel centre (x, y) of a w x h picture.
  using Painter = std::function<Vec4(float x, float y, float w, float h)>;

  // A filled rectangle with rounded corners; sliced at the corners.
  AtlasBuilder& rounded_rect(std::string name, int size, float radius);
  // A filled disc of `diameter` pixels.
  AtlasBuilder& circle(std::string name, int diameter);
  // The outline of a rounded rectangle, `thickness` pixels wide; sliced at the corners.
  AtlasBuilder& rounded_frame(std::string name, int size, float radius, float thickness);
  // A circle outline `thickness` pixels wide.
  AtlasBuilder& ring(std::string name, int diameter, float thickness);
  // Any picture; `border` as in AtlasRegion.
  AtlasBuilder& picture(std::string name, int width, int height, Painter painter,
                        Vec4 border = {0, 0, 0, 0});

  // Packs and paints everything added so far.
  Atlas build() const;

 private:
  struct Entry {
    std::string name;
    int width, height;
    Painter painter;
    Vec4 border;
  };
  std::vector<Entry> entries_;
};

// The kit's own pictures: "White", "Panel" and "Button" (rounded, sliced), "Circle", "Ring".
AtlasBuilder standard_atlas();

// Coverage of a shape of signed distance `d` pixels (negative inside), anti-aliased over a pixel.
float coverage(float d);

}  // namespace engine::ui
