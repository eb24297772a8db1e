// The settings window and its key list: a row per setting, its name on the left and its
// control on the right. Every control answers the mouse, and every one has buttons beside it
// (or is one), so that keys and a pad's D-pad and A reach it too.
#include <string>

#include "content/windows/window_parts.h"
#include "content/windows/windows.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/flow/game_controller.h"
#include "game/flow/key_bindings.h"
#include "game/ui/ui_window_keys.h"
#include "game/ui/ui_window_settings.h"

namespace content {

using namespace engine::ui;
using namespace content::windows;
using engine::Vec2;

namespace {

// Builds the settings window and the key list, each as a column of rows on a card with a
// controller component on the root. Small helpers make a row and fill it with a slider, a stepper
// or a language list, and return the part whose value changes. The builders store those parts in
// the controller, so it can show the current values, and bind the clicks to its methods; the
// volume sliders go to GameController instead. The controller is therefore added before any row.
// Keys lies at depth 145, over settings at 140.
constexpr int kSettingsDepth = 140;
constexpr int kKeysDepth = 145;
constexpr float kTop = 100;        // [Units: reference px] of the first row's centre
constexpr float kRowStep = 50;     // [Units: reference px]
constexpr float kControlX = 190;   // [Units: reference px] of a control's centre, card centre 0
// Two of the slider's 0.05 steps, so a press from one step lands on another.
constexpr float kVolumeStep = 0.1f;
constexpr engine::Vec4 kTrack{0.84f, 0.8f, 0.74f, 1};
constexpr engine::Vec4 kFill{0.45f, 0.33f, 0.85f, 1};
constexpr engine::Vec4 kStepColour{0.55f, 0.5f, 0.7f, 1};

// A row's widget: the whole width of the card at row `index`, its name on the left.
engine::Object& Row(engine::World& world, engine::Object& card, std::string name, int index,
                    Words words) {
  // The card must already have its size, as the row takes its width from it: 900 gives 820. The
  // name then gets 820 / 2 - 40 = 370, from the row's left edge at -410 to -40, clear of the
  // controls. Row 8 goes to 100 + 50 * 8 = 500.
  const float width = Widget::of(card)->size().x - 80;
  Widget& row = Place<Widget>(world, card, std::move(name), anchor::kTop,
                              {0, kTop + kRowStep * static_cast<float>(index)}, {width, kRowStep});
  Label& label = Text(world, row.object(), "Name", anchor::kLeft, {0, 0}, {width / 2 - 40, 48}, 28,
                      colour::kInk, words);
  label.set_alignment(HAlign::kLeft, VAlign::kMiddle);
  return row.object();
}

// A small button with a sign on it, at x from the control's centre.
Button& Step(engine::World& world, engine::Object& row, std::string name, float x, const char* sign) {
  // With x at -165 and 165 the centres are 25 and 355. At 52 wide, the inner edges are 51 and 329,
  // which leaves 14 on each side of a 250 wide control running from 65 to 315.
  Button& b = RoundButton(world, row, std::move(name), anchor::kCenter, {kControlX + x, 0},
                          {52, 46}, kStepColour);
  // RoundButton makes the "Label" child even when it is given no words. The sign is set as plain
  // text because it is the same in both languages.
  Label* label = b.object().find("Label")->get<Label>();
  label->set_text(sign);
  label->set_font_size(30);
  return b;
}

// "−" slider "+": the slider takes drags and clicks, the buttons step it.
Slider& SliderRow(engine::World& world, engine::Object& row) {
  Sprite& track = Place<Sprite>(world, row, "Slider", anchor::kCenter, {kControlX, 0}, {250, 18});
  track.set_sprite("Panel");
  track.set_color(kTrack);
  Sprite& fill = Place<Sprite>(world, track.object(), "Foreground", anchor::kLeft, {0, 0}, {250, 18});
  fill.set_sprite("Panel");
  fill.set_color(kFill);
  Sprite& thumb = Place<Sprite>(world, track.object(), "Thumb", anchor::kCenter, {0, 0}, {36, 36});
  thumb.set_sprite("Circle");
  thumb.set_color(colour::kWhite);
  Sprite& dot = Place<Sprite>(world, thumb.object(), "Dot", anchor::kCenter, {0, 0}, {22, 22});
  dot.set_sprite("Circle");
  dot.set_color(kFill);
  auto& slider = track.object().add<Slider>();
  // 21 positions have 20 gaps between them, and 1 / 20 is 0.05.
  slider.steps = 21;  // 5 % a step
  Slider* s = &slider;
  // The pointer is copied into both listeners and stays good after this call, since the slider is
  // a component of the track. The sum is passed on as it is, 1.05 from 0.95, so the limits are
  // left to set_value.
  Step(world, row, "Less", -165, "-").on_click.add(s, [s] { s->set_value(s->value() - kVolumeStep); });
  Step(world, row, "More", 165, "+").on_click.add(s, [s] { s->set_value(s->value() + kVolumeStep); });
  return slider;
}

// "<" value ">": the value's label between two step buttons calling `step(-1)` and `step(+1)`.
Label& StepperRow(engine::World& world, engine::Object& row, UIWindowSettings& settings,
                  void (UIWindowSettings::*step)(int)) {
  UIWindowSettings* s = &settings;
  // The method pointer is captured by value, so the same helper serves the scale, text speed and
  // camera rows.
  Step(world, row, "Less", -165, "<").on_click.add(s, [s, step] { (s->*step)(-1); });
  Step(world, row, "More", 165, ">").on_click.add(s, [s, step] { (s->*step)(+1); });
  // The label starts with no text from here; the caller stores it in the controller.
  return Number(world, row, "Value", anchor::kCenter, {kControlX, 0}, {250, 46}, 28, colour::kInk);
}

PopupList& LanguageRow(engine::World& world, engine::Object& row, UIWindowSettings& settings) {
  Sprite& face = Place<Sprite>(world, row, "Lang", anchor::kCenter, {kControlX, 0}, {250, 46});
  face.set_sprite("Button");
  face.set_color(colour::kSlate);
  Number(world, face.object(), "Label", anchor::kCenter, {0, 0}, {240, 40}, 28, colour::kWhite);
  auto& list = face.object().add<PopupList>();
  // These strings are both what value() is compared with below and what ChangeLang receives, so
  // their spelling matters in both places.
  list.entries = {"English", "Русский"};
  list.on_change.add(&settings, [&settings](const std::string& v) { settings.ChangeLang(v); });
  // The buttons go round the entries, for keys and pads.
  PopupList* l = &list;
  // Finds the current entry and moves by one with wrap-around. With two entries, going back from
  // index 0 gives (0 - 1 + 2) % 2 = 1; adding n keeps the sum from going negative. A value not in
  // the list leaves at equal to n, which at % n turns into 0, so it counts as the first entry. The
  // list must not be empty, because n is a divisor.
  auto turn = [l](int by) {
    const int n = static_cast<int>(l->entries.size());
    int at = 0;
    while (at < n && l->entries[at] != l->value()) ++at;
    l->set_value(l->entries[(at % n + by + n) % n]);
  };
  Step(world, row, "Less", -165, "<").on_click.add(l, [turn] { turn(-1); });
  Step(world, row, "More", 165, ">").on_click.add(l, [turn] { turn(+1); });
  return list;
}

}  // namespace

UIWindowSettings& build_settings_window(engine::World& world, engine::Object* parent) {
  Panel& root = WindowRoot(world, parent, "Window Settings", kSettingsDepth);
  root.object().add<Window>();
  Sprite& card = Card(world, root.object(), {900, 676});
  Ribbon(world, card.object(), colour::kAd, {"Settings", "Настройки"});
  auto& settings = root.object().add<UIWindowSettings>();
  engine::Object& c = card.object();

  Slider& music = SliderRow(world, Row(world, c, "Music", 0, {"Music", "Музыка"}));
  // The game is looked up at each change, not when the window is built, so the window can be made
  // before a GameController exists; until then a change is dropped.
  music.on_change.add(&settings, [](float v) {
    if (GameController* game = GameController::Instance()) game->SetMusicVolume(v);
  });
  Slider& sound = SliderRow(world, Row(world, c, "Sound", 1, {"Sounds", "Звуки"}));
  sound.on_change.add(&settings, [](float v) {
    if (GameController* game = GameController::Instance()) game->SetSoundVolume(v);
  });
  settings.music = &music;
  settings.sound = &sound;
  settings.lang = &LanguageRow(world, Row(world, c, "Language", 2, {"Language", "Язык"}), settings);

  engine::Object& full = Row(world, c, "Fullscreen", 3, {"Full screen", "Во весь экран"});
  Button& toggle = RoundButton(world, full, "Toggle", anchor::kCenter, {kControlX, 0}, {250, 46},
                               colour::kSlate);
  toggle.on_click.add(&settings, &UIWindowSettings::ToggleFullscreen);
  // The button's own label doubles as the value display, so the controller gets it in
  // fullscreenValue and no separate label is needed.
  Label* toggleLabel = toggle.object().find("Label")->get<Label>();
  toggleLabel->set_font_size(28);
  settings.fullscreenValue = toggleLabel;
  settings.uiScaleValue = &StepperRow(world, Row(world, c, "Scale", 4, {"Interface size", "Размер кнопок"}),
                                      settings, &UIWindowSettings::StepUiScale);
  settings.textSpeedValue = &StepperRow(world, Row(world, c, "Text Speed", 5, {"Dialog text", "Текст диалогов"}),
                                        settings, &UIWindowSettings::StepTextSpeed);
  settings.cameraValue = &StepperRow(world, Row(world, c, "Camera", 6, {"Camera turn", "Поворот камеры"}),
                                     settings, &UIWindowSettings::StepCamera);
  engine::Object& keys = Row(world, c, "Keys", 7, {"Keyboard", "Клавиатура"});
  // At 380 wide and centred on 190 it runs from 0 to 380, about the span of a slider with its two
  // step buttons.
  Button& change = RoundButton(world, keys, "Keys Button", anchor::kCenter, {kControlX, 0},
                               {380, 46}, colour::kSlate, {"Change keys", "Сменить клавиши"});
  change.object().find("Label")->get<Label>()->set_font_size(28);
  change.on_click.add(&settings, &UIWindowSettings::OpenKeys);
  PolicyLink(world, Row(world, c, "Privacy", 8, {"Privacy", "Данные"}), root.object(),
             anchor::kCenter, {kControlX, 0}, {380, 46});

  Button& done = RoundButton(world, c, "Done Button", anchor::kBottom, {0, -24}, {280, 76},
                             colour::kGreen, {"Done", "Готово"});
  done.on_click.add(&settings, &UIWindowSettings::Close);
  // The corner X already hides the window by itself; Close is added so that it also does what Done
  // does.
  CloseButton(world, c, *root.object().get<Window>()).on_click.add(&settings, &UIWindowSettings::Close);
  root.object().get<Window>()->set_main_button(&done);
  return settings;
}

// The rows come from KeyBindings::Actions(), in its order, so a new action gets a row without a
// change here. Each adds 42 to the column, and the card's height of 676 does not grow with them.
UIWindowKeys& build_keys_window(engine::World& world, engine::Object* parent) {
  Panel& root = WindowRoot(world, parent, "Window Keys", kKeysDepth);
  Window& window = root.object().add<Window>();
  Sprite& card = Card(world, root.object(), {900, 676});
  Ribbon(world, card.object(), colour::kSlate, {"Keys", "Клавиши"});
  auto& keys = root.object().add<UIWindowKeys>();
  engine::Object& c = card.object();
  constexpr float kKeyStep = 42;
  int index = 0;
  Button* first = nullptr;
  for (const KeyActionInfo& info : KeyBindings::Actions()) {
    const float width = 820;
    Widget& row = Place<Widget>(world, c, std::string(info.prefKey), anchor::kTop,
                                {0, 104 + kKeyStep * static_cast<float>(index++)}, {width, kKeyStep});
    Label& name = Text(world, row.object(), "Name", anchor::kLeft, {0, 0}, {430, 40}, 26,
                       colour::kInk, {info.english, info.russian});
    name.set_alignment(HAlign::kLeft, VAlign::kMiddle);
    Button& cap = RoundButton(world, row.object(), "Key", anchor::kCenter, {kControlX, 0},
                              {250, 36}, colour::kSlate);
    Label* label = cap.object().find("Label")->get<Label>();
    label->set_font_size(26);
    // Copied out of info so that the listener holds its own value and not a reference to the
    // loop's element.
    const KeyAction action = info.action;
    cap.on_click.add(&keys, [&keys, action] { keys.Listen(action); });
    // Pairs the action with the label on its key cap, so the controller can find which text to
    // change.
    keys.rows.push_back({action, label});
    if (!first) first = &cap;
  }
  // The buttons below reach 24 + 76 = 100 above the card's bottom edge, so the message at 110
  // clears them by 10.
  keys.message = &Number(world, c, "Message", anchor::kBottom, {0, -110}, {820, 44}, 26,
                         colour::kDeepGold);
  Button& reset = RoundButton(world, c, "Reset Button", anchor::kBottom, {-160, -24}, {280, 76},
                              colour::kSlate, {"Defaults", "Как было"});
  reset.on_click.add(&keys, &UIWindowKeys::Reset);
  Button& done = RoundButton(world, c, "Done Button", anchor::kBottom, {160, -24}, {280, 76},
                             colour::kGreen, {"Done", "Готово"});
  done.on_click.add(&keys, &UIWindowKeys::Close);
  CloseButton(world, c, window).on_click.add(&keys, &UIWindowKeys::Close);
  // The first key cap is the main button here, not Done. With no actions at all this passes null.
  window.set_main_button(first);
  return keys;
}

}  // namespace content
