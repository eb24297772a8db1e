#pragma once
// A popup list: a button-like widget showing the chosen entry in its label (the first label
// below it); a click opens a list of every entry below it, drawn over everything else, and a
// click on an entry chooses it. A press anywhere outside the open list closes it. on_change is
// raised whenever the value changes, whether the player or code changed it.
//
// Costs: opening builds the list's objects; closing destroys them.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/lifetime.h"
#include "engine/scene/component.h"
#include "engine/ui/hit_area.h"

namespace engine::ui {

class Label;

class PopupList : public Component {
 public:
  std::vector<std::string> entries;
  Event<const std::string&> on_change;
  float row_height = 44;  // [Units: reference px] [Limit: > 0]
  float text_size = 26;   // [Units: reference px] [Limit: > 0]
  std::string row_sprite = "Panel";
  Vec4 list_color{0.16f, 0.18f, 0.24f, 0.96f};
  Vec4 text_color{1, 1, 1, 1};

  const std::string& value() const { return value_; }
  // Raises on_change when `value` differs from the current one.
  void set_value(std::string_view value);
  bool is_open() const { return bool(list_); }
  void open();
  void close();

  void on_create() override;
  void on_disable() override;
  void on_destroy() override;
  void on_tick() override;

 private:
  void clicked(const PointerInfo&);
  void pressed_anywhere(HitArea* target);
  void add_row(Object& list, int index);
  void follow_box();
  void choose(int index);
  Label* label() const;

  Weak<HitArea> hit_;
  Weak<Object> list_;
  std::string value_;
};

}  // namespace engine::ui
