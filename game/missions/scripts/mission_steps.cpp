/*
 * Turns the mission's three steps into calls that a script can await. Such a call has two halves:
 * Enter hands the step to the game controller, and Finished gives back an awaiter that holds the
 * script until the step reports its end. A dialog splits them: BeginDialog enters the step once,
 * each line is then shown and awaited on its own, and EndDialog leaves it, so lines belong between
 * those two calls.
 */
#include "game/missions/scripts/mission_steps.h"

#include "engine/core/data_error.h"
#include "engine/scene/world.h"
#include "game/characters/camera_player.h"
#include "game/characters/humanoids.h"
#include "game/characters/player.h"
#include "game/flow/game_controller.h"
#include "game/ui/ui_window_level_complete.h"

namespace {

void Enter(const std::shared_ptr<State>& step) {
  if (GameController* controller = GameController::Instance()) controller->TransitionTo(step);
}

}  // namespace

MissionSteps::MissionSteps(BaseMission& mission)
    : point(std::make_shared<StatePoint>(mission.World())),
      dialog(std::make_shared<StateDialog>()),
      wait(std::make_shared<StateWaitEnemies>()),
      mission_(mission) {}

// Scripts hold this object as a local, so this runs when the coroutine ends and also when it is
// dropped at a wait. Mission 9, for instance, puts the weapon away at the computer, and a replay
// begun there would otherwise leave the heroine unarmed.
MissionSteps::~MissionSteps() {
  if (Player* player = Player::Instance()) {
    player->SetKiss(false);
    player->SetActiveWeapon(true);
  }
}

engine::WaitAwaiter MissionSteps::Finished(const std::shared_ptr<State>& step) {
  // The lambda keeps a shared pointer of its own, so the step stays alive for as long as the
  // awaiter may ask it.
  return engine::until([step] { return step->IsFinish(); });
}

engine::WaitAwaiter MissionSteps::PointAt(engine::Vec3 at) {
  // The target is set before the step is entered, so that it starts with the new place. The radius
  // is not touched here: a script that wants another one, as Mission 7 does, sets it on the step
  // beforehand.
  point->position = at;
  Enter(point);
  return Finished(point);
}

void MissionSteps::BeginDialog() { Enter(dialog); }

engine::WaitAwaiter MissionSteps::Line(const Dialog& line, engine::Weak<BaseHumanoid> speaker,
                                       int anchor, float seconds) {
  // A humanoid speaks while its text is typed; the heroine, standing in for a lost speaker, is
  // passed as a plain object and is only filmed. The line still appears, so the player can confirm
  // it and the script can go on.
  if (speaker)
    dialog->Show(line, *speaker, anchor, seconds);
  else if (Player* player = Player::Instance())
    dialog->Show(line, player->object(), seconds);
  return Finished(dialog);
}

engine::WaitAwaiter MissionSteps::LineAt(const Dialog& line, const std::string& object,
                                         float seconds) {
  dialog->Show(line, Find(object), seconds);
  return Finished(dialog);
}

engine::WaitAwaiter MissionSteps::TextAt(const std::string& text, const std::string& object,
                                         float seconds) {
  dialog->Show(text, Find(object), seconds);
  return Finished(dialog);
}

void MissionSteps::EndDialog() { dialog->Exit(); }

engine::Object& MissionSteps::Find(const std::string& name) const {
  engine::Object* object = mission_.World().find(name);
  if (!object) throw engine::DataError("no scene object named " + name);
  return *object;
}

void MissionSteps::RunTo(const engine::Weak<BaseHumanoid>& humanoid,
                         const std::string& mark) const {
  if (humanoid) humanoid->Run(Find(mark));
}

void MissionSteps::AddToWait(AbstractHumanoid* humanoid) {
  // Scripts pass what a weak handle gives them, which is null once the humanoid is gone.
  if (humanoid) wait->Add(*humanoid);
}

engine::WaitAwaiter MissionSteps::AwaitAdded() {
  Enter(wait);
  return Finished(wait);
}

void MissionSteps::LevelComplete(int reward) {
  if (UIWindowLevelComplete* window = UIWindowLevelComplete::Instance()) window->Show(reward);
  if (GameController* controller = GameController::Instance()) controller->NextLevel();
}

void MissionSteps::PlaceCamera(float yaw) {
  if (CameraPlayer* camera = CameraPlayer::Instance())
    camera->transform().set_rotation(engine::from_euler({0, yaw, 0}));
}

void MissionSteps::PlaceHeroine(engine::Vec3 at, float yaw) {
  if (Player* player = Player::Instance())
    player->transform().set_pose(at, engine::from_euler({0, yaw, 0}));
}

engine::LayerMask MissionSteps::AllyFoes() { return engine::LayerMask::of({"Enemy"}); }

engine::Weak<FighterHumanoid> MissionSteps::Enemy(const std::string& path, engine::Vec3 at,
                                                  float yaw) {
  return mission_.CreateHumanoid<FighterHumanoid>(path, at, {0, yaw, 0},
                                                  engine::LayerMask::of({"Ally", "Player"}),
                                                  "Enemy", true);
}

engine::Weak<FighterHumanoid> MissionSteps::Boss(const std::string& path, engine::Vec3 at,
                                                 float yaw, float healthTimes) {
  FighterHumanoid& boss = mission_.CreateHumanoid<FighterHumanoid>(
      path, at, {0, yaw, 0}, engine::LayerMask::of({"Player"}), "Enemy", false);
  // Both values are multiplied, so the share of health left stays the same: 100 of 100 with a
  // factor of 3 becomes 300 of 300.
  boss.health *= healthTimes;
  boss.maxHealth *= healthTimes;
  return &boss;
}

engine::Weak<engine::Object> MissionSteps::Mark(const std::string& name, engine::Vec3 at) {
  return mission_.CreateMark(name, at);
}
