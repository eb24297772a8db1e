#pragma once
// Materials: a shading kind, a blend mode and named properties (floats, colours, vectors,
// textures) as the content and game code set them. The names the shaders read:
//
//   "_Color"         colour      multiplies the surface (default white)
//   "_MainTex"       texture     the surface's texture (default none: white)
//   "_EmissionColor" colour      added light (default black)
//   "_TintColor"     colour      multiplies colour and alpha, as the effect tints do (white)
//   "_Amount"        float       dissolve: 0 shows the surface whole, 1 fully dissolved (0)
//   "_StartAmount"   float       width of the glowing edge the dissolve leaves (0.05)
//   "_ColorAnimate"  colour      colour of that edge (green)
//
// Any other name is kept and read back but not drawn. Costs: the shader's names are fields, so
// setting them every frame is cheap; other names are a short list searched by name.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace engine {

enum class Shading { kLit, kUnlit };
// kOpaque: the lit pass; kTransparent: sorted back to front, blended; kAdditive: glows.
enum class BlendMode { kOpaque, kTransparent, kAdditive };

// What the shaders read, in the form they read it.
struct SurfaceValues {
  Vec4 color{1};
  Vec4 emission{0, 0, 0, 1};
  Vec4 tint{1};
  Vec4 edge_color{0, 1, 0, 0};
  float amount = 0;
  float start_amount = 0.05f;
  std::shared_ptr<Texture> main_texture;
};

class Material {
 public:
  explicit Material(Shading shading = Shading::kLit, BlendMode blend = BlendMode::kOpaque)
      : shading_(shading), blend_(blend) {}

  Shading shading() const { return shading_; }
  BlendMode blend() const { return blend_; }
  void set_blend(BlendMode blend) { blend_ = blend; }
  // Both faces drawn (leaves, paper, effects); default off.
  bool double_sided = false;

  void set_float(std::string_view name, float value);
  void set_color(std::string_view name, Vec4 value);
  void set_vector(std::string_view name, Vec4 value) { set_color(name, value); }
  void set_texture(std::string_view name, std::shared_ptr<Texture> texture);
  // What was set, or the default of a shader name, or 0 / black / none for an unknown name.
  float get_float(std::string_view name) const;
  Vec4 get_color(std::string_view name) const;
  Vec4 get_vector(std::string_view name) const { return get_color(name); }
  std::shared_ptr<Texture> get_texture(std::string_view name) const;
  bool has(std::string_view name) const;

  const SurfaceValues& surface() const { return surface_; }

 private:
  struct Other {
    std::string name;
    Vec4 value{0};
    std::shared_ptr<Texture> texture;
  };
  Vec4* shader_color(std::string_view name);
  Other& other(std::string_view name);
  const Other* find_other(std::string_view name) const;

  Shading shading_;
  BlendMode blend_;
  SurfaceValues surface_;
  std::vector<Other> others_;
};

}  // namespace engine
