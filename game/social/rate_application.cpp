/*
 * The asking ends even when no store page could be opened.
 */
#include "game/social/rate_application.h"

#include "engine/scene/world.h"
#include "game/social/open_link.h"
#include "game/social/rate_game.h"

void RateApplication::RateApp() {
  OpenStorePage(world());
  RateGame::NeverAskAgain(world().prefs());
}
