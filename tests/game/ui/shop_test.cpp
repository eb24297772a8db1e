// The shop in a game scene: what its lists put on the heroine, what a purchase pays and stores,
// and the window used with keys, a pad, touches and the mouse.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "engine/ui/progress_bar.h"
#include "game/flow/pref_keys.h"
#include "game/ui/items.h"
#include "game/ui/ui_window_enough.h"
#include "tests/game/ui/shop_scene.h"

namespace {

using test::ShopScene;
using Status = UIItemStatus;

// Indexes into the shop window's lists, in the order Down walks through them.
constexpr int kSwords = 0, kClothing = 1, kHair = 2;
// The heroine as built: damage 4, armour 10, health 100 of 100.
constexpr float kDamage = 4, kArmor = 10;

// The status as stored for an item's name: 1 is bought, 2 is worn.
int Stored(const engine::PrefStore& prefs, std::string_view item) {
  return prefs.get_int(PrefKeys::ItemStatus(item));
}

// One edge case: the store before the scene starts, then what is done and seen in it.
struct EdgeCase {
  // Becomes part of the test's name through the generator below, so it must be unique and hold
  // only letters, digits or underscores.
  const char* name;
  // Fills the store before the scene exists, since the heroine's equipment is read from it while
  // the scene starts.
  std::function<void(engine::PrefStore&)> before;
  // Runs after the scene's first frame, when the stored equipment is already on her.
  std::function<void(ShopScene&)> check;
};

// Lets GoogleTest print a case by its name; otherwise it would fall back to dumping the bytes of
// the struct.
std::ostream& operator<<(std::ostream& out, const EdgeCase& c) { return out << c.name; }

// Each case runs in a new store and a new scene, so none depends on the order or on what another
// one bought.
const EdgeCase kEdgeCases[] = {
    {"FreshStoreEquipsEachListsFirstItem", [](engine::PrefStore&) {},
     [](ShopScene& s) {
       // With nothing stored, each list puts on its first item for free. The button of a worn item
       // stays visible but cannot be clicked.
       for (int list : {kSwords, kClothing, kHair}) {
         const auto& rows = s.List(list).rows();
         EXPECT_EQ(rows[0]->status(), Status::Equiped);
         EXPECT_EQ(s.Caption(s.Equip(list, 0)), "EQUIPED");
         EXPECT_FALSE(s.Equip(list, 0).enabled());
         // The remaining rows offer their price, written by the same function that shortens the
         // coins.
         for (std::size_t r = 1; r < rows.size(); ++r) {
           EXPECT_EQ(rows[r]->status(), Status::Buy);
           EXPECT_TRUE(s.Buy(list, int(r)).object().active());
           EXPECT_EQ(s.Caption(s.Buy(list, int(r))),
                     UIHelper::GetShortValue(rows[r]->item()->Price));
         }
       }
       EXPECT_EQ(s.Caption(s.Buy(kSwords, 4)), "40,0 K");
       // The free items are also written to the store as worn, not just shown that way.
       EXPECT_EQ(Stored(s.prefs, "School Sword"), 2);
       EXPECT_EQ(Stored(s.prefs, "Sailor Uniform"), 2);
       EXPECT_EQ(Stored(s.prefs, "Strawberry Pink"), 2);
       EXPECT_EQ(s.Held(), std::vector<std::string>{"School Sword"});
       // The School Sword adds 1 to the damage, 4 + 1 = 5. The first uniform and hair colour add
       // no armour.
       EXPECT_FLOAT_EQ(s.player->damage, kDamage + 1);
       EXPECT_FLOAT_EQ(s.player->armor, kArmor);
     }},
    {"BuyingWithExactlyThePriceLeavesNothingAndStoresBoth",
     [](engine::PrefStore& p) { p.set_int(PrefKeys::COINS, 2000); },
     [](ShopScene& s) {
       s.Buy(kSwords, 1).click();
       EXPECT_EQ(s.helper->coins, 0);
       // The default of -1 tells a stored 0 from a missing key, so this fails if the empty purse
       // was not written.
       EXPECT_EQ(s.prefs.get_int(PrefKeys::COINS, -1), 0);
       // Buying stores 1 and nothing more: putting the sword on is a separate click on Equip,
       // which has now taken the place of the price.
       EXPECT_EQ(Stored(s.prefs, "Sakura Katana"), 1);
       EXPECT_FALSE(s.Buy(kSwords, 1).object().active());
       EXPECT_EQ(s.Caption(s.Equip(kSwords, 1)), "EQUIP");
       EXPECT_TRUE(s.Equip(kSwords, 1).enabled());
       EXPECT_EQ(s.Held(), std::vector<std::string>{"School Sword"});  // bought, not put on
     }},
    {"ASecondSwordReplacesEverythingInHerHand",
     [](engine::PrefStore& p) { p.set_int(PrefKeys::ItemStatus("Sakura Katana"), 1); },
     [](ShopScene& s) {
       // An object the shop knows nothing about. Putting a sword on clears the whole hand, not
       // just the sword worn before.
       engine::Object& stray = s.world.create("Stray", s.player->rightHand.get());
       s.Equip(kSwords, 1).click();
       EXPECT_FALSE(stray.alive());
       EXPECT_EQ(s.Held(), std::vector<std::string>{"Sakura Katana"});
       // The old sword's bonus is taken back before the new one counts: 4 + 3 = 7, not 4 + 1 + 3 =
       // 8.
       EXPECT_FLOAT_EQ(s.player->damage, kDamage + 3);
       // The replaced sword goes back to bought, in the row and in the store, so she can put it on
       // again without paying.
       EXPECT_EQ(s.Row(kSwords, 0).status(), Status::Purchased);
       EXPECT_EQ(Stored(s.prefs, "School Sword"), 1);
       EXPECT_EQ(Stored(s.prefs, "Sakura Katana"), 2);
     }},
    {"HealthHairAtFullHealthRaisesTheMaximumOnly",
     [](engine::PrefStore& p) { p.set_int(PrefKeys::ItemStatus("Silver Star"), 1); },
     [](ShopScene& s) {
       s.Equip(kHair, 4).click();
       // Silver Star raises the maximum by 50 to 150 but does not heal: her health stays at 100.
       EXPECT_FLOAT_EQ(s.player->health, 100);
       EXPECT_FLOAT_EQ(s.player->maxHealth, 150);
       EXPECT_FLOAT_EQ(s.player->armor, kArmor + 3);
       // There is no button for taking an item off; wearing another one of the same list does it.
       // Maximum and armour return to their starting values.
       s.Equip(kHair, 0).click();  // takes it off
       EXPECT_FLOAT_EQ(s.player->health, 100);
       EXPECT_FLOAT_EQ(s.player->maxHealth, 100);
       EXPECT_FLOAT_EQ(s.player->armor, kArmor);
     }},
    {"TakingHealthHairOffAtItsFullHealthLeavesHerAboveTheMaximum",
     [](engine::PrefStore& p) {
       // With other hair stored as worn, the first colour is not given for free. It is stored as
       // bought here so that its Equip button can be clicked below.
       p.set_int(PrefKeys::ItemStatus("Strawberry Pink"), 1);
       p.set_int(PrefKeys::ItemStatus("Silver Star"), 2);
     },
     [](ShopScene& s) {
       EXPECT_FLOAT_EQ(s.player->maxHealth, 150);
       s.player->SetHealth(150);
       s.Equip(kHair, 0).click();
       // Taking the hair off lowers the maximum from 150 to 100 but does not cut her health, which
       // stays at 150. A change that caps health here would alter this rule.
       EXPECT_FLOAT_EQ(s.player->health, 150);
       EXPECT_FLOAT_EQ(s.player->maxHealth, 100);
     }},
    {"HealthHairPutOnBelowFullCapsNothing",
     [](engine::PrefStore& p) { p.set_int(PrefKeys::ItemStatus("Mint Green"), 1); },
     [](ShopScene& s) {
       // Below full health the bonus of 25 goes to the maximum alone, 100 + 25 = 125; she neither
       // gains health nor keeps her share of it.
       s.player->SetHealth(40);
       s.Equip(kHair, 3).click();
       EXPECT_FLOAT_EQ(s.player->health, 40);
       EXPECT_FLOAT_EQ(s.player->maxHealth, 125);
     }},
    {"FastItemsAddTheirPercentToTheAttackSpeed",
     [](engine::PrefStore& p) {
       // Stored as bought because another sword is worn from the start; the click near the end of
       // this case needs its Equip button.
       p.set_int(PrefKeys::ItemStatus("School Sword"), 1);
       p.set_int(PrefKeys::ItemStatus("Moonlight Saber"), 2);
       p.set_int(PrefKeys::ItemStatus("Midnight Guardian"), 2);
     },
     [](ShopScene& s) {
       // The two bonuses of 15 % are added, not multiplied: 1 + 0.15 + 0.15 = 1.3, where
       // multiplying would give 1.3225.
       EXPECT_FLOAT_EQ(s.player->attackSpeed(), 1 + 0.15f + 0.15f);
       // The animator has to get the same value, as it is what plays the attack faster.
       EXPECT_FLOAT_EQ(s.player->Animator().get_float("AttackSpeed"), 1.3f);
       EXPECT_EQ(s.Row(kSwords, 2).object().find("Row/Description")->get<engine::ui::Label>()->text(),
                 "Damage : 4\n Atk. Spd : +15 %");
       s.Equip(kSwords, 0).click();
       // The School Sword has no speed bonus, so only the other item's 15 % is left.
       EXPECT_FLOAT_EQ(s.player->attackSpeed(), 1.15f);
     }},
    {"TheWipeTakesEverythingOffAndShowsEveryPrice",
     [](engine::PrefStore& p) { p.set_int(PrefKeys::ItemStatus("Ocean Blue"), 2); },
     [](ShopScene& s) {
       EXPECT_FLOAT_EQ(s.player->armor, kArmor + 2);
       // A flag, not a call: the wipe happens during the next frame, so nothing has changed until
       // Frame has run.
       s.helper->INIT_PLAY_PREFS = true;
       s.Frame();
       for (int list : {kSwords, kClothing, kHair})
         for (const auto& row : s.List(list).rows()) {
           // Even the first items show their price afterwards. They are free only when a scene
           // starts, not straight after a wipe.
           EXPECT_EQ(row->status(), Status::Buy);
           EXPECT_TRUE(row->object().find("Row/Buy")->active());
         }
       EXPECT_EQ(s.List(kHair).equiped(), nullptr);
       EXPECT_TRUE(s.Held().empty());
       EXPECT_FLOAT_EQ(s.player->damage, kDamage);
       EXPECT_FLOAT_EQ(s.player->armor, kArmor);
       // The key is gone altogether; a stored 0 would not pass.
       EXPECT_FALSE(s.prefs.has(PrefKeys::ItemStatus("School Sword")));
     }},
    {"AStoredStatusOutOfRangeShowsAnEnabledEquipButton",
     [](engine::PrefStore& p) {
       // Neither 7 nor -1 is a status the shop writes. Both are treated like a bought item: no
       // price, and an Equip button that works.
       p.set_int(PrefKeys::ItemStatus("Candy Cleaver"), 7);
       p.set_int(PrefKeys::ItemStatus("Honey Blonde"), -1);
     },
     [](ShopScene& s) {
       EXPECT_FALSE(s.Buy(kSwords, 3).object().active());
       EXPECT_TRUE(s.Equip(kSwords, 3).object().active());
       EXPECT_TRUE(s.Equip(kSwords, 3).enabled());
       EXPECT_EQ(s.Caption(s.Equip(kSwords, 3)), "EQUIP");
       EXPECT_TRUE(s.Equip(kHair, 1).enabled());
       // The item can really be worn from such a state; the odd status does not only change the
       // button's look.
       s.Equip(kSwords, 3).click();
       EXPECT_EQ(s.Held(), std::vector<std::string>{"Candy Cleaver"});
     }},
};

struct ShopEdgeCases : ::testing::TestWithParam<EdgeCase> {};

TEST_P(ShopEdgeCases, HoldInAGameScene) {
  // The store is declared before the scene, which keeps a reference to it, so it is destroyed
  // after the scene.
  engine::PrefStore prefs;
  GetParam().before(prefs);
  ShopScene scene(prefs);
  GetParam().check(scene);
}

// Uses the case's own name instead of a number, so a failure shows at once which row of the table
// it came from.
INSTANTIATE_TEST_SUITE_P(Shop, ShopEdgeCases, ::testing::ValuesIn(kEdgeCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ItemDescription, WritesFloatsInTheShortestFormWithTheLanguagesSeparator) {
  engine::PrefStore prefs;
  ShopScene english(prefs);
  // The items stand on objects of their own, outside the shop's lists: a description needs only
  // the item's fields and the current language.
  ItemFastSword& sword = english.world.create("Test Sword").add<ItemFastSword>();
  sword.Damage = 4;
  // A whole number is written without decimals, 4 as "4", and 12.5 keeps its one digit: "12.5" in
  // English and "12,5" in Russian.
  sword.AttackSpeed = 12.5f;
  EXPECT_EQ(sword.Description(), "Damage : 4\n Atk. Spd : +12.5 %");
  ItemHpHair& hair = english.world.create("Test Hair").add<ItemHpHair>();
  hair.Armor = 2;
  hair.MaxHP = 10;
  EXPECT_EQ(hair.Description(), "Armor : 2\n Health : 10");
  // The text is built anew on each call, so the same items answer in Russian without being created
  // again.
  GameController::Instance()->lang = "Russian";
  EXPECT_EQ(sword.Description(), "Урон : 4\n Скор. атаки : +12,5 %");
  EXPECT_EQ(hair.Description(), "Броня : 2\n Здоровье : 10");
}

TEST(Shop, AFailedPurchaseShowsTheCoinsMissingAndChangesNothing) {
  engine::PrefStore prefs;
  prefs.set_int(PrefKeys::COINS, 500);
  ShopScene s(prefs);
  // The sword costs 2000 and she has 500, so the window must name the difference, 1500, as "1,5
  // K".
  s.Buy(kSwords, 1).click();
  EXPECT_EQ(s.helper->coins, 500);
  EXPECT_EQ(s.Row(kSwords, 1).status(), Status::Buy);
  // A refused purchase writes no status for the item, not even a 0.
  EXPECT_FALSE(prefs.has(PrefKeys::ItemStatus("Sakura Katana")));
  engine::Object& enough = UIWindowEnough::Instance()->object();
  EXPECT_TRUE(enough.get<engine::ui::Window>()->open());
  EXPECT_EQ(enough.find("Background/Container/Label Coins")->get<engine::ui::Label>()->text(),
            "1,5 K");
}

TEST(Shop, TheHealthBarFollowsTheMaximumHealthItemsGive) {
  engine::PrefStore prefs;
  // Bought but not worn, so the bar starts full at 100 of 100 and the click below makes the
  // difference.
  prefs.set_int(PrefKeys::ItemStatus("Silver Star"), 1);
  ShopScene s(prefs);
  std::vector<engine::ui::ProgressBar*> bars;
  s.hud->object().find("LeftTop/Health")->get_all_in_children(bars);
  // Stops the test here when no bar was found, since bars[0] is read next.
  ASSERT_FALSE(bars.empty());
  EXPECT_FLOAT_EQ(bars[0]->value(), 1);
  s.Equip(kHair, 4).click();
  // The bar is checked after a frame, which gives the HUD time to follow the new maximum.
  s.Frame();
  // Her health is still 100 while the maximum is 150, so the bar drops to about 0.667.
  EXPECT_NEAR(bars[0]->value(), 100.0f / 150, 1e-4f);
}

TEST(Shop, APurchaseSurvivesARestartOfTheGame) {
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("shop-restart-" + std::to_string(::getpid()) + ".sqlite");
  // Removes what an aborted run may have left under the same name, so the first half starts with
  // an empty store.
  std::filesystem::remove(file);
  {
    // The block stands for the first run of the game. At its end the scene goes before the store,
    // as locals are destroyed in reverse, and the second block opens the file afresh.
    engine::PrefStore prefs(file);
    prefs.set_int(PrefKeys::COINS, 2600);
    ShopScene s(prefs);
    s.Buy(kSwords, 1).click();
    s.Equip(kSwords, 1).click();
  }
  {
    engine::PrefStore prefs(file);
    ShopScene s(prefs);
    // 2600 - 2000 = 600, read from the file. The School Sword counts as bought, as it was worn
    // free of charge at the first start.
    EXPECT_EQ(s.helper->coins, 600);
    EXPECT_EQ(s.Row(kSwords, 1).status(), Status::Equiped);
    EXPECT_EQ(s.Row(kSwords, 0).status(), Status::Purchased);
    EXPECT_EQ(s.Held(), std::vector<std::string>{"Sakura Katana"});
    EXPECT_FLOAT_EQ(s.player->damage, kDamage + 3);
  }
  std::filesystem::remove(file);
}

TEST(Shop, TheStoredEquipmentComesOnTopOfHerLevelGains) {
  engine::PrefStore prefs;
  prefs.set_int(PrefKeys::LEVEL, 3);
  prefs.set_int(PrefKeys::ItemStatus("Blossom Uniform"), 2);
  ShopScene s(prefs);
  // Level 3 means two gains, each of 0.5 armour and 1 damage. Armour is 10 + 1 + 3 = 14 with the
  // uniform, and damage 4 + 2 + 1 = 7 with the free School Sword.
  EXPECT_FLOAT_EQ(s.player->armor, kArmor + 2 * 0.5f + 3);
  EXPECT_FLOAT_EQ(s.player->damage, kDamage + 2 + 1);
}

TEST(ShopWindow, PausesWhileOpenAndLeavesAnotherPauseStanding) {
  engine::PrefStore prefs;
  ShopScene s(prefs);
  s.hud->shopButton->click();
  EXPECT_TRUE(s.shop->IsOpen());
  EXPECT_EQ(s.TimeScale(), 0);
  s.shop->Close();
  EXPECT_EQ(s.TimeScale(), 1);
  // The shop gives back only its own pause. Opening and closing it over this one must leave time
  // stopped until the matching Resume.
  s.helper->Pause();  // the pause window, say, over which the shop was used
  s.shop->Open();
  s.shop->Close();
  EXPECT_EQ(s.TimeScale(), 0);
  s.helper->Resume();
  EXPECT_EQ(s.TimeScale(), 1);
}

TEST(ShopWindow, DoesNotOpenOverAnotherWindowADeathOrADialogLine) {
  engine::PrefStore prefs;
  ShopScene s(prefs);
  // The three obstacles are tried one after another, each removed before the next, so every
  // refusal has a single cause.
  UIWindowEnough::Instance()->Show(100);
  EXPECT_FALSE(s.shop->CanOpen());
  UIWindowEnough::Instance()->object().get<engine::ui::Window>()->hide();
  // Shows that the other window was what blocked the shop; without this check the later refusals
  // would prove little.
  EXPECT_TRUE(s.shop->CanOpen());
  GameController::Instance()->isDialogShow = true;
  s.hud->shopButton->click();
  EXPECT_FALSE(s.shop->IsOpen());
  GameController::Instance()->isDialogShow = false;
  // Her death comes last because it is not undone in this scene.
  s.player->SetHealth(0);
  s.hud->shopButton->click();
  EXPECT_FALSE(s.shop->IsOpen());
}

TEST(ShopWindow, IsUsedWithTheKeyboard) {
  engine::PrefStore prefs;
  prefs.set_int(PrefKeys::COINS, 3000);
  ShopScene s(prefs);
  s.Key(engine::Key::kB);
  ASSERT_TRUE(s.shop->IsOpen());
  // The focus is read only once the opening fade is over, plus one frame.
  s.Settle();
  s.Frame();
  // The first sword is on her, so the frame rests on the second's price.
  EXPECT_EQ(s.ui.focused(), &s.Buy(kSwords, 1));
  // Down keeps the row and changes the list, from the second sword to the second clothing item.
  s.Key(engine::Key::kDown);
  EXPECT_EQ(s.ui.focused(), &s.Buy(kClothing, 1));
  s.Key(engine::Key::kReturn);
  EXPECT_EQ(s.Row(kClothing, 1).status(), Status::Purchased);
  EXPECT_EQ(s.helper->coins, 1500);
  // The purchase hides the price button that had the focus; within a frame the focus moves to
  // Equip on the same row.
  s.Frame();
  EXPECT_EQ(s.ui.focused(), &s.Equip(kClothing, 1));  // the frame stays on the row
  s.Key(engine::Key::kSpace);
  EXPECT_EQ(s.Row(kClothing, 1).status(), Status::Equiped);
  EXPECT_FLOAT_EQ(s.player->armor, kArmor + 3);
  // Once the item is worn its Equip button is disabled, so the focus has to leave the row.
  s.Frame();
  EXPECT_EQ(s.ui.focused(), &s.Buy(kClothing, 2));  // the nearest row with a button
  s.Key(engine::Key::kUp);
  EXPECT_EQ(s.ui.focused()->object().find_descendant("Label") != nullptr, true);
  s.Key(engine::Key::kEscape);
  // Checked without settling first: closing counts at once and time runs again, even while the
  // window may still be fading.
  EXPECT_FALSE(s.shop->IsOpen());
  EXPECT_EQ(s.TimeScale(), 1);
}

TEST(ShopWindow, IsUsedWithAPad) {
  engine::PrefStore prefs;
  prefs.set_int(PrefKeys::COINS, 900);
  ShopScene s(prefs);
  // Back opens the shop in the game scene, as B does on the keyboard.
  s.Pad(engine::PadButton::kBack);
  ASSERT_TRUE(s.shop->IsOpen());
  s.Settle();
  s.Frame();
  s.Pad(engine::PadButton::kDpadDown);
  s.Pad(engine::PadButton::kDpadDown);
  EXPECT_EQ(s.ui.focused(), &s.Buy(kHair, 1));
  s.Pad(engine::PadButton::kA);
  // One frame for the focus to pass from the price to Equip, so that the next A puts the hair on.
  s.Frame();
  s.Pad(engine::PadButton::kA);
  EXPECT_EQ(s.Row(kHair, 1).status(), Status::Equiped);
  // 900 - 800 = 100 coins left; putting the hair on costs nothing more.
  EXPECT_EQ(s.helper->coins, 100);
  s.Pad(engine::PadButton::kDpadRight);
  s.Pad(engine::PadButton::kA);  // Ocean Blue: 2,500 is more than she has
  EXPECT_TRUE(UIWindowEnough::Instance()->object().get<engine::ui::Window>()->open());
  // Gives the window time to fade in before B is pressed, and again to fade out before the shop is
  // checked.
  s.Frames(20);
  s.Pad(engine::PadButton::kB);  // closes the not-enough-coins window first
  s.Frames(20);
  EXPECT_TRUE(s.shop->IsOpen());
  s.Pad(engine::PadButton::kB);
  EXPECT_FALSE(s.shop->IsOpen());
}

TEST(ShopWindow, IsUsedWithTouchesAndTheMouse) {
  engine::PrefStore prefs;
  prefs.set_int(PrefKeys::COINS, 2000);
  ShopScene s(prefs);
  s.Tap(*s.hud->shopButton.get());
  ASSERT_TRUE(s.shop->IsOpen());
  s.Settle();
  // The finger lands on the middle of the button's rectangle, so the row must be visible and in
  // its final place, hence the Settle before.
  s.Tap(s.Buy(kSwords, 1));
  EXPECT_EQ(s.Row(kSwords, 1).status(), Status::Purchased);
  s.Frame();
  const engine::Vec2 at = engine::ui::Widget::of(s.Equip(kSwords, 1).object())->rect().center();
  // The pointer is moved before the button goes down, so the press lands on Equip; the release a
  // frame later completes the click.
  s.Frame([at](engine::Input& in) {
    in.move_mouse(at);
    in.press_mouse(engine::MouseButton::kLeft);
  });
  s.Frame([](engine::Input& in) { in.release_mouse(engine::MouseButton::kLeft); });
  EXPECT_EQ(s.Row(kSwords, 1).status(), Status::Equiped);
  EXPECT_EQ(s.Held(), std::vector<std::string>{"Sakura Katana"});
}

}  // namespace
