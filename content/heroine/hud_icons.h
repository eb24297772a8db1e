#pragma once
// The HUD's pictures, painted by code into the kit's atlas beside its standard ones: "IconSword",
// "IconHeart", "IconStab" (a thrust), "IconJump" (a burst), "IconPause", "IconGear", "IconBag",
// "IconStar".
// White on transparent, so that widget colours tint them.

#include "engine/ui/atlas.h"

namespace content::heroine {

// The standard atlas with the HUD's icons; built once at start.
engine::ui::Atlas hud_atlas();

}  // namespace content::heroine
