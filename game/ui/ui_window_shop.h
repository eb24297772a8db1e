#pragma once
// The shop window that the HUD's shop button opens: the three shop lists (swords, clothing,
// hair) one above the other. It pauses the game while open (pauses count, see UIHelper) and
// does not open while a dialog line waits, the heroine lies dead or another window is open.
// Arrows, the D-pad and a stick move the frame along a list and between lists; confirm presses
// the framed button; back or the close button closes. After a purchase or an equip the frame
// stays on the row, or moves to the nearest row that still has a button. A price above the
// balance is shown on a grey button (it still opens the not-enough-coins window).
//
// Needs on its object: a Window; below it, the UIShop lists, a "Close Button" and the balance
// label "Background/Container/Ribbon/Label Balance".
// Costs per frame while open: a walk over the rows (15); nothing while closed.

#include <vector>

#include "engine/core/lifetime.h"
#include "engine/scene/component.h"
#include "engine/scene/singleton.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/window.h"

class UIShop;

class UIWindowShop : public engine::Component, public engine::Singleton<UIWindowShop> {
 public:
  // Scene data: the buy button's face when the balance covers the price, and when not.
  engine::Vec4 affordableColour{1, 1, 1, 1};
  engine::Vec4 unaffordableColour{0.6f, 0.6f, 0.6f, 1};
  // Scene data: the window the shop opens over (the menu's own), which is no other window
  // whose answer comes first.
  engine::Weak<engine::ui::Window> openOver;

  // Whether Open would open it now.
  bool CanOpen() const;
  // Pauses, puts the rows in the game's language and shows the window; nothing if CanOpen is
  // false or it is open already.
  void Open();
  // Hides the window and takes its pause back.
  void Close();
  bool IsOpen() const { return isOpen; }
  // The lists, top to bottom.
  std::vector<UIShop*> Lists() const;

  void on_create() override;
  void on_start() override;
  void on_tick() override;

 private:
  // Where the frame should rest: the row last framed, or its nearest neighbour with a button.
  engine::ui::Button* MainButton() const;
  void TrackFocus();
  void ShowAffordable() const;

  engine::Weak<engine::ui::Window> window;
  engine::Weak<engine::ui::Button> closeButton;
  engine::Weak<engine::ui::Label> balanceLabel;
  bool isOpen = false;
  int framedList = 0;
  int framedRow = 0;
};
