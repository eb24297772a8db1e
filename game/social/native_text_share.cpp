/*
 * A press starts a routine that hands the message to the operating system, shows the notice for a
 * while and then waits for the window's focus. isProcessing spans the whole routine and turns
 * further presses away; isFocus, refreshed on each tick, ends the last wait.
 */
#include "game/social/native_text_share.h"

#include "engine/core/log.h"
#include "engine/platform/platform_system.h"
#include "engine/scene/world.h"
#include "game/social/all_strings.h"
#include "game/ui/localized_label.h"

void NativeTextShare::on_start() {
  message = AllStrings::textShare() + AllStrings::http_app();
}

void NativeTextShare::on_tick() {
  if (const auto* platform = world().system<engine::PlatformSystem>())
    isFocus = platform->input().window().focused;
}

void NativeTextShare::ShareText() {
  if (isProcessing) return;
  start_routine(Share(), "share");
}

engine::Routine NativeTextShare::Share() {
  isProcessing = true;
  auto* platform = world().system<engine::PlatformSystem>();
  if (platform && platform->os().share_text(message)) {
    if (engine::ui::Tween* fade = notice.get()) {
      LocalizedLabel::ApplyAll(fade->object());
      fade->play_forward();
    }
    const engine::Time& time = world().time();
    // Counted in unscaled time, so a paused or slowed game does not hold the notice up.
    const double end = time.unscaled_time + kNoticeSeconds;
    co_await engine::until([&time, end] { return time.unscaled_time >= end; });
    if (engine::ui::Tween* fade = notice.get()) fade->play_backwards();
  } else {
    engine::log_warning("share: the message could not be put on the clipboard");
  }
  // Reached after a failed share too, so the control becomes usable again either way.
  co_await engine::until([this] { return isFocus; });
  isProcessing = false;
}
