// The HUD's displays of the heroine's health, level and experience.
#include <string>

#include "engine/scene/object.h"
#include "game/characters/experience_visibility.h"
#include "game/characters/health_visibility.h"
#include "game/characters/player.h"

void ExperienceVisibility::on_create() {
  claim_instance(*this);
}

void ExperienceVisibility::on_start() {
  progressBar = object().get<engine::ui::ProgressBar>();
  labelLvl = object().get_in_children<engine::ui::Label>();
  // Without a heroine nothing is subscribed, and the two calls below change nothing.
  if (Player* player = Player::Instance()) {
    player->OnExperienceChanged.add(this, &ExperienceVisibility::OnExperienceChanged);
    player->OnLevelChanged.add(this, &ExperienceVisibility::OnLevelChanged);
  }
  // Events report only later changes, so the first values are painted by hand.
  OnLevelChanged();
  OnExperienceChanged();
}

// Unsubscribing keeps the heroine's events from calling a display that is gone.
void ExperienceVisibility::on_destroy() {
  if (Player* player = Player::Instance()) {
    player->OnExperienceChanged.remove(this, &ExperienceVisibility::OnExperienceChanged);
    player->OnLevelChanged.remove(this, &ExperienceVisibility::OnLevelChanged);
  }
}

// Redraws both displays from the heroine's present values, without waiting for an event.
void ExperienceVisibility::Repaint() {
  OnLevelChanged();
  OnExperienceChanged();
}

// Serves as event handler and as direct call, so it looks up label and heroine each time and does
// nothing if either is missing.
void ExperienceVisibility::OnLevelChanged() {
  const Player* player = Player::Instance();
  if (engine::ui::Label* text = labelLvl.get(); text && player)
    text->set_text(std::to_string(player->level));
}

void ExperienceVisibility::OnExperienceChanged() {
  const Player* player = Player::Instance();
  // The bar shows the share of what the level needs: 30 of 120 gives 0.25.
  if (engine::ui::ProgressBar* bar = progressBar.get(); bar && player)
    bar->set_value(player->exp / float(player->GetNextExpForLevel()));
}

// Subscribing here rather than in on_start lets health changes made between the two reach the bar.
// Nothing subscribes later, so the heroine's instance must exist by now for the bar to follow her.
void HealthVisibility::on_create() {
  progressBar = object().get<engine::ui::ProgressBar>();
  if (Player* player = Player::Instance())
    player->OnHealthChanged.add(this, &HealthVisibility::OnHealthChanged);
}

// The first fill waits until here, so it shows the health she has once creation is over.
void HealthVisibility::on_start() {
  OnHealthChanged();
}

void HealthVisibility::on_destroy() {
  if (Player* player = Player::Instance())
    player->OnHealthChanged.remove(this, &HealthVisibility::OnHealthChanged);
}

void HealthVisibility::OnHealthChanged() {
  const Player* player = Player::Instance();
  if (engine::ui::ProgressBar* bar = progressBar.get(); bar && player)
    bar->set_value(player->GetPercentHP());
}
