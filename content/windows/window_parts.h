#pragma once
// The common look of the game windows: a dimmed backdrop, a cream card with a coloured ribbon
// for the title, round buttons, gold coins and the badge that marks an ad button.

#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/ui.h"

namespace content::windows {

namespace colour {
inline constexpr engine::Vec4 kCard{1.0f, 0.97f, 0.9f, 1};
inline constexpr engine::Vec4 kInk{0.2f, 0.16f, 0.24f, 1};
inline constexpr engine::Vec4 kWhite{1, 1, 1, 1};
inline constexpr engine::Vec4 kGold{1.0f, 0.78f, 0.2f, 1};
inline constexpr engine::Vec4 kDeepGold{0.78f, 0.46f, 0.04f, 1};
inline constexpr engine::Vec4 kGreen{0.3f, 0.72f, 0.36f, 1};
inline constexpr engine::Vec4 kAd{0.45f, 0.33f, 0.85f, 1};
inline constexpr engine::Vec4 kSlate{0.42f, 0.5f, 0.62f, 1};
inline constexpr engine::Vec4 kNight{0.09f, 0.11f, 0.24f, 1};
inline constexpr engine::Vec4 kFocus{0.13f, 0.1f, 0.2f, 1};
}  // namespace colour

// Both languages of one text.
struct Words {
  std::string_view english;
  std::string_view russian;
};

// A widget of type W on a new object, pinned at `point` of its parent (pivot there too).
template <class W>
W& Place(engine::World& world, engine::Object& parent, std::string name, engine::Vec2 point,
         engine::Vec2 position, engine::Vec2 size) {
  W& w = world.create(std::move(name), &parent).add<W>();
  w.pin(point);
  w.set_position(position);
  w.set_size(size);
  return w;
}

// A full-screen panel named `name`, at `depth` among its siblings, starting transparent.
engine::ui::Panel& WindowRoot(engine::World& world, engine::Object* parent, std::string name,
                              int depth);
// A flat colour over the whole of `parent` (and a little beyond), below its siblings.
engine::ui::Sprite& Backdrop(engine::World& world, engine::Object& parent, std::string name,
                             engine::Vec4 colour);
// "Background" (the dimmed screen) and its "Container" (the card of `size`).
engine::ui::Sprite& Card(engine::World& world, engine::Object& root, engine::Vec2 size);
// The ribbon across the card's top with the title on it.
void Ribbon(engine::World& world, engine::Object& card, engine::Vec4 colour, Words title);
// A label with both texts (shown in English until a window applies the language).
engine::ui::Label& Text(engine::World& world, engine::Object& parent, std::string name,
                        engine::Vec2 point, engine::Vec2 position, engine::Vec2 size,
                        float fontSize, engine::Vec4 colour, Words words);
// A label set by code (numbers).
engine::ui::Label& Number(engine::World& world, engine::Object& parent, std::string name,
                          engine::Vec2 point, engine::Vec2 position, engine::Vec2 size,
                          float fontSize, engine::Vec4 colour);
// Gives `label` both texts (shown in English until a window applies the language).
void Localize(engine::ui::Label& label, Words words);
// A round button with its "Label" child (localized when `words` has a text) and its focus mark.
engine::ui::Button& RoundButton(engine::World& world, engine::Object& parent, std::string name,
                                engine::Vec2 point, engine::Vec2 position, engine::Vec2 size,
                                engine::Vec4 colour, Words words = {});
// The frame round `button` while keys or a pad's buttons rest on it: "Focus", a white rim, with
// its dark "Frame" inside.
void FocusMark(engine::World& world, engine::ui::Button& button);
// An ad button: a round button in the ad colour with a "Caption" above its label and an
// "Ad Badge" on its corner.
engine::ui::Button& AdButtonLook(engine::World& world, engine::Object& parent, std::string name,
                                 engine::Vec2 point, engine::Vec2 position, engine::Vec2 size,
                                 Words caption);
// A gold coin of `diameter` reference pixels.
void Coin(engine::World& world, engine::Object& parent, engine::Vec2 point, engine::Vec2 position,
          float diameter);
// The title art on `stage` (1280 x 720 about its centre): a sword held up over the name, coins
// around it; the two lower coins stand `lowerCoinsOut` further out (room for what is below).
void TitleArt(engine::World& world, engine::Object& stage, float lowerCoinsOut = 0);
// "Policy Button" under `parent`: opens the privacy policy's web page through an AcceptPrivacy
// added to `holder`.
engine::ui::Button& PolicyLink(engine::World& world, engine::Object& parent,
                               engine::Object& holder, engine::Vec2 point, engine::Vec2 position,
                               engine::Vec2 size);
// Every window below `parent` but `page` (a scene's own page, such as the menu) plays the
// opening sound each time it opens.
void SoundOnOpening(engine::Object& parent, const engine::ui::Window* page = nullptr);
// The small "Close Button" in the card's top right corner that hides `window`.
engine::ui::Button& CloseButton(engine::World& world, engine::Object& card,
                                engine::ui::Window& window);

}  // namespace content::windows
