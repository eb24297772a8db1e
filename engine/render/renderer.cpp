/*
 * Keeps the OpenGL side of drawing: the constructor builds the shader programs, shadow maps and
 * shared buffers once, and the destructor deletes them. Meshes, textures and render targets
 * instead get their GL names on first use, stored in the resource itself and tied to this renderer
 * through lifetime_. Binding a mesh or texture also compares revisions and uploads its data again
 * only when they differ. A render target becomes a Surface that can be drawn into, stretched onto
 * another surface or read back as an image. Nearly all of this works through GL's current
 * bindings, so the order of the bind calls matters throughout.
 */
#include "engine/render/renderer.h"

#include <algorithm>
#include <initializer_list>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/render/renderer_parts.h"

namespace engine {
namespace {

// A zero program means failure and becomes an exception carrying the shader's name and error text,
// so construction stops instead of going on with a missing program.
GLuint build(const char* name, ShaderDialect dialect) {
  std::string error;
  const GLuint program = compile_program(shader_source(name), dialect, error);
  if (!program) throw std::runtime_error(std::string("shader ") + name + " failed: " + error);
  return program;
}

// One vertex input: size counts components, not bytes, and offset is in bytes from the start of
// the vertex.
struct Attribute {
  GLint size;
  GLenum type;  // bytes are read as 0 to 1
  std::size_t offset;
};

// Attributes from location 0 on, of vertices `stride` bytes apart, for the bound vertex array and
// buffer.
void describe_vertices(std::size_t stride, std::initializer_list<Attribute> attributes) {
  // An entry's place in the list is its shader location, so reordering a caller's list feeds the
  // wrong data to the shader inputs.
  GLuint location = 0;
  for (const Attribute& a : attributes) {
    glEnableVertexAttribArray(location);
    // Bytes are normalised, so 255 arrives as 1.0. With a buffer bound, the last argument is a
    // byte offset into it rather than an address, and the call records that buffer in the bound
    // vertex array.
    glVertexAttribPointer(location++, a.size, a.type, a.type == GL_UNSIGNED_BYTE ? GL_TRUE : GL_FALSE,
                          GLsizei(stride), reinterpret_cast<void*>(a.offset));
  }
}

// Gives position, normal, uv and colour locations 0 to 3. Both bind_mesh() and the merger's vertex
// array use it, so the two layouts can't drift apart.
void describe_mesh_vertices() {
  describe_vertices(sizeof(Vertex), {{3, GL_FLOAT, offsetof(Vertex, position)},
                                     {3, GL_FLOAT, offsetof(Vertex, normal)},
                                     {2, GL_FLOAT, offsetof(Vertex, uv)},
                                     {4, GL_UNSIGNED_BYTE, offsetof(Vertex, color)}});
}

// Without a normal, uv and colour sit at locations 1 and 2 here, one lower than in a mesh.
void describe_sprite_vertices() {
  describe_vertices(sizeof(SpriteVertex), {{3, GL_FLOAT, offsetof(SpriteVertex, position)},
                                           {2, GL_FLOAT, offsetof(SpriteVertex, uv)},
                                           {4, GL_UNSIGNED_BYTE, offsetof(SpriteVertex, color)}});
}

// A depth texture for the sun's shadows, compared on lookup, as the only attachment of `framebuffer`.
void make_shadow_map(GLuint texture, GLuint framebuffer) {
  glBindTexture(GL_TEXTURE_2D, texture);
  // The null data only reserves storage; the depths are undefined until something is cleared or
  // drawn into the map.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, Renderer::kShadowMapSize, Renderer::kShadowMapSize, 0,
               GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // With comparison on, a lookup returns the result of a depth test instead of the depth: 1 where
  // the reference is no deeper than the stored value, else 0, with linear filtering able to give
  // values between.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture, 0);
  // There is no colour attachment, so drawing and reading colour are both turned off. These
  // settings belong to the framebuffer object and need setting only once.
  const GLenum none = GL_NONE;
  glDrawBuffers(1, &none);
  glReadBuffer(GL_NONE);
}

// A soft round spot, the particles' default look.
Image soft_dot() {
  constexpr int kSide = 32;
  Image image(kSide, kSide);
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x) {
      // Distance of the pixel's centre from the middle, in units where the image spans -1 to 1.
      // Pixel (15, 15) gives about 0.04, while corner (0, 0) gives about 1.37, which the clamp
      // turns into alpha 0.
      const float d = glm::length(Vec2(float(x) + 0.5f, float(y) + 0.5f) / float(kSide) * 2.0f - 1.0f);
      const float a = std::clamp(1 - d, 0.0f, 1.0f);
      // Squaring makes the edge fade gently: halfway out the alpha is 0.25 rather than 0.5.
      image.set_pixel(x, y, {1, 1, 1, a * a});
    }
  return image;
}

// One byte a texel, read as white with that alpha.
void upload_coverage(const Texture& texture) {
  // Rows are packed at one byte a texel; with the default alignment of 4, a row 5 wide would be
  // read as if it took 8 bytes.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, texture.width(), texture.height(), 0, GL_RED, GL_UNSIGNED_BYTE,
               texture.coverage_alpha().data());
  // The swizzle is stored with the texture, so a shader samples it like any RGBA texture and needs
  // no variant for coverage.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, GL_ONE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, GL_ONE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, GL_ONE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
}

}  // namespace

