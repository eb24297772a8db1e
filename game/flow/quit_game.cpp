/*
 * Saves the preferences first, then requests the quit; a world without a platform system only
 * saves.
 */
#include "game/flow/quit_game.h"

#include "engine/platform/platform_system.h"
#include "engine/scene/world.h"
#include "engine/store/pref_store.h"

void QuitGame(engine::World& world) {
  world.prefs().save();
  if (auto* platform = world.system<engine::PlatformSystem>()) platform->input().request_quit();
}
