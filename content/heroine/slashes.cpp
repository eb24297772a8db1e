// The heroine's slash effects: a fan of glowing sparks along the blow, one per slash number.
#include <array>

#include "content/animation/heroine_clips.h"
#include "content/heroine/heroine.h"
#include "engine/render/image.h"
#include "engine/render/particle_system.h"
#include "engine/scene/world.h"
#include "game/characters/player.h"

namespace content::heroine {
namespace {

// One burst of 26 sparks that shrink and fade to transparent white within a third of a second. The
// burst stays below the limit of 40 particles, so none of a single blow's sparks are cut off.
engine::ParticleSettings Slash(std::uint32_t colour, float spread) {
  engine::ParticleSettings s;
  s.duration = 0.3f;
  s.bursts = {{0, 26}};
  s.lifetime = {0.18f, 0.32f};
  s.speed = {2.5f, 4.5f};
  s.size = {0.14f, 0.02f};
  s.color_start = engine::hex_color(colour);
  s.color_end = engine::hex_color(0xffffff, 0);
  s.cone_angle = spread;
  s.radius = 0.12f;
  s.max_particles = 40;
  return s;
}

}  // namespace

void add_slashes(engine::World& world, engine::Object& character, Player& player) {
  // The array's length is kSlashCount: raising that constant without adding a colour leaves the
  // new entry zero, which is black, and lowering it stops the build.
  const std::array<std::uint32_t, kSlashCount> colours{0xff8fd0, 0xc59bff, 0xffd56e, 0x8fe8ff,
                                                       0xff6f9a};
  player.swordSplashs.clear();
  for (int i = 0; i < kSlashCount; ++i) {
    engine::Object& effect = world.create("Slash_" + std::to_string(i), &character);
    auto& particles =
        effect.add<engine::ParticleSystem>(Slash(colours[i], i == kSlashJump ? 180 : 60));
    // The position in the list is the slash number, so the effects must be added in order to the
    // cleared list.
    player.swordSplashs.emplace_back(&particles);
  }
}

}  // namespace content::heroine
