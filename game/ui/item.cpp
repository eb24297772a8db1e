/*
 * Picks the name by language and returns a reference into the item, not a copy.
 */
#include "game/ui/item.h"

#include "game/ui/localized_label.h"

const std::string& Item::ShownName() const {
  return LocalizedLabel::IsEnglish() || russianName.empty() ? Name : russianName;
}
