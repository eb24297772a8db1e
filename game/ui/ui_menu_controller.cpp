/*
 * Sets the menu's texts and opens its window once at start, then on each tick compares the game's
 * language with the one last applied. FollowLanguage relabels the whole tree before Init runs, so
 * the start caption chosen from the counters is written last. Init stores that caption as both
 * translations, so a later relabelling cannot bring the scene's text back.
 */
#include "game/ui/ui_menu_controller.h"

#include "engine/scene/object.h"
#include "engine/ui/window.h"
#include "game/flow/game_controller.h"
#include "game/ui/localized_label.h"

void UIMenuController::on_create() {
  claim_instance(*this);
}

// The scene's controller was made first, so its Init has read the counters by now.
void UIMenuController::on_start() {
  FollowLanguage();
  Init();
  if (auto* window = object().get<engine::ui::Window>()) window->show();
}

void UIMenuController::Init() {
  const GameController* game = GameController::Instance();
  engine::ui::Label* label = continueLabel.get();
  if (!game || !label) return;
  // The colour depends on the pass alone: pass 2 at mission 4 turns red but keeps the scene's
  // caption.
  if (game->counterHardcore != 1) label->set_color({1, 0, 0, 1});
  if (game->counterLevel != 1) return;
  const char* caption = game->counterHardcore == 1 ? "New Story" : "Nighmare Story";
  label->set_text(caption);
  // The caption reads the same in both languages.
  if (auto* both = label->object().get<LocalizedLabel>()) both->english = both->russian = caption;
}

void UIMenuController::on_tick() {
  FollowLanguage();
}

void UIMenuController::FollowLanguage() {
  const GameController* game = GameController::Instance();
  const std::string lang = game ? game->lang : "English";
  // languageShown forces the first pass even if lang equals the still empty shownLang; later the
  // tree is walked only after a change.
  if (languageShown && lang == shownLang) return;
  shownLang = lang;
  languageShown = true;
  LocalizedLabel::ApplyAll(object());
}
