/*
 * Binds one shop row to an item and keeps three things in step: the status in memory, the status
 * in the preference store and the look of the widgets. on_create finds the widgets and connects
 * the clicks, Init then attaches the item, and status changes end in Paint, which draws from
 * memory alone. Buy takes the coins through UIHelper, while Equip leaves the effect on the heroine
 * to the listeners of OnEquip.
 */
#include "game/ui/ui_item.h"

#include "engine/core/log.h"
#include "engine/render/ui_overlay.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/store/pref_store.h"
#include "game/flow/pref_keys.h"
#include "game/ui/localized_label.h"
#include "game/ui/ui_find.h"
#include "game/ui/ui_helper.h"
#include "game/ui/ui_window_enough.h"

namespace {

constexpr engine::Vec4 kWhite{1, 1, 1, 1};

const char* EquipCaption(UIItemStatus status) {
  const bool equiped = status == UIItemStatus::Equiped;
  if (LocalizedLabel::IsEnglish()) return equiped ? "EQUIPED" : "EQUIP";
  return equiped ? "НАДЕТО" : "НАДЕТЬ";
}

void SetText(const engine::Weak<engine::ui::Label>& label, const std::string& value) {
  if (engine::ui::Label* l = label.get()) l->set_text(value);
}

void Show(const engine::Weak<engine::ui::Button>& button, bool shown) {
  if (engine::ui::Button* b = button.get()) b->object().set_active(shown);
}

}  // namespace

void UIItem::on_create() {
  const engine::Object& at = object();
  // A widget that is not found leaves its pointer empty, which is why later uses test it first.
  row = UIFind<engine::ui::Sprite>(at, "Row");
  icon = UIFind<engine::ui::TextureWidget>(at, "Row/Icon");
  text = UIFind<engine::ui::Label>(at, "Row/Name");
  description = UIFind<engine::ui::Label>(at, "Row/Description");
  buy = UIFind<engine::ui::Button>(at, "Row/Buy");
  buyLabel = UIFind<engine::ui::Label>(at, "Row/Buy/Label");
  equip = UIFind<engine::ui::Button>(at, "Row/Equip");
  equipLabel = UIFind<engine::ui::Label>(at, "Row/Equip/Label");
  if (engine::ui::Button* b = buy.get()) b->on_click.add(this, &UIItem::Buy);
  if (engine::ui::Button* b = equip.get()) b->on_click.add(this, &UIItem::Equip);
}

void UIItem::Init(Item& shown) {
  // Held weakly: the row does not keep the item alive, and its methods check that it is still
  // there.
  _item = &shown;
  auto* overlay = world().system<engine::UiOverlay>();
  if (engine::ui::TextureWidget* w = icon.get())
    w->set_texture(overlay ? overlay->textures().id_of(shown.icon) : 0);
  // This paints with the status the row already had; the next call reads the stored one and paints
  // again.
  ShowTexts();
  UpdateStatusFromPref();
}

void UIItem::ShowTexts() {
  if (Item* shown = _item.get()) {
    SetText(text, shown->ShownName());
    SetText(description, shown->Description());
  }
  // The equip caption depends on the language too and is set in Paint.
  Paint();
}

void UIItem::UpdateStatusFromPref() {
  _status = GetPrefsItemStatus();
  Paint();
}

UIItemStatus UIItem::GetPrefsItemStatus() const {
  const Item* shown = _item.get();
  if (!shown) return UIItemStatus::Buy;
  engine::PrefStore& prefs = world().prefs();
  const std::string key = PrefKeys::ItemStatus(shown->Name);
  const int stored = prefs.get_int(key);
  // The range is checked before the cast, so that no value outside the enum reaches _status.
  if (stored >= static_cast<int>(UIItemStatus::Buy) &&
      stored <= static_cast<int>(UIItemStatus::Equiped))
    return static_cast<UIItemStatus>(stored);
  // Someone had it once, or the value would never have been written: it stays hers.
  engine::log_warning("stored \"", key, "\" ", stored, " is out of range; using ",
                      static_cast<int>(UIItemStatus::Purchased));
  // Writing the correction back, although this is a const read, means the next read finds a valid
  // value: a stored 7 becomes 1 and is not logged again.
  prefs.set_int(key, static_cast<int>(UIItemStatus::Purchased));
  return UIItemStatus::Purchased;
}

void UIItem::SetItemStatus(UIItemStatus status, bool prefSave) {
  _status = status;
  // With prefSave false only memory and look change, and the store keeps its old value.
  if (const Item* shown = _item.get(); shown && prefSave) {
    engine::PrefStore& prefs = world().prefs();
    prefs.set_int(PrefKeys::ItemStatus(shown->Name), static_cast<int>(status));
    prefs.save();
  }
  Paint();
}

void UIItem::Paint() {
  if (_status == UIItemStatus::Buy) {
    // White again after a wipe, so that no unowned row looks equipped.
    if (engine::ui::Sprite* r = row.get()) r->set_color(kWhite);
    // Exactly one of the two buttons is shown; the other branch below reverses the pair.
    Show(equip, false);
    Show(buy, true);
    if (const Item* shown = _item.get()) SetText(buyLabel, UIHelper::GetShortValue(shown->Price));
    return;
  }
  Show(buy, false);
  Show(equip, true);
  const bool equiped = _status == UIItemStatus::Equiped;
  if (engine::ui::Button* b = equip.get()) {
    // An equipped row's button is disabled, so that it does not offer to equip the item twice.
    b->set_enabled(!equiped);
    b->set_second_tint(engine::ui::ButtonState::kNormal, kWhite);
  }
  if (engine::ui::Sprite* r = row.get()) r->set_color(equiped ? EQUIPED_COLOUR : kWhite);
  SetText(equipLabel, EquipCaption(_status));
}

void UIItem::Buy() {
  Item* shown = _item.get();
  UIHelper* helper = UIHelper::Instance();
  if (!shown || !helper) return;
  if (!helper->TryBuyItem(shown->Price)) {
    // With a price of 500 and 320 coins the window is given 180. A refused purchase has changed
    // nothing, so the balance can still be read here.
    if (UIWindowEnough* enough = UIWindowEnough::Instance()) enough->Show(shown->Price - helper->coins);
    return;
  }
  engine::PrefStore& prefs = world().prefs();
  // TryBuyItem took the coins in memory only; the new balance is saved here, before the listeners
  // run.
  prefs.set_int(PrefKeys::COINS, helper->coins);
  prefs.save();
  // Listeners still see the status Buy; Purchased is set and saved after they return.
  OnBuy.raise(this);
  SetItemStatus(UIItemStatus::Purchased, true);
}

void UIItem::Equip() {
  // Raised first, so that whatever a listener does to this row's status, such as setting every row
  // back to Purchased, is overwritten by Equiped below.
  OnEquip.raise(this);
  SetItemStatus(UIItemStatus::Equiped, true);
}

const std::string& UIItem::GetName() const {
  // Static, because the method returns a reference and needs a lasting empty string when there is
  // no label.
  static const std::string kNone;
  const engine::ui::Label* label = text.get();
  // This is the text on show, which may be the Russian name; the preference key is built from the
  // item's Name instead.
  return label ? label->text() : kNone;
}

engine::ui::Button* UIItem::ActiveButton() const {
  if (_status == UIItemStatus::Buy) return buy.get();
  return _status == UIItemStatus::Equiped ? nullptr : equip.get();
}
