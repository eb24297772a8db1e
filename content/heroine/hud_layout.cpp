/*
 * Builds the in-game display as a tree of named widgets and ties it to the game's components.
 * build_hud makes the stretched roots and the HUD component first, then one function after another
 * fills a region of the screen, using the small Builder to create, pin and style objects.
 * Functions that are given the HUD store what they make in it, or hook its methods to their
 * buttons. Order matters: the controls hint reads the attack button that Buttons stores, so it is
 * built after it. Names and the order of children are part of the contract too, since other
 * components find their parts by them.
 */
#include "content/heroine/hud_layout.h"

#include <string>

#include "engine/render/image.h"
#include "engine/scene/world.h"
#include "engine/ui/ui.h"
#include "game/characters/controls_hint.h"
#include "game/characters/experience_visibility.h"
#include "game/characters/health_visibility.h"
#include "game/characters/hud.h"
#include "game/characters/key_cap.h"
#include "game/characters/touch_camera.h"
#include "game/ui/game_sounds.h"
#include "game/ui/ui_spell.h"
#include "game/ui/ui_window_pause.h"
#include "game/ui/ui_window_settings.h"

namespace content::heroine {
namespace {

using engine::Vec2;
using engine::Vec4;
using engine::ui::HAlign;
using engine::ui::VAlign;
namespace anchor = engine::ui::anchor;

Vec4 Colour(std::uint32_t hex, float alpha = 1) {
  return engine::hex_color(hex, alpha);
}

// Holds just a reference to the world, so it must not outlive it. Its methods are const because
// they change the world and not the builder, which lets helpers take it by const reference.
struct Builder {
  engine::World& world;

