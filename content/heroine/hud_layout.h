#pragma once
// The in-game heads-up display, laid out for phones and desktops on the kit's reference screen:
// the health bar and the level with its experience bar at the top left, the coins at the top
// right, a column of menu buttons at the right edge, the joystick at the lower left, the attack
// button and the two spell buttons (with their cooldowns) at the lower right.
//
//   <parent>/Camera/HUD/LeftTop/{Health, Experience}
//   <parent>/Camera/HUD/RightTop/Coins/LabelCoin   (where the coin keeper finds its label)
//   <parent>/Camera/HUD/{DragArea, RightMenu, Joystick/Area, Attack, SpellStab, SpellJump}
//
// The heroine must exist first: the health display subscribes to her when it is made.

namespace engine {
class Object;
class World;
}  // namespace engine

class HUD;

namespace content::heroine {

// [Units: s] The two spells' cooldowns.
inline constexpr int kStabCooldown = 4;
inline constexpr int kJumpCooldown = 7;

HUD& build_hud(engine::World& world, engine::Object& parent);

}  // namespace content::heroine
