/*
 * Assembles the widgets that the game's windows share, each on an object of its own under the
 * parent it is given. A window grows from the outside in: WindowRoot makes the transparent
 * full-screen panel, Card puts the dimming and the card under it, and ribbon, texts and buttons
 * then go on the card. Bigger parts start from smaller ones: the ad, policy and close buttons are
 * all a RoundButton, which takes its label from Number, its words from Localize and its frame from
 * FocusMark. Nothing is kept between calls; parts are found again by child name, so "Label" must
 * keep its name.
 */
#include "content/windows/window_parts.h"

#include <vector>

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/social/accept_privacy.h"
#include "game/ui/game_sounds.h"
#include "game/ui/localized_label.h"

namespace content::windows {

using namespace engine::ui;
using engine::Vec2;
using engine::Vec4;

Panel& WindowRoot(engine::World& world, engine::Object* parent, std::string name, int depth) {
  Panel& root = world.create(std::move(name), parent).add<Panel>();
  root.set_anchors(Anchors::stretch());
  // With stretched anchors the size is what is added to the parent's own, so zero fits the parent
  // exactly.
  root.set_size({0, 0});
  root.set_depth(depth);
  // The panel and all on it stay invisible until something raises this alpha, such as a window's
  // fade or a tween.
  root.set_alpha(0);
  return root;
}

Sprite& Backdrop(engine::World& world, engine::Object& parent, std::string name, Vec4 colour) {
  // A sliced panel a little larger than the screen: flat to its edges, corners out of sight.
  Sprite& s = Place<Sprite>(world, parent, std::move(name), anchor::kCenter, {0, 0}, {48, 48});
  // Replaces the centre pin from Place, which turns {48, 48} from a size into a surplus: 24 beyond
  // the parent on each side.
  s.set_anchors(Anchors::stretch());
  s.set_sprite("Panel");
  s.set_color(colour);
  s.set_depth(-1);
  return s;
}

Sprite& Card(engine::World& world, engine::Object& root, Vec2 size) {
  // A plain group, so that the dimming's alpha stays off the card.
  Widget& background = Place<Widget>(world, root, "Background", anchor::kCenter, {0, 0}, {0, 0});
  background.set_anchors(Anchors::stretch());
  Sprite& dim = Backdrop(world, background.object(), "Dim", {0.05f, 0.04f, 0.1f, 0.62f});
  // The dimmed screen takes the touches that miss the card.
  click_trigger(dim.object());
  // The card stands 16 below the centre to make up for the ribbon, which rises 30 above its top. A
  // card 460 high spans -214 to 246, and with the ribbon the whole spans -244 to 246, almost
  // centred.
  Sprite& card =
      Place<Sprite>(world, background.object(), "Container", anchor::kCenter, {0, 16}, size);
  card.set_sprite("Panel");
  card.set_color(colour::kCard);
  // The card stays on screen at any interface scale.
  card.object().add<FitToScreen>();
  return card;
}

void Ribbon(engine::World& world, engine::Object& card, Vec4 colour, Words title) {
  // Read from the card, which must therefore have its size already. A card 660 wide gives a ribbon
  // of 600, 30 in from each side, and a title of 580.
  const float width = Widget::of(card)->size().x - 60;
  Sprite& ribbon = Place<Sprite>(world, card, "Ribbon", anchor::kTop, {0, -30}, {width, 88});
  ribbon.set_sprite("Button");
  ribbon.set_color(colour);
  Text(world, ribbon.object(), "Title", anchor::kCenter, {0, 0}, {width - 20, 80}, 44,
       colour::kWhite, title);
}

// Adds no LocalizedLabel, so a change of language leaves the text alone. That suits fixed words
// such as "X" as well as numbers.
Label& Number(engine::World& world, engine::Object& parent, std::string name, Vec2 point,
              Vec2 position, Vec2 size, float fontSize, Vec4 colour) {
  Label& label = Place<Label>(world, parent, std::move(name), point, position, size);
  label.set_font_size(fontSize);
  label.set_color(colour);
  label.set_alignment(HAlign::kCenter, VAlign::kMiddle);
  return label;
}

Label& Text(engine::World& world, engine::Object& parent, std::string name, Vec2 point,
            Vec2 position, Vec2 size, float fontSize, Vec4 colour, Words words) {
  Label& label = Number(world, parent, std::move(name), point, position, size, fontSize, colour);
  label.set_wrap(true);
  Localize(label, words);
  return label;
}

void Localize(Label& label, Words words) {
  // Each call adds another component, so a label should come here only once.
  auto& both = label.object().add<LocalizedLabel>();
  both.english = words.english;
  both.russian = words.russian;
  label.set_text(words.english);
}

Button& RoundButton(engine::World& world, engine::Object& parent, std::string name, Vec2 point,
                    Vec2 position, Vec2 size, Vec4 colour, Words words) {
  Sprite& face = Place<Sprite>(world, parent, std::move(name), point, position, size);
  face.set_sprite("Button");
  face.set_color(colour);
  // The label is inset by 8 at the sides and 6 above and below, to keep the text off the button's
  // edge.
  Label& label = Number(world, face.object(), "Label", anchor::kCenter, {0, 0}, size - Vec2{16, 12},
                        38, colour::kWhite);
  // Only the English text is tested. Without it the label stays empty and unlocalized, for the
  // caller to fill: CloseButton sets an "X", and users of AdButtonLook localize it themselves.
  if (!words.english.empty()) Localize(label, words);
  Button& button = face.object().add<Button>();
  GameSounds::ClickOn(button);
  FocusMark(world, button);
  return button;
}

void SoundOnOpening(engine::Object& parent, const Window* page) {
  std::vector<Window*> windows;
  parent.get_all_in_children(windows);
  // A null `page` equals no window, so by default none is left out.
  for (Window* window : windows)
    if (window != page) GameSounds::OpeningOn(*window);
}

void FocusMark(engine::World& world, Button& button) {
  // A dark frame clear of the button's edge in a white rim: it stands out on the cream card and
  // on the dimmed screen alike.
  auto frame = [&](engine::Object& parent, std::string name, Vec2 grow, Vec4 colour) {
    // `grow` is a surplus over the parent, as the anchors are stretched below. On a 270 x 104
    // button the white rim is 306 x 140, 18 out on each side, and the dark frame inside it is 296
    // x 130.
    Sprite& s = Place<Sprite>(world, parent, std::move(name), anchor::kCenter, {0, 0}, grow);
    s.set_anchors(Anchors::stretch());
    s.set_sprite("Frame");
    s.set_color(colour);
    return &s;
  };
  Sprite* mark = frame(button.object(), "Focus", {36, 36}, colour::kWhite);
  mark->set_depth(-1);  // under the ad badge
  frame(mark->object(), "Frame", {-10, -10}, colour::kFocus);
  button.set_focus_mark(mark);
}

Button& AdButtonLook(engine::World& world, engine::Object& parent, std::string name, Vec2 point,
                     Vec2 position, Vec2 size, Words caption) {
  Button& button = RoundButton(world, parent, std::move(name), point, position, size, colour::kAd);
  engine::Object& face = button.object();
  // Moves the label 14 down from the middle to make room for the caption, which takes the strip
  // from 8 to 38 below the button's top.
  Widget::of(*face.find("Label"))->set_position({0, 14});
  Text(world, face, "Caption", anchor::kTop, {0, 8}, {size.x - 20, 30}, 22, {0.93f, 0.9f, 1, 1},
       caption);
  // Marked as an ad where the eye lands first: a gold tag on the corner.
  Sprite& badge = Place<Sprite>(world, face, "Ad Badge", anchor::kTopRight, {28, -30}, {140, 40});
  badge.set_sprite("Button");
  badge.set_color(colour::kGold);
  Localize(
      Number(world, badge.object(), "Label", anchor::kCenter, {0, 0}, {132, 34}, 20, colour::kInk),
      {"AD", "РЕКЛАМА"});
  return button;
}

void Coin(engine::World& world, engine::Object& parent, Vec2 point, Vec2 position, float diameter) {
  Sprite& coin = Place<Sprite>(world, parent, "Coin", point, position, {diameter, diameter});
  coin.set_sprite("Circle");
  coin.set_color(colour::kGold);
  // A child of the coin, so it moves with it. The ring scales with the diameter: 86.4 across on a
  // coin of 120.
  Sprite& rim = Place<Sprite>(world, coin.object(), "Rim", anchor::kCenter, {0, 0},
                              {diameter * 0.72f, diameter * 0.72f});
  rim.set_sprite("Ring");
  rim.set_color(colour::kDeepGold);
}

Button& PolicyLink(engine::World& world, engine::Object& parent, engine::Object& holder,
                   Vec2 point, Vec2 position, Vec2 size) {
  Button& link = RoundButton(world, parent, "Policy Button", point, position, size, colour::kSlate,
                             {"Privacy policy", "Политика данных"});
  // The text is longer than on other buttons, so it is set smaller than RoundButton's 38.
  link.object().find("Label")->get<Label>()->set_font_size(26);
  // The AcceptPrivacy goes on `holder`, not on the button, and each call adds a new one.
  link.on_click.add(&holder.add<AcceptPrivacy>(), &AcceptPrivacy::GoToPrivacyPolicy);
  return link;
}

Button& CloseButton(engine::World& world, engine::Object& card, Window& window) {
  // Centred on the card's corner, clear of the ribbon's end.
  Button& close = RoundButton(world, card, "Close Button", anchor::kTopRight, {32, -32}, {56, 56},
                              colour::kSlate);
  // Lifts the button over the card's other children, which stay at the default depth. Its left
  // edge is 24 inside the card and the ribbon ends 30 inside, which leaves 6 between them.
  Widget::of(close.object())->set_depth(1);
  close.object().find("Label")->get<Label>()->set_text("X");
  close.on_click.add(&window, &Window::hide);
  return close;
}

void TitleArt(engine::World& world, engine::Object& stage, float lowerCoinsOut) {
  auto bar = [&](std::string name, engine::Vec2 at, engine::Vec2 size, engine::Vec4 c) {
    Sprite& s = Place<Sprite>(world, stage, std::move(name), anchor::kCenter, at, size);
    s.set_sprite("Button");
    s.set_color(c);
  };
  // Offsets are from the stage's centre, with y growing downwards. The sword's parts overlap so
  // that no gap shows: the blade ends at -125, the guard spans -137 to -111, the grip -116 to -76,
  // and the pommel coin starts at -87.
  bar("Blade", {0, -225}, {34, 200}, {0.82f, 0.87f, 0.95f, 1});
  bar("Guard", {0, -124}, {160, 26}, colour::kDeepGold);
  bar("Grip", {0, -96}, {24, 40}, {0.45f, 0.25f, 0.15f, 1});
  Coin(world, stage, anchor::kCenter, {0, -72}, 30);
  Coin(world, stage, anchor::kCenter, {-380, -200}, 110);
  Coin(world, stage, anchor::kCenter, {400, -170}, 80);
  // A positive `lowerCoinsOut` moves this coin right and the next one left. Up to 175 both stay
  // within the stage's half width of 640: the left coin then reaches -430 - 175 - 35 = -640.
  Coin(world, stage, anchor::kCenter, {360 + lowerCoinsOut, 250}, 120);
  Coin(world, stage, anchor::kCenter, {-430 - lowerCoinsOut, 240}, 70);
}

}  // namespace content::windows
