// The menu's Share on the desktop's real clipboard: needs a display (scripts/with-display);
// skips with the reason without, unless SR_WINDOW_TESTS=required.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/platform/os_services.h"
#include "engine/platform/window.h"
#include "game/flow/pref_keys.h"
#include "game/social/all_strings.h"
#include "tests/game/ui/menu_scene_fixture.h"
#include "tests/support/keep_libraries_loaded.h"
#include "tests/support/no_window.h"

namespace {

struct ClipboardShare : test::MenuScene {
  std::unique_ptr<engine::Window> window;
  engine::DesktopOsServices desktop;

  void SetUp() override {
    std::string why;
    window = engine::Window::open({.size = {320, 200}, .minimum = {160, 100}}, &why);
    if (window) return test::keep_libraries_loaded();
    SR_NO_WINDOW(why);
  }
  // The members of this struct die before the MenuScene destructor runs, so the platform lets go
  // of the desktop services and the world stops here, while both they and the window still exist.
  ~ClipboardShare() override {
    platform.set_os_services(nullptr);
    Stop();
  }
};

TEST_F(ClipboardShare, PutsTheNameAndTheStoresWebPageOnTheClipboard) {
  // Replaces the platform's recording services before the menu starts, so the click below reaches
  // the real clipboard, which is then read back through the same object.
  platform.set_os_services(&desktop);
  Start([](engine::PrefStore& p) { p.set_int(PrefKeys::PRIVACY, 1); });
  Click("Menu/Social/Share Button");
  EXPECT_EQ(desktop.clipboard_text(), "School Rescue\n\n" + AllStrings::http_app());
}

}  // namespace
