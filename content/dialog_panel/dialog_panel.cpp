#include "content/dialog_panel/dialog_panel.h"

#include "content/windows/window_parts.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/ui.h"
#include "game/missions/ui_dialog_controller.h"

namespace content {
namespace {

using namespace engine::ui;
using engine::Vec2;
using engine::Vec4;
using windows::Place;
namespace colour = windows::colour;

constexpr float kHeight = 206;       // [Units: reference px]
constexpr float kSideMargin = 64;    // [Units: reference px] from each side of the screen
constexpr float kBottomMargin = 16;  // [Units: reference px]
constexpr float kPortrait = 172;     // [Units: reference px] the ring's diameter
constexpr float kIcon = 128;         // [Units: reference px] a portrait at its own size
constexpr float kRise = 46;          // [Units: reference px] how far the ring rises over the panel
constexpr float kTextLeft = 214;     // [Units: reference px] clear of the portrait
constexpr float kTextRight = 176;    // [Units: reference px] clear of the button
constexpr Vec2 kButton{132, 66};     // [Units: reference px]
// Among the canvas's children: over the HUD, under every window (from 100 up).
constexpr int kDepth = 50;

constexpr Vec4 kRim{0.16f, 0.13f, 0.26f, 0.92f};
constexpr Vec4 kTag{1.0f, 0.31f, 0.55f, 1};

Sprite& Fill(engine::World& world, engine::Object& parent, const char* name, const char* sprite,
             Vec2 grow, Vec4 colour) {
  Sprite& s = Place<Sprite>(world, parent, name, anchor::kCenter, {0, 0}, grow);
  s.set_anchors(Anchors::stretch());
  s.set_sprite(sprite);
  s.set_color(colour);
  return s;
}

Sprite& Disc(engine::World& world, engine::Object& parent, const char* name, Vec2 position,
             float diameter, Vec4 colour) {
  Sprite& s = Place<Sprite>(world, parent, name, anchor::kCenter, position, {diameter, diameter});
  s.set_sprite("Circle");
  s.set_color(colour);
  return s;
}

// The line: the first label below the panel, so it is made before the speaker's name.
void Line(engine::World& world, engine::Object& panel) {
  Label& text = world.create("Text", &panel).add<Label>();
  text.set_anchors(Anchors::stretch());
  text.set_pivot({0, 0});
  text.set_position({kTextLeft, 30});
  text.set_size({-(kTextLeft + kTextRight), -(30 + 20)});
  text.set_font_size(28);
  text.set_line_spacing(1.18f);
  text.set_wrap(true);
  text.set_alignment(HAlign::kLeft, VAlign::kTop);
  text.set_color(colour::kInk);
  text.object().add<Typewriter>().letters_per_second = kDialogLettersPerSecond;
}

// The portrait in a white ring poking above the panel, and the name tag on the panel's edge.
// A portrait is a disc with the speaker's shoulders reaching past it: two white rings cover
// what lies outside the disc, so the picture reads as a round badge.
void Author(engine::World& world, engine::Object& panel) {
  Widget& author = Place<Widget>(world, panel, "AuthorWidget", anchor::kTopLeft, {22, -kRise},
                                 {kPortrait, kPortrait});
  engine::Object& at = author.object();
  Disc(world, at, "Shadow", {0, 6}, kPortrait, {0, 0, 0, 0.25f});
  Disc(world, at, "Ring", {0, 0}, kPortrait, colour::kWhite);
  Place<TextureWidget>(world, at, "Logo", anchor::kCenter, {0, 0}, {kIcon, kIcon});
  // A ring's band is a sixteenth of its size wide, from 7/16 of it out to half of it.
  for (float size : {kIcon * 1.14f, kIcon * 1.3f}) {
    Sprite& mask = Place<Sprite>(world, at, "Mask", anchor::kCenter, {0, 0}, {size, size});
    mask.set_sprite("Ring");
    mask.set_color(colour::kWhite);
  }
  Sprite& edge = Place<Sprite>(world, at, "Edge", anchor::kCenter, {0, 0}, {kPortrait, kPortrait});
  edge.set_sprite("Ring");
  edge.set_color(kRim);

  // Centred on the panel's top edge, beside the ring.
  Sprite& tag =
      Place<Sprite>(world, at, "NameTag", anchor::kTopLeft, {kPortrait + 2, kRise - 24}, {230, 48});
  tag.set_sprite("Button");
  tag.set_color(kTag);
  windows::Number(world, tag.object(), "Name", anchor::kCenter, {0, 0}, {214, 44}, 28,
                  colour::kWhite);
}

void Confirm(engine::World& world, engine::Object& panel) {
  Button& ok = windows::RoundButton(world, panel, "ConfirmButton", anchor::kBottomRight, {-24, -22},
                                    kButton, colour::kGreen);
  ok.object().find("Label")->get<Label>()->set_text("OK");
}

}  // namespace

UIDialogController& build_dialog_panel(engine::World& world, engine::Object* parent) {
  engine::Object& root = world.create("DialogPanel", parent);
  Panel& panel = root.add<Panel>();
  panel.set_anchors({{0, 1}, {1, 1}});
  panel.set_pivot({0.5f, 1});
  panel.set_size({-2 * kSideMargin, kHeight});
  panel.set_position({0, -kBottomMargin});
  panel.set_depth(kDepth);
  panel.set_alpha(0);

  Fill(world, root, "Rim", "Panel", {10, 10}, kRim);
  Fill(world, root, "Background", "Panel", {0, 0}, colour::kCard);
  Line(world, root);
  Author(world, root);
  Confirm(world, root);

  auto& fade = root.add<AlphaTween>();
  fade.duration = kDialogFadeSeconds;
  fade.unscaled = true;
  fade.ease = Ease::kInOut;
  fade.set_enabled(false);
  return root.add<UIDialogController>();
}

}  // namespace content
