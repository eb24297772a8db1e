// The windows that pay coins: level complete, not enough coins, coins for an ad.
#include "content/windows/window_parts.h"
#include "content/windows/windows.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/ui/localized_label.h"
#include "game/ui/ui_window_ad_coin.h"
#include "game/ui/ui_window_enough.h"
#include "game/ui/ui_window_level_complete.h"

namespace content {

using namespace engine::ui;
using namespace content::windows;

namespace {

// Builds three windows on the same card: a caption, a large coin amount and an ad button, with a
// controller on the root that takes the clicks. Level complete sends Take, the ad and back to its
// controller, while in the other two back hides the Window directly and only the ad button reaches
// the controller. The amounts get no figure here. Level complete lies at depth 100 and the others
// at 110, so they come out on top of it.
constexpr int kWindowDepth = 100;
constexpr engine::Vec2 kCardSize{660, 480};

// The big amount with its coin, centred on the card.
void Amount(engine::World& world, engine::Object& card, std::string name, float y) {
  // The number's box is 18 taller than the coin, 110 against 92, so it is placed 10 higher to keep
  // the two level. Across, the pair runs from -216 to 230, about evenly around the card's middle.
  Coin(world, card, anchor::kTop, {-170, y}, 92);
  Number(world, card, std::move(name), anchor::kTop, {50, y - 10}, {360, 110}, 96,
         colour::kDeepGold);
}

}  // namespace

// No listener added here hides the window, so leaving it is up to the controller's ClickNext and
// ClickAd.
UIWindowLevelComplete& build_level_complete_window(engine::World& world, engine::Object* parent) {
  Panel& root = WindowRoot(world, parent, "Window Level Complete", kWindowDepth);
  Window& window = root.object().add<Window>();
  engine::Object& card = Card(world, root.object(), kCardSize).object();
  Ribbon(world, card, {0.96f, 0.55f, 0.2f, 1}, {"Level complete!", "Уровень пройден!"});
  Text(world, card, "Caption", anchor::kTop, {0, 138}, {560, 40}, 30, colour::kInk,
       {"Your reward", "Твоя награда"});
  Amount(world, card, "Label Coins", 190);
  Button& next = RoundButton(world, card, "Next Button", anchor::kBottom, {-150, -40}, {260, 104},
                             colour::kGreen, {"Take", "Забрать"});
  Button& ad = AdButtonLook(world, card, "Ok Button", anchor::kBottom, {150, -40}, {260, 104},
                            {"Watch: x2", "Смотреть: x2"});
  auto& controller = root.object().add<UIWindowLevelComplete>();
  next.on_click.add(&controller, &UIWindowLevelComplete::ClickNext);
  ad.on_click.add(&controller, &UIWindowLevelComplete::ClickAd);
  window.set_main_button(&next);
  // Back takes the same path as the Take button, so leaving this way still goes through the
  // controller and not just a hide.
  window.on_back.add(&controller, &UIWindowLevelComplete::ClickNext);
  return controller;
}

UIWindowEnough& build_enough_window(engine::World& world, engine::Object* parent) {
  // Depth 110 also clears the shop window, which lies at 105.
  Panel& root = WindowRoot(world, parent, "Window Enough", kWindowDepth + 10);
  Window& window = root.object().add<Window>();
  engine::Object& card = Card(world, root.object(), kCardSize).object();
  Ribbon(world, card, {0.86f, 0.3f, 0.36f, 1}, {"Not enough coins", "Не хватает монет"});
  Text(world, card, "Caption", anchor::kTop, {0, 138}, {560, 40}, 30, colour::kInk,
       {"You still need", "Тебе не хватает"});
  Amount(world, card, "Label Coins", 190);
  Button& ad = AdButtonLook(world, card, "Ok Button", anchor::kBottom, {0, -40}, {340, 104},
                            {"Watch an ad for coins", "Монеты за рекламу"});
  // The corner X is the main button, not the ad, so watching an ad has to be picked on purpose.
  window.set_main_button(&CloseButton(world, card, window));
  auto& controller = root.object().add<UIWindowEnough>();
  ad.on_click.add(&controller, &UIWindowEnough::PlayRewardVideo);
  window.on_back.add(&window, &Window::hide);
  return controller;
}

UIWindowAdCoin& build_ad_coin_window(engine::World& world, engine::Object* parent) {
  Panel& root = WindowRoot(world, parent, "Window Ad Coin", kWindowDepth + 10);
  Window& window = root.object().add<Window>();
  engine::Object& card = Card(world, root.object(), kCardSize).object();
  Ribbon(world, card, {0.25f, 0.62f, 0.85f, 1}, {"Free coins", "Бесплатные монеты"});
  Text(world, card, "Caption", anchor::kTop, {0, 138}, {580, 40}, 30, colour::kInk,
       {"Watch a short ad and get", "Посмотри рекламу и получи"});
  Amount(world, card, "Label Count", 190);
  Button& ad = AdButtonLook(world, card, "Ok Button", anchor::kBottom, {0, -40}, {340, 104},
                            {"Watch an ad", "Смотреть рекламу"});
  // Replaces the words given to AdButtonLook on the button's own label. The lookup is used at
  // once, so the button must already have a child "Label" with a Label on it.
  Localize(*ad.object().find("Label")->get<Label>(), {"Get coins", "Получить"});
  window.set_main_button(&CloseButton(world, card, window));
  auto& controller = root.object().add<UIWindowAdCoin>();
  ad.on_click.add(&controller, &UIWindowAdCoin::PlayRewardVideo);
  window.on_back.add(&window, &Window::hide);
  return controller;
}

}  // namespace content
