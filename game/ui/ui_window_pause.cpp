/*
 * Turns the pause key, a pad or a lost focus into opening and closing the window on the same
 * object, with a UIHelper pause on opening and a resume on closing. on_tick decides from the
 * present state and two flags kept from the tick before, while the window's back event goes
 * straight to Resume. Show and Resume test the window's state themselves, so a needless call
 * leaves the pause alone.
 */
#include "game/ui/ui_window_pause.h"

#include "engine/platform/ads/ad_network.h"
#include "engine/platform/platform_system.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_system.h"
#include "game/flow/game_controller.h"
#include "game/flow/key_bindings.h"
#include "game/flow/quit_game.h"
#include "game/ui/localized_label.h"
#include "game/ui/ui_helper.h"
#include "game/ui/ui_window_settings.h"

void UIWindowPause::on_create() {
  // Without the claim `window` stays empty, so on_start subscribes nothing and Show and Resume
  // return at once.
  if (!claim_instance(*this)) return;
  window = object().get<engine::ui::Window>();
}

void UIWindowPause::on_start() {
  if (engine::ui::Window* w = window.get()) w->on_back.add(this, &UIWindowPause::Resume);
}

void UIWindowPause::on_destroy() {
  if (engine::ui::Window* w = window.get()) w->on_back.remove(this, &UIWindowPause::Resume);
}

bool UIWindowPause::IsOpen() const {
  const engine::ui::Window* w = window.get();
  return w && w->open();
}

void UIWindowPause::Show() {
  engine::ui::Window* w = window.get();
  if (!w || w->open() || SomethingElseUp()) return;
  if (UIHelper* helper = UIHelper::Instance()) helper->Pause();
  LocalizedLabel::ApplyAll(object());
  w->show();
}

void UIWindowPause::Resume() {
  engine::ui::Window* w = window.get();
  // With the window closed there is no pause of this window to take back.
  if (!w || !w->open()) return;
  w->hide();
  if (UIHelper* helper = UIHelper::Instance()) helper->Resume();
}

void UIWindowPause::OpenSettings() {
  if (UIWindowSettings* settings = UIWindowSettings::Instance()) settings->Open();
}

void UIWindowPause::QuitToMenu() {
  if (GameController* game = GameController::Instance()) game->MoveToMenu();
}

void UIWindowPause::QuitGame() {
  ::QuitGame(world());
}

bool UIWindowPause::SomethingElseUp() const {
  const auto* ui = world().system<engine::ui::UiSystem>();
  const engine::ui::Window* top = ui ? ui->top_window() : nullptr;
  // A window above this one counts too, so the pause key doesn't close this one beneath it.
  if (top && top != window.get()) return true;
  const auto* ads = world().system<engine::ads::AdNetwork>();
  return ads && ads->showing_kind().has_value();
}

bool UIWindowPause::AskedToPause() const {
  const auto* platform = world().system<engine::PlatformSystem>();
  if (!platform) return false;
  const engine::Input& input = platform->input();
  if (input.window().focus_lost) return true;
  if (KeyBindings::WentDown(input, world().prefs(), KeyAction::Pause)) return true;
  for (const engine::Pad& pad : input.pads())
    if (!pad.connected || pad.button_went_down(engine::PadButton::kStart)) return true;
  return false;
}

void UIWindowPause::on_tick() {
  const bool otherUp = SomethingElseUp();
  // What closed another window this frame, or this one, must not open it again.
  const bool blocked = otherUp || otherWasUp || openAtLastTick;
  // Written after `blocked` has read the last tick's value. If Escape closes another window before
  // this tick, otherUp is false but otherWasUp is still true, so the same press doesn't open the
  // pause window; one tick later both are false.
  otherWasUp = otherUp;
  if (IsOpen() && !otherUp && AskedToResume()) Resume();
  else if (!IsOpen() && !blocked && AskedToPause()) Show();
  // Read after the branches, so that an opening or closing made here is what the next tick sees.
  openAtLastTick = IsOpen();
}

bool UIWindowPause::AskedToResume() const {
  // Escape is the window's back key, answered already.
  const auto* platform = world().system<engine::PlatformSystem>();
  if (!platform) return false;
  const engine::Input& input = platform->input();
  const engine::Key key = KeyBindings::Of(world().prefs(), KeyAction::Pause);
  if (key != engine::Key::kEscape && input.went_down(key)) return true;
  // Only Start counts here; the state of a pad's connection, which can ask for a pause, doesn't
  // end one.
  for (const engine::Pad& pad : input.pads())
    if (pad.button_went_down(engine::PadButton::kStart)) return true;
  return false;
}
