// The shop window: the three lists of the shop, one above the other on the windows' cream card,
// each row a white tile with the item's picture, name, description and its buy or equip button.
#include <string>

#include "content/shop_items/shop_items.h"
#include "content/windows/window_parts.h"
#include "content/windows/windows.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/characters/hud.h"
#include "game/characters/player.h"
#include "game/ui/ui_shop.h"
#include "game/ui/ui_window_shop.h"

namespace content {

using namespace engine::ui;
using namespace content::windows;
using engine::Vec2;

namespace {

constexpr const char* kRowTemplate = "Shop/Item Row";
constexpr int kShopDepth = 105;  // over the level-complete window, under not-enough-coins
constexpr Vec2 kCardSize{1040, 670};
constexpr Vec2 kRowSize{190, 150};
constexpr float kListLeft = 25;   // [Units: reference px] from the card's left edge
constexpr float kListTop = 96;    // of the first list's heading
constexpr float kListPitch = 186; // from one list's heading to the next
constexpr engine::Vec4 kEquipColour{0.29f, 0.56f, 0.89f, 1};

struct ListLook {
  content::shop_items::ShopList list;
  const char* name;  // of the list, in the log
  Words heading;
};

constexpr ListLook kLists[] = {
    {content::shop_items::ShopList::kSwords, "Swords", {"Swords", "Мечи"}},
    {content::shop_items::ShopList::kOutfits, "Clothing", {"Armour and clothing", "Броня и одежда"}},
    {content::shop_items::ShopList::kHair, "Hair", {"Hair", "Причёски"}},
};

Label& RowText(engine::World& world, engine::Object& row, std::string name, Vec2 at, Vec2 size,
               float fontSize) {
  Label& label = Place<Label>(world, row, std::move(name), anchor::kTopLeft, at, size);
  label.set_font_size(fontSize);
  label.set_color(colour::kInk);
  label.set_alignment(HAlign::kLeft, VAlign::kTop);
  label.set_wrap(true);
  return label;
}

// One row as UIItem expects it: "Row" with "Icon", "Name", "Description", "Buy" and "Equip".
engine::Object& BuildRow(engine::World& world, engine::Object* parent) {
  Widget& holder = world.create("Item Row", parent).add<Widget>();
  holder.pin(anchor::kTopLeft);
  holder.set_size(kRowSize);
  Sprite& row = Place<Sprite>(world, holder.object(), "Row", anchor::kCenter, {0, 0}, kRowSize);
  row.set_sprite("Panel");
  engine::Object& at = row.object();
  Place<TextureWidget>(world, at, "Icon", anchor::kTopLeft, {4, 6}, {60, 60});
  RowText(world, at, "Name", {68, 10}, {118, 56}, 18);
  RowText(world, at, "Description", {10, 70}, {176, 40}, 16).set_line_spacing(0.95f);
  Button& buy = RoundButton(world, at, "Buy", anchor::kBottom, {0, -8}, {156, 38}, colour::kGreen);
  Coin(world, buy.object(), anchor::kLeft, {10, 0}, 24);
  Label& price = *buy.object().find("Label")->get<Label>();
  price.set_font_size(24);
  price.set_position({12, 0});
  Button& equip = RoundButton(world, at, "Equip", anchor::kBottom, {0, -8}, {156, 38}, kEquipColour);
  Label& caption = *equip.object().find("Label")->get<Label>();
  caption.set_font_size(22);
  equip.set_second(&caption);
  equip.set_second_tint(ButtonState::kDisabled, {1, 1, 1, 0.9f});
  equip.set_tint(ButtonState::kDisabled, {0.2f, 0.45f, 0.2f, 1});
  return holder.object();
}

void RegisterRow(engine::World& world) {
  engine::Templates& templates = world.templates();
  if (templates.has(kRowTemplate)) return;
  templates.add(kRowTemplate, BuildRow);
  content::shop_items::register_swords(templates);
}

void BuildList(engine::World& world, engine::Object& card, engine::Object& itemsHolder,
               const ListLook& look, float top) {
  Label& heading = Text(world, card, std::string(look.name) + " Heading", anchor::kTopLeft,
                        {kListLeft + 6, top}, {600, 28}, 24, colour::kInk, look.heading);
  heading.set_alignment(HAlign::kLeft, VAlign::kMiddle);
  Widget& list = Place<Widget>(world, card, look.name, anchor::kTopLeft, {kListLeft, top + 30},
                               kRowSize);
  auto& shop = list.object().add<UIShop>();
  shop.name = look.name;
  shop.WindowItemTemplate = kRowTemplate;
  engine::Object& items = world.create(look.name, &itemsHolder);
  for (Item* item : content::shop_items::add_items(world, items, look.list)) shop.items.push_back(item);
}

// The balance at the ribbon's left end: the HUD's coin label is under the dimming.
void Balance(engine::World& world, engine::Object& card) {
  engine::Object& ribbon = *card.find("Ribbon");
  Coin(world, ribbon, anchor::kLeft, {26, 0}, 44);
  Label& label = Number(world, ribbon, "Label Balance", anchor::kLeft, {78, 0}, {200, 60}, 34,
                        colour::kWhite);
  label.set_alignment(HAlign::kLeft, VAlign::kMiddle);
}

}  // namespace

UIWindowShop& build_shop_window(engine::World& world, engine::Object* parent) {
  RegisterRow(world);
  Panel& root = WindowRoot(world, parent, "Window Shop", kShopDepth);
  Window& window = root.object().add<Window>();
  Sprite& card = Card(world, root.object(), kCardSize);
  Ribbon(world, card.object(), {0.96f, 0.6f, 0.25f, 1}, {"Shop", "Магазин"});
  Balance(world, card.object());
  engine::Object& items = world.create("Items", &root.object());
  for (std::size_t i = 0; i < std::size(kLists); ++i)
    BuildList(world, card.object(), items, kLists[i], kListTop + kListPitch * float(i));
  Button& close = CloseButton(world, card.object(), window);
  // The shop's own close takes its pause back.
  close.on_click.remove(&window, &Window::hide);
  auto& shop = root.object().add<UIWindowShop>();
  shop.affordableColour = colour::kGreen;
  shop.unaffordableColour = colour::kSlate;
  return shop;
}

void connect_shop(engine::World& world, UIWindowShop& shop, HUD& hud, Player& player) {
  if (Button* button = hud.shopButton.get()) button->on_click.add(&shop, &UIWindowShop::Open);
  if (engine::Object* hand = player.rightHand.get())
    for (const auto& held : hand->children()) world.destroy(*held);
}

}  // namespace content