  engine::Object& Node(engine::Object& parent, const char* name) const {
    return world.create(name, &parent);
  }
  // Adds the widget to an object that exists already and returns it for styling. The position is
  // an offset from the pinned point, with y growing downward: {28, 24} at the top left and {-70,
  // -60} at the bottom right both move inward.
  template <class W = engine::ui::Widget>
  W& Place(engine::Object& o, Vec2 point, Vec2 position, Vec2 size) const {
    W& w = o.add<W>();
    w.pin(point);
    w.set_position(position);
    w.set_size(size);
    return w;
  }
  // Creates a child object for the sprite and returns the sprite. To nest something in a picture,
  // pass its object() as the next parent.
  engine::ui::Sprite& Picture(engine::Object& parent, const char* name, const char* sprite,
                              Vec2 point, Vec2 position, Vec2 size, Vec4 colour) const {
    auto& s = Place<engine::ui::Sprite>(Node(parent, name), point, position, size);
    s.set_sprite(sprite);
    s.set_color(colour);
    return s;
  }
  // The label is pinned to its parent's centre without an offset. A caller that wants another
  // place must pin it again afterwards, as RightTop does for the coins.
  engine::ui::Label& Text(engine::Object& parent, const char* name, std::string text, float size,
                          Vec2 box, Vec4 colour, HAlign h = HAlign::kCenter) const {
    auto& l = Place<engine::ui::Label>(Node(parent, name), anchor::kCenter, {0, 0}, box);
    l.set_text(text);
    l.set_font_size(size);
    l.set_alignment(h, VAlign::kMiddle);
    l.set_color(colour);
    return l;
  }
  // A round button: a soft shadow, a white rim, the face, an icon.
  engine::ui::Button& RoundButton(engine::Object& at, float diameter, Vec4 face, const char* icon,
                                  float iconSize) const {
    Picture(at, "Shadow", "Circle", anchor::kCenter, {0, 5}, Vec2(diameter),
            Colour(0x000000, 0.28f));
    auto& rim = Picture(at, "Rim", "Circle", anchor::kCenter, {0, 0}, Vec2(diameter),
                        Colour(0xffffff, 0.95f));
    // The face is 10 smaller than the rim, which leaves a white ring 5 wide: a diameter of 110
    // gives a face of 100. Face and icon are children of the rim, while the shadow stays beside
    // it.
    Picture(rim.object(), "Face", "Circle", anchor::kCenter, {0, 0}, Vec2(diameter - 10), face);
    Picture(rim.object(), "Icon", icon, anchor::kCenter, {0, 0}, Vec2(iconSize), Colour(0xffffff));
    // The button sits on the object passed in, not on one of the pictures, so button.object() is
    // that same object. Buttons relies on this when it takes the parent of a spell's button.
    auto& button = at.add<engine::ui::Button>();
    button.set_target(&rim);
    GameSounds::ClickOn(button);
    return button;
  }
  // A bar: a dark rounded frame, the fill, an icon badge at its left end.
  engine::ui::ProgressBar& Bar(engine::Object& o, Vec2 size, Vec4 fill) const {
    // The frame is 8 larger than the fill in both directions, so a border of 4 shows around it.
    Picture(o, "Frame", "Panel", anchor::kCenter, {0, 0}, size + Vec2(8), Colour(0x1d1a33, 0.78f));
    auto& fg = Picture(o, "Foreground", "Panel", anchor::kLeft, {0, 0}, size, fill);
    fg.set_fill(engine::ui::Fill::kHorizontal);
    auto& bar = o.add<engine::ui::ProgressBar>();
    bar.set_foreground(&fg);
    return bar;
  }
};

// The key (or pad button) of a HUD button on a small dark cap at its lower left.
void Cap(const Builder& b, engine::Object& button, KeyAction action, const char* padButton,
         Vec2 at, float width = 64) {
  auto& cap = b.Picture(button, "Key Cap", "Panel", anchor::kBottomLeft, at, {width, 34},
                        Colour(0x1d1a33, 0.85f));
  // Within a spell group this lifts the cap over the cooldown fill (depth 1) and the counter
  // (depth 2).
  cap.set_depth(3);
  auto& label = b.Text(cap.object(), "Label", "", 20, {width - 4, 30}, Colour(0xffffff));
  auto& keyCap = cap.object().add<KeyCap>();
  keyCap.action = action;
  keyCap.padButton = padButton;
  keyCap.label = &label;
}

// The first mission's hint of the controls, across the top of the screen.
void Hint(const Builder& b, engine::Object& hud, HUD& display) {
  auto& panel = b.Picture(hud, "Controls Hint", "Panel", anchor::kTop, {0, 150}, {980, 54},
                          Colour(0x1d1a33, 0.72f));
  auto& text = b.Text(panel.object(), "Label", "", 24, {960, 50}, Colour(0xffffff));
  auto& hint = panel.object().add<ControlsHint>();
  hint.text = &text;
  // The pointer is copied here, once. Buttons must already have stored the attack button, and a
  // later change of display.attackButton does not reach the hint.
  hint.controls = display.attackButton;
}

// Needs no HUD reference, because nothing made here is stored in it; the two visibility components
// sit on the same objects as their bars.
void LeftTop(const Builder& b, engine::Object& hud) {
  engine::Object& corner = b.Node(hud, "LeftTop");
  b.Place(corner, anchor::kTopLeft, {28, 24}, {420, 120});
  engine::Object& health = b.Node(corner, "Health");
  b.Place(health, anchor::kTopLeft, {62, 14}, {300, 30});
  // The bar is complete and full before HealthVisibility is added, since that component subscribes
  // to the heroine as soon as it is made.
  b.Bar(health, {300, 30}, Colour(0xff4f7b)).set_value(1);
  health.add<HealthVisibility>();
  // Placed over the left end of the health bar and centred on it: the disc spans y 4 to 54 and the
  // bar 14 to 44, so both have their middle at 29.
  auto& heart =
      b.Picture(corner, "Heart", "Circle", anchor::kTopLeft, {34, 4}, {50, 50}, Colour(0xffffff));
  b.Picture(heart.object(), "Icon", "IconHeart", anchor::kCenter, {0, 1}, {34, 34},
            Colour(0xff3f6c));

  engine::Object& exp = b.Node(corner, "Experience");
  b.Place(exp, anchor::kTopLeft, {62, 70}, {240, 18});
  // The level badge comes first: its label is the first below the display.
  auto& badge =
      b.Picture(exp, "Badge", "Circle", anchor::kLeft, {-62, 0}, {56, 56}, Colour(0xffc93c));
  b.Text(badge.object(), "Level", "1", 28, {56, 56}, Colour(0x4a2a00));
  b.Bar(exp, {240, 18}, Colour(0x7ad9ff));
  exp.add<ExperienceVisibility>();
}

// The panel sprite goes on "Coins" itself rather than on a child, so the coin and "LabelCoin" lie
// directly below that object, on the path by which the label is found.
void RightTop(const Builder& b, engine::Object& hud) {
  engine::Object& corner = b.Node(hud, "RightTop");
  b.Place(corner, anchor::kTopRight, {-28, 24}, {240, 64});
  engine::Object& coins = b.Node(corner, "Coins");
  b.Place<engine::ui::Sprite>(coins, anchor::kTopRight, {0, 0}, {220, 56}).set_sprite("Panel");
  coins.get<engine::ui::Sprite>()->set_color(Colour(0x1d1a33, 0.72f));
  auto& coin =
      b.Picture(coins, "Coin", "Circle", anchor::kLeft, {6, 0}, {46, 46}, Colour(0xffc93c));
  b.Text(coin.object(), "Mark", "$", 26, {46, 46}, Colour(0xb07800));
  auto& label = b.Text(coins, "LabelCoin", "0", 30, {150, 56}, Colour(0xffffff), HAlign::kRight);
  // Replaces the centre pin that Text gave the label. With right alignment and an inset of 18, a
  // longer amount grows to the left, toward the coin, and stays inside the panel's right edge.
  label.pin(anchor::kRight);
  label.set_position({-18, 0});
}

void RightMenu(const Builder& b, engine::Object& hud, HUD& display) {
  engine::Object& menu = b.Node(hud, "RightMenu");
  b.Place(menu, anchor::kRight, {-28, -40}, {72, 240});
  // Icons, faces and the names in the loop share one index; a further entry needs all three
  // extended, and the array of buttons and the loop's bound with them.
  const char* icons[] = {"IconPause", "IconGear", "IconBag"};
  const std::uint32_t faces[] = {0x8a6cff, 0x5cc8a8, 0xff9f43};
  engine::ui::Button* buttons[3];
  for (int i = 0; i < 3; ++i) {
    engine::Object& item = b.Node(menu, i == 0 ? "Pause" : i == 1 ? "Settings" : "Shop");
    // The items start 84 apart, at 36, 120 and 204; being 68 high, they leave gaps of 16.
    b.Place(item, anchor::kTop, {0, 36.0f + 84 * i}, {68, 68});
    buttons[i] = &b.RoundButton(item, 68, Colour(faces[i]), icons[i], 38);
  }
  // The windows are made after the HUD: they are looked up at the click.
  Cap(b, buttons[0]->object(), KeyAction::Pause, "Start", {-64, 10}, 88);
  buttons[0]->on_click.add(&display, [] {
    if (UIWindowPause* pause = UIWindowPause::Instance()) pause->Show();
  });
  buttons[1]->on_click.add(&display, [] {
    if (UIWindowSettings* settings = UIWindowSettings::Instance()) settings->Open();
  });
  // The shop button gets no click handler here, unlike the other two; it is handed to the HUD
  // instead.
  display.shopButton = buttons[2];
  display.rightMenu = &menu;
}

engine::ui::Joystick& Stick(const Builder& b, engine::Object& hud) {
  engine::Object& holder = b.Node(hud, "Joystick");
  b.Place(holder, anchor::kBottomLeft, {70, -60}, {260, 260});
  engine::Object& area = b.Node(holder, "Area");
  auto& ring = b.Place<engine::ui::Sprite>(area, anchor::kCenter, {0, 0}, {230, 230});
  ring.set_sprite("Circle");
  ring.set_color(Colour(0xffffff, 0.22f));
  auto& knob = b.Picture(area, "Knob", "Circle", anchor::kCenter, {0, 0}, {104, 104},
                         Colour(0xffffff, 0.9f));
  b.Picture(knob.object(), "Dot", "Circle", anchor::kCenter, {0, 0}, {70, 70},
            Colour(0xff7ac8, 0.95f));
  b.Picture(area, "Edge", "Ring", anchor::kCenter, {0, 0}, {236, 236}, Colour(0xffffff, 0.55f));
  // The joystick component sits on "Area", not on the holder that places it at the screen's
  // corner, and it drives the knob made above.
  auto& stick = area.add<engine::ui::Joystick>();
  stick.set_knob(&knob);
  stick.radius = 70;
  return stick;
}

// A spell group as its cooldown display expects it: the counter first (drawn on top by
// depth), "Texture" with the button, "Cooldown" with the radial fill.
engine::ui::Button& Spell(const Builder& b, engine::Object& hud, const char* name, Vec2 at,
                          std::uint32_t face, const char* icon, int cooldown) {
  engine::Object& group = b.Node(hud, name);
  b.Place(group, anchor::kBottomRight, at, {110, 110});
  auto& counter = b.Picture(group, "Counter", "Circle", anchor::kTopRight, {8, -8}, {44, 44},
                            Colour(0x1d1a33, 0.92f));
  counter.set_depth(2);
  engine::Object& inner = b.Node(counter.object(), "Inner");
  b.Place(inner, anchor::kCenter, {0, 0}, {44, 44});
  b.Text(inner, "Label", "", 24, {44, 44}, Colour(0xffffff));
  engine::Object& texture = b.Node(group, "Texture");
  b.Place(texture, anchor::kCenter, {0, 0}, {110, 110});
  // The button lands on "Texture", one level below the group, so a caller reaches the whole group
  // through button.object().parent().
  auto& button = b.RoundButton(texture, 110, Colour(face), icon, 58);
  // Its size of 100 equals the face of a 110 button, so the dark disc covers the face and leaves
  // the white rim visible.
  auto& fill = b.Picture(group, "Cooldown", "Circle", anchor::kCenter, {0, 0}, {100, 100},
                         Colour(0x1d1a33, 0.62f));
  fill.set_fill(engine::ui::Fill::kRadial);
  // Starts empty, so that a spell does not look as if it were cooling down before its first use.
  fill.set_fill_amount(0);
  fill.set_depth(1);
  // Added last, when the counter, texture and fill it works with are in place.
  group.add<UISpell>().duration = cooldown;
  return button;
}

void Buttons(const Builder& b, engine::Object& hud, HUD& display) {
  engine::Object& attack = b.Node(hud, "Attack");
  b.Place(attack, anchor::kBottomRight, {-70, -60}, {170, 170});
  auto& strike = b.RoundButton(attack, 170, Colour(0xff4f8b), "IconSword", 92);
  // Attack listens to press and release separately, so the HUD can tell how long it is held; the
  // spells react to a completed click.
  strike.on_press.add(&display, [&display] { display.AttackButtonPress(); });
  strike.on_release.add(&display, [&display] { display.AttackButtonRelease(); });
  display.attackButton = &attack;
  Cap(b, attack, KeyAction::Attack, "A", {0, 0});

  auto& stab = Spell(b, hud, "SpellStab", {-270, -70}, 0x4fa3ff, "IconStab", kStabCooldown);
  stab.on_click.add(&display, [&display] { display.SpellButtonClick(); });
  // The group is stored, not the object with the button, so that the counter, the cooldown fill
  // and the key cap belong to what the HUD holds.
  display.spellDoubleButton = stab.object().parent();
  Cap(b, *stab.object().parent(), KeyAction::SpellStab, "X", {-10, 10});
  auto& jump = Spell(b, hud, "SpellJump", {-96, -262}, 0xb36bff, "IconJump", kJumpCooldown);
  jump.on_click.add(&display, [&display] { display.SpellJumpButtonClick(); });
  display.spellJumpButton = jump.object().parent();
  Cap(b, *jump.object().parent(), KeyAction::SpellJump, "Y", {-10, 10});
}

}  // namespace

HUD& build_hud(engine::World& world, engine::Object& parent) {
  const Builder b{world};
  engine::Object& root = b.Node(parent, "Camera");
  root.add<engine::ui::Widget>().set_anchors(engine::ui::Anchors::stretch());
  root.get<engine::ui::Widget>()->set_size({0, 0});
  engine::Object& hud = b.Node(root, "HUD");
  hud.add<engine::ui::Widget>().set_anchors(engine::ui::Anchors::stretch());
  hud.get<engine::ui::Widget>()->set_size({0, 0});
  // Must exist before the parts below are built: they write their pointers into it and bind their
  // handlers to it.
  HUD& display = hud.add<HUD>();
  // Under everything else: a drag on the open screen turns the camera.
  engine::Object& drag = b.Node(hud, "DragArea");
  drag.add<engine::ui::Widget>().set_anchors(engine::ui::Anchors::stretch());
  drag.get<engine::ui::Widget>()->set_size({0, 0});
  drag.add<engine::ui::DragArea>();
  drag.add<TouchCamera>();
  LeftTop(b, hud);
  RightTop(b, hud);
  RightMenu(b, hud, display);
  display.joystick = &Stick(b, hud);
  Buttons(b, hud, display);
  Hint(b, hud, display);
  return display;
}

}  // namespace content::heroine
