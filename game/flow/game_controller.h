#pragma once
// The game scene's hub, one in each scene: reads the level and pass counters and the settings
// from the preference store before the first frame, applies the frame-rate lock and the volumes,
// owns the current mission step and ticks it every frame. It runs the story too: the mission of
// the current level (found by its class name), the coins of every kill, a replay after a death,
// the next level, and the way back to the menu.

#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/audio_source.h"
#include "engine/core/lifetime.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/singleton.h"
#include "game/flow/state.h"

class AbstractHumanoid;
class BaseHumanoid;
class BaseMission;
class UIHelper;

class GameController : public engine::Component, public engine::Singleton<GameController> {
 public:
  static constexpr int kLastLevel = 15;         // the story's last mission
  static constexpr int kMostPasses = 1000000;  // far past any player; keeps every product finite

  // Scene data.
  bool isMenu = false;
  std::string lang = "English";
  float volumeMusic = 0.5f;
  float volumeSound = 0.5f;
  int counterHardcore = 1;
  int counterLevel = 1;
  // The scene's music player and its player of interface sounds. The volumes act on the mixer's
  // music and effects buses, so they reach these and every other source alike.
  engine::Weak<engine::AudioSource> audioSourceMusic;
  engine::Weak<engine::AudioSource> audioSourceSound;
  int lockFps = 60;  // [Units: frames/s]
  // True while a dialog step shows a line spoken by a humanoid.
  bool isDialogShow = false;
  // The step entered last; it stays current until the next TransitionTo.
  std::shared_ptr<State> current;
  // Steps entered since the running mission started (for tools that act at a chosen step).
  int stepsEntered = 0;
  int settingChanged = 0;
  engine::Weak<UIHelper> uIHelper;
  // The running mission's script; stopping it ends its steps and whatever it awaits.
  engine::RoutineHandle currentMission;
  // Shared with its script, which holds it until its frame is freed.
  std::shared_ptr<BaseMission> baseMission;

  // Reads the counters and settings, applies them and saves the store.
  void Init();
  // The strength multiplier of what a mission creates: level x 0.5 x pass.
  float GetMultiplier() const;
  // Makes `state` current, clears its IsFinish and enters it. The previous step is not exited.
  void TransitionTo(std::shared_ptr<State> state);

  void SetLang(const std::string& language);
  // A slider position (0 to 1), stored under both the settings' and the mixer's keys, and
  // applied as the level of every piece of music (every sound) through MixerLevel.
  void SetMusicVolume(float volume);
  void SetSoundVolume(float volume);
  // Marks the settings as chosen, so the next start reads them instead of the defaults.
  void ChangedSettings();
  void MoveToGame();

  // Sets the heroine up from the store: her level ("level", 0 reads as 1) with its gains, her
  // experience ("exp"), then the equipment the scene's shop lists put on her as they are made.
  // A scene without her (the menu) still makes its shop lists.
  void InitPlayer();
  // Saves, then starts the mission named "Mission" + counterLevel; an unknown name is logged and
  // leaves the running mission as it was.
  void RunMission();
  void EnemyCreate(BaseHumanoid* enemy);
  void EnemyDied(AbstractHumanoid* enemy);
  // Heroine back to health, the mission cleared away and played again from its start.
  void RestartMission();
  // The mission cleared away, the next level stored and saved, and its mission started.
  void NextLevel();
  void MoveToMenu();

  void on_create() override;
  void on_start() override;
  void on_tick() override;

 private:
  // Sets `field`, applies it and stores it under both keys.
  void StoreVolume(float& field, std::string_view key, std::string_view mixerKey, float volume);
  void ApplyVolumes();
};
