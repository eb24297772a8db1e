/*
 * Adds the share, rate and feedback buttons to the menu, with the components that do their work.
 * The three components sit on the column object itself, and each button's click calls one of them;
 * the share component also gets the fade of the notice it shows.
 */
#include "content/menu/social_controls.h"

#include <functional>

#include "content/windows/window_parts.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/tween.h"
#include "game/social/native_text_share.h"
#include "game/social/rate_application.h"
#include "game/social/send_mail.h"

namespace content {

using namespace engine::ui;
using namespace content::windows;

namespace {

constexpr engine::Vec4 kNotice{0.13f, 0.1f, 0.2f, 0.92f};

// The notice over the menu's subtitle, for the little while it is up; starts unseen, its fade
// shows it.
AlphaTween& ShareNotice(engine::World& world, engine::Object& menu) {
  Sprite& pill = Place<Sprite>(world, menu, "Share Notice", anchor::kCenter, {0, -6}, {820, 60});
  pill.set_sprite("Panel");
  pill.set_color(kNotice);
  pill.set_depth(10);
  Text(world, pill.object(), "Label", anchor::kCenter, {0, 0}, {790, 48}, 26, colour::kWhite,
       {"Copied: paste it anywhere to share the game.",
        "Скопировано: вставь, чтобы поделиться игрой."});
  auto& fade = pill.object().add<AlphaTween>();
  fade.duration = 0.25f;
  fade.unscaled = true;
  fade.set_progress(0);
  return fade;
}

}  // namespace

void build_social_controls(engine::World& world, engine::Object& menu) {
  // In the corner clear of the title and its coins.
  Widget& column = Place<Widget>(world, menu, "Social", anchor::kTopRight, {-20, 24}, {200, 220});
  engine::Object& at = column.object();
  auto& share = at.add<NativeTextShare>();
  // The notice hangs from the menu, not the column, so that it is placed from the menu's centre.
  share.notice = &ShareNotice(world, menu);
  auto& rate = at.add<RateApplication>();
  auto& mail = at.add<SendMail>();
  struct Entry {
    const char* name;
    Words words;
    engine::Vec4 colour;
    std::function<void()> click;
  };
  // The clicks capture references to the components themselves, not to locals of this function, so
  // they hold after it returns for as long as the column keeps its components.
  const Entry entries[] = {
      {"Share Button", {"Share", "Поделиться"}, colour::kGreen, [&share] { share.ShareText(); }},
      {"Rate Button", {"Rate", "Оценить"}, colour::kDeepGold, [&rate] { rate.RateApp(); }},
      {"Feedback Button", {"Feedback", "Написать нам"}, colour::kSlate, [&mail] { mail.SendMailTo(); }},
  };
  // Rows start at 0, 74 and 148: 60 of button and 14 of gap. The last ends at 208 of the column's
  // 220, so a fourth, ending at 282, would need a taller column.
  float y = 0;
  for (const Entry& e : entries) {
    Button& b = RoundButton(world, at, e.name, anchor::kTop, {0, y}, {200, 60}, e.colour, e.words);
    b.object().find("Label")->get<Label>()->set_font_size(24);
    b.on_click.add(&share, e.click);
    y += 74;
  }
}

}  // namespace content
