#pragma once
// The one-off humanoids: the boss "Enemy/Jinpei" (a frog-man a head taller than the others, in
// black with a gold crown and chain) and the small mutants "EnemyChild/..." (children of the
// student rig with animal heads, in torn gym clothes).

#include <span>
#include <string_view>

namespace engine {
class Templates;
}

namespace content::cast {

void register_one_offs(engine::Templates& templates);
std::span<const std::string_view> one_off_paths();

}  // namespace content::cast
