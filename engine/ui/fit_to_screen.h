#pragma once
// Shrinks the widget on its object (and all below it) so that it stays on the canvas with a
// margin, whatever the window's shape and the player's interface scale; it never grows it.
// Meant for a pinned widget of fixed size, such as a window's card.
//
// Costs per frame: one division.

#include "engine/scene/component.h"

namespace engine::ui {

class FitToScreen : public Component {
 public:
  float margin = 24;  // [Units: reference px] [Limit: >= 0] kept free on each side

  void on_tick() override;
};

}  // namespace engine::ui
