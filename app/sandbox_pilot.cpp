/*
 * Each tick this finds the nearest living enemy, sends a wave once there has been none for a while
 * and, if asked to steer, plays the heroine. Steering acts where a player would: on the movement
 * keys, the attack link and the HUD's spell buttons. Out of reach she walks; in reach she stands,
 * attacks and casts.
 */
#include "app/sandbox_pilot.h"

#include <limits>

#include "content/heroine/sandbox.h"
#include "engine/platform/input.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "game/characters/abstract_humanoid.h"
#include "game/ui/ui_links.h"

namespace app {
namespace {

constexpr float kReach = 1.7f;       // [Units: m] holds attack within this
constexpr float kWaveDelay = 2.5f;   // [Units: s] a clear gym waits this long
constexpr float kSpellEvery = 4.5f;  // [Units: s]
constexpr int kWaveSize = 3;

engine::Object* Nearest(engine::World& world, engine::Vec3 from) {
  engine::Object* best = nullptr;
  float best_d = std::numeric_limits<float>::max();
  for (const auto& root : world.roots()) {
    // Only the world's root objects are searched, so a fighter parented below another object would
    // not be found.
    if (root->layer() != engine::kLayerEnemy || !root->alive()) continue;
    const auto* humanoid = root->get<AbstractHumanoid>();
    if (!humanoid || !humanoid->IsAlive()) continue;
    const float d = glm::distance(root->transform().position(), from);
    if (d < best_d) best_d = d, best = root.get();
  }
  return best;
}

}  // namespace

void SandboxPilot::on_tick() {
  engine::Object* heroine = world().find("Player");
  if (!heroine) return;
  engine::Object* enemy = Nearest(world(), heroine->transform().position());
  clearFor_ = enemy ? 0 : clearFor_ + world().time().delta;
  // Waves come whether or not the pilot steers. Setting the clock back to zero keeps the next tick
  // from sending another wave, even if the new fighters are not found yet.
  if (clearFor_ > kWaveDelay) {
    content::heroine::send_wave(world(), kWaveSize);
    clearFor_ = 0;
  }
  if (steer_) Steer(*heroine, enemy);
}

void SandboxPilot::Steer(engine::Object& heroine, engine::Object* enemy) {
  const engine::Object* camera = world().find("Main Camera");
  // With nobody to walk to, the keys and the attack have to be let go, or they would stay as the
  // last tick set them.
  if (!enemy || !camera) {
    Hold({0, 0});
    if (UILinks::SetAttackPressed) UILinks::SetAttackPressed(false);
    return;
  }
  engine::Vec3 to = enemy->transform().position() - heroine.transform().position();
  // Height is dropped so that reach and direction are measured along the ground.
  to.y = 0;
  const bool inReach = glm::length(to) < kReach;
  if (UILinks::SetAttackPressed) UILinks::SetAttackPressed(inReach);
  if (inReach) {
    Hold({0, 0});
    Cast();
    return;
  }
  // Into the camera's frame: the keys push relative to the view.
  const engine::Quat yaw = engine::from_euler({0, camera->transform().euler_angles().y, 0});
  const engine::Vec3 local = glm::inverse(yaw) * to;
  Hold({local.x, local.z});
}

void SandboxPilot::Cast() {
  // Runs only on ticks spent in reach, so the wait for the next spell pauses while she walks.
  spellIn_ -= world().time().delta;
  if (spellIn_ > 0) return;
  // The wait restarts and the turn passes to the other spell even when the button is absent or
  // disabled; that cast is skipped, not retried.
  spellIn_ = kSpellEvery;
  // Through the buttons, as a thumb would: their cooldowns show.
  const char* path = spell_++ % 2 ? "Camera/HUD/SpellJump/Texture" : "Camera/HUD/SpellStab/Texture";
  const engine::Object* game = world().find("Game");
  const engine::Object* at = game ? game->find(path) : nullptr;
  if (auto* button = at ? at->get<engine::ui::Button>() : nullptr; button && button->enabled())
    button->click();
}

void SandboxPilot::Hold(engine::Vec2 push) {
  const float length = glm::length(push);
  const engine::Vec2 d = length > 0 ? push / length : push;
  auto key = [this](engine::Key k, bool on) { on ? input_.press(k) : input_.release(k); };
  // The push has length 1 here, or 0 to release all four keys. {3, 4} becomes {0.6, 0.8} and holds
  // D and W; {3, 10} becomes about {0.29, 0.96} and holds W alone.
  key(engine::Key::kD, d.x > 0.38f);
  key(engine::Key::kA, d.x < -0.38f);
  key(engine::Key::kW, d.y > 0.38f);
  key(engine::Key::kS, d.y < -0.38f);
}

}  // namespace app
