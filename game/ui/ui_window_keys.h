#pragma once
// The key list: one row per keyboard action with the key bound to it, named as the player's
// keyboard layout prints it. A click on a row (or a confirm on it) waits for the next key: a
// free key is bound at once and stored, a key another action holds or one the menus keep is
// refused with a message saying why, and Escape (or the back button) stops waiting. Reset puts
// every default back.

#include <optional>
#include <vector>

#include "engine/core/lifetime.h"
#include "engine/scene/component.h"
#include "engine/scene/singleton.h"
#include "engine/ui/label.h"
#include "engine/ui/window.h"
#include "game/flow/key_bindings.h"

class UIWindowKeys : public engine::Component, public engine::Singleton<UIWindowKeys> {
 public:
  struct Row {
    KeyAction action;
    engine::Weak<engine::ui::Label> key;
  };
  // Scene data.
  std::vector<Row> rows;
  engine::Weak<engine::ui::Label> message;

  void Open();
  void Close();
  bool IsOpen() const;
  // Waits for the key of `action`.
  void Listen(KeyAction action);
  void Reset();
  // The action waiting for its key, if any.
  std::optional<KeyAction> Listening() const { return listening; }

  void on_create() override;
  void on_start() override;
  void on_tick() override;
  void on_destroy() override;

 private:
  void Back();
  void Take(engine::Key key);
  void ShowKeys();
  void Say(const std::string& english, const std::string& russian);

  engine::Weak<engine::ui::Window> window;
  std::optional<KeyAction> listening;
  // A key that went down in the frame listening began is the click's own, not the answer.
  bool listenedThisFrame = false;
};
