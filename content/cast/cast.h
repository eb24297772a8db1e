#pragma once
// The cast: every object template the missions create, registered by resource path.
//
//   "Enemy/" kind "/Preset " n "/Muscle " animal   208 mutants (mutant.h, animals.h)
//   "Enemy/Jinpei"                                 the frog boss of the last mission
//   "Ally/" name                                   the students (student.h)
//   "EnemyChild/Bear02", "/Bunny11", "/Cat06"      the small mutants
//   "Props/boxing", "Props/weird", "Props/dagger"  what missions hang on hands
//   "Hit/Slime", "Hit/Spark"                       hit bursts (HumanoidSettings::resourceHitName)
//   "Point"                                        the glowing marker the heroine walks to
//   "Icon/" name                                   dialog portraits (content/icons)
//
// Every template's root stands at the origin, unrotated and unscaled. A humanoid template holds
// the model and bones of its rig, an Animator with the humanoid controller and HumanoidSettings,
// and no role: the missions add that. Costs: registering stores builders only; a humanoid builds
// in well under a millisecond (a hundred or so small objects).

#include <string>
#include <vector>

namespace engine {
class World;
}

namespace content::cast {

void register_cast(engine::World& world);

// Every path register_cast adds, humanoids first.
std::vector<std::string> template_paths();
// Only the humanoid paths (mutants, the boss, allies, small mutants).
std::vector<std::string> humanoid_paths();

}  // namespace content::cast
