#pragma once
// What a window test does when its window cannot open: it fails where window tests are required
// (SR_WINDOW_TESTS=required, as scripts/test sets), and is skipped with the reason elsewhere.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string_view>

namespace test {

inline bool window_tests_required() {
  const char* demand = std::getenv("SR_WINDOW_TESTS");
  return demand && std::string_view(demand) == "required";
}

}  // namespace test

// Ends the calling test (or its set-up) for want of a window, saying `why`.
#define SR_NO_WINDOW(why)                                                 \
  do {                                                                    \
    if (test::window_tests_required()) FAIL() << "no window: " << (why); \
    GTEST_SKIP() << "no window here: " << (why);                         \
  } while (0)
