/*
 * Counts letters up by elapsed time and shows that many on the label, until finish() shows them
 * all and raises on_finished.
 */
#include "engine/ui/typewriter.h"

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/label.h"

namespace engine::ui {

void Typewriter::on_create() {
  restart();
}

Label* Typewriter::label() {
  if (!label_) label_ = object().get<Label>();
  return label_.get();
}

void Typewriter::restart() {
  shown_ = 0;
  typing_ = true;
  if (Label* l = label()) l->set_visible_letters(0);
}

void Typewriter::finish() {
  if (!typing_) return;
  // Cleared before the event, so a handler may restart() for the next text.
  typing_ = false;
  if (Label* l = label()) l->set_visible_letters(-1);
  on_finished.raise();
}

void Typewriter::on_tick() {
  if (!typing_) return;
  Label* l = label();
  if (!l) return;
  const Time& time = world().time();
  // The fraction is kept: 40 letters/s over 0.016 s adds 0.64, so the first letter shows on the
  // second such frame.
  shown_ += (unscaled ? time.unscaled_delta : time.delta) * letters_per_second;
  if (shown_ >= static_cast<float>(l->letter_count())) {
    finish();
    return;
  }
  l->set_visible_letters(static_cast<int>(shown_));
}

}  // namespace engine::ui
