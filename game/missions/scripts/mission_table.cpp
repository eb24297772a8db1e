/*
 * Turns a class name into a new mission by walking a fixed table of names and maker functions. A
 * further mission needs its header included and a row in the table.
 */
#include "game/missions/scripts/mission_table.h"

#include <utility>

#include "game/missions/scripts/mission1.h"
#include "game/missions/scripts/mission2.h"
#include "game/missions/scripts/mission3.h"
#include "game/missions/scripts/mission4.h"
#include "game/missions/scripts/mission5.h"
#include "game/missions/scripts/mission6.h"
#include "game/missions/scripts/mission7.h"
#include "game/missions/scripts/mission8.h"
#include "game/missions/scripts/mission9.h"
#include "game/missions/scripts/mission10.h"
#include "game/missions/scripts/mission11.h"
#include "game/missions/scripts/mission12.h"
#include "game/missions/scripts/mission13.h"
#include "game/missions/scripts/mission14.h"
#include "game/missions/scripts/mission15.h"

namespace {

// Each instance has the same signature whatever M is, so all the makers fit one table of plain
// function pointers, filled in at compile time.
template <class M>
std::shared_ptr<BaseMission> Make() {
  return std::make_shared<M>();
}

using Maker = std::shared_ptr<BaseMission> (*)();
constexpr std::pair<std::string_view, Maker> kMissions[]{
    {"Mission1", Make<Mission1>},
    {"Mission2", Make<Mission2>},
    {"Mission3", Make<Mission3>},
    {"Mission4", Make<Mission4>},
    {"Mission5", Make<Mission5>},
    {"Mission6", Make<Mission6>},
    {"Mission7", Make<Mission7>},
    {"Mission8", Make<Mission8>},
    {"Mission9", Make<Mission9>},
    {"Mission10", Make<Mission10>},
    {"Mission11", Make<Mission11>},
    {"Mission12", Make<Mission12>},
    {"Mission13", Make<Mission13>},
    {"Mission14", Make<Mission14>},
    {"Mission15", Make<Mission15>},
};

}  // namespace

// Whole names are compared, case included, so "Mission1" never picks "Mission10". Each call that
// finds its row makes a fresh object, with no state kept from an earlier attempt.
std::shared_ptr<BaseMission> CreateMission(std::string_view className) {
  for (const auto& [name, make] : kMissions)
    if (name == className) return make();
  return nullptr;
}
