#pragma once
// The game's own house ad, as the ad network shows it, in the game's language.

#include "engine/platform/ads/ad_creative.h"

// English when `english`, else Russian.
engine::ads::AdCreative HouseAd(bool english);
