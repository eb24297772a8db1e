#pragma once
// Mission 11: teacher Ine sends the heroine and Emiru to the last reactor in the concert hall,
// where Fuyuka waits with her mutants; beaten, the two press the reactor's button together.

#include "game/missions/base_mission.h"

class Mission11 final : public BaseMission {
 public:
  engine::Routine StartMission() override;
};
