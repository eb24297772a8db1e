// Xlib's error handler is called as Xlib would call it, with no display: the watch needs none.

#include "engine/platform/x11_watch.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/platform/platform_system.h"
#include "tests/support/test_world.h"

// Last: Xlib's macros (None, Bool, Status) would clash with the headers above.
#include <X11/Xlib.h>

namespace {

int RaiseXError(unsigned char code) {
  const XErrorHandler handler = XSetErrorHandler(nullptr);
  XSetErrorHandler(handler);
  XErrorEvent error{};
  error.type = 0;
  error.error_code = code;
  return handler(nullptr, &error);
}

TEST(X11Watch, AnErrorForAVanishedWindowEndsTheGameByAQuitRequestAndOthersAreLogged) {
  test::TestWorld t;
  engine::PlatformSystem platform(engine::InputFeed::kSdlEvents);
  t.world.add_system(platform);
  engine::x11::watch(nullptr);
  engine::LogCapture log;

  EXPECT_EQ(RaiseXError(BadValue), 0);
  t.frames(1);
  EXPECT_TRUE(log.contains("X error"));
  EXPECT_FALSE(engine::x11::window_lost());
  EXPECT_FALSE(platform.input().window().quit_requested);

  EXPECT_EQ(RaiseXError(BadDrawable), 0);
  t.frames(1);
  EXPECT_TRUE(engine::x11::window_lost());
  EXPECT_TRUE(platform.input().window().quit_requested);
  t.world.remove_system(platform);
}

}  // namespace
