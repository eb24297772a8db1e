/*
 * Shows dialog lines one after another between Enter, which hides the HUD and saves the camera
 * position, and Exit, which gives both back. Each line resets the step, aims the camera, and ends
 * the step when the panel reports the line confirmed. A step destroyed between the two cleans up
 * for itself.
 */
#include "game/missions/state_dialog.h"

#include "engine/scene/world.h"
#include "game/characters/base_humanoid.h"
#include "game/characters/camera_player.h"
#include "game/characters/hud.h"
#include "game/flow/actions.h"
#include "game/flow/game_controller.h"
#include "game/missions/dialog.h"
#include "game/missions/ui_dialog_controller.h"

StateDialog::~StateDialog() {
  // After Exit the flag is already false and nothing is left to do. Otherwise the dialog was cut
  // short, and camera and HUD return at once, with no glide or delay.
  if (!entered_) return;
  Close();
  if (CameraPlayer* camera = CameraPlayer::Instance()) camera->FollowAtOnce();
  if (HUD* hud = HUD::Instance()) hud->SetActiveUI(true);
}

void StateDialog::Enter() {
  entered_ = true;
  // A dialog begun soon after another would otherwise have the HUD switched on over it by the
  // delayed call of the last Exit.
  controlsBack_.stop();
  if (HUD* hud = HUD::Instance()) hud->SetActiveUI(false);
  if (CameraPlayer* camera = CameraPlayer::Instance()) camera->SaveCameraPosition();
}

void StateDialog::Show(const Dialog& dialog, BaseHumanoid& humanoid, int cameraId,
                       float cameraDuration) {
  if (GameController* controller = GameController::Instance()) controller->isDialogShow = true;
  engine::Object* anchor = humanoid.GetCameraAnchorById(cameraId);
  humanoid.Speak(true);
  if (UIDialogController* panel = UIDialogController::Instance()) {
    // The mouth stops when the typing ends, before the player confirms. The handle is weak because
    // the speaker may be removed while the text is still being typed.
    engine::Weak<BaseHumanoid> speaker = &humanoid;
    panel->onTypeWritterFinish.set([speaker] {
      if (speaker) speaker->Speak(false);
    });
  }
  Reset();
  if (CameraPlayer* camera = CameraPlayer::Instance()) {
    if (anchor) camera->MoveToCloseUp(*anchor, humanoid.object(), cameraDuration);
    // A speaker without anchors is filmed from its own object.
    else camera->MoveToObject(humanoid.object(), cameraDuration, true);
  }
  ListenForConfirm();
  // The panel gets the line last, when both callbacks are in place, so neither event can be
  // missed.
  if (UIDialogController* panel = UIDialogController::Instance()) panel->Show(dialog);
}

void StateDialog::Show(const Dialog& dialog, engine::Object& target, float cameraDuration) {
  Frame(target, cameraDuration);
  if (UIDialogController* panel = UIDialogController::Instance()) panel->Show(dialog);
}

void StateDialog::Show(const std::string& text, engine::Object& target, float cameraDuration) {
  Frame(target, cameraDuration);
  if (UIDialogController* panel = UIDialogController::Instance()) panel->Show(text);
}

void StateDialog::Frame(engine::Object& target, float cameraDuration) {
  Reset();
  if (CameraPlayer* camera = CameraPlayer::Instance())
    camera->MoveToObject(target, cameraDuration, true);
  ListenForConfirm();
}

void StateDialog::ListenForConfirm() {
  if (UIDialogController* panel = UIDialogController::Instance())
    panel->onDialogFinish.set([self = weak_from_this()] {
      // The panel holds only a weak pointer, so its callback does not keep the step alive, and a
      // confirmation after the step is gone does nothing.
      if (auto step = self.lock()) step->EndState();
    });
}

void StateDialog::Close() {
  entered_ = false;
  if (GameController* controller = GameController::Instance()) controller->isDialogShow = false;
  if (UIDialogController* panel = UIDialogController::Instance()) {
    panel->onTypeWritterFinish.set([] {});
    panel->Hide();
  }
}

void StateDialog::Exit() {
  Close();
  CameraPlayer* camera = CameraPlayer::Instance();
  if (camera) camera->LinkToPlayer();
  GameController* controller = GameController::Instance();
  if (!controller) return;
  // The HUD returns when the camera has had its time to glide back to the heroine; without a
  // camera the delay is 0.
  const float back = camera ? camera->durationToPlayer : 0;
  controlsBack_ = controller->start_routine(Actions::DelayCall(
      [] {
        if (HUD* hud = HUD::Instance()) hud->SetActiveUI(true);
      },
      back));
}
