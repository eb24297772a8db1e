#pragma once
// The HUD's level and experience display: the first label below shows the heroine's level, the
// progress bar on the same object her experience towards the next level. Subscribes to her
// before its first frame, so the heroine may be made after it.

#include "engine/core/lifetime.h"
#include "engine/scene/singleton.h"
#include "engine/ui/label.h"
#include "engine/ui/progress_bar.h"

class ExperienceVisibility final : public engine::Component,
                                   public engine::Singleton<ExperienceVisibility> {
 public:
  // Repaints both the level and the bar.
  void Repaint();
  void OnExperienceChanged();
  void OnLevelChanged();

  void on_create() override;
  void on_start() override;
  void on_destroy() override;

 private:
  engine::Weak<engine::ui::ProgressBar> progressBar;
  engine::Weak<engine::ui::Label> labelLvl;
};
