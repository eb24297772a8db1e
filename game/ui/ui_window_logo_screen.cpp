/*
 * Plays the object's alpha tween at once or over `duration`; each of the two ways in writes the
 * tween's duration first, because the other may have left its own there.
 */
#include "game/ui/ui_window_logo_screen.h"

#include "engine/scene/object.h"
#include "game/ui/localized_label.h"

void UIWindowLogoScreen::on_create() {
  claim_instance(*this);
}

void UIWindowLogoScreen::on_start() {
  widgetTween = object().get<engine::ui::AlphaTween>();
  uIPanel = object().get<engine::ui::Panel>();
  if (auto* tween = widgetTween.get()) tween->duration = duration;
}

void UIWindowLogoScreen::Show() {
  LocalizedLabel::ApplyAll(object());
  auto* tween = widgetTween.get();
  if (!tween) return;
  tween->duration = 0;
  tween->play_forward();
}

void UIWindowLogoScreen::Play(bool direction) {
  // A fade out leaves the texts as they are.
  if (direction) LocalizedLabel::ApplyAll(object());
  auto* tween = widgetTween.get();
  if (!tween) return;
  tween->duration = duration;
  tween->play(direction);
}
