/*
 * Reads the language from the game controller and writes the matching text to label widgets.
 * ApplyAll gathers the components under a root, and Apply fills the widget on each one's own
 * object.
 */
#include "game/ui/localized_label.h"

#include <vector>

#include "engine/scene/object.h"
#include "engine/ui/label.h"
#include "game/flow/game_controller.h"

bool LocalizedLabel::IsEnglish() {
  const GameController* game = GameController::Instance();
  return !game || game->lang == "English";
}

void LocalizedLabel::ApplyAll(const engine::Object& root) {
  // Windows show rarely; the list is small.
  std::vector<LocalizedLabel*> labels;
  root.get_all_in_children(labels);
  // Read once, so that one pass uses one language throughout.
  const bool inEnglish = IsEnglish();
  for (const LocalizedLabel* label : labels) label->Apply(inEnglish);
}

void LocalizedLabel::Apply(bool inEnglish) const {
  if (auto* label = object().get<engine::ui::Label>())
    label->set_text(inEnglish ? english : russian);
}
