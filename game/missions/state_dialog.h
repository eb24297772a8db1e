#pragma once
// The dialog step: hides the touch controls, flies the camera to each speaker and shows one line
// at a time on the dialog panel; a line finishes when the player confirms it. The script calls
// Show for every line and Exit after the last, which brings the camera and the controls back.

#include <string>

#include "engine/routine/routine.h"
#include "engine/scene/object.h"
#include "game/flow/state.h"

class BaseHumanoid;
class Dialog;

class StateDialog final : public State {
 public:
  // A step dropped between Enter and Exit (a restart mid-dialog) gives the camera and the
  // controls back at once.
  ~StateDialog() override;

  void Enter() override;
  void Update() override {}

  // A line spoken by `humanoid`, filmed from its camera anchor `cameraId` (0 to 10), drawn
  // back until its head and shoulders fit the picture.
  void Show(const Dialog& dialog, BaseHumanoid& humanoid, int cameraId, float cameraDuration);
  // A line with the camera on `target`.
  void Show(const Dialog& dialog, engine::Object& target, float cameraDuration);
  // A bare text: the panel keeps the speaker it shows.
  void Show(const std::string& text, engine::Object& target, float cameraDuration);
  void Exit();

 private:
  // Everything a line shown on a scene object does before the panel gets its text.
  void Frame(engine::Object& target, float cameraDuration);
  // The player's confirm on the panel finishes the line.
  void ListenForConfirm();
  // The panel hidden and the speaker's flag down, as every end of a dialog does.
  void Close();

  bool entered_ = false;
  // The controls' delayed return after Exit; a dialog entered before it fires cancels it.
  engine::RoutineHandle controlsBack_;
};
