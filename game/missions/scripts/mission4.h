#pragma once
// Mission 4: Fuyuka blames a chemical leak, the gardener Emiru shows a strange lab apparatus in
// the storage room, and Fuyuka sends the heroine on to the computer lab.

#include "game/missions/base_mission.h"

class Mission4 final : public BaseMission {
 public:
  engine::Routine StartMission() override;
};
