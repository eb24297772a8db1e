#pragma once
// Mission 15: the frog-man Jinpei, the last boss, waits in the yard with three small mutants;
// Yua fights at the heroine's side. Ine and Emiru thank her, the logo fades in and out, and the
// finish window ends the pass.

#include "game/missions/base_mission.h"

class Mission15 final : public BaseMission {
 public:
  engine::Routine StartMission() override;
};
