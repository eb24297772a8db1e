/*
 * Holds the GLSL text of the engine's programs, a table that pairs shared bodies with preprocessor
 * defines to make named variants, and the code that turns a table entry into a linked GL program.
 * A caller looks an entry up by name or walks the whole table, then hands it to compile_program,
 * which builds each stage through compile_stage and links the two. Both stages of an entry get the
 * same defines, so a varying that sits behind an #ifdef appears on both sides or on neither.
 */
#include "engine/render/shaders.h"

#include <cstring>
#include <stdexcept>
#include <vector>

#include "engine/render/gl.h"

namespace engine {
namespace {

// GLSL ES gives fragment shaders no default precision for float or sampler2DShadow, and a low one
// for sampler2D, so the ES text sets them all; desktop GLSL needs none of this.
const char* prelude(ShaderDialect dialect) {
  return dialect == ShaderDialect::kDesktop33
             ? "#version 330 core\n"
             : "#version 300 es\nprecision highp float;\nprecision highp int;\n"
               "precision highp sampler2D;\nprecision highp sampler2DShadow;\n";
}

// Object-space value noise: the dissolve pattern sticks to the surface as it moves.
constexpr const char* kDissolve = R"(
uniform vec2 u_dissolve;  // _Amount, _StartAmount
#ifdef DISSOLVE
float hash3(vec3 p) {
  p = fract(p * 0.3183099 + 0.1);
  p *= 17.0;
  return fract(p.x * p.y * p.z * (p.x + p.y + p.z));
}
float value_noise(vec3 x) {
  vec3 i = floor(x);
  vec3 f = fract(x);
  f = f * f * (3.0 - 2.0 * f);
  return mix(mix(mix(hash3(i), hash3(i + vec3(1, 0, 0)), f.x),
                 mix(hash3(i + vec3(0, 1, 0)), hash3(i + vec3(1, 1, 0)), f.x), f.y),
             mix(mix(hash3(i + vec3(0, 0, 1)), hash3(i + vec3(1, 0, 1)), f.x),
                 mix(hash3(i + vec3(0, 1, 1)), hash3(i + vec3(1, 1, 1)), f.x), f.y), f.z);
}
// 0 to just under 1, spread so that the amount sweeps evenly.
float dissolve_noise(vec3 p) {
  float n = 0.65 * value_noise(p * 7.0) + 0.35 * value_noise(p * 17.0);
  return clamp((n - 0.2) / 0.6, 0.0, 0.999);
}
// 1 on the glowing edge, 0 elsewhere; discards what has dissolved.
float dissolve(vec3 object_position) {
  float amount = u_dissolve.x;
  if (amount <= 0.0) return 0.0;
  float n = dissolve_noise(object_position);
  if (amount >= 1.0 || n < amount) discard;
  return n < amount + u_dissolve.y ? 1.0 : 0.0;
}
#else
float dissolve(vec3 object_position) { return 0.0; }
#endif
)";

// Light, fog and glow are worked out per vertex (the faceted low-poly look needs no more), so a
// fragment only adds the sun where the shadow map lets it through: on a software rasteriser each
// operation per fragment shows in the frame rate.
constexpr const char* kLitVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;
uniform mat4 u_model;
uniform mat3 u_normal_matrix;
uniform mat4 u_view_proj;
uniform mat4 u_light_view_proj;
uniform float u_shadow_offset;
uniform vec4 u_shadow;     // strength, unused, unused, unused
uniform vec4 u_color;
uniform vec4 u_tint;
uniform vec4 u_emission;
uniform vec4 u_edge_color;
uniform vec3 u_sun_dir;    // towards the sun
uniform vec3 u_sun_color;
uniform vec3 u_sky;
uniform vec3 u_ground;
uniform vec3 u_eye;
uniform vec4 u_fog;        // start, end, strength, unused
uniform vec4 u_fog_color;
uniform float u_lit;       // 1 lit, 0 unlit
out vec4 v_base;           // colour in full shadow, fogged; alpha
#ifndef SUNLESS
out vec3 v_sun;            // what the sun adds where the shadow map lets it through, fogged
out vec3 v_light;          // where in the shadow map: texture coordinates and depth
#endif
#ifdef TEXTURED
out vec2 v_uv;
out vec3 v_add;            // glow and fog, added after the texture
#endif
#ifdef DISSOLVE
out vec3 v_object;
out vec3 v_edge;           // the glowing edge, fogged
#endif
void main() {
  vec4 world = u_model * vec4(a_position, 1.0);
  vec3 n = normalize(u_normal_matrix * a_normal);
  vec4 albedo = u_color * a_color * u_tint;
  // Wrapped diffuse and a sky-to-ground ambient: soft light without hard terminators.
  float diffuse = clamp((dot(n, u_sun_dir) + 0.25) / 1.25, 0.0, 1.0);
  vec3 ambient = mix(u_ground, u_sky, n.y * 0.5 + 0.5);
  vec3 shade = mix(albedo.rgb, albedo.rgb * ambient, u_lit);
  vec3 sun = albedo.rgb * u_sun_color * (diffuse * u_lit);
  float fog = clamp((distance(world.xyz, u_eye) - u_fog.x) / max(u_fog.y - u_fog.x, 0.001), 0.0, 1.0) * u_fog.z;
  // The part of the sun that shadows leave alone is lit always.
  shade += sun * (1.0 - u_shadow.x);
#ifndef SUNLESS
  v_sun = sun * (u_shadow.x * (1.0 - fog));
#endif
  vec3 fogged = u_fog_color.rgb * fog;
#ifdef TEXTURED
  v_base = vec4(shade * (1.0 - fog), albedo.a);
  v_add = u_emission.rgb * (1.0 - fog) + fogged;
  v_uv = a_uv;
#else
  v_base = vec4((shade + u_emission.rgb) * (1.0 - fog) + fogged, albedo.a);
#endif
#ifdef DISSOLVE
  v_object = a_position;
  v_edge = u_edge_color.rgb * 1.5 * (1.0 - fog) + fogged;
#endif
#ifndef SUNLESS
  // Looking up the shadow a little off the surface keeps it from shadowing itself.
  // The sun's projection is orthographic and already maps into texture space: no divide.
  v_light = (u_light_view_proj * vec4(world.xyz + n * u_shadow_offset, 1.0)).xyz;
#endif
  gl_Position = u_view_proj * world;
}
)";

