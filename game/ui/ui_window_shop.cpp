/*
 * Opens and closes the shop in step with the game's pause and, on each tick while it is open,
 * recolours the buy buttons and picks the window's main button. TrackFocus turns the focused
 * button into a list and row index, and MainButton turns those back into a button, so the place is
 * kept even when a row loses its button. The isOpen flag, not the window's own state, pairs each
 * pause with one resume.
 */
#include "game/ui/ui_window_shop.h"

#include <cstdlib>

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_system.h"
#include "game/characters/player.h"
#include "game/flow/game_controller.h"
#include "game/missions/ui_dialog_controller.h"
#include "game/ui/localized_label.h"
#include "game/ui/ui_find.h"
#include "game/ui/ui_helper.h"
#include "game/ui/ui_shop.h"

void UIWindowShop::on_create() {
  claim_instance(*this);
}

void UIWindowShop::on_start() {
  window = object().get<engine::ui::Window>();
  closeButton = UIFind<engine::ui::Button>(object(), "Background/Container/Close Button");
  balanceLabel = UIFind<engine::ui::Label>(object(), "Background/Container/Ribbon/Label Balance");
  if (engine::ui::Window* w = window.get()) w->on_back.add(this, &UIWindowShop::Close);
  if (engine::ui::Button* b = closeButton.get()) b->on_click.add(this, &UIWindowShop::Close);
}

std::vector<UIShop*> UIWindowShop::Lists() const {
  std::vector<UIShop*> lists;
  // framedList is an index into this result, so TrackFocus and MainButton rely on the walk keeping
  // its order between calls.
  object().get_all_in_children(lists);
  return lists;
}

bool UIWindowShop::CanOpen() const {
  if (isOpen || !window) return false;
  // An absent singleton is no objection: the shop can open without a dialog panel, a controller or
  // a player.
  const UIDialogController* panel = UIDialogController::Instance();
  const GameController* game = GameController::Instance();
  if ((panel && panel->IsLineShown()) || (game && game->isDialogShow)) return false;
  const Player* player = Player::Instance();
  if (player && player->IsDeath()) return false;
  // Another window over the game: its answer comes first.
  std::vector<engine::ui::Window*> windows;
  // Starts at the parent to find the sibling windows too; without a parent it covers this object's
  // own tree.
  const engine::Object* canvas = object().parent();
  (canvas ? *canvas : object()).get_all_in_children(windows);
  for (const engine::ui::Window* w : windows)
    if (w != window.get() && w != openOver.get() && w->open()) return false;
  return true;
}

void UIWindowShop::Open() {
  if (!CanOpen()) return;
  isOpen = true;
  if (UIHelper* helper = UIHelper::Instance()) helper->Pause();
  LocalizedLabel::ApplyAll(object());
  for (UIShop* list : Lists())
    for (const auto& row : list->rows())
      if (UIItem* r = row.get()) r->ShowTexts();
  // Each opening starts at the first row of the first list; MainButton below reads both indices.
  framedList = 0;
  framedRow = 0;
  // CanOpen has turned down an empty `window`, hence no test here.
  engine::ui::Window& w = *window;
  w.set_main_button(MainButton());
  w.show();
}

void UIWindowShop::Close() {
  // Back and the close button both lead here, and a second call must not resume twice.
  if (!isOpen) return;
  isOpen = false;
  if (engine::ui::Window* w = window.get()) w->hide();
  if (UIHelper* helper = UIHelper::Instance()) helper->Resume();
}

void UIWindowShop::on_tick() {
  if (!isOpen) return;
  // Goes before MainButton, which works from the row recorded here; the other way round the main
  // button would trail the player's move by a tick.
  TrackFocus();
  ShowAffordable();
  if (engine::ui::Window* w = window.get()) w->set_main_button(MainButton());
}

void UIWindowShop::ShowAffordable() const {
  const UIHelper* helper = UIHelper::Instance();
  const int coins = helper ? helper->coins : 0;
  if (engine::ui::Label* label = balanceLabel.get()) label->set_text(UIHelper::GetShortValue(coins));
  for (UIShop* list : Lists())
    for (const auto& weak : list->rows()) {
      const UIItem* row = weak.get();
      if (!row || !row->item() || row->status() != UIItemStatus::Buy || !row->ActiveButton())
        continue;
      // A price equal to the balance is covered: 60 coins pay for 60 but not for 61.
      if (auto* face = engine::ui::Widget::of(row->ActiveButton()->object()))
        face->set_color(row->item()->Price <= coins ? affordableColour : unaffordableColour);
    }
}

void UIWindowShop::TrackFocus() {
  const auto* ui = world().system<engine::ui::UiSystem>();
  const engine::ui::Button* focused = ui ? ui->focused() : nullptr;
  // No focus, or focus outside the rows as on the close button, leaves the last framed row
  // remembered.
  if (!focused) return;
  const std::vector<UIShop*> lists = Lists();
  for (std::size_t l = 0; l < lists.size(); ++l) {
    const auto& rows = lists[l]->rows();
    for (std::size_t r = 0; r < rows.size(); ++r) {
      const UIItem* row = rows[r].get();
      if (row && focused->object().is_below(row->object())) {
        framedList = int(l);
        framedRow = int(r);
        return;
      }
    }
  }
}

engine::ui::Button* UIWindowShop::MainButton() const {
  const std::vector<UIShop*> lists = Lists();
  if (framedList >= int(lists.size())) return closeButton.get();
  const auto& rows = lists[framedList]->rows();
  // The framed row first, then its neighbours, nearest first and the right one before the left.
  for (int step = 0; step < int(rows.size()) * 2; ++step) {
    // Steps 0 to 4 give the offsets 0, +1, -1, +2, -2. From row 1 of 5 the tries are 1, 2, 0, 3,
    // then -1, which is skipped, then 4. Twice the row count is enough steps to get from either
    // end to the other.
    const int at = framedRow + (step + 1) / 2 * (step % 2 ? 1 : -1);
    if (at < 0 || at >= int(rows.size())) continue;
    const UIItem* row = rows[at].get();
    if (engine::ui::Button* b = row ? row->ActiveButton() : nullptr) return b;
  }
  // With no button left in this list the frame goes to the close button, not to another list.
  return closeButton.get();
}
