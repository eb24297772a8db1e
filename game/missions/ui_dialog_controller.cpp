/*
 * Drives the dialog panel through widgets it looks up once and holds weakly. Each shown line sets
 * the text, restarts the typewriter and fades the panel in; clicks and keys then either complete
 * the typing or finish the line, which raises onDialogFinish. The public Show and Hide run the
 * set-up themselves, so they work before on_start. Every tick refits the font size and checks the
 * confirm keys.
 */
#include "game/missions/ui_dialog_controller.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/platform/platform_system.h"
#include "engine/render/ui_overlay.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/ui.h"
#include "game/flow/desktop_settings.h"
#include "game/flow/key_bindings.h"
#include "game/missions/dialog.h"

namespace {

template <class T>
T* Below(const engine::Object* at) {
  return at ? at->get_in_children<T>() : nullptr;
}

}  // namespace

void UIDialogController::on_create() {
  claim_instance(*this);
}

void UIDialogController::on_start() {
  SetUp();
}

void UIDialogController::SetUp() {
  // The flag goes up before the search, so a panel that was not found is not looked for again; the
  // handles then stay empty and later calls skip them.
  if (setUp) return;
  setUp = true;
  widget = object().get_in_children<engine::ui::Widget>();
  if (!widget) {
    engine::log_error("no panel widget below ", object().path());
    return;
  }
  engine::Object& panel = widget->object();
  const engine::Object* author = panel.find("AuthorWidget");
  logo = Below<engine::ui::TextureWidget>(author);
  namePersona = Below<engine::ui::Label>(author);
  tweenAlpha = panel.get<engine::ui::AlphaTween>();
  text = panel.get_in_children<engine::ui::Label>();
  typewriterEffect = text ? text->object().get<engine::ui::Typewriter>() : nullptr;
  if (text) textSize = text->font_size();
  button = panel.get_in_children<engine::ui::Button>();

  widget->set_alpha(0);
  engine::ui::click_trigger(panel).on_click.add(
      this, [this](const engine::ui::PointerInfo&) { OnClickWidget(); });
  if (button) button->on_click.add(this, &UIDialogController::OnClickButton);
  if (typewriterEffect) {
    // The empty text it starts with counts as typed, before anyone listens.
    typewriterEffect->finish();
    typewriterEffect->on_finished.add(this, &UIDialogController::TypeWritterFinished);
  }
}

void UIDialogController::on_destroy() {
  // The widgets may be gone before this component, so each handle is checked before its listener
  // is taken off.
  if (engine::ui::Widget* w = widget.get())
    if (auto* hit = w->object().get<engine::ui::HitArea>()) hit->on_click.remove(this);
  if (button) button->on_click.remove(this, &UIDialogController::OnClickButton);
  if (typewriterEffect)
    typewriterEffect->on_finished.remove(this, &UIDialogController::TypeWritterFinished);
}

void UIDialogController::Show(const Dialog& dialog) {
  SetUp();
  if (namePersona) namePersona->set_text(dialog.GetName());
  ShowLogo(dialog.GetLogo(world()));
  Show(dialog.GetPhrase());
}

void UIDialogController::Show(const std::string& line) {
  SetUp();
  lineShown = true;
  if (button) button->set_enabled(true);
  if (text) {
    text->set_text(line);
    // FitText may have shrunk the font for the line before; each line starts again from the size
    // read at set-up.
    text->set_font_size(textSize);
  }
  TypeAtTheChosenSpeed();
  if (tweenAlpha) tweenAlpha->play_forward();
}

void UIDialogController::TypeAtTheChosenSpeed() {
  if (!typewriterEffect) return;
  // The typewriter's speed is read once, before the factor is applied to it. Read anew for every
  // line, the factor would pile up: 30 letters/s with a factor of 2 would give 60, then 120.
  if (sceneLettersPerSecond <= 0) sceneLettersPerSecond = typewriterEffect->letters_per_second;
  const TextSpeed speed = DesktopSettings::DialogTextSpeed(world().prefs());
  typewriterEffect->letters_per_second =
      sceneLettersPerSecond * DesktopSettings::LettersPerSecondFactor(speed);
  typewriterEffect->restart();
  // Has to follow restart(), which sets the line typing from its beginning.
  if (speed == TextSpeed::Instant) typewriterEffect->finish();
}

void UIDialogController::ShowLogo(std::shared_ptr<engine::Texture> texture) {
  logoTexture = std::move(texture);
  if (!logo) return;
  // Without a renderer there are no texture ids: the icon is simply not drawn.
  auto* overlay = world().system<engine::UiOverlay>();
  logo->set_texture(overlay ? overlay->textures().id_of(logoTexture) : 0);
}

void UIDialogController::Hide() {
  SetUp();
  lineShown = false;
  if (tweenAlpha) tweenAlpha->play_backwards();
}

void UIDialogController::Finish() {
  // The flag and the button change before the event goes out, because a listener may show the next
  // line from inside it; done afterwards, they would mark that new line as gone and disable its
  // button.
  lineShown = false;
  if (button) button->set_enabled(false);
  onDialogFinish();
}

void UIDialogController::OnClickWidget() {
  if (IsTyping()) typewriterEffect->finish();
}

void UIDialogController::OnClickButton() {
  if (IsTyping()) {
    typewriterEffect->finish();
    return;
  }
  Finish();
}

void UIDialogController::TypeWritterFinished() {
  onTypeWritterFinish();
}

void UIDialogController::on_tick() {
  FitText();
  const auto* platform = world().system<engine::PlatformSystem>();
  engine::ui::Button* confirm = button.get();
  // Finish leaves the button disabled, so a key pressed between two lines confirms nothing.
  if (!platform || !confirm || !confirm->enabled() || !confirm->object().active()) return;
  const engine::Input& input = platform->input();
  // As the button's own click, so a key or a pad's A sounds as the mouse does.
  if (KeyBindings::WentDown(input, world().prefs(), KeyAction::Confirm) ||
      input.went_down(engine::Key::kReturn))
    confirm->click();
}

// A long line on a narrow screen steps down in size until it fits its box.
void UIDialogController::FitText() {
  constexpr float kSmallest = 18;  // [Units: reference px]
  constexpr float kStep = 2;
  engine::ui::Label* label = text.get();
  const auto* ui = world().system<engine::ui::UiSystem>();
  if (!label || !ui || label->rect().empty()) return;
  const float room = label->rect().size().y;
  // Goes down by 2 while the result is at least 18: from 23 to 21 and 19, then stops, as 17 would
  // be too small. A text still too tall keeps that last size.
  while (label->font_size() - kStep >= kSmallest && label->laid_out(*ui).extent.y > room)
    label->set_font_size(label->font_size() - kStep);
}

bool UIDialogController::IsTyping() const {
  return typewriterEffect && typewriterEffect->typing();
}

engine::ui::Button* UIDialogController::ConfirmButton() {
  return button.get();
}
