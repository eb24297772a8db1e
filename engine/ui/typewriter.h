#pragma once
// A typewriter on the label of its object: shows the text letter by letter. It raises
// on_finished once per text, when the last letter shows, whether it typed there or was
// finished at once. Restart after changing the text.

#include "engine/core/event.h"
#include "engine/core/lifetime.h"
#include "engine/scene/component.h"

namespace engine::ui {

class Label;

class Typewriter : public Component {
 public:
  float letters_per_second = 40;  // [Units: letters/s] [Limit: > 0]
  bool unscaled = true;           // real time: types while the game is paused
  Event<> on_finished;

  // Types the label's text again from the first letter.
  void restart();
  // Shows the whole text now.
  void finish();
  bool typing() const { return typing_; }

  void on_create() override;
  void on_tick() override;

 private:
  Label* label();

  Weak<Label> label_;
  float shown_ = 0;
  bool typing_ = false;
};

}  // namespace engine::ui
