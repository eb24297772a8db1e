// Real SDL events pushed into SDL's queue and read back through the platform system, with no
// display: only SDL's event and game controller parts run.

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/platform/platform_system.h"
#include "tests/support/test_world.h"

namespace {

using engine::Key;

// Adds the platform system to the test world for the life of the object. The destructor body runs
// before the members and the base are destroyed, so the world lets go of the system while both
// still exist.
struct SdlWorld : test::TestWorld {
  engine::PlatformSystem platform{engine::InputFeed::kSdlEvents};
  SdlWorld() { world.add_system(platform); }
  ~SdlWorld() { world.remove_system(platform); }
  const engine::Input& input() const { return platform.input(); }
};

void push(SDL_Event event) {
  // SDL answers 1 for a queued event, 0 for a filtered one and a negative number for an error. A
  // failed assertion leaves this helper, not the test that called it.
  ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
}

void push_key(Uint32 type, SDL_Scancode scancode, bool repeat = false) {
  SDL_Event e{};
  e.type = type;
  // The scancode names the physical key, and it is the one key code filled in here.
  e.key.keysym.scancode = scancode;
  e.key.repeat = repeat ? 1 : 0;
  e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
  push(e);
}

// SDL gives finger positions as fractions of the window from 0 to 1, not as pixels.
void push_finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  push(e);
}

TEST(SdlInput, AKeyPressGivesExactlyOneWentDownAndOneWentUp) {
  SdlWorld w;
  ASSERT_TRUE(w.platform.feeds_from_sdl());
  int downs = 0, ups = 0;
  for (int frame = 0; frame < 6; ++frame) {
    if (frame == 1) push_key(SDL_KEYDOWN, SDL_SCANCODE_C);
    if (frame == 2 || frame == 3) push_key(SDL_KEYDOWN, SDL_SCANCODE_C, true);  // auto-repeat
    if (frame == 4) push_key(SDL_KEYUP, SDL_SCANCODE_C);
    // Events pushed before this call are read during the frame it runs.
    w.frames(1);
    // Adding up the flags over the frames also catches an edge that shows twice, as a repeat taken
    // for a new press would.
    downs += w.input().went_down(Key::kC);
    ups += w.input().went_up(Key::kC);
    EXPECT_EQ(w.input().held(Key::kC), frame >= 1 && frame < 4) << "frame " << frame;
  }
  EXPECT_EQ(downs, 1);
  EXPECT_EQ(ups, 1);
}

TEST(SdlInput, TouchesKeepTheirIdsAndLandInDrawablePixels) {
  SdlWorld w;
  // No window exists to supply the sizes, so they are set by hand. Touches scale by the second,
  // drawable size: 0.5 * 1280 = 640 and 0.25 * 720 = 180.
  w.platform.input().set_size({640, 360}, {1280, 720});
  push_finger(SDL_FINGERDOWN, 41, 0.5f, 0.25f);
  push_finger(SDL_FINGERDOWN, 42, 0.1f, 0.9f);
  w.frames(1);
  ASSERT_EQ(w.input().touches().size(), 2u);
  EXPECT_EQ(w.input().touch(41)->position, engine::Vec2(640, 180));
  EXPECT_EQ(w.input().touch(42)->position, engine::Vec2(128, 648));
  push_finger(SDL_FINGERUP, 41, 0.5f, 0.25f);
  push_finger(SDL_FINGERMOTION, 42, 0.2f, 0.9f);
  w.frames(1);
  EXPECT_TRUE(w.input().touches()[0].ended);
  EXPECT_EQ(w.input().touch(42)->position.x, 256);
  w.frames(1);
  ASSERT_EQ(w.input().touches().size(), 1u);
  EXPECT_EQ(w.input().touches()[0].id, 42);
}

TEST(SdlInput, MouseEventsMadeUpFromTouchesAreDropped) {
  SdlWorld w;
  w.platform.input().set_size({100, 100}, {200, 200});
  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONDOWN;
  // SDL puts this id on mouse events it makes from touches. Taking them in would count one finger
  // as both a touch and a click.
  e.button.which = SDL_TOUCH_MOUSEID;
  e.button.button = SDL_BUTTON_LEFT;
  push(e);
  // The same event again, now as a real mouse with another button, so the two can be told apart
  // after one frame.
  e.button.which = 0;
  e.button.button = SDL_BUTTON_RIGHT;
  e.button.x = 30;
  e.button.y = 40;
  push(e);
  w.frames(1);
  EXPECT_FALSE(w.input().mouse_went_down(engine::MouseButton::kLeft));
  EXPECT_TRUE(w.input().mouse_went_down(engine::MouseButton::kRight));
  // The drawable is twice the window size, so 30, 40 becomes 60, 80.
  EXPECT_EQ(w.input().mouse_position(), engine::Vec2(60, 80));  // points scaled to pixels
}

