/*
 * Plays the game by clicking its buttons and moving a virtual pad, with one decision per
 * poll_input() call. The choice runs from what covers the screen (ads, menus, windows, shop) to
 * dialog, then fighting, then walking, and the first branch that applies takes the frame. Fight()
 * and WalkTo() move her through Steer() and Stick(), while branches that need her still call
 * LetGo(). Clicks and ads are told to the report and coins to the coin book. Once the report has a
 * verdict, nothing more is pressed.
 */
#include "app/autoplayer.h"

#include <array>
#include <initializer_list>
#include <limits>

#include "engine/nav/navigation_system.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics_world.h"
#include "engine/platform/ads/ad_network.h"
#include "engine/platform/input.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/window.h"
#include "game/characters/abstract_humanoid.h"
#include "game/characters/base_humanoid.h"
#include "game/characters/player.h"
#include "game/flow/game_controller.h"
#include "game/missions/point_controller.h"
#include "game/missions/state_dialog.h"
#include "game/missions/state_point.h"
#include "game/missions/state_wait_enemies.h"
#include "game/missions/ui_dialog_controller.h"
#include "game/social/rate_offer.h"
#include "game/characters/hud.h"
#include "game/ui/ui_helper.h"
#include "game/ui/ui_shop.h"
#include "game/ui/ui_window_die.h"
#include "game/ui/ui_window_enough.h"
#include "game/ui/ui_window_finish_game.h"
#include "game/ui/ui_menu_controller.h"
#include "game/ui/ui_window_level_complete.h"
#include "game/ui/ui_window_shop.h"
#include "game/ui/ui_window_privacy.h"

