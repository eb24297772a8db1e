// The shop opened from the menu: the stored coins and equipment, used with the mouse, keys and a
// pad, and what is chosen there worn by the heroine once the game scene sets her up.

#include <gtest/gtest.h>

#include "engine/store/pref_store.h"
#include "game/flow/pref_keys.h"
#include "game/ui/ui_item.h"
#include "game/ui/ui_shop.h"
#include "game/ui/ui_window_enough.h"
#include "game/ui/ui_window_shop.h"
#include "tests/game/ui/menu_scene_fixture.h"
#include "tests/game/ui/shop_scene.h"

namespace {

using engine::Key;
using engine::PadButton;
using Status = UIItemStatus;

// Indexes into Shop().Lists(), passed as the first argument of Row and Buy; the second argument is
// the row within that list.
constexpr int kSwords = 0, kClothing = 1, kHair = 2;
constexpr int kPad = 3;
constexpr const char* kShop = "Window Shop";

struct MenuShop : test::MenuScene {
  // Stores the privacy acceptance as well, because the notice would otherwise be up and the shop
  // would refuse to open. An item named in `equipped` gets status 2, which the shop reads as worn;
  // without it no item has a stored status.
  void StartWith(int coins, const char* equipped = nullptr) {
    Start([&](engine::PrefStore& p) {
      p.set_int(PrefKeys::PRIVACY, 1);
      p.set_int(PrefKeys::COINS, coins);
      if (equipped) p.set_int(PrefKeys::ItemStatus(equipped), 2);
    });
  }
  UIWindowShop& Shop() { return *UIWindowShop::Instance(); }
  UIItem& Row(int list, int row) { return *Shop().Lists().at(list)->rows().at(row).get(); }
  // Looks the button up by its path below the row's object and dereferences it unchecked, so the
  // row must have been built with a Row/Buy child.
  engine::ui::Button& Buy(int list, int row) {
    return *Row(list, row).object().find("Row/Buy")->get<engine::ui::Button>();
  }
  engine::ui::Button* Focused() { return ui.focused(); }
  void Pad(PadButton button) {
    // Press and release go in with separate frames, so each call is one whole button press and
    // leaves nothing held for the next one.
    hands.Next([button](engine::Input& in) { in.pad_button(kPad, button, true); });
    Frames(1);
    hands.Next([button](engine::Input& in) { in.pad_button(kPad, button, false); });
    Frames(1);
  }
  std::string Balance() {
    return At<engine::ui::Label>(std::string(kShop) + "/Background/Container/Ribbon/Label Balance")
        .text();
  }
};

TEST_F(MenuShop, OpensFromItsButtonWithTheStoredCoinsAndEquipmentAndClosesBackToTheMenu) {
  StartWith(3000, "Sakura Katana");
  Click("Menu/Buttons/Shop Button");
  ASSERT_TRUE(Shop().IsOpen());
  // The balance is shown in thousands with one decimal and a comma: 3000 coins read "3,0 K".
  EXPECT_EQ(Balance(), "3,0 K");
  EXPECT_EQ(Row(kSwords, 1).status(), Status::Equiped);
  // With another sword stored as worn, the first sword is not given to her for free and still
  // shows its price.
  EXPECT_EQ(Row(kSwords, 0).status(), Status::Buy);
  // The mouse buys, and the purchase is on disk at once.
  Buy(kClothing, 1).click();
  Frames(1);
  EXPECT_EQ(Row(kClothing, 1).status(), Status::Purchased);
  EXPECT_EQ(Balance(), "1,5 K");
  // Reads the file through a second store while the scene is still running, so a purchase kept
  // only in memory would fail here: 3000 - 1500 = 1500.
  EXPECT_EQ(Reopened().get_int(PrefKeys::COINS), 1500);
  Tap(Key::kEscape);
  Frames(15);
  EXPECT_FALSE(Open(kShop));
  EXPECT_EQ(world->time().time_scale, 1);
  // Back on the menu, whose keys answer again.
  EXPECT_TRUE(Open("Menu"));
  Tap(Key::kRight);
  ASSERT_NE(Focused(), nullptr);
  EXPECT_TRUE(Focused()->object().is_below(*world->find("Canvas")->find("Menu")));
}

TEST_F(MenuShop, IsUsedWithKeysAndAPad) {
  StartWith(900);
  // The pad has to be announced under kPad before Pad sends buttons with that id.
  hands.Next([](engine::Input& in) { in.pad_added(kPad, "Pad"); });
  Frames(1);
  // The shop sits right below the start control.
  Tap(Key::kDown);
  ASSERT_NE(Focused(), nullptr);
  EXPECT_EQ(Focused()->object().name(), "Shop Button");
  Tap(Key::kReturn);
  ASSERT_TRUE(Shop().IsOpen());
  Frames(15);
  // Down goes from list to list, swords to clothing to hair, and stays on row 1. The first row of
  // each list is already worn, so its button cannot take the focus.
  Pad(PadButton::kDpadDown);
  Pad(PadButton::kDpadDown);
  EXPECT_EQ(Focused(), &Buy(kHair, 1));
  Pad(PadButton::kA);
  EXPECT_EQ(Row(kHair, 1).status(), Status::Purchased);
  // On to the next hair colour. The purchase left less than its price, so the second A opens the
  // window about missing coins instead of buying.
  Pad(PadButton::kDpadRight);
  Pad(PadButton::kA);  // 2,500 is more than is left
  EXPECT_TRUE(Open("Window Enough"));
  Frames(15);
  // B closes the topmost window only, so the shop beneath must still be open; a second B is needed
  // to close it.
  Pad(PadButton::kB);
  Frames(15);
  EXPECT_TRUE(Shop().IsOpen());
  Pad(PadButton::kB);
  Frames(15);
  EXPECT_FALSE(Open(kShop));
}

TEST_F(MenuShop, AnAdForCoinsPaysForTheLevelTheHeroineHasReached) {
  Start([](engine::PrefStore& p) {
    p.set_int(PrefKeys::PRIVACY, 1);
    p.set_int(PrefKeys::LEVEL, 4);
    p.set_int(PrefKeys::COUNTER_HARDCORE, 2);
  });
  Click("Menu/Buttons/Shop Button");
  Buy(kSwords, 1).click();  // more than the empty purse holds
  Frames(15);
  ASSERT_TRUE(Open("Window Enough"));
  EXPECT_EQ(At<engine::ui::Label>("Window Enough/Background/Container/Ok Button/Label").text(),
            " + 2,4 K");
}

TEST_F(MenuShop, StaysShutUnderThePrivacyNotice) {
  // Nothing is stored here, so the privacy notice is up when the shop button is clicked.
  Start();
  ASSERT_TRUE(Open("Window Privacy"));
  At<engine::ui::Button>("Menu/Buttons/Shop Button").click();
  EXPECT_FALSE(Shop().IsOpen());
}

TEST_F(MenuShop, WhatIsChosenThereIsWornInTheGame) {
  StartWith(2600);
  Click("Menu/Buttons/Shop Button");
  Buy(kSwords, 1).click();
  Frames(1);
  Row(kSwords, 1).object().find("Row/Equip")->get<engine::ui::Button>()->click();
  // The menu scene ends before its file is opened again, so the game scene can only know the sword
  // from what was saved: 2600 - 2000 = 600 coins, and Sakura Katana worn.
  Stop();
  engine::PrefStore store(file);
  test::ShopScene game(store);
  EXPECT_EQ(game.helper->coins, 600);
  EXPECT_EQ(game.Row(kSwords, 1).status(), Status::Equiped);
  EXPECT_EQ(game.Held(), std::vector<std::string>{"Sakura Katana"});
}

}  // namespace
