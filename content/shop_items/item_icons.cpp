// The pictures of the outfits and hair colours for the shop rows, in the colours they give her.
#include "content/icons/canvas.h"
#include "content/shop_items/shop_items.h"

namespace content::shop_items {
namespace {

constexpr std::uint32_t kNavy = 0x23305a;  // her skirt and collar
constexpr std::uint32_t kRibbon = 0xe03040;
constexpr std::uint32_t kSkin = 0xf8dcc8;

// Channels multiplied, as the outfit's tint multiplies her paint.
std::uint32_t Tinted(std::uint32_t paint, std::uint32_t tint) {
  std::uint32_t out = 0;
  for (int shift : {16, 8, 0})
    out |= (((paint >> shift) & 0xff) * ((tint >> shift) & 0xff) / 255) << shift;
  return out;
}

// A sailor uniform on a hanger: the shirt in the tint, its collar and the skirt darkened by it.
engine::Image Outfit(std::uint32_t tint) {
  engine::Image image(kIconSize, kIconSize);
  icons::Canvas c(image);
  const std::uint32_t shirt = Tinted(0xffffff, tint), navy = Tinted(kNavy, tint);
  c.triangle({14, 64}, {82, 64}, {48, 44}, navy);  // skirt pleats fan out below the shirt
  c.rect(22, 56, 74, 90, navy);
  c.triangle({22, 90}, {10, 90}, {22, 60}, navy);
  c.triangle({74, 90}, {86, 90}, {74, 60}, navy);
  c.rect(28, 18, 68, 62, shirt);
  c.triangle({28, 18}, {8, 40}, {28, 44}, shirt);   // sleeves
  c.triangle({68, 18}, {88, 40}, {68, 44}, shirt);
  c.triangle({30, 16}, {66, 16}, {48, 40}, navy);   // the collar
  c.triangle({36, 16}, {60, 16}, {48, 32}, shirt);
  c.ellipse(48, 42, 7, 5, kRibbon);
  c.triangle({48, 42}, {40, 54}, {46, 54}, kRibbon);
  c.triangle({48, 42}, {56, 54}, {50, 54}, kRibbon);
  return image;
}

// Her head from the front, ponytail and fringe in the hair colour.
engine::Image Head(std::uint32_t hair) {
  engine::Image image(kIconSize, kIconSize);
  icons::Canvas c(image);
  c.ellipse(76, 56, 9, 24, hair, -20);  // the ponytail
  c.ellipse(48, 50, 30, 34, hair);
  c.ellipse(48, 58, 24, 27, kSkin);
  c.ellipse(48, 30, 28, 16, hair);
  c.triangle({24, 30}, {52, 30}, {26, 50}, hair);
  c.triangle({72, 30}, {44, 30}, {70, 46}, hair);
  for (float x : {-10.f, 10.f}) {
    c.ellipse(48 + x, 62, 4, 6, 0x3a2a3a);
    c.ellipse(48 + x - 1, 60, 1.5f, 1.5f, 0xffffff);
  }
  c.rect(44, 75, 52, 77, 0xa8484a);
  return image;
}

}  // namespace

engine::Image item_icon(const ShopItem& item) {
  switch (list_of(item.kind)) {
    case ShopList::kSwords: return sword_icon(item.name);
    case ShopList::kOutfits: return Outfit(item.colour);
    case ShopList::kHair: return Head(item.colour);
  }
  return sword_icon(item.name);
}

}  // namespace content::shop_items