namespace app {
namespace {

constexpr int kPad = 90210;          // the autoplayer's own game pad
constexpr float kReach = 1.4f;       // [Units: m] holds attack within this
constexpr float kEdgeIn = 0.25f;     // of the stick, in reach: turns her, barely moves her
constexpr float kEngage = 5;         // [Units: m] an enemy this near is fought first
constexpr float kSameFloor = 1.5f;   // [Units: m] of height between her and a foe
constexpr float kEyeHeight = 1.2f;   // [Units: m] above the feet, for seeing a foe
constexpr float kRepathEvery = 0.4f; // [Units: s]
constexpr float kCornerReached = 0.4f;  // [Units: m]
constexpr float kSpellEvery = 4;     // [Units: s]
constexpr float kReadPause = 0.4f;   // [Units: s] between a typed line and its confirm

// Length over the ground only: (3, 7, 4) gives 5. Height is tested apart, against kSameFloor.
float Flat(engine::Vec3 v) { return glm::length(engine::Vec2(v.x, v.z)); }

// A button a finger could press: enabled and taking touches.
bool Usable(const engine::ui::Button* b) {
  // A button without a hit area needs only to be enabled; a null one is not usable.
  return b && b->enabled() && (!b->hit_area() || b->hit_area()->enabled());
}

// Clicks the first usable of `buttons` below the window of `W` when that window is open and
// still.
// `clicked`, when given, says whether a button was clicked.
template <class W>
bool Press(std::initializer_list<const char*> buttons, bool* clicked = nullptr) {
  W* window = W::Instance();
  auto* ui = window ? window->object().template get<engine::ui::Window>() : nullptr;
  // Only a missing or closed window gives false. Every path below returns true, so an open window
  // holds the frame even while it fades or has no usable button.
  if (!ui || !ui->open()) return false;
  if (ui->fading()) return true;
  for (const char* button : buttons) {
    engine::Object* at = window->object().find_descendant(button);
    auto* b = at ? at->get<engine::ui::Button>() : nullptr;
    if (!Usable(b)) continue;
    // One click per call at most, so the order of the list is the order of preference. `clicked`
    // is left untouched without a click; callers must start it at false.
    b->click();
    if (clicked) *clicked = true;
    break;
  }
  return true;
}

// The dearest row of `list` dearer than what she wears, owned already or within `coins`.
UIItem* Upgrade(const UIShop& list, int coins) {
  const UIItem* worn = list.equiped();
  // With nothing worn the bar is -1, so that even an item priced 0 beats it.
  int best = worn && worn->item() ? worn->item()->Price : -1;
  UIItem* pick = nullptr;
  for (const auto& weak : list.rows()) {
    UIItem* row = weak.get();
    const Item* item = row ? row->item() : nullptr;
    // Equal prices are passed over, or she would swap two equally dear items for ever. Wearing 100
    // with 300 coins, she passes over an unowned 400 and takes a 250.
    if (!item || !row->ActiveButton() || item->Price <= best) continue;
    if (row->status() == UIItemStatus::Buy && item->Price > coins) continue;
    best = item->Price;
    pick = row;
  }
  return pick;
}

bool Awaited(const StateWaitEnemies* wait, const AbstractHumanoid* humanoid) {
  if (!wait) return false;
  // The awaited enemies are matched by identity, so another enemy of the same kind does not count.
  for (const auto& h : wait->baseHumanoids)
    if (h.get() == humanoid) return true;
  return false;
}

// A mutant that waits for its cue (its behaviour not started) is left alone until it wakes: it
// looks for a foe, or has one (a fighter stops looking once it has picked its target).
bool Awake(const engine::Object& enemy) {
  const auto* humanoid = enemy.get<BaseHumanoid>();
  // An enemy without a BaseHumanoid has no cue to wait for and counts as awake.
  return !humanoid || humanoid->Detecting() || humanoid->target;
}

}  // namespace

Autoplayer::Autoplayer(engine::World& world, engine::Input& input, AutoplayReport& report)
    : world_(world), input_(input), report_(report), coins_(world, report) {
  input_.pad_added(kPad, "autoplay");
  world_.add_system(*this);
  if (auto* ads = world_.system<engine::ads::AdNetwork>())
    ads->on_rewarded_finished.add(this, [this](int, std::string_view) {
      report_.note(world_, "house ad rewarded video: watched to its end");
      coins_.ad_watched();
    });
}

Autoplayer::~Autoplayer() {
  if (auto* ads = world_.system<engine::ads::AdNetwork>()) ads->on_rewarded_finished.remove(this);
  world_.remove_system(*this);
}

void Autoplayer::poll_input() {
  if (report_.verdict()) return;
  const float dt = world_.time().delta;
  // Runs before this frame's clicks, which book their own coins, so that they are not taken for
  // unexplained changes.
  coins_.watch();
  Player* player = Player::Instance();
  GameController* controller = GameController::Instance();
  // The order is a priority: a call that returns true keeps the later ones from running. The null
  // tests at the end let the branches below use player and controller freely.
  if (WatchAd() || ClickMenu() || AnswerRating() || ClickWindows() || Shop() || !player ||
      !controller || player->IsDeath()) {
    LetGo();
  } else if (auto* dialog = dynamic_cast<StateDialog*>(controller->current.get());
             dialog && !dialog->IsFinish()) {
    LetGo();
    ConfirmLine();
  } else if (engine::Object* foe = Foe(player->object())) {
    Fight(player->object(), *foe);
  } else if (auto* point = dynamic_cast<StatePoint*>(controller->current.get());
             point && !point->IsFinish() && point->point) {
    // Fight() may have left the attack button held.
    Attack(false);
    WalkTo(player->object(), point->point->transform().position());
  } else {
    LetGo();
  }
  // Counts down in frames without walking too, so the path is usually due for renewal when she
  // sets off again.
  repathIn_ -= dt;
  report_.watch(world_);
}

bool Autoplayer::ClickMenu() {
  bool clicked = false;
  // While the notice is up the menu behind it is not pressed. `clicked` is still false when the
  // menu's turn comes, because this branch returns.
  if (Press<UIWindowPrivacy>({"Accept Button"}, &clicked)) {
    if (clicked) report_.note(world_, "privacy notice: accepted");
    return true;
  }
  if (!Press<UIMenuController>({"Start Button"}, &clicked)) return false;
  if (clicked) report_.note(world_, "menu: start control pressed");
  return true;
}

bool Autoplayer::ClickWindows() {
  // The ad for twice the reward when one is ready: it pays more than the plain take.
  bool open = TakeReward();
  // Stays set until Shop() has closed its window, however many frames pass before the shop button
  // shows.
  wantsShop_ = wantsShop_ || open;
  // The call stands left of || so that it runs even when `open` is already true.
  open = Press<UIWindowDie>({"Replay Button"}) || open;
  open = Press<UIWindowEnough>({"Close Button"}) || open;
  open = ConfirmFinish() || open;
  return open;
}

bool Autoplayer::ConfirmFinish() {
  bool clicked = false;
  if (!Press<UIWindowFinishGame>({"Finish Button"}, &clicked)) return false;
  if (clicked) report_.note(world_, "finish: confirmed, on to the harder pass");
  return true;
}

bool Autoplayer::AnswerRating() {
  bool clicked = false;
  if (!Press<RateOffer>({"No Thanks Button"}, &clicked)) return false;
  if (clicked) report_.note(world_, "rating window: no, thanks");
  return true;
}

bool Autoplayer::TakeReward() {
  const UIWindowLevelComplete* window = UIWindowLevelComplete::Instance();
  const engine::Object* ad = window ? window->object().find_descendant("Ok Button") : nullptr;
  // Read before the click, which may change the button. Press() tries "Ok Button" first by the
  // same test, so a click with adReady set was on the ad.
  const bool adReady = ad && Usable(ad->get<engine::ui::Button>());
  bool clicked = false;
  const bool open = Press<UIWindowLevelComplete>({"Ok Button", "Next Button"}, &clicked);
  // Only set aside here: the coins are booked when the video ends. The plain reward below is
  // booked at once.
  if (clicked && adReady) coins_.ad_reward_ahead(window->CoinsPerAd());
  if (clicked && !adReady) coins_.level_reward(window->CoinsReward());
  return open;
}

bool Autoplayer::Shop() {
  UIWindowShop* shop = UIWindowShop::Instance();
  // A visit spans several frames: one opens the shop, each later one takes at most one item, and
  // the last closes it.
  if (!wantsShop_ || !shop) return false;
  if (!shop->IsOpen()) {
    const HUD* hud = HUD::Instance();
    engine::ui::Button* button = hud ? hud->shopButton.get() : nullptr;
    // Until the shop can be opened this gives false, so play goes on and the wish is kept.
    if (!Usable(button) || !button->active_and_enabled() || !shop->CanOpen()) return false;
    button->click();
    return true;
  }
  const auto* window = shop->object().get<engine::ui::Window>();
  if (!window || window->fading()) return true;
  // With no UIHelper the purse counts as 0, leaving only owned or free items.
  const int coins = UIHelper::Instance() ? UIHelper::Instance()->coins : 0;
  for (UIShop* list : shop->Lists()) {
    UIItem* pick = Upgrade(*list, coins);
    if (!pick) continue;
    // Read before the click, which may change the row's status.
    const bool buys = pick->status() == UIItemStatus::Buy;
    if (buys)
      report_.note(world_, "shop: bought " + pick->item()->Name + " for " +
                               std::to_string(pick->item()->Price) + " coins, putting it on");
    pick->ActiveButton()->click();
    if (buys) coins_.paid(pick->item()->Name, pick->item()->Price);
    // One item a frame, so that the next pick sees the new balance: after paying 300 of 500, the
    // next may cost up to 200. Earlier lists spend first.
    return true;
  }
  // Reached only when no list holds an upgrade.
  if (engine::Object* close = shop->object().find_descendant("Close Button"))
    if (auto* button = close->get<engine::ui::Button>()) button->click();
  wantsShop_ = false;
  return true;
}

bool Autoplayer::WatchAd() {
  const engine::ads::AdNetwork* ads = world_.system<engine::ads::AdNetwork>();
  const std::optional<engine::ads::AdKind> kind = ads ? ads->showing_kind() : std::nullopt;
  // Reports only a change, so each ad gets one opening line. When it ends the empty kind is
  // stored, and a second ad of the same kind is announced again.
  if (kind != adOnScreen_) {
    if (kind) report_.note(world_, *kind == engine::ads::AdKind::kRewardedVideo
                                       ? "house ad rewarded video: watching it to its end"
                                       : "house ad interstitial: skipping it when allowed");
    adOnScreen_ = kind;
  }
  if (!kind) return false;
  // A rewarded video pays only when watched to its end; an interstitial is skipped.
  if (*kind == engine::ads::AdKind::kInterstitial && ads->can_close()) {
    engine::Object* close = ads->screen().root()->find("Close Button");
    auto* button = close ? close->get<engine::ui::Button>() : nullptr;
    if (Usable(button)) {
      button->click();
      report_.note(world_, "house ad interstitial: skipped");
    }
  }
  return true;
}

void Autoplayer::ConfirmLine() {
  UIDialogController* panel = UIDialogController::Instance();
  engine::ui::Button* confirm = panel ? panel->ConfirmButton() : nullptr;
  if (!confirm || !confirm->enabled()) return;
  if (panel->IsTyping()) {
    // Refilled while the line is typing, so the pause starts at its end. At 0.25 s a frame it goes
    // 0.15, then -0.1, and the second frame clicks.
    confirmIn_ = kReadPause;
    return;
  }
  confirmIn_ -= world_.time().delta;
  if (confirmIn_ > 0) return;
  confirm->click();
  confirmIn_ = kReadPause;
}

engine::Object* Autoplayer::Foe(engine::Object& heroine) const {
  const GameController* controller = GameController::Instance();
  // The controller is not tested here; poll_input() has already done so.
  const auto* wait = dynamic_cast<const StateWaitEnemies*>(controller->current.get());
  if (wait && wait->IsFinish()) wait = nullptr;
  const engine::Vec3 at = heroine.transform().position();
  engine::Object* best = nullptr;
  float best_d = std::numeric_limits<float>::max();
  for (const auto& root : world_.roots()) {
    if (root->layer() != engine::kLayerEnemy || !root->alive()) continue;
    const auto* humanoid = root->get<AbstractHumanoid>();
    if (!humanoid || !humanoid->IsAlive()) continue;
    const engine::Vec3 to = root->transform().position() - at;
    const bool near = Flat(to) < kEngage && std::abs(to.y) < kSameFloor && Awake(*root) &&
                      InSight(at, to);
    // An awaited enemy qualifies however far away, asleep or hidden it is; others must be near.
    if (!near && !Awaited(wait, humanoid)) continue;
    // The 1000 puts enemies that are not near behind all that are: an awaited one 3 m away behind
    // a wall scores 1003 and loses to one in sight at 4 m.
    const float d = glm::length(to) + (near ? 0 : 1000);
    if (d < best_d) best_d = d, best = root.get();
  }
  return best;
}

bool Autoplayer::InSight(engine::Vec3 from, engine::Vec3 to) const {
  const auto* physics = world_.system<engine::PhysicsWorld>();
  if (!physics) return true;
  const engine::Vec3 eye{0, kEyeHeight, 0};
  // `to` runs from feet to feet, so the raised ray ends at the same height above the foe's feet.
  // The mask holds only walls, so other characters do not block the view.
  return !physics->ray_cast(from + eye, to, glm::length(to),
                            engine::LayerMask(1u << engine::kLayerWalls), nullptr);
}

void Autoplayer::Fight(engine::Object& heroine, engine::Object& foe) {
  const engine::Vec3 to = foe.transform().position() - heroine.transform().position();
  const bool inReach = Flat(to) < kReach && std::abs(to.y) < kSameFloor;
  // Also lets go of attack when the foe has moved out of reach.
  Attack(inReach);
  if (!inReach) {
    WalkTo(heroine, foe.transform().position());
    return;
  }
  // Edging in keeps her turned to the foe: her blows land ahead of her.
  Steer(to, kEdgeIn);
  // Runs only while a foe is in reach. It starts at 2 s, so the first spell comes sooner than the
  // later ones.
  spellIn_ -= world_.time().delta;
  if (spellIn_ > 0) return;
  spellIn_ = kSpellEvery;
  // Alternates, with X first: spell_ 0 gives X, 1 gives Y, 2 gives X.
  const auto spell = spell_++ % 2 ? engine::PadButton::kY : engine::PadButton::kX;
  input_.pad_button(kPad, spell, true);
  input_.pad_button(kPad, spell, false);
}

void Autoplayer::WalkTo(engine::Object& heroine, engine::Vec3 goal) {
  const engine::Vec3 at = heroine.transform().position();
  // A foe's small steps keep the same goal; once they add up to more than a metre from pathGoal_,
  // it is a new one and the path is sought at once. The far starting value of pathGoal_ makes the
  // first call do this, so corners_ is filled before use.
  if (glm::distance(goal, pathGoal_) > 1) {
    pathGoal_ = goal;
    nearestGoal_ = std::numeric_limits<float>::max();
    repathIn_ = 0;
  }
  const float left = glm::distance(at, goal);
  // Only a whole metre gained counts, so pushing against a wall does not pass for progress. From a
  // nearest of 10, reaching 9.2 changes nothing, but 8.9 counts and becomes the new mark.
  if (left < nearestGoal_ - 1) {
    nearestGoal_ = left;
    report_.progress(world_);
  }
  if (repathIn_ <= 0) {
    repathIn_ = kRepathEvery;
    corners_.clear();
    auto* nav = world_.system<engine::NavigationSystem>();
    if (engine::WalkMesh* mesh = nav ? nav->walk_mesh() : nullptr) {
      std::array<engine::Vec3, 64> corners;
      const engine::PathResult path = mesh->find_path(at, goal, corners);
      corners_.assign(corners.begin(), corners.begin() + path.corner_count);
    }
    // Without a mesh or a path she heads straight for the goal.
    if (corners_.empty()) corners_.push_back(goal);
    next_ = corners_.size() > 1 ? 1 : 0;  // the first corner is where she stands
  }
  while (next_ + 1 < corners_.size() && Flat(corners_[next_] - at) < kCornerReached) ++next_;
  // The loop above stops at the last corner, so next_ is a valid index and she keeps making for
  // the end.
  Steer(corners_[next_] - at, 1);
}

void Autoplayer::Steer(engine::Vec3 to, float push) {
  to.y = 0;
  // A vector of almost no length has no direction to normalize.
  if (glm::length(to) < 1e-3f) return Stick({0, 0});
  // Into the camera's frame: the stick pushes relative to the view.
  const Player* player = Player::Instance();
  const engine::Object* camera = player ? player->mainCamera.get() : nullptr;
  // Only the yaw is used, so a camera looking down does not shorten the push.
  const float yaw = camera ? camera->transform().euler_angles().y : 0;
  const engine::Vec3 local = glm::inverse(engine::from_euler({0, yaw, 0})) * to;
  Stick(push * glm::normalize(engine::Vec2(local.x, local.z)));
}

void Autoplayer::Stick(engine::Vec2 push) {
  // A joystick that was hidden let go of the stick; as a thumb would, it comes back to the
  // centre once before it pushes again.
  const Player* player = Player::Instance();
  const engine::ui::Joystick* joystick = player ? player->joystick.get() : nullptr;
  if (pushing_ && joystick && !joystick->held()) push = {0, 0};
  // After the forced centre this is false, so the next frame may push again.
  pushing_ = push != engine::Vec2(0, 0);
  input_.pad_axis(kPad, engine::PadAxis::kLeftX, push.x);
  input_.pad_axis(kPad, engine::PadAxis::kLeftY, -push.y);  // the hardware's y points down
}

void Autoplayer::Attack(bool held) {
  // The pad is told only of changes, so a held button is one long press.
  if (held == attack_) return;
  attack_ = held;
  input_.pad_button(kPad, engine::PadButton::kA, held);
}

void Autoplayer::LetGo() {
  Stick({0, 0});
  Attack(false);
}

}  // namespace app
