#pragma once
// Every key the game keeps in the preference store, with its type. Absent keys read as 0, 0.0 or
// the empty string unless noted.

#include <string>
#include <string_view>

namespace PrefKeys {

inline constexpr std::string_view COUNTER_LEVEL = "counterLevel";        // int, mission 1 to 15
inline constexpr std::string_view COUNTER_HARDCORE = "counterHardcore";  // int, pass from 1
inline constexpr std::string_view SETTING_CHANGED = "settingChanged";    // int, 1 once set up
inline constexpr std::string_view LANG = "lang";                         // string
inline constexpr std::string_view VOLUME_MUSIC = "volumeMusic";          // float, 0 to 1
inline constexpr std::string_view VOLUME_SOUND = "volumeSound";          // float, 0 to 1
inline constexpr std::string_view LEVEL = "level";                       // int, 0 reads as 1
inline constexpr std::string_view EXP = "exp";                           // float
inline constexpr std::string_view COINS = "coins";                       // int
inline constexpr std::string_view PRIVACY = "privacy";                   // int, 1 once accepted
// Sharing and rating.
inline constexpr std::string_view IS_NEED_RATE = "isNeedRate";  // int, -1 = never ask again
inline constexpr std::string_view MUSIC_VOL = "musicVol";       // float, mixer slider
inline constexpr std::string_view EFFECTS_VOL = "effectsVol";   // float, mixer slider

// Shop state of one item (UIItemStatus as int): the item's name followed by "_status".
inline std::string ItemStatus(std::string_view itemName) {
  return std::string(itemName) + "_status";
}

// Taken by other layers of the product and never to be reused here: "AllLocationsCompleted",
// "ArrayWasShown", "ScenesLoadedWithoutAds", kind_id_current_upgrade, kind_Selected, "CoinsGold",
// "Crystals", "Potions", menu ShopScroll_ type, "health".

}  // namespace PrefKeys
