#include "game/missions/state_wait_enemies.h"

#include <algorithm>

#include "game/characters/abstract_humanoid.h"
#include "game/characters/player.h"

StateWaitEnemies::~StateWaitEnemies() {
  for (const auto& humanoid : baseHumanoids)
    if (humanoid) humanoid->OnDied.remove(this, &StateWaitEnemies::EnemyDie);
  ShowWay(nullptr);
}

void StateWaitEnemies::Add(AbstractHumanoid& baseHumanoid) {
  // Its died event was raised before we listened: waiting for it would never end.
  if (!baseHumanoid.IsAlive()) return;
  baseHumanoids.emplace_back(&baseHumanoid);
  baseHumanoid.OnDied.add(this, &StateWaitEnemies::EnemyDie);
}

void StateWaitEnemies::EnemyDie(AbstractHumanoid* baseHumanoid) {
  baseHumanoid->OnDied.remove(this, &StateWaitEnemies::EnemyDie);
  const auto it = std::find(baseHumanoids.begin(), baseHumanoids.end(), baseHumanoid);
  if (it != baseHumanoids.end()) baseHumanoids.erase(it);
  if (!baseHumanoids.empty()) return;
  ShowWay(nullptr);
  EndState();
}

void StateWaitEnemies::Enter() {
  // A body removed without dying (a script's destroy) is no longer awaited either.
  std::erase_if(baseHumanoids, [](const auto& humanoid) { return !humanoid; });
  if (baseHumanoids.empty()) EndState();
}

void StateWaitEnemies::Update() {
  if (IsFinish()) return;
  if (const Player* heroine = Player::Instance())
    ShowWay(FarNearest(heroine->transform().position()));
}

engine::Object* StateWaitEnemies::FarNearest(engine::Vec3 from) const {
  AbstractHumanoid* nearest = nullptr;
  float distance = 0;
  for (const auto& humanoid : baseHumanoids) {
    if (!humanoid || !humanoid->IsAlive()) continue;
    const float d = glm::distance(from, humanoid->transform().position());
    if (!nearest || d < distance) {
      nearest = humanoid.get();
      distance = d;
    }
  }
  // A little nearer to hide than to show, so that the line does not blink at the edge.
  const float far = wayTo ? kHideWayWithin : kShowWayBeyond;
  return nearest && distance > far ? &nearest->object() : nullptr;
}

void StateWaitEnemies::ShowWay(engine::Object* to) {
  engine::Object* shown = wayTo.get();
  if (to == shown) return;
  wayTo = to;
  Player* heroine = Player::Instance();
  if (!heroine) return;
  if (to)
    heroine->DrawPathToTarget(*to);
  else if (heroine->IsDrawingPathTo(*shown))  // a point step may lead it elsewhere by now
    heroine->DisableDrawPath();
}
