#pragma once
// Mission 8: the medicine brings Yua back on her feet; she takes two daggers and fights beside the
// heroine through the gym and the storage room, and Emiru tells them what the apparatus was.

#include "game/missions/base_mission.h"

class Mission8 final : public BaseMission {
 public:
  engine::Routine StartMission() override;
};
