/*
 * Runs a spell's cooldown as a routine that works out the time left from startTime on every frame
 * instead of counting down. A tap and Press meet in the button's click event, which calls Use; Use
 * locks the button, stamps startTime and starts Cooldown, which unlocks it at the end. Because
 * only startTime is carried over, a routine started again continues at the right point.
 */
#include "game/ui/ui_spell.h"

#include <cmath>
#include <string>

#include "engine/scene/object.h"
#include "engine/scene/world.h"

void UISpell::on_start() {
  SetUp();
}

void UISpell::SetUp() {
  // Both on_start and Press come here; a second pass would connect Use twice, and one click would
  // start two routines.
  if (setUp) return;
  setUp = true;
  engine::ui::Label* first = object().get_in_children<engine::ui::Label>();
  label = first;
  engine::Object* parent = first ? first->object().parent() : nullptr;
  spriteCounter = parent ? parent->parent() : nullptr;
  if (engine::Object* c = object().find("Cooldown")) cooldownSprite = c->get<engine::ui::Sprite>();
  if (engine::Object* t = object().find("Texture")) spellButton = t->get<engine::ui::Button>();
  if (engine::ui::Button* button = spellButton.get()) button->on_click.add(this, &UISpell::Use);
  SetCounterShown(false);
}

void UISpell::Press() {
  SetUp();
  engine::ui::Button* button = spellButton.get();
  // The enabled flag is the cooldown lock: Use clears it and the end of Cooldown sets it.
  if (button && button->enabled()) button->on_click.raise();
}

void UISpell::on_destroy() {
  if (engine::ui::Button* button = spellButton.get()) button->on_click.remove(this, &UISpell::Use);
}

void UISpell::on_enable() {
  // Zero means never used. If the cooldown ran out in the meantime, the routine's first step just
  // resets the display and ends.
  if (startTime != 0) start_routine(Cooldown(), "spell cooldown");
}

void UISpell::SetCounterShown(bool shown) {
  if (engine::Object* counter = spriteCounter.get()) counter->set_active(shown);
}

void UISpell::Use() {
  SetCounterShown(true);
  if (engine::ui::Button* button = spellButton.get()) button->set_enabled(false);
  startTime = float(world().time().time);
  start_routine(Cooldown(), "spell cooldown");
}

engine::Routine UISpell::Cooldown() {
  for (;;) {
    const float end = startTime + float(duration);
    const float now = float(world().time().time);
    // Tested before the division below, so a duration of 0 ends here and never divides by zero.
    if (now >= end) {
      if (engine::ui::Sprite* fill = cooldownSprite.get()) fill->set_fill_amount(0);
      if (engine::ui::Button* button = spellButton.get()) button->set_enabled(true);
      SetCounterShown(false);
      co_return;
    }
    RemainingTime = end - now;
    RemainingTimePct = RemainingTime / float(duration);
    if (engine::ui::Sprite* fill = cooldownSprite.get()) fill->set_fill_amount(RemainingTimePct);
    // 4.6 s left shows 6, 2.5 s shows 3 and 0.3 s shows 1, so the count never reads 0.
    if (engine::ui::Label* text = label.get())
      text->set_text(std::to_string(int(std::nearbyint(RemainingTime)) + 1));
    co_await engine::next_frame();
  }
}
