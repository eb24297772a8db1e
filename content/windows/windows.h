#pragma once
// The game windows (the six of the story, the shop, pause and settings) as scene data: their widget trees with the paths the windows look for,
// their look, their texts in English and Russian, and the bindings of their buttons. Each
// builder makes one window under `parent` (a full-screen widget of the game scene's canvas).
//
// The coins-for-an-ad window is opened by a control of the scene (`window.show()` on its
// engine::ui::Window); the others by the game.

namespace engine {
class Object;
class World;
}  // namespace engine

class UIWindowAdCoin;
class UIWindowDie;
class UIWindowEnough;
class UIWindowFinishGame;
class UIWindowLevelComplete;
class UIWindowLogoScreen;
class UIWindowShop;
class HUD;
class Player;
class UIWindowKeys;
class UIWindowPause;
class UIWindowPrivacy;
class UIWindowSettings;
class RateGame;

namespace content {

UIWindowLevelComplete& build_level_complete_window(engine::World& world, engine::Object* parent);
UIWindowDie& build_die_window(engine::World& world, engine::Object* parent);
UIWindowEnough& build_enough_window(engine::World& world, engine::Object* parent);
UIWindowAdCoin& build_ad_coin_window(engine::World& world, engine::Object* parent);
UIWindowFinishGame& build_finish_window(engine::World& world, engine::Object* parent);
UIWindowLogoScreen& build_logo_screen(engine::World& world, engine::Object* parent);
// The shop with its three lists and their items.
UIWindowShop& build_shop_window(engine::World& world, engine::Object* parent);
// The HUD's shop button opens `shop`; her sword holder is emptied, for the shop puts the
// equipped sword in her hand.
void connect_shop(engine::World& world, UIWindowShop& shop, HUD& hud, Player& player);

// The rating window with the offer that opens it after the level-complete window.
RateGame& build_rate_window(engine::World& world, engine::Object* parent);

// The windows of both scenes.
UIWindowSettings& build_settings_window(engine::World& world, engine::Object* parent);
UIWindowKeys& build_keys_window(engine::World& world, engine::Object* parent);
// The game scene's pause window; the menu's privacy notice.
UIWindowPause& build_pause_window(engine::World& world, engine::Object* parent);
UIWindowPrivacy& build_privacy_window(engine::World& world, engine::Object* parent);

// The settings window with its key list (both scenes have them).
void build_settings_windows(engine::World& world, engine::Object* parent);
// The game scene's windows, in drawing order (the logo screen on top): the six of the story,
// the shop, the pause window and the settings.
void build_game_windows(engine::World& world, engine::Object* parent);

}  // namespace content