// RenderSystem::gather() calls this before listing a view, so one camera's items don't reach the
// next. A list added to the struct has to be emptied here too.
void DrawLists::clear() {
  opaque.clear();
  transparent.clear();
  casters.clear();
  particles.clear();
  lines.clear();
}

// Needs a current GL context. The dialect is chosen first because every program below is built for
// it.
Renderer::Renderer()
    : dialect_(epoxy_is_desktop_gl() ? ShaderDialect::kDesktop33 : ShaderDialect::kEs30),
      programs_(std::make_unique<Programs>()),
      streams_(std::make_unique<Streams>()),
      merger_(std::make_unique<Merger>()),
      overlay_(std::make_unique<Overlay>()),
      white_(Image(1, 1, 0xffffffff)),
      dot_(soft_dot()) {
  Programs& p = *programs_;
  const auto at = [](GLuint program, const char* name) { return glGetUniformLocation(program, name); };
  // The index is a set of bits: 1 for dissolve, 2 for textured, 4 for sunless. Index 5 is 4 + 1,
  // "lit_sunless_dissolve". Keep the order when adding names.
  const char* lit_names[] = {"lit",         "lit_dissolve",         "lit_textured",         "lit_textured_dissolve",
                             "lit_sunless", "lit_sunless_dissolve", "lit_sunless_textured",
                             "lit_sunless_textured_dissolve"};
  for (int variant = 0; variant < 8; ++variant) {
    const GLuint lit = build(lit_names[variant], dialect_);
    // Filled by position, so this order must match the struct's fields. A uniform that a variant
    // lacks gets location -1, which GL ignores when it is set.
    p.lit[variant] = {lit, at(lit, "u_model"), at(lit, "u_normal_matrix"), at(lit, "u_view_proj"),
                         at(lit, "u_light_view_proj"), at(lit, "u_shadow_offset"), at(lit, "u_color"),
                         at(lit, "u_tint"), at(lit, "u_emission"), at(lit, "u_edge_color"), at(lit, "u_dissolve"),
                         at(lit, "u_main_tex"), at(lit, "u_shadow_map"), at(lit, "u_shadow"), at(lit, "u_sun_dir"),
                         at(lit, "u_sun_color"), at(lit, "u_sky"), at(lit, "u_ground"), at(lit, "u_eye"),
                         at(lit, "u_fog_color"), at(lit, "u_fog"), at(lit, "u_lit")};
    // glUniform1i writes to the program in use and the value stays with it, so the texture units
    // are fixed here once: 0 for the main texture, 1 for the shadow map.
    glUseProgram(lit);
    glUniform1i(p.lit[variant].main_tex, 0);
    glUniform1i(p.lit[variant].shadow_map, 1);
  }
  for (int dissolving = 0; dissolving < 2; ++dissolving) {
    const GLuint shadow = build(dissolving ? "shadow_dissolve" : "shadow", dialect_);
    p.shadow[dissolving] = {shadow, at(shadow, "u_model"), at(shadow, "u_view_proj"), at(shadow, "u_dissolve")};
  }
  const GLuint sprite = build("sprite", dialect_);
  p.sprite = {sprite, at(sprite, "u_view_proj"), at(sprite, "u_main_tex"), at(sprite, "u_color")};
  glUseProgram(sprite);
  glUniform1i(p.sprite.main_tex, 0);
  const GLuint plain = build("sprite_plain", dialect_);
  // The -1 stands for the main texture, which this program is given no location for.
  p.sprite_plain = {plain, at(plain, "u_view_proj"), -1, at(plain, "u_color")};

  glGenTextures(kShadowMaps, shadow_maps_);
  glGenFramebuffers(kShadowMaps, shadow_framebuffers_);
  glGenTextures(1, &still_.map);
  glGenFramebuffers(1, &still_.framebuffer);
  for (int i = 0; i < kShadowMaps; ++i) make_shadow_map(shadow_maps_[i], shadow_framebuffers_[i]);
  make_shadow_map(still_.map, still_.framebuffer);

  Streams& s = *streams_;
  // The vertex array must be bound before its buffers: it remembers the index buffer binding, and
  // describe_sprite_vertices() ties its attributes to the vertex buffer bound at that moment.
  glGenVertexArrays(1, &s.vao);
  glGenBuffers(1, &s.vertices);
  glGenBuffers(1, &s.quad_indices);
  glBindVertexArray(s.vao);
  glBindBuffer(GL_ARRAY_BUFFER, s.vertices);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, s.quad_indices);
  describe_sprite_vertices();
  Overlay& o = *overlay_;
  glGenVertexArrays(1, &o.vao);
  glGenBuffers(1, &o.vertices_buffer);
  glGenBuffers(1, &o.indices_buffer);
  glBindVertexArray(o.vao);
  glBindBuffer(GL_ARRAY_BUFFER, o.vertices_buffer);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, o.indices_buffer);
  describe_sprite_vertices();
  // Takes the mesh layout, unlike the two sprite streams above.
  Merger& m = *merger_;
  glGenVertexArrays(1, &m.vao);
  glGenBuffers(1, &m.vertices_buffer);
  glGenBuffers(1, &m.indices_buffer);
  glBindVertexArray(m.vao);
  glBindBuffer(GL_ARRAY_BUFFER, m.vertices_buffer);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.indices_buffer);
  describe_mesh_vertices();

  // Unbinding keeps a later index buffer binding from changing the merger's vertex array; the
  // framebuffer left bound by make_shadow_map() is released as well.
  glBindVertexArray(0);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  log_info("renderer ready on ", reinterpret_cast<const char*>(glGetString(GL_RENDERER)), " (",
           reinterpret_cast<const char*>(glGetString(GL_VERSION)), ")");
}

