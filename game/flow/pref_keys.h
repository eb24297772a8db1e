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
// Desktop settings beside the story's own, each with its default when absent (DesktopSettings).
inline constexpr std::string_view FULLSCREEN = "fullscreen";                 // int 0/1, 0
inline constexpr std::string_view UI_SCALE = "uiScale";                      // int %, 80 to 150, 100
inline constexpr std::string_view TEXT_SPEED = "textSpeed";                  // int TextSpeed, 1
inline constexpr std::string_view CAMERA_SENSITIVITY = "cameraSensitivity";  // float, 1
// The window's place when it last closed (window points); absent: fitted to the display.
inline constexpr std::string_view WINDOW_X = "windowX";
inline constexpr std::string_view WINDOW_Y = "windowY";
inline constexpr std::string_view WINDOW_WIDTH = "windowWidth";
inline constexpr std::string_view WINDOW_HEIGHT = "windowHeight";
// Key bindings: "key" + the action's name (KeyBindings), a key code; absent: the action's default.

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
