/*
 * Each tick first notes which of three actions the player has done, then sets the hint's
 * visibility, then writes the text if it is showing and the input device has changed. The three
 * action flags go from false to true and are not cleared here, so having done all three hides the
 * hint for the rest of this component's life.
 */
#include "game/characters/controls_hint.h"

#include "engine/platform/platform_system.h"
#include "engine/scene/world.h"
#include "engine/store/pref_store.h"
#include "engine/ui/widget.h"
#include "game/flow/game_controller.h"
#include "game/flow/key_bindings.h"
#include "game/ui/localized_label.h"

namespace {
constexpr int kFirstMission = 1;
}

void ControlsHint::on_tick() {
  const GameController* game = GameController::Instance();
  engine::ui::Widget* widget = engine::ui::Widget::of(object());
  if (!widget) return;
  // Runs before the visibility test, so actions done while the hint is hidden count as well.
  Learn();
  const engine::Object* shown = controls.get();
  const bool show = game && game->counterLevel == kFirstMission && !(ran && struck && cast) &&
                    shown && shown->active();
  widget->set_alpha(show ? 1 : 0);
  const auto* platform = world().system<engine::PlatformSystem>();
  const int pad = platform && !platform->input().pads().empty() ? 1 : 0;
  engine::ui::Label* label = text.get();
  // shownFor starts at -1, which matches neither device, so the first visible tick writes the
  // text. A pad plugged in while the hint is hidden is taken up when it shows again.
  if (!show || !label || pad == shownFor) return;
  shownFor = pad;
  label->set_text(Words(pad == 1));
}

void ControlsHint::Learn() {
  const auto* platform = world().system<engine::PlatformSystem>();
  if (!platform) return;
  const engine::Input& input = platform->input();
  const engine::PrefStore& prefs = world().prefs();
  // A push of 0.5 or less, such as a slightly tilted stick, does not count as running.
  ran = ran || glm::length(engine::pushed_direction(input)) > 0.5f;
  struck = struck || KeyBindings::WentDown(input, prefs, KeyAction::Attack);
  cast = cast || KeyBindings::WentDown(input, prefs, KeyAction::SpellStab) ||
         KeyBindings::WentDown(input, prefs, KeyAction::SpellJump);
  // These buttons are fixed, not bound, and Words names the same ones in its pad text; change both
  // together.
  for (const engine::Pad& pad : input.pads()) {
    struck = struck || pad.button_went_down(engine::PadButton::kA);
    cast = cast || pad.button_went_down(engine::PadButton::kX) ||
           pad.button_went_down(engine::PadButton::kY);
  }
}

std::string ControlsHint::Words(bool pad) const {
  const bool en = LocalizedLabel::IsEnglish();
  if (pad)
    return en ? "Run: left stick    Sword: A    Spells: X, Y    Next line: A"
              : "Бег: левый стик    Меч: A    Заклинания: X, Y    Дальше: A";
  const engine::PrefStore& prefs = world().prefs();
  auto key = [&](KeyAction a) { return engine::key_name(KeyBindings::Of(prefs, a)); };
  const std::string move = key(KeyAction::MoveForward) + " " + key(KeyAction::MoveLeft) + " " +
                           key(KeyAction::MoveBack) + " " + key(KeyAction::MoveRight);
  return (en ? "Run: " : "Бег: ") + move + (en ? "    Sword: " : "    Меч: ") +
         key(KeyAction::Attack) + (en ? "    Spells: " : "    Заклинания: ") +
         key(KeyAction::SpellStab) + ", " + key(KeyAction::SpellJump) +
         (en ? "    Next line: " : "    Дальше: ") + key(KeyAction::Confirm);
}
