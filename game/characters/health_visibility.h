#pragma once
// The HUD's health bar: the progress bar on the same object shows the heroine's health over
// her maximum. Subscribes on creation, so the heroine must be registered before it is made.

#include "engine/core/lifetime.h"
#include "engine/scene/component.h"
#include "engine/ui/progress_bar.h"

class HealthVisibility final : public engine::Component {
 public:
  void OnHealthChanged();

  void on_create() override;
  void on_start() override;
  void on_destroy() override;

 private:
  engine::Weak<engine::ui::ProgressBar> progressBar;
};
