#pragma once
// Mission 5: Goro, locked in the computer lab, names Fuyuka; after the fight he confesses his
// love and kisses the heroine.

#include "game/missions/base_mission.h"

class Mission5 final : public BaseMission {
 public:
  engine::Routine StartMission() override;
};
