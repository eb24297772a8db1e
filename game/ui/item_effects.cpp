/*
 * Changes the heroine's stats by signed amounts; taking an item off passes the negated amount of
 * putting it on.
 */
#include "game/ui/item_effects.h"

#include "game/characters/player.h"

namespace ItemEffects {

void AddArmor(float amount) {
  if (Player* player = Player::Instance()) player->armor += amount;
}

void AddDamage(float amount) {
  if (Player* player = Player::Instance()) player->damage += amount;
}

void AddAttackSpeed(float percent) {
  // 12.5 percent adds 0.125 to the factor.
  if (Player* player = Player::Instance())
    player->set_attackSpeed(player->attackSpeed() + percent / 100);
}

}  // namespace ItemEffects
