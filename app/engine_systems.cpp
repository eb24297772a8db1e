/*
 * Builds the engine's systems and joins them to a world for as long as the object lives. A null
 * window means injected input only, silent music and no audio device. in_frame_order() is the one
 * order, used forwards to join and backwards to leave.
 */
#include "app/engine_systems.h"

#include <string>

#include "engine/audio/sound_set.h"
#include "engine/core/log.h"
#include "engine/platform/audio_device.h"
#include "engine/scene/world.h"

namespace app {

EngineSystems::EngineSystems(engine::World& world, engine::Window* window)
    : world_(world),
      platform_(window ? engine::InputFeed::kSdlEvents : engine::InputFeed::kInjectedOnly, window),
      audio_(world.time()) {
  engine::add_stock_sounds(audio_.clips(),
                           window ? engine::Music::kRendered : engine::Music::kSilent);
  if (window) {
    desktop_ = std::make_unique<engine::DesktopOsServices>();
    platform_.set_os_services(desktop_.get());
    std::string why;
    device_ = engine::AudioDevice::open(audio_, &why);
    // A failed open is only a warning; the game goes on without sound.
    if (!device_) engine::log_warning("no sound: ", why);
  }
  for (engine::FrameSystem* system : in_frame_order()) world_.add_system(*system);
}

EngineSystems::~EngineSystems() {
  device_.reset();  // the device pulls from the mixer on its own thread
  const auto systems = in_frame_order();
  for (auto it = systems.rbegin(); it != systems.rend(); ++it) world_.remove_system(**it);
}

std::array<engine::FrameSystem*, 5> EngineSystems::in_frame_order() {
  return {&platform_, &physics_, &navigation_, &animation_, &audio_};
}

}  // namespace app
