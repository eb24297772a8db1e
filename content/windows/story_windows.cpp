// The windows of the story's turns: death, the finish of a pass, the logo screen.
#include <string>

#include "content/windows/window_parts.h"
#include "content/windows/windows.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/ui/ui_window_ad_coin.h"
#include "game/ui/ui_window_die.h"
#include "game/ui/ui_window_enough.h"
#include "game/ui/ui_window_finish_game.h"
#include "game/ui/ui_window_level_complete.h"
#include "game/ui/ui_window_logo_screen.h"

namespace content {

using namespace engine::ui;
using namespace content::windows;

namespace {

// Depth orders the windows as siblings under one parent: the finish window at 130 lies over the
// death window at 120, and the logo screen at 200 covers both.
constexpr int kDieDepth = 120;
// [Units: s of real time] The death window opens slowly: presses of the sword button mashed
// as she falls are over before it takes keys.
constexpr float kDieFadeSeconds = 0.7f;
constexpr int kFinishDepth = 130;
constexpr int kLogoDepth = 200;

}  // namespace

// The object names passed here are the paths the game code looks children up by, so renaming one
// needs the same change where it is looked up.
UIWindowDie& build_die_window(engine::World& world, engine::Object* parent) {
  Panel& root = WindowRoot(world, parent, "Window Die", kDieDepth);
  Window& window = root.object().add<Window>();
  window.fade_seconds = kDieFadeSeconds;
  engine::Object& card = Card(world, root.object(), {660, 460}).object();
  Ribbon(world, card, {0.72f, 0.2f, 0.28f, 1}, {"You fell!", "Ты упала!"});
  Text(world, card, "Caption", anchor::kTop, {0, 130}, {560, 130}, 32, colour::kInk,
       {"Watch an ad to get up right here, or play the mission again.",
        "Посмотри рекламу, чтобы встать прямо здесь, или начни миссию заново."});
  // The buttons sit side by side, measured from the middle of the card's bottom edge: this one
  // spans 150 ± 135, so 15 to 285, and the replay button -150 ± 130, so -280 to -20. That leaves a
  // gap of 35, and both stay inside the card's half width of 330.
  Button& respawn = AdButtonLook(world, card, "Respawn Button", anchor::kBottom, {150, -40},
                                 {270, 104}, {"Watch an ad", "Смотреть рекламу"});
  // AdButtonLook leaves the big label without words, its argument being the small caption above
  // it. The label gets its own pair here, once, because Localize adds a component on each call.
  Localize(*respawn.object().find("Label")->get<Label>(), {"Get up", "Встать"});
  Button& replay = RoundButton(world, card, "Replay Button", anchor::kBottom, {-150, -40},
                               {260, 104}, colour::kSlate, {"Replay", "Заново"});
  auto& controller = root.object().add<UIWindowDie>();
  respawn.on_click.add(&controller, &UIWindowDie::PlayRewardVideo);
  replay.on_click.add(&controller, &UIWindowDie::PlayInterstitial);
  // Never the ad: a press meant for the sword must not start a video.
  window.set_main_button(&replay);
  return controller;
}

UIWindowFinishGame& build_finish_window(engine::World& world, engine::Object* parent) {
  Panel& root = WindowRoot(world, parent, "Window Finish Game", kFinishDepth);
  // Shown at once by its own code; the kit's window gives it the keys.
  Window& window = root.object().add<Window>();
  // With no fade the window does not add a delay of its own to the controller's showing.
  window.fade_seconds = 0;
  engine::Object& card = Card(world, root.object(), {700, 480}).object();
  Ribbon(world, card, {0.3f, 0.62f, 0.4f, 1}, {"The school is saved!", "Школа спасена!"});
  Text(world, card, "Caption", anchor::kTop, {0, 140}, {600, 170}, 32, colour::kInk,
       {"But the story starts again, harder: the animals are stronger, and so are the rewards.",
        "Но история начинается снова, и труднее: звери сильнее, а награды больше."});
  Button& next = RoundButton(world, card, "Finish Button", anchor::kBottom, {0, -40}, {320, 104},
                             colour::kGreen, {"Play again", "Играть снова"});
  auto& controller = root.object().add<UIWindowFinishGame>();
  next.on_click.add(&controller, &UIWindowFinishGame::Finish);
  window.set_main_button(&next);
  return controller;
}

// Unlike the two windows above, the root gets no Window component: the fade comes from an
// AlphaTween, and there is no main button to set.
UIWindowLogoScreen& build_logo_screen(engine::World& world, engine::Object* parent) {
  Panel& root = WindowRoot(world, parent, "Window Logo Screen", kLogoDepth);
  Backdrop(world, root.object(), "Background", colour::kNight);
  Sprite& glow = Place<Sprite>(world, root.object(), "Glow", anchor::kCenter, {0, 0}, {720, 720});
  glow.set_sprite("Circle");
  glow.set_color({0.16f, 0.27f, 0.52f, 1});
  // TitleArt places its parts about the centre of a 1280 x 720 area, so the stage has that size.
  // Its offset moves sword, title and coins 30 down together, while the glow stays at the screen's
  // centre.
  Widget& stage =
      Place<Widget>(world, root.object(), "Stage", anchor::kCenter, {0, 30}, {1280, 720});
  TitleArt(world, stage.object());
  // Made with Number, not Text, so the name has no second language and stays the same when the
  // language changes. It reaches from -65 to 85, and the subtitle starts at 95.
  Number(world, stage.object(), "Title", anchor::kCenter, {0, 10}, {1100, 150}, 124, colour::kGold)
      .set_text("School Rescue");
  Text(world, stage.object(), "Subtitle", anchor::kCenter, {0, 125}, {1000, 60}, 34, colour::kCard,
       {"A sword, two spells and a school to save",
        "Меч, два заклинания и школа, которую надо спасти"});
  // Starts from the alpha of 0 that WindowRoot set, so there is no jump on the first frame. Being
  // unscaled, the fade does not depend on the game's time scale.
  auto& tween = root.object().add<AlphaTween>();
  tween.from = 0;
  tween.to = 1;
  tween.unscaled = true;
  tween.ease = Ease::kInOut;
  return root.object().add<UIWindowLogoScreen>();
}

void build_game_windows(engine::World& world, engine::Object* parent) {
  build_level_complete_window(world, parent);
  build_shop_window(world, parent);
  build_enough_window(world, parent);
  build_ad_coin_window(world, parent);
  build_die_window(world, parent);
  build_finish_window(world, parent);
  build_rate_window(world, parent);
  build_pause_window(world, parent);
  build_settings_windows(world, parent);
  build_logo_screen(world, parent);
  // Has to come last: it walks the windows that exist at this moment, and one built after it would
  // open without the sound.
  SoundOnOpening(*parent);
}

// Both become siblings under `parent`. The returned controllers are dropped, and no link between
// the two is made at this level.
void build_settings_windows(engine::World& world, engine::Object* parent) {
  build_settings_window(world, parent);
  build_keys_window(world, parent);
}

}  // namespace content