// One filtered lookup, no branches: the sampler compares the four nearest texels and blends them;
// the map's outermost texels are never drawn, so beyond the map it reads as sunlit. SUNLESS:
// faces the sun never reaches need no lookup, the most costly step on a software rasteriser.
constexpr const char* kLitFragment = R"(
in vec4 v_base;
#ifndef SUNLESS
in vec3 v_sun;
in vec3 v_light;
#endif
#ifdef TEXTURED
in vec2 v_uv;
in vec3 v_add;
uniform sampler2D u_main_tex;
#endif
#ifdef DISSOLVE
in vec3 v_object;
in vec3 v_edge;
#endif
uniform sampler2DShadow u_shadow_map;
layout(location = 0) out vec4 o_color;

void main() {
#ifdef DISSOLVE
  float edge = dissolve(v_object);
#endif
#ifdef SUNLESS
  vec3 color = v_base.rgb;
#else
  vec3 color = v_base.rgb + v_sun * texture(u_shadow_map, v_light);
#endif
  float alpha = v_base.a;
#ifdef TEXTURED
  vec4 texel = texture(u_main_tex, v_uv);
  color = color * texel.rgb + v_add;
  alpha *= texel.a;
#endif
#ifdef DISSOLVE
  color = mix(color, v_edge, edge);
#endif
  o_color = vec4(color, alpha);
}
)";

// The position goes on untransformed because the dissolve noise is sampled in object space: given
// the same u_dissolve, a hole in the shadow falls where the lit pass has its hole. v_object is
// written in both variants, matching the fragment stage, which declares it without an #ifdef.
constexpr const char* kShadowVertex = R"(
layout(location = 0) in vec3 a_position;
uniform mat4 u_model;
uniform mat4 u_view_proj;
out vec3 v_object;
void main() {
  v_object = a_position;
  gl_Position = u_view_proj * u_model * vec4(a_position, 1.0);
}
)";

constexpr const char* kShadowFragment = R"(
in vec3 v_object;
void main() {
#ifdef DISSOLVE
  dissolve(v_object);
#endif
}
)";

// Particles, lines and the 2D batch: coloured, textured triangles with no light.
constexpr const char* kSpriteVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
uniform mat4 u_view_proj;
out vec2 v_uv;
out vec4 v_color;
void main() {
  v_uv = a_uv;
  v_color = a_color;
  gl_Position = u_view_proj * vec4(a_position, 1.0);
}
)";

// PLAIN: no texture (the 2D batch's plain colours), one lookup a fragment the fewer.
constexpr const char* kSpriteFragment = R"(
in vec2 v_uv;
in vec4 v_color;
uniform vec4 u_color;
layout(location = 0) out vec4 o_color;
#ifdef PLAIN
void main() { o_color = v_color * u_color; }
#else
uniform sampler2D u_main_tex;
void main() { o_color = texture(u_main_tex, v_uv) * v_color * u_color; }
#endif
)";

// The dissolve code goes in front because GLSL wants a function declared before main() calls it.
// These strings own the characters that kSources points to through c_str(), so they must stay
// defined above the table (initialisation runs in order of definition) and must not change
// afterwards.
const std::string kLitFragmentFull = std::string(kDissolve) + kLitFragment;
const std::string kShadowFragmentFull = std::string(kDissolve) + kShadowFragment;

