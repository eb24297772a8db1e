/*
 * Builds each description line from a label in the current language and a formatted number. The
 * language is asked at every call, so finished strings do not follow a later switch and have to be
 * built again.
 */
#include "game/ui/item_text.h"

#include <algorithm>
#include <charconv>

#include "game/ui/localized_label.h"

namespace ItemText {
namespace {

std::string Words(const char* english, const char* russian) {
  return LocalizedLabel::IsEnglish() ? english : russian;
}

}  // namespace

std::string Number(int value) { return std::to_string(value); }

std::string Number(float value) {
  char text[32];
  // 32 characters hold the shortest form of any float, so only the end pointer is used.
  const auto end = std::to_chars(text, text + sizeof text, value).ptr;
  std::string out(text, end);
  // to_chars ignores the locale and writes a point: 12.5 becomes "12,5" in Russian.
  if (!LocalizedLabel::IsEnglish()) std::replace(out.begin(), out.end(), '.', ',');
  return out;
}

std::string Armor(int value) { return Words("Armor : ", "Броня : ") + Number(value); }

std::string Damage(const std::string& value) { return Words("Damage : ", "Урон : ") + value; }

std::string AttackSpeed(float percent) {
  return Words("\n Atk. Spd : +", "\n Скор. атаки : +") + Number(percent) + " %";
}

std::string Health(float value) { return Words("\n Health : ", "\n Здоровье : ") + Number(value); }

}  // namespace ItemText