Renderer::~Renderer() {
  lifetime_.end();  // resources freed from here on leave their names to the context
  for (const auto& p : programs_->lit) glDeleteProgram(p.id);
  for (const auto& p : programs_->shadow) glDeleteProgram(p.id);
  glDeleteProgram(programs_->sprite.id);
  glDeleteProgram(programs_->sprite_plain.id);
  glDeleteFramebuffers(kShadowMaps, shadow_framebuffers_);
  glDeleteTextures(kShadowMaps, shadow_maps_);
  glDeleteFramebuffers(1, &still_.framebuffer);
  glDeleteTextures(1, &still_.map);
  glDeleteVertexArrays(1, &streams_->vao);
  glDeleteBuffers(1, &streams_->vertices);
  glDeleteBuffers(1, &streams_->quad_indices);
  glDeleteVertexArrays(1, &overlay_->vao);
  glDeleteBuffers(1, &overlay_->vertices_buffer);
  glDeleteBuffers(1, &overlay_->indices_buffer);
  glDeleteVertexArrays(1, &merger_->vao);
  glDeleteBuffers(1, &merger_->vertices_buffer);
  glDeleteBuffers(1, &merger_->indices_buffer);
  // These two have names only if they were ever bound. Marking them as none afterwards keeps the
  // deleted names from being taken for live ones when the textures themselves are destroyed after
  // this body.
  for (const Texture* t : {&white_, &dot_})
    if (t->gpu().kind != GpuNames::Kind::kNone) glDeleteTextures(1, &t->gpu().names[0]);
  white_.gpu().kind = dot_.gpu().kind = GpuNames::Kind::kNone;
}

