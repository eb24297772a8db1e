#include "game/missions/scripts/mission14.h"

#include <array>
#include <optional>
#include <vector>

#include "engine/nav/navigation_system.h"
#include "engine/scene/world.h"
#include "game/characters/humanoids.h"
#include "game/characters/player.h"
#include "game/missions/scripts/mission_steps.h"
#include "game/missions/scripts/placed_enemy.h"

namespace {

constexpr engine::Vec3 kDaigoAt{0.23f, 0, 13};
constexpr float kDaigoHealth = 6;  // times a humanoid's of this mission
constexpr float kNearDaigo = 15;   // [Units: m] of the hidden point around him

// Daigo's small mutants as the group stands, facing the yard; they wake once he has spoken.
constexpr std::array<PlacedEnemy, 3> kSmall{{
    {"EnemyChild/Bear02", {-0.375f, 0.462f, 28.14f}, 180, 0},
    {"EnemyChild/Bunny11", {0.323f, 0.462f, 27.96f}, 180, 1},
    {"EnemyChild/Cat06", {0.96f, 0.462f, 28.29f}, 180, 0},
}};
constexpr engine::Vec3 kSmallCentre{0.303f, 0.462f, 28.13f};
// [Units: m] on along her walk to Daigo from where she comes within his reach: she does so in
// the entrance, right where the group would stand.
constexpr float kAhead = 4;
// What films the group, moved with it.
constexpr const char* kGroupShot = "M14P1";
constexpr const char* kGroupShotMoved = "M14P1 ahead";

// The mission's lines: speaker, icon, Russian, English.
std::vector<Dialog> Lines() {
  return {
    {"Daigo", "Daigo",
         "Rinka, что ты наделала?! Зачем ты остановила реакторы?! Теперь всё потеряно! Я никогда не стану таким мускулистым и красивым, как другие!",
         "Rinka, what have you done?! Why did you stop the reactors?! Now everything is lost! I will never be as muscular and handsome as the others!"},
    {"Daigo", "Daigo",
         "Я хочу быть мутантом! Девочкам нравятся мутанты, а не такие, как я! Я это точно знаю!",
         "I want to be a mutant! Girls like mutants, not someone like me! I know it for sure!"},
    {"Daigo", "Daigo",
         "Теперь всё разрушено, и всё это из-за тебя!",
         "Now everything is ruined, and it’s all your fault!"},
    {"Daigo", "Daigo",
         "Это мелкие мутанты! Это шедевр! Я успел создать их из остатков вакцин, которые у меня были! Тебе не справиться с ними!",
         "These are minor mutants. I managed to create them from the leftover vaccines I had! You won’t be able to handle them!"},
  };
}

// The point `metres` along the walk from `from` to `to` on the walk mesh, or its end when it is
// shorter; none when there is no walk.
std::optional<engine::Vec3> AlongTheWalk(const engine::World& world, engine::Vec3 from,
                                         engine::Vec3 to, float metres) {
  const auto* nav = world.system<engine::NavigationSystem>();
  const engine::WalkMesh* mesh = nav ? nav->walk_mesh() : nullptr;
  if (!mesh) return std::nullopt;
  std::array<engine::Vec3, 64> corners;
  const int count = mesh->find_path(from, to, corners).corner_count;
  if (count == 0) return std::nullopt;
  for (int i = 1; i < count; ++i) {
    const float leg = glm::distance(corners[i - 1], corners[i]);
    if (leg >= metres) return corners[i - 1] + (corners[i] - corners[i - 1]) * (metres / leg);
    metres -= leg;
  }
  return corners[count - 1];
}

// `at` put down on the walk mesh, or as it is when none is near.
engine::Vec3 OnTheWalkMesh(const engine::World& world, engine::Vec3 at) {
  const auto* nav = world.system<engine::NavigationSystem>();
  const engine::WalkMesh* mesh = nav ? nav->walk_mesh() : nullptr;
  return mesh ? mesh->nearest_point(at).value_or(at) : at;
}

}  // namespace

engine::Routine Mission14::StartMission() {
  co_await engine::next_frame();

  dialogs = Lines();
  MissionSteps steps(*this);
  MissionSteps::PlaceCamera(180);
  MissionSteps::PlaceHeroine({60.14f, 4, 35.6f}, 180);
  InitCorridor2V3();
  InitCorridor1V2();
  InitClass1_1();

  auto daigo = steps.Boss("Ally/Daigo", kDaigoAt, 0, kDaigoHealth);
  daigo->SetRunType(1);
  daigo->Idle(3);

  steps.point->radius = kNearDaigo;
  steps.point->hidden = true;
  co_await steps.PointAt(kDaigoAt);

  Player* heroine = Player::Instance();
  const engine::Vec3 herAt = heroine ? heroine->transform().position() : kSmallCentre;
  if (daigo) daigo->transform().set_rotation(engine::look_along(herAt - daigo->transform().position()));

  // Without a walk to him the group stands where the table puts it.
  const engine::Vec3 ahead = AlongTheWalk(World(), herAt, kDaigoAt, kAhead).value_or(kSmallCentre);
  const engine::Vec3 moved{ahead.x - kSmallCentre.x, 0, ahead.z - kSmallCentre.z};
  std::array<engine::Weak<FighterHumanoid>, kSmall.size()> small{};
  for (std::size_t i = 0; i < kSmall.size(); ++i) {
    small[i] = steps.Enemy(kSmall[i].path, OnTheWalkMesh(World(), kSmall[i].at + moved), kSmall[i].yaw);
    if (heroine) small[i]->target = &heroine->object();
    small[i]->Idle(kSmall[i].idleType);
  }
  const engine::Transform& shot = steps.Find(kGroupShot).transform();
  if (auto mark = steps.Mark(kGroupShotMoved, shot.position() + moved))
    mark->transform().set_rotation(shot.rotation());

  auto duck = steps.Enemy("Enemy/DJ-TSH/Preset 1/Muscle Duck", {54.1f, 4, 39.46f}, 95);
  duck->SetIdleType(0);
  duck->Logic();

  steps.BeginDialog();
  co_await steps.Line(dialogs[0], daigo, 0, 1);
  co_await steps.Line(dialogs[1], daigo, 3, 1);
  co_await steps.Line(dialogs[2], daigo, 2, 1);
  co_await steps.LineAt(dialogs[3], kGroupShotMoved, 1);
  steps.EndDialog();

  if (daigo) daigo->Logic();
  for (const auto& child : small)
    if (child) child->Logic();
  co_await steps.Await(small[0], small[1], small[2], daigo);

  co_await steps.PointAt({-20.74f, 0, 50.38f});

  MissionSteps::LevelComplete(3200);
}
