#pragma once
// The autoplayer's account of the coin balance: one line for every coin it receives or pays,
// with its cause (a level reward, twice a level reward through an ad, a kill, a shop item).
// Rewards and prices are read from the window or item that pays them; a kill's random pay from
// the balance at its death. A balance that moves with no cause seen, or that a new scene loads
// different from the last one seen, gets a line of its own, so the account can be checked
// against what the game stores.
//
// Costs per frame: a scan of the scene's roots for enemies not yet watched.

#include <string>
#include <vector>

#include "engine/core/lifetime.h"

namespace engine {
class World;
}

class AbstractHumanoid;
class UIHelper;

namespace app {

class AutoplayReport;

class CoinBook {
 public:
  CoinBook(engine::World& world, AutoplayReport& report) : world_(world), report_(report) {}
  ~CoinBook();
  CoinBook(const CoinBook&) = delete;
  CoinBook& operator=(const CoinBook&) = delete;

  // Once a frame, before the autoplayer acts: the balance against the account, new enemies.
  void watch();
  // The level-complete window's plain reward was taken.
  void level_reward(int coins);
  // The ad for twice the reward was chosen; it pays once the video has been watched.
  void ad_reward_ahead(int coins) { adReward_ = coins; }
  // A rewarded video was watched to its end.
  void ad_watched();
  // A shop item was bought.
  void paid(const std::string& item, int price);

 private:
  void book(int coins, const std::string& cause);
  void watch_enemies();
  void kill(AbstractHumanoid* enemy);

  engine::World& world_;
  AutoplayReport& report_;
  engine::Weak<UIHelper> keeper_;
  int balance_ = 0;  // what the account says the keeper holds
  bool opened_ = false;
  int adReward_ = 0;  // [Units: coins] of the video chosen and not yet watched
  std::vector<engine::Weak<AbstractHumanoid>> enemies_;  // alive and listened to
};

}  // namespace app
