#pragma once
// --lang: the dialog language for this run, given to each scene's controller once it has read
// its settings, and never stored.

#include <string>

#include "engine/core/lifetime.h"
#include "engine/scene/component.h"

class GameController;

namespace app {

class RunLanguage final : public engine::Component {
 public:
  explicit RunLanguage(std::string lang) : lang_(std::move(lang)) {}

  void on_tick() override;

 private:
  std::string lang_;
  engine::Weak<GameController> given_;
};

}  // namespace app
