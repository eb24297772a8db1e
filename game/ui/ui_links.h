#pragma once
// Where the coin keeper and the windows reach the heroine, the HUD and the mission run control,
// which live in other folders: slots that their owners fill (the heroine and the HUD when they
// register, the game controller once it runs missions). Each is looked up when it is used, so a
// heroine made later is found; an empty slot does nothing, or reads as noted.

#include <functional>

#include "engine/core/event.h"

// The HUD's button events, as the HUD carries them.
struct HUDButtonEvents {
  engine::Event<> OnAttackButtonPress;
  engine::Event<> OnAttackButtonRelease;
  engine::Event<> OnSpellButtonClick;
  engine::Event<> OnSpellJumpButtonClick;
};

struct UILinks {
  // Player.Instance: her level (0 or empty: no heroine in the scene), her attack flag, her two
  // spells and her respawn.
  static inline std::function<int()> PlayerLevel;
  static inline std::function<void(bool)> SetAttackPressed;
  static inline std::function<void()> AttackSpellStab;
  static inline std::function<void()> AttackSpellJump;
  static inline std::function<void()> Respawn;
  // Adds `listener` to the heroine's died event.
  static inline std::function<void(std::function<void()> listener)> AddDiedListener;
  // HUD.Instance's events, or null while there is none.
  static inline std::function<HUDButtonEvents*()> Hud;
  // GameController.RestartMission and MoveToMenu.
  static inline std::function<void()> RestartMission;
  static inline std::function<void()> MoveToMenu;

  // Empties every slot (tests, and a heroine or HUD that goes away).
  static void Clear() {
    PlayerLevel = nullptr;
    SetAttackPressed = nullptr;
    AttackSpellStab = nullptr;
    AttackSpellJump = nullptr;
    Respawn = nullptr;
    AddDiedListener = nullptr;
    Hud = nullptr;
    RestartMission = nullptr;
    MoveToMenu = nullptr;
  }
  static void Call(const std::function<void()>& slot) {
    if (slot) slot();
  }
};
