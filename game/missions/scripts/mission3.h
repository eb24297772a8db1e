#pragma once
// Mission 3: Fuyuka sends the heroine upstairs to the principal, who has turned into a huge muscle cat.

#include "game/missions/base_mission.h"

class Mission3 final : public BaseMission {
 public:
  engine::Routine StartMission() override;
};
