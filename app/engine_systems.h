#pragma once
// The engine's frame systems for one run, added to the world in frame order (input first) and
// removed again before they go, so the world never calls a system that has ended.

#include <array>
#include <memory>

#include "engine/anim/animation_system.h"
#include "engine/audio/audio_system.h"
#include "engine/nav/navigation_system.h"
#include "engine/physics/physics_world.h"
#include "engine/platform/platform_system.h"

namespace engine {
class AudioDevice;
class Window;
class World;
}  // namespace engine

namespace app {

class EngineSystems {
 public:
  // With a window: input from SDL, sound from the audio device (silent when none opens), and
  // the desktop's opener and clipboard for addresses and shares.
  // Without: input only as injected, clips rendered silent, no device, OS requests recorded.
  EngineSystems(engine::World& world, engine::Window* window);
  ~EngineSystems();
  EngineSystems(const EngineSystems&) = delete;
  EngineSystems& operator=(const EngineSystems&) = delete;

  engine::PlatformSystem& platform() { return platform_; }
  engine::AudioSystem& audio() { return audio_; }

 private:
  std::array<engine::FrameSystem*, 5> in_frame_order();

  engine::World& world_;
  std::unique_ptr<engine::DesktopOsServices> desktop_;  // outlives the platform that uses it
  engine::PlatformSystem platform_;
  engine::PhysicsWorld physics_;
  engine::NavigationSystem navigation_;
  engine::AnimationSystem animation_;
  engine::AudioSystem audio_;
  std::unique_ptr<engine::AudioDevice> device_;
};

}  // namespace app
