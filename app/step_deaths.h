#pragma once
// --die-at-step: strikes the heroine down as chosen steps of each mission begin, so that a run
// plays deaths and replays in the middle of the scripts. At step N once in each mission, or, in
// turn, at step 1 of a mission's first run, step 2 of its second and so on, until a run gets
// past them all. It also watches that a replay never leaves a second script of the mission
// running, and logs an error if one does.
//
// Costs per frame: a look at the controller and a count of the suspended routines.

#include <functional>
#include <string>

#include "engine/scene/frame_system.h"

namespace engine {
class World;
}

namespace app {

class StepDeaths final : public engine::FrameSystem {
 public:
  static constexpr int kEveryStep = 0;

  // Tells the player's report of each death.
  using Note = std::function<void(const std::string&)>;

  // Joins `world`; `step` counts from 1 in each run of a mission, or is kEveryStep.
  StepDeaths(engine::World& world, Note note, int step);
  ~StepDeaths() override;
  StepDeaths(const StepDeaths&) = delete;
  StepDeaths& operator=(const StepDeaths&) = delete;

  void poll_input() override;

 private:
  void StrikeDown(int step);
  void CheckOneScript(int level) const;

  engine::World& world_;
  Note note_;
  int chosen_;                 // the step to die at, or kEveryStep
  int level_ = 0;              // the mission whose deaths these are
  int next_ = 0;               // the step its next run dies at; 0: no more deaths in it
  const void* run_ = nullptr;  // the mission object of the run whose steps are counted
  int seen_ = 0;               // steps of that run seen begin
};

}  // namespace app
