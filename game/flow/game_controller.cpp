#include "game/flow/game_controller.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/audio/audio_system.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "engine/store/pref_store.h"
#include "game/characters/base_humanoid.h"
#include "game/characters/player.h"
#include "game/flow/mixer_level.h"
#include "game/flow/pref_keys.h"
#include "game/flow/scene_index.h"
#include "game/flow/stored_range.h"
#include "game/missions/base_mission.h"
#include "game/missions/scripts/mission_table.h"
#include "game/ui/ui_helper.h"
#include "game/ui/ui_links.h"
#include "game/ui/ui_shop.h"

void GameController::on_create() {
  if (!claim_instance(*this)) return;
  UILinks::RestartMission = [] {
    if (GameController* controller = Instance()) controller->RestartMission();
  };
  UILinks::MoveToMenu = [] {
    if (GameController* controller = Instance()) controller->MoveToMenu();
  };
}

void GameController::on_start() {
  Init();
  uIHelper = UIHelper::Instance();
  InitPlayer();
  if (!isMenu) RunMission();
}

void GameController::InitPlayer() {
  // Her set-up keeps one order: the scene's base values (on her already), the gains of her
  // stored level, then her equipment. The menu's shop has no heroine to dress.
  if (Player* player = Player::Instance()) {
    engine::PrefStore& prefs = world().prefs();
    const int level = prefs.get_int(PrefKeys::LEVEL);
    player->TakeStoredProgress(level == 0 ? 1 : level, prefs.get_float(PrefKeys::EXP));
  }
  UIShop::CreateAll(world());
}

void GameController::RunMission() {
  world().prefs().save();
  const std::string name = "Mission" + std::to_string(counterLevel);
  std::shared_ptr<BaseMission> mission = CreateMission(name);
  if (!mission) {
    engine::log_error("no mission class is named ", name);
    return;
  }
  baseMission = mission;
  baseMission->Bind(world());
  baseMission->OnCreateEnemy.set([this](BaseHumanoid* enemy) { EnemyCreate(enemy); });
  // A step of the mission that is gone must not stay current.
  current.reset();
  stepsEntered = 0;
  // The routine holds its mission: NextLevel, called from inside it, replaces baseMission while
  // the old script still runs to its end.
  engine::Routine script = mission->StartMission();
  currentMission = start_routine(std::move(script).holding(std::move(mission)), name);
}

void GameController::EnemyCreate(BaseHumanoid* enemy) {
  enemy->OnDied.add(this, &GameController::EnemyDied);
}

void GameController::EnemyDied(AbstractHumanoid* enemy) {
  const int r = world().random().range(60, 200);
  // In 64 bits: a far pass would overflow the product; the keeper caps the balance anyway.
  const std::int64_t pay = std::int64_t{counterLevel} * r * counterHardcore;
  if (UIHelper* keeper = UIHelper::Instance())
    keeper->AddCoin(static_cast<int>(std::min<std::int64_t>(pay, std::numeric_limits<int>::max())));
  enemy->OnDied.remove(this, &GameController::EnemyDied);
}

void GameController::RestartMission() {
  if (Player* player = Player::Instance()) player->Respawn();
  if (baseMission) baseMission->Finish();
  currentMission.stop();
  RunMission();
}

void GameController::NextLevel() {
  if (baseMission) baseMission->Finish();
  // Called from inside the ending script, this lets it run to its end but never resume.
  currentMission.stop();
  counterLevel += 1;
  world().prefs().set_int(PrefKeys::COUNTER_LEVEL, counterLevel);
  world().prefs().save();
  RunMission();
}

void GameController::MoveToMenu() {
  if (UIHelper* keeper = UIHelper::Instance()) keeper->Resume();
  world().load_scene(SceneIndex::MENU);
}

void GameController::on_tick() {
  if (current) current->Update();
}

void GameController::Init() {
  world().time().target_frame_rate = lockFps;
  engine::PrefStore& prefs = world().prefs();

  counterLevel = StoredInRange(prefs, PrefKeys::COUNTER_LEVEL, 1, 1, kLastLevel);
  counterHardcore = StoredInRange(prefs, PrefKeys::COUNTER_HARDCORE, 1, 1, kMostPasses);
  settingChanged = prefs.get_int(PrefKeys::SETTING_CHANGED);

  if (settingChanged == 1) {
    lang = prefs.get_string(PrefKeys::LANG);
    volumeMusic = StoredFloatInRange(prefs, PrefKeys::VOLUME_MUSIC, 0, 1);
    volumeSound = StoredFloatInRange(prefs, PrefKeys::VOLUME_SOUND, 0, 1);
  } else {
    lang = "English";
    volumeMusic = 0.5f;
    volumeSound = 0.5f;
  }

  ApplyVolumes();
  prefs.save();
}

float GameController::GetMultiplier() const {
  return static_cast<float>(counterLevel) * 0.5f * static_cast<float>(counterHardcore);
}

void GameController::TransitionTo(std::shared_ptr<State> state) {
  current = std::move(state);
  if (!current) return;
  ++stepsEntered;
  current->Reset();
  current->Enter();
}

void GameController::SetLang(const std::string& language) {
  lang = language;
  world().prefs().set_string(PrefKeys::LANG, lang);
  world().prefs().save();
}

void GameController::SetMusicVolume(float volume) {
  StoreVolume(volumeMusic, PrefKeys::VOLUME_MUSIC, PrefKeys::MUSIC_VOL, volume);
}

void GameController::SetSoundVolume(float volume) {
  StoreVolume(volumeSound, PrefKeys::VOLUME_SOUND, PrefKeys::EFFECTS_VOL, volume);
}

void GameController::StoreVolume(float& field, std::string_view key, std::string_view mixerKey,
                                 float volume) {
  field = volume;
  ApplyVolumes();
  engine::PrefStore& prefs = world().prefs();
  prefs.set_float(key, volume);
  prefs.set_float(mixerKey, volume);
  prefs.save();
}

// The one chain of a sound: clip x its source's own volume (the mix of that sound) x the bus
// level of its kind (the player's setting) x the master gain.
void GameController::ApplyVolumes() {
  auto* audio = world().system<engine::AudioSystem>();
  if (!audio) return;
  audio->set_bus_level(engine::Bus::kMusic, MixerLevel::FromPosition(volumeMusic));
  audio->set_bus_level(engine::Bus::kEffects, MixerLevel::FromPosition(volumeSound));
}

void GameController::ChangedSettings() {
  engine::PrefStore& prefs = world().prefs();
  if (prefs.get_int(PrefKeys::SETTING_CHANGED) != 0) return;
  prefs.set_int(PrefKeys::SETTING_CHANGED, 1);
  prefs.save();
}

void GameController::MoveToGame() {
  world().load_scene(SceneIndex::GAME);
}
