#include "app/coin_book.h"

#include <algorithm>

#include "app/autoplay_report.h"
#include "engine/physics/layers.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/characters/abstract_humanoid.h"
#include "game/ui/ui_helper.h"

namespace app {
namespace {

std::string Signed(int coins) { return (coins >= 0 ? "+" : "") + std::to_string(coins); }

}  // namespace

CoinBook::~CoinBook() {
  for (const auto& enemy : enemies_)
    if (AbstractHumanoid* humanoid = enemy.get()) humanoid->OnDied.remove(this);
}

void CoinBook::watch() {
  UIHelper* keeper = UIHelper::Instance();
  if (!keeper) return;
  if (keeper_ != keeper) {
    // A new scene's keeper loads the balance from the store: it must be what was left.
    if (opened_ && keeper->coins != balance_)
      report_.note(world_, "coins: the scene loaded " + std::to_string(keeper->coins) +
                               " where the account holds " + std::to_string(balance_));
    keeper_ = keeper;
    balance_ = keeper->coins;
    opened_ = true;
  }
  if (keeper->coins != balance_) {
    report_.note(world_, "coins: " + Signed(keeper->coins - balance_) + " with no cause seen");
    balance_ = keeper->coins;
  }
  watch_enemies();
}

void CoinBook::level_reward(int coins) { book(coins, "level reward"); }

void CoinBook::ad_watched() {
  if (adReward_ == 0) return;
  book(adReward_, "ad reward, twice the level reward");
  adReward_ = 0;
}

void CoinBook::paid(const std::string& item, int price) { book(-price, "paid for " + item); }

void CoinBook::book(int coins, const std::string& cause) {
  balance_ += coins;
  report_.note(world_, "coins: " + Signed(coins) + " " + cause);
}

void CoinBook::watch_enemies() {
  std::erase_if(enemies_, [](const auto& enemy) { return !enemy || !enemy->IsAlive(); });
  for (const auto& root : world_.roots()) {
    if (root->layer() != engine::kLayerEnemy || !root->alive()) continue;
    AbstractHumanoid* humanoid = root->get<AbstractHumanoid>();
    if (!humanoid || !humanoid->IsAlive()) continue;
    if (std::find(enemies_.begin(), enemies_.end(), humanoid) != enemies_.end()) continue;
    enemies_.emplace_back(humanoid);
    // Added after the game controller's own listener, so the pay is in the balance by then.
    humanoid->OnDied.add(this, [this](AbstractHumanoid* enemy) { kill(enemy); });
  }
}

void CoinBook::kill(AbstractHumanoid* enemy) {
  // Later blows on the body raise the event again; the kill is booked once.
  enemy->OnDied.remove(this);
  const UIHelper* keeper = keeper_.get();
  if (!keeper || keeper->coins == balance_) return;
  book(keeper->coins - balance_, "kill pay");
}

}  // namespace app