// The newline ends the directive; without it, whatever followed on the same line would become part
// of the macro.
constexpr const char* kDissolving = "#define DISSOLVE\n";

// The lit variants, by index: 1 dissolving, 2 textured, 4 sunless (see Renderer's lit programs).
const ShaderSource kSources[] = {
    {"lit", "", kLitVertex, kLitFragmentFull.c_str()},
    {"lit_dissolve", kDissolving, kLitVertex, kLitFragmentFull.c_str()},
    {"lit_textured", "#define TEXTURED\n", kLitVertex, kLitFragmentFull.c_str()},
    {"lit_textured_dissolve", "#define TEXTURED\n#define DISSOLVE\n", kLitVertex, kLitFragmentFull.c_str()},
    {"lit_sunless", "#define SUNLESS\n", kLitVertex, kLitFragmentFull.c_str()},
    {"lit_sunless_dissolve", "#define SUNLESS\n#define DISSOLVE\n", kLitVertex, kLitFragmentFull.c_str()},
    {"lit_sunless_textured", "#define SUNLESS\n#define TEXTURED\n", kLitVertex, kLitFragmentFull.c_str()},
    {"lit_sunless_textured_dissolve", "#define SUNLESS\n#define TEXTURED\n#define DISSOLVE\n", kLitVertex,
     kLitFragmentFull.c_str()},
    {"shadow", "", kShadowVertex, kShadowFragmentFull.c_str()},
    {"shadow_dissolve", kDissolving, kShadowVertex, kShadowFragmentFull.c_str()},
    {"sprite", "", kSpriteVertex, kSpriteFragment},
    {"sprite_plain", "#define PLAIN\n", kSpriteVertex, kSpriteFragment},
};

// Returns a shader name that the caller must delete, or 0 with `error` set to the stage and the
// driver's log. On success `error` is left as it was.
GLuint compile_stage(GLenum stage, ShaderDialect dialect, const char* defines, const char* body,
                     std::string& error) {
  const GLuint shader = glCreateShader(stage);
  // GL reads the three strings as one text, and their order matters: #version has to precede all
  // other code, and the defines have to come before the #ifdefs that test them.
  const char* parts[] = {prelude(dialect), defines, body};
  // The null lengths mean that each string ends at its terminator. GL copies the text during the
  // call, so the local array may go afterwards.
  glShaderSource(shader, 3, parts, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok) return shader;
  // Zeroed, so it reads as an empty string if the driver writes nothing; a longer log is cut to
  // 2047 characters.
  char log[2048] = {};
  glGetShaderInfoLog(shader, sizeof log, nullptr, log);
  error = std::string(stage == GL_VERTEX_SHADER ? "vertex: " : "fragment: ") + log;
  glDeleteShader(shader);
  return 0;
}

}  // namespace

// The span views static storage, so it needs no freeing, but the entries are filled only once this
// unit's static initialisers have run.
std::span<const ShaderSource> shader_sources() { return kSources; }

// Compares the exact, case-sensitive name and returns a reference into the static table, which
// callers may keep.
const ShaderSource& shader_source(const char* name) {
  for (const ShaderSource& s : kSources)
    if (std::strcmp(s.name, name) == 0) return s;
  // A wrong name is a mistake in the calling code, not a runtime condition, hence an exception and
  // no null result.
  throw std::logic_error(std::string("no shader named ") + name);
}

// Stops at the first stage that fails, so `error` describes one failure at a time. Success leaves
// `error` untouched: test the returned name, not the text. The caller owns the program.
unsigned compile_program(const ShaderSource& source, ShaderDialect dialect, std::string& error) {
  const GLuint vertex = compile_stage(GL_VERTEX_SHADER, dialect, source.defines, source.vertex, error);
  if (!vertex) return 0;
  const GLuint fragment = compile_stage(GL_FRAGMENT_SHADER, dialect, source.defines, source.fragment, error);
  if (!fragment) {
    // Not attached to anything yet, so this frees the vertex shader at once.
    glDeleteShader(vertex);
    return 0;
  }
  const GLuint program = glCreateProgram();
  glAttachShader(program, vertex);
  glAttachShader(program, fragment);
  glLinkProgram(program);
  // Attached shaders are only marked for deletion here and go when the program does, so from now
  // on the program is the one name left to clean up.
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint ok = 0;
  // Linking can fail though both stages compiled, for instance when a fragment input has no
  // matching vertex output.
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (ok) return program;
  char log[2048] = {};
  glGetProgramInfoLog(program, sizeof log, nullptr, log);
  error = std::string("link: ") + log;
  glDeleteProgram(program);
  return 0;
}

}  // namespace engine
