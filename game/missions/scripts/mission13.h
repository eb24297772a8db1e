#pragma once
// Mission 13: the heroine clears classroom 2-4 of four mutants and finds Goro there; after his
// thanks the two kiss.

#include "game/missions/base_mission.h"

class Mission13 final : public BaseMission {
 public:
  engine::Routine StartMission() override;
};
