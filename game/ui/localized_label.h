#pragma once
// A label's text in both of the game's languages, as scene data; the windows put the current
// language on every such label below them when they show. GameController.lang "English"
// selects English, any other value Russian (no controller: English).

#include <string>

#include "engine/scene/component.h"

namespace engine {
class Object;
}

class LocalizedLabel : public engine::Component {
 public:
  std::string english;
  std::string russian;

  // Whether the game speaks English now.
  static bool IsEnglish();
  // Puts the current language on every localized label at or below `root`.
  static void ApplyAll(const engine::Object& root);
  // Puts the text of one language on the label of this object.
  void Apply(bool inEnglish) const;
};
