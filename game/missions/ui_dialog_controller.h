#pragma once
// The dialog panel at the bottom of the game screen: the speaker's name and icon and a line
// typed out letter by letter. A tap on the panel completes the typing; the confirm button
// completes it too, and once the line is out, confirms it (onDialogFinish) and goes disabled
// until the next line. One panel per scene; its widgets are scene data found at set-up:
//
//   the first widget at or below its object   the panel; its alpha is the panel's visibility,
//                                              an alpha tween beside it fades it
//     the first label from there down          the line, with a typewriter beside it
//     "AuthorWidget"                           the first texture widget (icon) and label (name)
//     the first button below                   the confirm button

#include <memory>
#include <string>

#include "engine/core/event.h"
#include "engine/core/lifetime.h"
#include "engine/scene/component.h"
#include "engine/scene/singleton.h"

namespace engine {
class Texture;
namespace ui {
class AlphaTween;
class Button;
class Label;
class TextureWidget;
class Typewriter;
class Widget;
}  // namespace ui
}  // namespace engine

class Dialog;

class UIDialogController : public engine::Component, public engine::Singleton<UIDialogController> {
 public:
  // The player confirmed the line.
  engine::Slot<> onDialogFinish;
  // The line has been typed out, by itself or completed by the player.
  engine::Slot<> onTypeWritterFinish;

  // The speaker's name and icon and the line in the current language.
  void Show(const Dialog& dialog);
  // A bare text; the name and icon stay as they are.
  void Show(const std::string& text);
  // Fades the panel out.
  void Hide();
  // Disables the confirm button and raises onDialogFinish.
  void Finish();

  // A tap on the panel: completes the typing.
  void OnClickWidget();
  // The confirm button: completes the typing, or confirms the typed line.
  void OnClickButton();
  void TypeWritterFinished();

  // Whether the line is still being typed.
  bool IsTyping() const;
  // Whether a line is on the panel, typed or not, and not yet confirmed.
  bool IsLineShown() const { return lineShown; }
  // The confirm button, for a player that presses it as a person would; null before set-up.
  engine::ui::Button* ConfirmButton();

  void on_create() override;
  void on_start() override;
  // Fits the text to its box; on a desktop, the confirm key (Space unless bound otherwise) and
  // Enter press the confirm button too.
  void on_tick() override;
  void on_destroy() override;

 private:
  // Finds the panel's widgets and wires their input, once; before the first frame, or at the
  // first line shown earlier.
  void SetUp();
  void ShowLogo(std::shared_ptr<engine::Texture> texture);
  void FitText();
  // Types the line at the player's chosen speed (or shows it whole).
  void TypeAtTheChosenSpeed();

  engine::Weak<engine::ui::Widget> widget;
  engine::Weak<engine::ui::AlphaTween> tweenAlpha;
  engine::Weak<engine::ui::Label> text;
  engine::Weak<engine::ui::Typewriter> typewriterEffect;
  engine::Weak<engine::ui::Button> button;
  engine::Weak<engine::ui::TextureWidget> logo;
  engine::Weak<engine::ui::Label> namePersona;
  // The icon shown, kept while it shows.
  std::shared_ptr<engine::Texture> logoTexture;
  bool setUp = false;
  bool lineShown = false;
  float textSize = 0;  // [Units: reference px] the text's own size, before fitting
  float sceneLettersPerSecond = 0;  // [Units: letters/s] the typewriter's own speed
};
