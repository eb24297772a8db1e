#pragma once
// A hook on a blow or spell state of the heroine's animator: entering the state places her
// slash effect number `slashID` (local pose) `duration` seconds later, so that the strike event
// plays it where the blow lands. The values are the controller's data (content).

#include "engine/anim/state_behaviour.h"
#include "engine/core/math.h"
#include "engine/routine/routine.h"

class Player;

class SlashController final : public engine::StateBehaviour {
 public:
  int slashID = 0;
  float duration = 0;                               // [Units: s of game time]
  engine::Vec3 position{0}, rotation{0}, scale{1};  // [Units: m, degrees, factors]

  void on_enter(engine::Animator& animator, std::string_view state) override;

 private:
  // Owned by the heroine, so it copies what it needs: the behaviour may go first.
  static engine::Routine Place(Player& player, SlashController values);
  engine::RoutineHandle routine;
};
