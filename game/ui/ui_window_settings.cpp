/*
 * Moves values between the stored preferences, the game controller and the window's controls. The
 * toggle and step methods write one preference through DesktopSettings and end in ShowValues,
 * which reads the store again, so a label shows what was kept and not what was asked for. The
 * sliders and the language list are filled from the window's shown event instead. Open notes in
 * pausedGame whether it took a pause, and the hidden event, not Close, gives it back.
 */
#include "game/ui/ui_window_settings.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/store/pref_store.h"
#include "game/flow/desktop_settings.h"
#include "game/flow/game_controller.h"
#include "game/ui/localized_label.h"
#include "game/ui/ui_helper.h"
#include "game/ui/ui_window_keys.h"

namespace {

// A fraction, like the sensitivity itself: two steps make 0.5, which Percent prints as 50 %.
constexpr float kCameraStep = 0.25f;

const char* SpeedName(TextSpeed speed, bool english) {
  switch (speed) {
    case TextSpeed::Slow: return english ? "Slow" : "Медленно";
    case TextSpeed::Fast: return english ? "Fast" : "Быстро";
    case TextSpeed::Instant: return english ? "Instant" : "Сразу";
    default: return english ? "Normal" : "Обычно";
  }
}

// Rounds before the cast: 0.996 gives 99.6 and reads 100 %, where the cast alone would cut it to
// 99.
std::string Percent(float fraction) {
  return std::to_string(static_cast<int>(std::lround(fraction * 100))) + " %";
}

}  // namespace

void UIWindowSettings::on_create() {
  if (!claim_instance(*this)) return;
  window = object().get<engine::ui::Window>();
}

void UIWindowSettings::on_start() {
  // Comes before the window check, so the stored settings take effect even on an object without a
  // window.
  DesktopSettings::Apply(world());
  engine::ui::Window* w = window.get();
  if (!w) return;
  w->on_shown.add(this, &UIWindowSettings::Shown);
  w->on_hidden.add(this, &UIWindowSettings::Hidden);
  w->on_back.add(this, &UIWindowSettings::Close);
}

void UIWindowSettings::on_destroy() {
  if (engine::ui::Window* w = window.get()) {
    w->on_shown.remove(this, &UIWindowSettings::Shown);
    w->on_hidden.remove(this, &UIWindowSettings::Hidden);
    w->on_back.remove(this, &UIWindowSettings::Close);
  }
}

void UIWindowSettings::Open() {
  engine::ui::Window* w = window.get();
  if (!w || w->open()) return;
  UIHelper* helper = UIHelper::Instance();
  // A time scale of 0 means the game already stands still, as under the pause window; no pause is
  // taken then, and Hidden has none to give back.
  pausedGame = helper && world().time().time_scale != 0;
  if (pausedGame) helper->Pause();
  LocalizedLabel::ApplyAll(object());
  ShowValues();
  w->show();
}

void UIWindowSettings::Close() {
  // While the key list is open the settings stay beneath it, whoever asks for the closing.
  if (UIWindowKeys* keys = UIWindowKeys::Instance(); keys && keys->IsOpen()) return;
  if (engine::ui::Window* w = window.get()) w->hide();
}

void UIWindowSettings::Shown() {
  GameController* game = GameController::Instance();
  if (!game) return;
  game->ChangedSettings();
  if (auto* slider = music.get()) slider->set_value(game->volumeMusic);
  if (auto* slider = sound.get()) slider->set_value(game->volumeSound);
  if (auto* list = lang.get()) list->set_value(game->lang);
  game->SetLang(game->lang);
}

void UIWindowSettings::Hidden() {
  if (!pausedGame) return;
  // Cleared before the resume, so a second hidden event can't take back a pause held by something
  // else.
  pausedGame = false;
  if (UIHelper* helper = UIHelper::Instance()) helper->Resume();
}

void UIWindowSettings::ChangeLang(const std::string& language) {
  GameController* game = GameController::Instance();
  if (!game) return;
  game->SetLang(language);
  // Rare, and every window and the menu must read the new language at once.
  for (const auto& root : world().roots()) LocalizedLabel::ApplyAll(*root);
  // The words on the value labels are chosen in ShowValues by the current language, so this has to
  // follow SetLang.
  ShowValues();
}

void UIWindowSettings::ToggleFullscreen() {
  // Stored first: ApplyFullscreen is handed only the world, not the new choice.
  DesktopSettings::SetFullscreen(world().prefs(), !DesktopSettings::Fullscreen(world().prefs()));
  DesktopSettings::ApplyFullscreen(world());
  ShowValues();
}

void UIWindowSettings::StepUiScale(int direction) {
  engine::PrefStore& prefs = world().prefs();
  DesktopSettings::SetUiScale(
      prefs, DesktopSettings::UiScale(prefs) + direction * DesktopSettings::UI_SCALE_STEP);
  DesktopSettings::Apply(world());
  ShowValues();
}

void UIWindowSettings::StepTextSpeed(int direction) {
  engine::PrefStore& prefs = world().prefs();
  // Steps the enum as a number, which needs its values to run without gaps from 0 up to Instant.
  // At 0 a step down gives -1 and is held at 0; at Instant a step up is held there.
  const int speed = std::clamp(static_cast<int>(DesktopSettings::DialogTextSpeed(prefs)) + direction,
                               0, static_cast<int>(TextSpeed::Instant));
  DesktopSettings::SetDialogTextSpeed(prefs, static_cast<TextSpeed>(speed));
  ShowValues();
}

void UIWindowSettings::StepCamera(int direction) {
  engine::PrefStore& prefs = world().prefs();
  DesktopSettings::SetCameraSensitivity(
      prefs, DesktopSettings::CameraSensitivity(prefs) + direction * kCameraStep);
  ShowValues();
}

void UIWindowSettings::OpenKeys() {
  if (UIWindowKeys* keys = UIWindowKeys::Instance()) keys->Open();
}

void UIWindowSettings::ShowValues() {
  const engine::PrefStore& prefs = world().prefs();
  const bool english = LocalizedLabel::IsEnglish();
  if (auto* label = fullscreenValue.get())
    label->set_text(DesktopSettings::Fullscreen(prefs) ? (english ? "On" : "Вкл.")
                                                       : (english ? "Off" : "Выкл."));
  // The scale is kept in percent and Percent takes a fraction: 125 becomes 1.25 and prints as 125
  // %. The camera's sensitivity is a fraction already.
  if (auto* label = uiScaleValue.get()) label->set_text(Percent(DesktopSettings::UiScale(prefs) / 100.0f));
  if (auto* label = textSpeedValue.get())
    label->set_text(SpeedName(DesktopSettings::DialogTextSpeed(prefs), english));
  if (auto* label = cameraValue.get()) label->set_text(Percent(DesktopSettings::CameraSensitivity(prefs)));
}
