#pragma once
// The lines of the items' descriptions in the game's language: English letter for letter
// ("Damage : 4", "\n Atk. Spd : +12.5 %"), Russian with its own words and a decimal comma.
// Ints are plain decimal; floats in the shortest general form (10, 12.5), no trailing zeros.

#include <string>

namespace ItemText {

std::string Number(int value);
std::string Number(float value);
// "Armor : " + value; the first line of clothing and hair.
std::string Armor(int value);
// "Damage : " + value; the first line of a sword.
std::string Damage(const std::string& value);
// "\n Atk. Spd : +" + value + " %"
std::string AttackSpeed(float percent);
// "\n Health : " + value
std::string Health(float value);

}  // namespace ItemText
