#pragma once
// The built-in player of --autoplay. It plays as a person would, through the game's own inputs
// only: in the menu it accepts the privacy notice and presses the start control; then a game
// pad's left stick (the on-screen joystick follows it), its A button held to attack and X and Y
// for the spells, the dialog panel's confirm button and the windows' buttons. It
// confirms each line once it is typed, follows the path to each point, fights the enemies that
// come near and those a wait step awaits, takes each reward (watching the ad for twice the
// reward when one is ready) and replays after a death; asked to rate the game, it says no
// thanks. After each reward it goes shopping as soon as the HUD's shop button shows: the
// dearest item it can afford in each list, bought and put on through the shop's own buttons.
// While a house ad is on screen it only watches: it skips an interstitial as soon as the ad
// allows and watches a rewarded video to its end.
//
// It acts when input is polled, right after the platform, so that what it presses is seen by the
// frame's ticks as a real device's press would be.
//
// Costs per frame: a path query a few times a second, a scan of the scene's roots.

#include <optional>
#include <vector>

#include "app/autoplay_report.h"
#include "app/coin_book.h"
#include "engine/core/math.h"
#include "engine/scene/frame_system.h"

namespace engine {
class Input;
class Object;
class World;
}  // namespace engine

namespace engine::ads {
enum class AdKind : int;
}

class AbstractHumanoid;

namespace app {

class Autoplayer final : public engine::FrameSystem {
 public:
  // Joins `world`; `input` and `report` must outlive the autoplayer, which must go before the
  // world.
  Autoplayer(engine::World& world, engine::Input& input, AutoplayReport& report);
  ~Autoplayer() override;
  Autoplayer(const Autoplayer&) = delete;
  Autoplayer& operator=(const Autoplayer&) = delete;

  void poll_input() override;

 private:
  // The privacy notice and the menu's start control; true while the menu is up.
  bool ClickMenu();
  bool ClickWindows();
  // The finish window's button, once the window has opened; true while it is up.
  bool ConfirmFinish();
  // The rating window: answered with no stars; true while it is up.
  bool AnswerRating();
  // The level-complete window's reward, booked as it is taken; true while the window is up.
  bool TakeReward();
  // True while it shops: one press a frame, then the close button.
  bool Shop();
  // True while an ad is on screen.
  bool WatchAd();
  void ConfirmLine();
  // The enemy to fight now, if any.
  engine::Object* Foe(engine::Object& heroine) const;
  // Whether no wall or door stands between her eyes at `from` and a foe `to` away: one behind a
  // wall is not near, however close, or she would turn back and forth at the wall.
  bool InSight(engine::Vec3 from, engine::Vec3 to) const;
  void Fight(engine::Object& heroine, engine::Object& foe);
  void WalkTo(engine::Object& heroine, engine::Vec3 goal);
  // Pushes the stick by `push` (0 to 1) towards the world direction `to`.
  void Steer(engine::Vec3 to, float push);
  void Stick(engine::Vec2 push);
  // Holds or lets go of the attack button.
  void Attack(bool held);
  void LetGo();

  engine::World& world_;
  engine::Input& input_;
  AutoplayReport& report_;
  CoinBook coins_;
  std::vector<engine::Vec3> corners_;
  std::size_t next_ = 0;  // the corner she heads for
  engine::Vec3 pathGoal_{1e9f};
  float repathIn_ = 0;     // [Units: s]
  float spellIn_ = 2;      // [Units: s]
  float confirmIn_ = 0;    // [Units: s] a reader's pause before the confirm
  float nearestGoal_ = 1e9f;  // [Units: m] closest she has come to the current goal
  int spell_ = 0;
  bool attack_ = false;
  bool pushing_ = false;
  bool wantsShop_ = false;  // a reward was taken since the last visit to the shop
  std::optional<engine::ads::AdKind> adOnScreen_;
};

}  // namespace app
