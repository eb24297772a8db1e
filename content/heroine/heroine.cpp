/*
 * Puts the heroine together on one object: rig, looks, animator, body, sound, path line and
 * Player. The order carries weight: the looks hang on bones that the rig has to bring first, and
 * some of the Player's fields are filled by searching for parts the looks have made.
 */
#include "content/heroine/heroine.h"

#include "content/animation/heroine_controller.h"
#include "content/animation/rigs.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/nav/path_line.h"
#include "engine/physics/physics.h"
#include "engine/render/image.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/world.h"
#include "game/characters/player.h"
#include "game/characters/slash_controller.h"

namespace content::heroine {
namespace {

// [Units: m] Her capsule: slim, as tall as the rig.
constexpr float kCapsuleRadius = 0.25f;
constexpr float kCapsuleHeight = 1.3f;
constexpr float kStepHeight = 0.3f;  // [Units: m] stairs she climbs

// Handed to heroine_controller as its maker of slash behaviours: a fresh SlashController per call,
// owned by the caller, with the placement's delay stored as its duration.
std::unique_ptr<engine::StateBehaviour> MakeSlash(const SlashPlacement& p) {
  auto slash = std::make_unique<SlashController>();
  slash->slashID = p.slash;
  slash->duration = p.delay;
  slash->position = p.position;
  slash->rotation = p.rotation;
  slash->scale = p.scale;
  return slash;
}

void AddBody(engine::Object& root) {
  auto& body = root.add<engine::Body>(engine::BodyKind::kKinematic);
  body.set_walking(kStepHeight);
  body.set_mass(50);
  // The capsule is centred half its height up, at 0.65 m, so that its lower end rests at the
  // root's origin, by her feet.
  root.add<engine::CapsuleCollider>(kCapsuleRadius, kCapsuleHeight,
                                    engine::Vec3(0, kCapsuleHeight / 2, 0));
}

void AddPathLine(engine::World& world, engine::Object& root) {
  engine::Object& path = world.create("PathLine", &root);
  path.add<engine::PathLine>();
  auto& line = path.add<engine::LineRenderer>();
  line.flat = true;
  line.width = 0.22f;
  line.color_start = engine::hex_color(0xff7ac8, 0.9f);
  line.color_end = engine::hex_color(0xffe36e, 0.9f);
}

// Her steps and cries from the stock sounds, where the world has sound.
void AddVoice(engine::World& world, Player& player) {
  // A world without sound leaves both lists empty, and a clip that isn't found is passed over, so
  // either list may be shorter than the names here.
  const auto* audio = world.system<engine::AudioSystem>();
  if (!audio) return;
  for (const char* name : {"Step 1", "Step 2", "Step 3", "Step 4"})
    if (const engine::AudioClip* clip = audio->clips().find(name))
      player.footStepAudios.push_back(clip);
  for (const char* name : {"Cry 1", "Cry 2", "Cry 3"})
    if (const engine::AudioClip* clip = audio->clips().find(name))
      player.vocalCombatAudios.push_back(clip);
}

}  // namespace

Player& build_heroine(engine::World& world) {
  engine::Object& root = world.create("Player");
  root.set_layer(engine::kLayerPlayer);
  root.set_tag("Player");  // what the point markers let in
  content::build_rig(world, root, RigFamily::kStudent);
  dress_heroine(world, root);
  root.add<engine::Animator>().set_controller(content::heroine_controller(MakeSlash));
  AddBody(root);
  root.add<engine::AudioSource>();
  AddPathLine(world, root);
  auto& player = root.add<Player>();
  player.health = player.maxHealth = 100;
  player.damage = 4;
  player.armor = 10;
  player.enemyLayer = engine::LayerMask::layer(engine::kLayerEnemy);
  // dress_heroine makes no "Sword" on a rig without a right wrist, and then rightHand keeps the
  // value it had. The names searched for here must match those the looks give their parts.
  if (engine::Object* hand = root.find_descendant("Sword")) player.rightHand = hand;
  player.hair = root.find_descendant("Hair");
  player.shirt = root.find_descendant("Shirt");
  player.skirt = root.find_descendant("Skirt");
  add_slashes(world, root, player);
  AddVoice(world, player);
  return player;
}

}  // namespace content::heroine