TEST(SdlInput, QuitAndFocusEventsReachTheWindowState) {
  SdlWorld w;
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  push(e);
  w.frames(1);
  EXPECT_TRUE(w.input().window().focus_lost);
  EXPECT_FALSE(w.input().window().focused);
  // Starts from zero, because the event is a union and would keep the window event's data.
  e = SDL_Event{};
  e.type = SDL_QUIT;
  push(e);
  w.frames(1);
  EXPECT_TRUE(w.input().window().quit_requested);
}

// A virtual pad stands in for a real one: SDL plugs it in and out like hardware.
TEST(SdlInput, AGamePadPluggedInWhileRunningIsReadAndThenLetGo) {
  SdlWorld w;
  // Returns a device index, which detaching needs later. The pad's id in the input state is SDL's
  // instance id, a different number.
  const int device = SDL_JoystickAttachVirtual(
      SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
  ASSERT_GE(device, 0) << SDL_GetError();
  w.frames(1);
  ASSERT_EQ(w.input().pads().size(), 1u) << "SDL did not report the pad as a game controller";
  const engine::Pad& pad = w.input().pads()[0];
  EXPECT_TRUE(pad.just_connected);
  // Copied out because the pad list can change from frame to frame; later checks look the pad up
  // again by id.
  const int id = pad.id;

  // SDL finds a joystick by instance id once it has been opened, so this also shows that the
  // platform system opened the pad.
  SDL_Joystick* stick = SDL_JoystickFromInstanceID(id);
  ASSERT_NE(stick, nullptr);
  SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
  // 32767 is the top of SDL's axis range and reads as 1.
  SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTX, 32767);
  w.frames(1);
  ASSERT_NE(w.input().pad(id), nullptr);
  EXPECT_TRUE(w.input().pad(id)->button_went_down(engine::PadButton::kA));
  EXPECT_FLOAT_EQ(w.input().pad(id)->left_stick().x, 1.0f);

  ASSERT_EQ(SDL_JoystickDetachVirtual(device), 0) << SDL_GetError();
  // Button A was never released, so its up edge below comes from the unplugging. The pad goes from
  // the list one frame later.
  w.frames(1);
  ASSERT_NE(w.input().pad(id), nullptr);
  EXPECT_FALSE(w.input().pad(id)->connected);
  EXPECT_TRUE(w.input().pad(id)->button_went_up(engine::PadButton::kA));
  w.frames(1);
  EXPECT_TRUE(w.input().pads().empty());
}

TEST(SdlInput, WithoutSdlOnlyInjectedInputCounts) {
  test::TestWorld t;
  engine::PlatformSystem platform;
  t.world.add_system(platform);
  EXPECT_FALSE(platform.feeds_from_sdl());
  t.frames(1);
  platform.input().press(Key::kX);  // as the autoplayer would, after the poll
  EXPECT_TRUE(platform.input().went_down(Key::kX));
  // Begins a new frame, which clears the edge; the key stays held because nothing released it.
  t.frames(1);
  EXPECT_FALSE(platform.input().went_down(Key::kX));
  EXPECT_TRUE(platform.input().held(Key::kX));
  // The platform is destroyed before the world, being declared after it, so it has to be taken out
  // first.
  t.world.remove_system(platform);
}

TEST(PlatformSystem, RecordsOsRequestsUntilTheDesktopIsSet) {
  engine::PlatformSystem platform;
  EXPECT_TRUE(platform.os().open_address("https://example.org"));
  EXPECT_EQ(platform.recorded_os().opened.size(), 1u);
  engine::RecordingOsServices other;
  // The platform keeps using this object without owning it. It is destroyed before the platform,
  // and the null set below takes it out of use and brings the built-in recorder back.
  platform.set_os_services(&other);
  platform.os().share_text("hi");
  EXPECT_EQ(other.shared.size(), 1u);
  platform.set_os_services(nullptr);
  EXPECT_EQ(&platform.os(), &platform.recorded_os());
}

}  // namespace
