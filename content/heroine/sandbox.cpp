/*
 * Assembles a playable fight: it registers the cast, builds the school, places the heroine with
 * camera and display, and adds an ally and a first wave of three enemies. Fighters on both sides
 * go through Spawn, which configures a body from a template and then starts it. The order in
 * build_sandbox is a chain of needs, from templates to scene to heroine to HUD. send_wave can be
 * called again later for more enemies.
 */
#include "content/heroine/sandbox.h"

#include <array>
#include <string>

#include "content/cast/cast.h"
#include "content/cast/student.h"
#include "content/heroine/follow_camera.h"
#include "content/heroine/heroine.h"
#include "content/heroine/hud_layout.h"
#include "content/school/scene.h"
#include "content/school/shapes.h"
#include "engine/nav/navigation.h"
#include "engine/scene/world.h"
#include "game/characters/camera_player.h"
#include "game/characters/hud.h"
#include "game/characters/humanoids.h"
#include "game/characters/player.h"
#include "game/characters/touch_camera.h"
#include "game/ui/ui_helper.h"

namespace content::heroine {
namespace {

using engine::Vec3;

// The gym's middle, on its floor; the fighters come from its far end.
constexpr Vec3 kStart{54, school::kGroundY, -4};
constexpr float kStartYaw = 0;  // [Units: degrees] facing the far end (+z)

// Sturdier than a first mission's, so that a fight lasts long enough to watch.
constexpr float kEnemyHealth = 24;
constexpr float kEnemyDamage = 0.7f;

constexpr std::array<const char*, 4> kFighters{
    "Enemy/SH-MK/Preset 1/Muscle Duck", "Enemy/SH-MK/Preset 2/Muscle Bear",
    "Enemy/SH-MK/Preset 1/Muscle Cat", "Enemy/SH-MK/Preset 3/Muscle Bunny"};

// The index wraps around the list, so a fifth fighter repeats the first. In the fallback, i counts
// down over the "Enemy/" paths: with i = 2 two are passed over and the third is returned. If there
// are too few, the wanted name comes back unchanged.
std::string FighterPath(engine::World& world, int i) {
  const std::string wanted = kFighters[i % kFighters.size()];
  if (world.templates().has(wanted)) return wanted;
  // Another kind of mutant when the cast names them otherwise.
  for (const std::string& p : cast::humanoid_paths())
    if (p.rfind("Enemy/", 0) == 0 && i-- <= 0) return p;
  return wanted;
}

template <class Role>
Role& Spawn(engine::World& world, const std::string& path, Vec3 at, float yaw, int layer,
            engine::LayerMask foes, float health, float damage) {
  engine::Object& body = world.instantiate(path);
  auto& humanoid = body.add<Role>();
  humanoid.enemyLayer = foes;
  humanoid.health = humanoid.maxHealth = health;
  humanoid.damage = damage;
  body.set_layer(layer);
  body.transform().set_pose(at, engine::from_euler({0, yaw, 0}));
  // Runs last, once foes, health, damage, layer and pose are set, so that the first step of its
  // logic sees the finished fighter.
  humanoid.Logic();
  return humanoid;
}

void AddAlly(engine::World& world) {
  const std::string path = "Ally/" + std::string(cast::students().front().name);
  Spawn<FighterHumanoid>(world, path, kStart + Vec3(-1.6f, 0, -0.6f), 0, engine::kLayerAlly,
                         engine::LayerMask::layer(engine::kLayerEnemy), 30, 0.7f);
}

// What a kill pays in the sandbox, once per fighter (the missions pay through the controller).
constexpr int kKillCoins = 25;

// The flag is shared by the copies of the handler, so a repeated death event pays nothing more. It
// is set before the keeper is looked up; without a keeper the coins are simply not paid.
void PayOnDeath(FighterHumanoid& enemy) {
  auto paid = std::make_shared<bool>(false);
  enemy.OnDied.add(
      &enemy,
      [paid](AbstractHumanoid*) {
        if (*paid) return;
        *paid = true;
        if (UIHelper* keeper = UIHelper::Instance()) keeper->AddCoin(kKillCoins);
      },
      1);
}

}  // namespace

void send_wave(engine::World& world, int count) {
  const engine::LayerMask foes = engine::LayerMask::of({"Player", "Ally"});
  for (int i = 0; i < count; ++i) {
    // Places the row 2 apart along x, in two staggered ranks: fighters 0, 1 and 2 stand at x 51,
    // 53, 55 and z 5, 6, 5. A larger count extends the row toward +x.
    const Vec3 at = kStart + Vec3(-3.0f + 2.0f * float(i), 0, 9 + float(i % 2));
    PayOnDeath(Spawn<FighterHumanoid>(world, FighterPath(world, i), at, 180, engine::kLayerEnemy,
                                      foes, kEnemyHealth, kEnemyDamage));
  }
}

Sandbox build_sandbox(engine::World& world, const std::filesystem::path& walk_mesh_cache) {
  // Comes first because the ally and the enemies are instantiated from the templates registered
  // here.
  cast::register_cast(world);
  school::build_school(world);
  if (auto* nav = world.system<engine::NavigationSystem>())
    nav->set_walk_mesh(school::load_walk_mesh(walk_mesh_cache));
  Player& player = build_heroine(world);
  player.transform().set_pose(kStart, engine::from_euler({0, kStartYaw, 0}));
  CameraPlayer& camera = build_follow_camera(world, player);
  engine::Object& game = world.create("Game");
  HUD& hud = build_hud(world, game);
  player.joystick = hud.joystick;
  // Made after the HUD, in whose tree the coin keeper finds its label.
  world.create("UIHelper", &game).add<UIHelper>();
  AddAlly(world);
  send_wave(world, 3);
  return {player, camera, hud};
}

}  // namespace content::heroine
