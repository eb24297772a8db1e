#pragma once
// The dialog portraits: "Icon/" + name for every speaker icon the missions' dialog tables use.
// Each is drawn in code from the character's own look (hair, skin, eyes; an animal's fur and
// muzzle), so a portrait matches the figure in the scene.
//
// A template "Icon/" + name builds an object with a MeshRenderer whose unlit material carries the
// portrait as "_MainTex"; portrait() gives the texture itself. Costs: a portrait is drawn on
// first use (128 x 128 pixels, about a millisecond) and shared afterwards.

#include <memory>
#include <span>
#include <string_view>

#include "engine/render/image.h"

namespace engine {
class Templates;
class Texture;
}  // namespace engine

namespace content::icons {

inline constexpr int kPortraitSize = 128;  // [Units: pixels]

std::span<const std::string_view> icon_names();
// Throws engine::DataError for a name that has no portrait.
engine::Image draw_portrait(std::string_view name);
std::shared_ptr<engine::Texture> portrait(std::string_view name);

void register_icons(engine::Templates& templates);

}  // namespace content::icons
