/*
 * Both functions go through one helper, which reports false when there is no platform system or
 * the address is refused. The store page tries the store app first and then the web page, so the
 * warning comes only when both fail.
 */
#include "game/social/open_link.h"

#include "engine/core/log.h"
#include "engine/platform/platform_system.h"
#include "engine/scene/world.h"
#include "game/social/all_strings.h"

namespace {

bool Open(engine::World& world, std::string_view address) {
  auto* platform = world.system<engine::PlatformSystem>();
  return platform && platform->os().open_address(address);
}

}  // namespace

bool OpenLink(engine::World& world, std::string_view address) {
  if (Open(world, address)) return true;
  engine::log_warning("links: the desktop would not open ", address);
  return false;
}

bool OpenStorePage(engine::World& world) {
  if (Open(world, AllStrings::google_play())) return true;
  engine::log_info("links: no store app for ", AllStrings::google_play(), ", opening its web page");
  return OpenLink(world, AllStrings::http_app());
}