// Leaves the mesh's vertex array bound, ready to draw. names[0] is the vertex array, names[1] the
// vertices and names[2] the indices.
void Renderer::bind_mesh(const Mesh& mesh) {
  GpuNames& gpu = mesh.gpu();
  if (!gpu.made_by(lifetime_.flag())) {
    gpu.release();
    gpu.kind = GpuNames::Kind::kMesh;
    gpu.made = lifetime_.flag();
    glGenVertexArrays(1, &gpu.names[0]);
    glGenBuffers(2, &gpu.names[1]);
    glBindVertexArray(gpu.names[0]);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.names[1]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.names[2]);
    describe_mesh_vertices();
  } else {
    glBindVertexArray(gpu.names[0]);
  }
  if (gpu.revision != mesh.revision()) {
    // The vertex array does not restore the GL_ARRAY_BUFFER binding, so it is bound again before
    // the upload. The index buffer came back with the vertex array, so it needs no bind.
    glBindBuffer(GL_ARRAY_BUFFER, gpu.names[1]);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(mesh.vertices.size() * sizeof(Vertex)), mesh.vertices.data(),
                 GL_STATIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(mesh.indices.size() * sizeof(std::uint32_t)),
                 mesh.indices.data(), GL_STATIC_DRAW);
    gpu.revision = mesh.revision();
  }
}

void Renderer::bind_texture(int unit, const Texture* texture) {
  // A null texture becomes one white texel, which leaves the colour it is multiplied with
  // unchanged.
  if (!texture) texture = &white_;
  GpuNames& gpu = texture->gpu();
  glActiveTexture(GLenum(GL_TEXTURE0 + unit));
  if (!gpu.made_by(lifetime_.flag())) {
    gpu.release();
    gpu.kind = GpuNames::Kind::kTexture;
    gpu.made = lifetime_.flag();
    glGenTextures(1, &gpu.names[0]);
    glBindTexture(GL_TEXTURE_2D, gpu.names[0]);
    const GLint filter = texture->smooth() ? GL_LINEAR : GL_NEAREST;
    // Neither filter uses mipmaps. GL's default minifying filter does, and would leave a texture
    // with only level 0 incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    if (texture->gpu_only())
      glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture->width(), texture->height(), 0, GL_RGBA,
                   GL_UNSIGNED_BYTE, nullptr);
    // A gpu_only texture has just had its storage reserved, so it counts as current and the upload
    // below is skipped; for others 0 stands for nothing uploaded.
    gpu.revision = texture->gpu_only() ? texture->revision() : 0;
  } else {
    glBindTexture(GL_TEXTURE_2D, gpu.names[0]);
  }
  if (gpu.revision != texture->revision()) {
    if (texture->is_coverage()) upload_coverage(*texture);
    else {
      // Set again because upload_coverage() may have left it at 1; RGBA rows are a multiple of 4
      // bytes at any width.
      glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
      glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture->width(), texture->height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                   texture->image().rgba.data());
    }
    gpu.revision = texture->revision();
  }
}

