#include "game/flow/game_controller.h"

#include "engine/scene/world.h"
#include "engine/store/pref_store.h"
#include "game/flow/pref_keys.h"
#include "game/flow/scene_index.h"

void GameController::on_create() { claim_instance(*this); }

void GameController::on_start() { Init(); }

void GameController::on_tick() {
  if (current) current->Update();
}

void GameController::Init() {
  world().time().target_frame_rate = lockFps;
  engine::PrefStore& prefs = world().prefs();

  counterLevel = prefs.get_int(PrefKeys::COUNTER_LEVEL);
  counterHardcore = prefs.get_int(PrefKeys::COUNTER_HARDCORE);
  settingChanged = prefs.get_int(PrefKeys::SETTING_CHANGED);
  if (counterLevel == 0) {
    counterLevel = 1;
    prefs.set_int(PrefKeys::COUNTER_LEVEL, 1);
  }
  if (counterHardcore == 0) {
    counterHardcore = 1;
    prefs.set_int(PrefKeys::COUNTER_HARDCORE, 1);
  }

  if (settingChanged == 1) {
    lang = prefs.get_string(PrefKeys::LANG);
    volumeMusic = prefs.get_float(PrefKeys::VOLUME_MUSIC);
    volumeSound = prefs.get_float(PrefKeys::VOLUME_SOUND);
  } else {
    lang = "English";
    volumeMusic = 0.5f;
    volumeSound = 0.5f;
  }

  if (auto* music = audioSourceMusic.get()) music->set_volume(volumeMusic);
  if (auto* sound = audioSourceSound.get()) sound->set_volume(volumeSound);
  prefs.save();
}

float GameController::GetMultiplier() const {
  return static_cast<float>(counterLevel) * 0.5f * static_cast<float>(counterHardcore);
}

void GameController::TransitionTo(std::shared_ptr<State> state) {
  current = std::move(state);
  if (!current) return;
  current->Reset();
  current->Enter();
}

void GameController::SetLang(const std::string& language) {
  lang = language;
  world().prefs().set_string(PrefKeys::LANG, lang);
  world().prefs().save();
}

void GameController::SetMusicVolume(float volume) {
  StoreVolume(volumeMusic, audioSourceMusic, PrefKeys::VOLUME_MUSIC, volume);
}

void GameController::SetSoundVolume(float volume) {
  StoreVolume(volumeSound, audioSourceSound, PrefKeys::VOLUME_SOUND, volume);
}

void GameController::StoreVolume(float& field, engine::Weak<engine::AudioSource>& source,
                                 std::string_view key, float volume) {
  field = volume;
  if (auto* player = source.get()) player->set_volume(volume);
  world().prefs().set_float(key, volume);
  world().prefs().save();
}

void GameController::ChangedSettings() {
  engine::PrefStore& prefs = world().prefs();
  if (prefs.get_int(PrefKeys::SETTING_CHANGED) != 0) return;
  prefs.set_int(PrefKeys::SETTING_CHANGED, 1);
  prefs.save();
}

void GameController::MoveToGame() { world().load_scene(SceneIndex::GAME); }
