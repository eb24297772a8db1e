// The rating window: five stars to tap, an answer to give, and the corner X for "not now".
#include <string>

#include "content/windows/window_parts.h"
#include "content/windows/windows.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/social/rate_game.h"
#include "game/social/rate_offer.h"

namespace content {

using namespace engine::ui;
using namespace content::windows;

namespace {

// Builds the rating window and wires it to a RateGame on its root. Each star pad passes its index
// to SetStars and hands its colour tween to RateGame in the same order, so both use one numbering
// from 0. The two answer buttons call RateGame and also hide the window, while back only hides it.
// RateOffer is added last and gets a pointer to the window.
constexpr int kRateDepth = 120;  // above the story's windows, below pause and settings
constexpr int kStars = 5;
constexpr float kStarStep = 116;  // [Units: reference px]
constexpr engine::Vec4 kLit{1.0f, 0.74f, 0.1f, 1};
constexpr engine::Vec4 kDark{0.74f, 0.7f, 0.66f, 1};
constexpr engine::Vec4 kPad{0.93f, 0.88f, 0.8f, 1};

// Star `index`: a pad to tap with the star on it, which its tween turns from lit to dark.
void Star(engine::World& world, engine::Object& row, RateGame& rate, int index) {
  // Centres the row on 0: with five stars the middle index is 2, so x runs -232, -116, 0, 116,
  // 232. Dividing by 2.0f keeps the half that an even count would need.
  const float x = kStarStep * (static_cast<float>(index) - (kStars - 1) / 2.0f);
  Button& pad = RoundButton(world, row, "Star " + std::to_string(index + 1), anchor::kCenter,
                            {x, 0}, {104, 104}, kPad);
  Sprite& star = Place<Sprite>(world, pad.object(), "Icon", anchor::kCenter, {0, 0}, {88, 88});
  star.set_sprite("IconStar");
  auto& tween = star.object().add<ColorTween>();
  tween.from = kLit;
  tween.to = kDark;
  tween.target = &star;
  tween.duration = 0.15f;
  tween.unscaled = true;
  tween.set_progress(1);  // dark until chosen
  // The position in starsTween has to equal the star's index, so the stars must be built in
  // ascending order. Object names count from 1 instead: index 0 is "Star 1".
  rate.starsTween.push_back(&tween);
  // The index is captured by value because the parameter is gone by the time of a click; rate
  // refers to a component that outlives this call.
  pad.on_click.add(&rate, [&rate, index] { rate.SetStars(index); });
}

}  // namespace

RateGame& build_rate_window(engine::World& world, engine::Object* parent) {
  Panel& root = WindowRoot(world, parent, "Window Rate", kRateDepth);
  Window& window = root.object().add<Window>();
  engine::Object& card = Card(world, root.object(), {760, 540}).object();
  Ribbon(world, card, colour::kGold, {"Enjoying the game?", "Нравится игра?"});
  Text(world, card, "Caption", anchor::kTop, {0, 122}, {700, 44}, 28, colour::kInk,
       {"How many stars would you give the game?", "Сколько звёзд ты поставишь игре?"});
  // Has to exist before the stars, which add their tweens to it and bind their clicks to it.
  auto& rate = root.object().add<RateGame>();
  Widget& stars = Place<Widget>(world, card, "Stars", anchor::kTop, {0, 184}, {600, 110});
  for (int i = 0; i < kStars; ++i) Star(world, stars.object(), rate, i);
  Text(world, card, "Hint", anchor::kTop, {0, 318}, {700, 36}, 22, colour::kSlate,
       {"Four or five stars open its store page in your browser.",
        "Четыре или пять звёзд откроют её страницу в магазине."});
  Button& never = RoundButton(world, card, "No Thanks Button", anchor::kBottom, {-170, -36},
                              {300, 92}, colour::kSlate, {"No, thanks", "Нет, спасибо"});
  Button& send = RoundButton(world, card, "Rate Button", anchor::kBottom, {170, -36}, {300, 92},
                             colour::kGreen, {"Rate", "Оценить"});
  never.on_click.add(&rate, &RateGame::NoRate);
  never.on_click.add(&window, &Window::hide);
  send.on_click.add(&rate, &RateGame::Rate);
  send.on_click.add(&window, &Window::hide);
  CloseButton(world, card, window);
  window.on_back.add(&window, &Window::hide);
  window.set_main_button(&send);
  root.object().add<RateOffer>().window = &window;
  return rate;
}

}  // namespace content
