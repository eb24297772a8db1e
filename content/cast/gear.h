#pragma once
// Templates that are not humanoids: the hand props ("Props/boxing" a boxing glove, "Props/weird"
// a glowing mutagen syringe, "Props/dagger"), the hit bursts ("Hit/Slime" for mutants,
// "Hit/Spark" for students) and the marker "Point": a glowing ring on the floor with rising
// sparkles, a sphere trigger of radius 1 m on the "Trigger" layer.

#include <span>
#include <string_view>

namespace engine {
class Templates;
}

namespace content::cast {

void register_gear(engine::Templates& templates);
std::span<const std::string_view> gear_paths();

}  // namespace content::cast
