// Needs a display (a desktop, or scripts/with-display); skips with the reason without, unless
// SR_WINDOW_TESTS=required (as scripts/test sets), where a window that cannot open fails.

#include "engine/platform/window.h"

#include <SDL.h>
#include <gtest/gtest.h>


#include "engine/platform/platform_system.h"
#include "tests/support/keep_libraries_loaded.h"
#include "tests/support/no_window.h"
#include "tests/support/test_world.h"

namespace {

// Opens a new window for each test and closes it with the fixture, so no test inherits another's
// size or fullscreen state.
struct Window : ::testing::Test {
  std::unique_ptr<engine::Window> window;

  void SetUp() override {
    std::string why;
    window = engine::Window::open({.size = {320, 200}, .minimum = {160, 100}}, &why);
    // The return keeps a successful start from reaching the macro below, which handles the case of
    // no window.
    if (window) return test::keep_libraries_loaded();
    SR_NO_WINDOW(why);
  }
};

TEST_F(Window, OpensWithAnOpenGl33CoreContextThatIsCurrent) {
  int major = 0, minor = 0, profile = 0;
  // With a context current, these calls report what was obtained, which may be a higher version
  // than asked for.
  SDL_GL_GetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, &major);
  SDL_GL_GetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, &minor);
  SDL_GL_GetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, &profile);
  // Puts the version into one number: 3.3 gives 33 and 4.1 gives 41.
  EXPECT_GE(major * 10 + minor, 33);
  EXPECT_EQ(profile, SDL_GL_CONTEXT_PROFILE_CORE);
  EXPECT_NE(SDL_GL_GetCurrentContext(), nullptr);
  EXPECT_GT(window->drawable_size().width, 0);
  // Equal on an ordinary display, larger where a point covers several pixels.
  EXPECT_GE(window->drawable_size().width, window->size().width);

  // What is drawn into the current context is what the window holds.
  using ClearColor = void (*)(float, float, float, float);
  using Clear = void (*)(unsigned);
  using ReadPixels = void (*)(int, int, int, int, unsigned, unsigned, void*);
  constexpr unsigned kColorBufferBit = 0x4000, kRgba = 0x1908, kUnsignedByte = 0x1401;
  // The functions are looked up through SDL at run time, so the test needs no OpenGL header or
  // direct link. The lookup needs the current context checked above.
  auto clear_color = reinterpret_cast<ClearColor>(SDL_GL_GetProcAddress("glClearColor"));
  auto clear = reinterpret_cast<Clear>(SDL_GL_GetProcAddress("glClear"));
  auto read_pixels = reinterpret_cast<ReadPixels>(SDL_GL_GetProcAddress("glReadPixels"));
  ASSERT_TRUE(clear_color && clear && read_pixels);
  clear_color(1, 0.5f, 0, 1);
  clear(kColorBufferBit);
  unsigned char pixel[4] = {};
  // Read before the swap, since the back buffer's content is undefined after it.
  read_pixels(10, 10, 1, 1, kRgba, kUnsignedByte, pixel);
  EXPECT_EQ(pixel[0], 255);
  // 0.5 * 255 = 127.5, which a driver may round either way.
  EXPECT_NEAR(pixel[1], 128, 1);
  EXPECT_EQ(pixel[2], 0);
  window->swap();
}

TEST_F(Window, TogglesFullscreenAndBack) {
  window->toggle_fullscreen();
  EXPECT_TRUE(window->fullscreen());
  window->toggle_fullscreen();
  EXPECT_FALSE(window->fullscreen());
}

TEST_F(Window, AResizeReachesTheInputAsNewSizes) {
  test::TestWorld t;
  engine::PlatformSystem platform(engine::InputFeed::kSdlEvents, window.get());
  t.world.add_system(platform);
  // The size is known before the first frame, without any event.
  EXPECT_EQ(platform.input().window().size, (engine::PixelSize{320, 200}));
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
  e.window.windowID = window->id();
  SDL_SetWindowSize(SDL_GetWindowFromID(window->id()), 400, 300);
  SDL_PushEvent(&e);
  // The window system may take a few frames to apply the size.
  for (int i = 0; i < 50 && platform.input().window().size.width != 400; ++i) {
    // The event carries no size, so the new one has to come from the window itself. It is pushed
    // again in each round because one handled before the resize took effect would report the old
    // size. The loop gives up after 50 rounds of 10 ms plus the frames' own time.
    SDL_PushEvent(&e);
    t.frames(1);
    SDL_Delay(10);
  }
  EXPECT_EQ(platform.input().window().size, (engine::PixelSize{400, 300}));
  t.world.remove_system(platform);
}

}  // namespace