// The framebuffer and depth buffer are made once and found again on later calls. Making them
// changes the texture on unit 0 and the bound framebuffer, so callers should bind what they need
// afterwards.
Surface Renderer::surface_of(const RenderTarget& target) {
  GpuNames& gpu = target.gpu();
  if (!gpu.made_by(lifetime_.flag())) {
    gpu.release();
    // Must come before the attachment below: binding is what creates the colour texture's name.
    bind_texture(0, target.color().get());
    gpu.kind = GpuNames::Kind::kTarget;
    gpu.made = lifetime_.flag();
    glGenFramebuffers(1, &gpu.names[0]);
    glGenRenderbuffers(1, &gpu.names[1]);
    glBindRenderbuffer(GL_RENDERBUFFER, gpu.names[1]);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, target.width(), target.height());
    glBindFramebuffer(GL_FRAMEBUFFER, gpu.names[0]);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.color()->gpu().names[0], 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, gpu.names[1]);
    // An incomplete target is only logged; its surface is still returned.
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
      log_error("a render target of ", target.width(), " x ", target.height(), " is incomplete");
  }
  return {gpu.names[0], target.width(), target.height()};
}

void Renderer::upscale(const Surface& from, const Surface& to) {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, from.framebuffer);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to.framebuffer);
  // A blit obeys the scissor test, so a rectangle left from earlier drawing would cut the picture.
  glDisable(GL_SCISSOR_TEST);
  // Only colour is copied, so the world's depth does not reach `to`. At a scale of 0.5, a 960 x
  // 540 picture is stretched over 1920 x 1080.
  glBlitFramebuffer(0, 0, from.width, from.height, 0, 0, to.width, to.height, GL_COLOR_BUFFER_BIT, GL_LINEAR);
  // Binds both reading and drawing to `to`, so what is drawn next lands there.
  glBindFramebuffer(GL_FRAMEBUFFER, to.framebuffer);
}

Image Renderer::read_pixels(const Surface& surface) {
  Image image(surface.width, surface.height);
  glBindFramebuffer(GL_FRAMEBUFFER, surface.framebuffer);
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  // Reading into client memory waits until the GPU has finished drawing, which makes this costly
  // within a frame.
  glReadPixels(0, 0, surface.width, surface.height, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
  // GL's rows go bottom up.
  const std::size_t row = std::size_t(surface.width) * 4;
  std::vector<std::uint8_t> swap(row);
  // Swaps rows from the outside in. With a height of 5, rows 0 and 4 then 1 and 3 change places,
  // and row 2 stays.
  for (int y = 0; y < surface.height / 2; ++y) {
    std::uint8_t* a = &image.rgba[std::size_t(y) * row];
    std::uint8_t* b = &image.rgba[std::size_t(surface.height - 1 - y) * row];
    std::copy(a, a + row, swap.data());
    std::copy(b, b + row, a);
    std::copy(swap.data(), swap.data() + row, b);
  }
  return image;
}

// Blended modes stop writing depth but do not touch the depth test, so blended surfaces don't hide
// one another through it. The mask also governs depth clears, so return to kOpaque before clearing
// depth.
void Renderer::set_blend(BlendMode blend) {
  switch (blend) {
    case BlendMode::kOpaque:
      glDisable(GL_BLEND);
      glDepthMask(GL_TRUE);
      break;
    case BlendMode::kTransparent:
      glEnable(GL_BLEND);
      // The surface's own alpha stays opaque, so screenshots come out solid.
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
      glDepthMask(GL_FALSE);
      break;
    case BlendMode::kAdditive:
      glEnable(GL_BLEND);
      // Adds the source colour times its alpha to what is there, so the order of additive draws
      // hardly matters. The zero and one factors keep the surface's alpha as it was.
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
      glDepthMask(GL_FALSE);
      break;
  }
}

}  // namespace engine
