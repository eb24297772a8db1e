#pragma once
// The renderer's shader programs. Each is one source that compiles both as GLSL 3.30 core and
// as GLSL ES 3.00: only a prelude with the version and precisions differs. The dissolving
// variants are separate programs because a shader that may discard keeps software rasterisers
// (and tiled phone GPUs) from testing depth early.

#include <span>
#include <string>

namespace engine {

enum class ShaderDialect { kDesktop33, kEs30 };

struct ShaderSource {
  const char* name;
  const char* defines;  // lines after the prelude: the variant of a shared body
  const char* vertex;
  const char* fragment;
};

// Every program the renderer uses.
std::span<const ShaderSource> shader_sources();
const ShaderSource& shader_source(const char* name);

// Compiles and links into a GL program (a current context is needed); 0 with the compiler's
// log in `error` when it fails.
unsigned compile_program(const ShaderSource& source, ShaderDialect dialect, std::string& error);

}  // namespace engine
