#include "game/ui/ui_window_finish_game.h"

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/store/pref_store.h"
#include "game/flow/game_controller.h"
#include "game/flow/pref_keys.h"
#include "game/flow/scene_index.h"
#include "game/ui/localized_label.h"
#include "game/ui/ui_helper.h"
#include "game/ui/ui_links.h"

void UIWindowFinishGame::on_create() {
  claim_instance(*this);
}

void UIWindowFinishGame::on_start() {
  panel = object().get<engine::ui::Panel>();
  window = object().get<engine::ui::Window>();
}

void UIWindowFinishGame::Show() {
  LocalizedLabel::ApplyAll(object());
  if (auto* p = panel.get()) p->set_alpha(1);
  if (auto* w = window.get()) w->show();
  if (UIHelper* helper = UIHelper::Instance()) helper->Pause();
}

void UIWindowFinishGame::Finish() {
  const GameController* game = GameController::Instance();
  engine::PrefStore& prefs = world().prefs();
  prefs.set_int(PrefKeys::COUNTER_HARDCORE, (game ? game->counterHardcore : 1) + 1);
  prefs.set_int(PrefKeys::COUNTER_LEVEL, 1);
  // At once: a game closed before the menu's start must not lose the finished story.
  prefs.save();
  if (UIHelper* helper = UIHelper::Instance()) helper->Resume();
  // Without a run control (a bare window), loading the menu is all it takes.
  if (UILinks::MoveToMenu) {
    UILinks::MoveToMenu();
  } else {
    world().load_scene(SceneIndex::MENU);
  }
}
