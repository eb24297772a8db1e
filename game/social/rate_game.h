#pragma once
// The rating window's stars and answers. Four or five stars send the player to the store page;
// fewer do not. Any answer ends the asking: "isNeedRate" becomes -1.

#include <vector>

#include "engine/core/lifetime.h"
#include "engine/scene/component.h"
#include "engine/ui/tween.h"

namespace engine {
class PrefStore;
}

class RateGame : public engine::Component {
 public:
  static constexpr int kStoreStars = 4;  // the fewest stars that open the store page

  // Scene data: one tween per star; its start is the lit look, its end the dark one.
  std::vector<engine::Weak<engine::ui::Tween>> starsTween;
  // The stars chosen.
  int count_stars = 0;

  // Lights stars 0 to `current` and darkens the rest.
  void SetStars(int current);
  // The store page for four or five stars; in any case the end of the asking.
  void Rate();
  void NoRate();

  // Stores "isNeedRate" = -1 and saves, so that a game closed at once does not ask again.
  static void NeverAskAgain(engine::PrefStore& prefs);
};
