#pragma once
// What items add to (and take from) the heroine, Player.Instance; nothing without a heroine.

namespace ItemEffects {

void AddArmor(float amount);
void AddDamage(float amount);
// [Units: %] Adds percent / 100 to her attack speed factor (and so to her animator).
void AddAttackSpeed(float percent);

}  // namespace ItemEffects
