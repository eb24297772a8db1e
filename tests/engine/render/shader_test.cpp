// Every shader compiles as desktop GLSL 3.30 and as GLSL ES 3.00.

#include <gtest/gtest.h>

#include "engine/render/gl.h"
#include "engine/render/offscreen_context.h"
#include "engine/render/shaders.h"

namespace {

using Api = engine::OffscreenContext::Api;

// Creates an offscreen context for each of two GLSL dialects and builds every shader program in
// it, then checks that broken source is reported and not built. A context has to exist before a
// program is compiled, and a test is skipped where none can be made. On failure compile_program()
// returns 0 and leaves the log in its error argument.
struct Dialect {
  Api api;
  engine::ShaderDialect dialect;
};

struct Shaders : ::testing::TestWithParam<Dialect> {};

TEST_P(Shaders, EveryProgramCompilesAndLinks) {
  std::string why;
  auto context = engine::OffscreenContext::create(GetParam().api, why);
  if (!context) GTEST_SKIP() << "no offscreen context of this kind here: " << why;
  for (const engine::ShaderSource& source : engine::shader_sources()) {
    std::string error;
    const unsigned program = engine::compile_program(source, GetParam().dialect, error);
    EXPECT_NE(program, 0u) << source.name << ": " << error;
    // GL ignores a delete of program 0, so this line also holds after a failed build.
    glDeleteProgram(program);
  }
}

INSTANTIATE_TEST_SUITE_P(Dialects, Shaders,
                         ::testing::Values(Dialect{Api::kDesktop33, engine::ShaderDialect::kDesktop33},
                                           Dialect{Api::kEs30, engine::ShaderDialect::kEs30}),
                         [](const auto& info) { return info.param.api == Api::kDesktop33 ? "Desktop33" : "Es30"; });

TEST(Shaders, BrokenSourceGivesTheCompilerLog) {
  std::string why;
  auto context = engine::OffscreenContext::create(Api::kDesktop33, why);
  if (!context) GTEST_SKIP() << why;
  // Only the vertex stage uses an undeclared name, so the log has to name that stage.
  const engine::ShaderSource broken{"broken", "", "void main() { gl_Position = nonsense; }", "void main() {}"};
  std::string error;
  EXPECT_EQ(engine::compile_program(broken, engine::ShaderDialect::kDesktop33, error), 0u);
  EXPECT_NE(error.find("vertex"), std::string::npos) << error;
}

}  // namespace
