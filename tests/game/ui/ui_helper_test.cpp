/*
 * Checks how the coin balance is shortened for display, spent, earned and stored, and how HUD
 * events and ad payouts take effect. The first test calls the formatter directly; the others run
 * on a fixture scene. Coins for a test go into the preference store before the first frame,
 * because that frame is when the helper is expected to load them. From then on the tests compare
 * three copies of the balance that can differ: the helper's field, the label's text and the stored
 * value.
 */
#include "game/ui/ui_helper.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>

#include "engine/store/pref_store.h"
#include "game/flow/pref_keys.h"
#include "tests/game/ui/game_ui_fixture.h"

namespace test {
namespace {

// Digits are cut, not rounded: 1999 reads 1,9 K where rounding would give 2,0 K, and 999999 stays
// in the K range. A negative count is expected back unshortened.
TEST(GetShortValue, WritesOneTruncatedDigitAndTheSuffix) {
  const struct {
    std::int64_t count;
    const char* text;
  } cases[] = {{0, "0"},           {999, "999"},           {1000, "1,0 K"},
               {1099, "1,0 K"},    {1250, "1,2 K"},        {1999, "1,9 K"},
               {15999, "15,9 K"},  {999999, "999,9 K"},    {1000000, "1,0 M"},
               {2750000, "2,7 M"}, {1000000000, "1,0 B"},  {2147483647, "2,1 B"},
               {-1500, "-1500"},   {12345678901, "12,3 B"}};
  for (const auto& c : cases) EXPECT_EQ(UIHelper::GetShortValue(c.count), c.text) << c.count;
}

struct UIHelperTest : GameUiFixture {
  void StartWith(int coins) {
    tw.prefs.set_int(PrefKeys::COINS, coins);
    frame();
  }
};

TEST_F(UIHelperTest, StartLoadsTheBalanceAndShowsItShort) {
  StartWith(12500);
  EXPECT_EQ(helper->coins, 12500);
  EXPECT_EQ(coinLabel->text(), "12,5 K");
}

TEST_F(UIHelperTest, APurchaseOfTheWholeBalanceSucceedsAndOneCoinMoreFails) {
  StartWith(500);
  EXPECT_FALSE(helper->TryBuyItem(501));
  EXPECT_EQ(helper->coins, 500);
  EXPECT_EQ(coinLabel->text(), "500");
  EXPECT_TRUE(helper->TryBuyItem(500));
  EXPECT_EQ(helper->coins, 0);
  EXPECT_EQ(coinLabel->text(), "0");
  // Only the shop row's own store makes the payment durable.
  EXPECT_EQ(tw.prefs.get_int(PrefKeys::COINS), 500);
}

TEST_F(UIHelperTest, AKillRewardStoresTheNewBalanceAndRelabels) {
  StartWith(950);
  helper->AddCoin(150);
  EXPECT_EQ(coinLabel->text(), "1,1 K");
  EXPECT_EQ(tw.prefs.get_int(PrefKeys::COINS), 1100);
}

TEST_F(UIHelperTest, TheBalanceStopsAtTheLargestValueInsteadOfWrapping) {
  // Starts ten below the limit, so adding 1000 would overflow an int unless the sum is clamped.
  StartWith(INT_MAX - 10);
  helper->AddCoin(1000);
  EXPECT_EQ(helper->coins, INT_MAX);
  EXPECT_EQ(coinLabel->text(), "2,1 B");
  EXPECT_EQ(tw.prefs.get_int(PrefKeys::COINS), INT_MAX);
  EXPECT_TRUE(helper->TryBuyItem(-5));  // a negative price cannot overflow it either
  EXPECT_EQ(helper->coins, INT_MAX);
}

TEST_F(UIHelperTest, TheDevelopmentSwitchWipesTheStoreOnceAndKeepsTheBalanceInMemory) {
  tw.prefs.set_int(PrefKeys::COINS, 700);
  tw.prefs.set_int(PrefKeys::ItemStatus("Sword"), 2);
  helper->INIT_PLAY_PREFS = true;
  int reloads = 0;
  helper->OnPlayServiceLoad.add(this, [&] {
    ++reloads;
    EXPECT_FALSE(tw.prefs.has(PrefKeys::ItemStatus("Sword")));
  });
  // Three frames rather than one, so a switch that failed to reset itself would raise the event
  // again and be counted.
  frame(3);
  EXPECT_EQ(reloads, 1);
  EXPECT_FALSE(helper->INIT_PLAY_PREFS);
  EXPECT_EQ(coinLabel->text(), "700");
  helper->AddCoin(1);
  EXPECT_EQ(tw.prefs.get_int(PrefKeys::COINS), 701);
}

TEST_F(UIHelperTest, TheHudButtonsReachTheHeroine) {
  frame();
  hud->OnAttackButtonPress.raise();
  EXPECT_TRUE(player->isAttackPressed);
  hud->OnAttackButtonRelease.raise();
  EXPECT_FALSE(player->isAttackPressed);
  hud->OnSpellButtonClick.raise();
  hud->OnSpellJumpButtonClick.raise();
  hud->OnSpellJumpButtonClick.raise();
  EXPECT_EQ(player->stabs, 1);
  EXPECT_EQ(player->jumps, 2);
}

TEST_F(UIHelperTest, AnAdPaysThreeHundredPerHeroineLevelAndPass) {
  frame();
  EXPECT_EQ(helper->GetCoinsForAd(), 300);
  player->level = 4;
  game->counterHardcore = 2;
  // 300 times level 4 times pass 2 gives 2400.
  EXPECT_EQ(helper->GetCoinsForAd(), 2400);
  helper->Pause();
  EXPECT_EQ(TimeScale(), 0);
  helper->ClickAd();
  EXPECT_EQ(TimeScale(), 1);
  EXPECT_EQ(helper->coins, 2400);
}

}  // namespace
}  // namespace test
