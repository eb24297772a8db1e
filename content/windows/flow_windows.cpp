// The windows around the play itself: the pause window and the privacy notice.
#include "content/windows/window_parts.h"
#include "content/windows/windows.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/ui/ui_window_pause.h"
#include "game/ui/ui_window_privacy.h"

namespace content {

using namespace engine::ui;
using namespace content::windows;

namespace {

// Builds the pause window and the privacy window as object trees under a given parent: a root
// panel with a Window on it, a card with its texts and buttons, and a controller component on the
// root. Clicks go from the buttons to that controller, which the builder returns. The controller
// has to be added before the buttons are wired, because their listeners keep its address. The
// depths put privacy, at 150, over pause, at 135.
constexpr int kPauseDepth = 135;
constexpr int kPrivacyDepth = 150;

}  // namespace

UIWindowPause& build_pause_window(engine::World& world, engine::Object* parent) {
  Panel& root = WindowRoot(world, parent, "Window Pause", kPauseDepth);
  Window& window = root.object().add<Window>();
  engine::Object& card = Card(world, root.object(), {560, 600}).object();
  Ribbon(world, card, colour::kSlate, {"Paused", "Пауза"});
  Text(world, card, "Caption", anchor::kTop, {0, 126}, {480, 44}, 28, colour::kInk,
       {"The school waits for you.", "Школа тебя подождёт."});
  auto& pause = root.object().add<UIWindowPause>();
  // Carries a member function pointer, so one loop can make and wire every button of the table.
  struct Entry {
    const char* name;
    Words words;
    engine::Vec4 colour;
    void (UIWindowPause::*click)();
  };
  const Entry entries[] = {
      {"Resume Button", {"Resume", "Продолжить"}, colour::kGreen, &UIWindowPause::Resume},
      {"Settings Button", {"Settings", "Настройки"}, colour::kAd, &UIWindowPause::OpenSettings},
      {"Menu Button", {"Quit to menu", "Выйти в меню"}, colour::kSlate, &UIWindowPause::QuitToMenu},
      {"Quit Button", {"Quit game", "Выйти из игры"}, colour::kSlate, &UIWindowPause::QuitGame},
  };
  // Buttons are 84 high and 98 apart, which leaves a gap of 14: they go to 190, 288, 386 and 484
  // on a card 600 high.
  float y = 190;
  for (const Entry& e : entries) {
    Button& b = RoundButton(world, card, e.name, anchor::kTop, {0, y}, {400, 84}, e.colour, e.words);
    b.on_click.add(&pause, e.click);
    // Taken only while no main button is set, so it falls to the first entry, Resume; reordering
    // the table changes it.
    if (!window.main_button()) window.set_main_button(&b);
    y += 98;
  }
  return pause;
}

UIWindowPrivacy& build_privacy_window(engine::World& world, engine::Object* parent) {
  Panel& root = WindowRoot(world, parent, "Window Privacy", kPrivacyDepth);
  Window& window = root.object().add<Window>();
  engine::Object& card = Card(world, root.object(), {900, 660}).object();
  Ribbon(world, card, colour::kGreen, {"Your privacy", "Твои данные"});
  Text(world, card, "Caption", anchor::kTop, {0, 140}, {800, 64}, 28, colour::kInk,
       {"School Rescue keeps three files on this computer and sends nothing anywhere:",
        "School Rescue хранит на этом компьютере три файла и никуда ничего не отправляет:"});
  struct Kept {
    const char* name;
    Words words;
  };
  const Kept kept[] = {
      {"Store", {"Your progress and settings: ~/.local/share/school-rescue/prefs.sqlite",
                 "Прогресс и настройки: ~/.local/share/school-rescue/prefs.sqlite"}},
      {"Log", {"The log of the last run: ~/.local/state/school-rescue/school-rescue.log",
               "Журнал последнего запуска: ~/.local/state/school-rescue/school-rescue.log"}},
      {"Analytics", {"The pretend ad network's events: ~/.local/share/school-rescue/ads-analytics.jsonl",
                     "События учебной рекламной сети: ~/.local/share/school-rescue/ads-analytics.jsonl"}}};
  // The rows go to 224, 294 and 364 and y leaves the loop at 434, so the note lands at 442 and
  // moves down by itself when a row is added.
  float y = 224;
  for (const Kept& k : kept) {
    Text(world, card, k.name, anchor::kTop, {0, y}, {820, 62}, 23, colour::kInk, k.words);
    y += 70;
  }
  Text(world, card, "Note", anchor::kTop, {0, y + 8}, {800, 40}, 22, colour::kSlate,
       {"Delete them at any time to start afresh.", "Их можно удалить в любой момент, чтобы начать заново."});
  Button& accept = RoundButton(world, card, "Accept Button", anchor::kBottom, {0, -36}, {320, 96},
                               colour::kGreen, {"Accept", "Принять"});
  PolicyLink(world, card, root.object(), anchor::kBottomRight, {-30, -52}, {240, 64});
  auto& privacy = root.object().add<UIWindowPrivacy>();
  // One click has two listeners: the controller's Accept and the window's own hide. Closing is
  // therefore wired here and does not rest on Accept.
  accept.on_click.add(&privacy, &UIWindowPrivacy::Accept);
  accept.on_click.add(&window, &Window::hide);
  window.set_main_button(&accept);
  return privacy;
}

}  // namespace content
