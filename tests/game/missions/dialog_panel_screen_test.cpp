// The dialog panel drawn by the renderer, offscreen at 1280 x 720 over a plain backdrop, with
// Fuyuka's first line of the story in English and in Russian and the longest line of the
// missions, typed out, and the lovers' smiley. Each picture is left in the build folder as
// dialog-<shot>.png for a look.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/dialog_panel/dialog_panel.h"
#include "content/icons/icons.h"
#include "content/windows/window_parts.h"
#include "game/flow/game_controller.h"
#include "game/missions/dialog.h"
#include "game/missions/ui_dialog_controller.h"
#include "tests/engine/render/ui_offscreen.h"

namespace {

using engine::Image;
using engine::Vec4;
using test::near_rgb;
namespace colour = content::windows::colour;

constexpr Vec4 kBackdrop = test::UiOffscreen::kBackdrop;
constexpr Vec4 kTag{1.0f, 0.31f, 0.55f, 1};

const Dialog kFirstLine(
    "Fuyuka", "Fuyuka",
    "Привет, Ринка! Мы в беде! В школе появились мутанты, и они нападают на "
    "девочек. Мы не знаем, откуда они пришли, но паника охватила всех!",
    "Hi, Rinka! We’re in trouble! Mutants have appeared at school, and they’re "
    "attacking the girls. We don’t know where they came from, but everyone is in a "
    "panic.");
// The longest line of the missions.
const Dialog kLongLine("Fuyuka", "Fuyuka",
                       "Надеюсь, это всё, больше мутантов не будет. Это настоящий ужас! Я не "
                       "знаю, что делать дальше. Я останусь здесь, чтобы предупредить остальных "
                       "учеников.",
                       "I hope that’s all—no more mutants. This is a nightmare! I don’t know what "
                       "to do next. I’ll stay here to warn the other students.");

struct Shot {
  const char* name;
  const char* lang;
  const Dialog* line;
};

std::ostream& operator<<(std::ostream& out, const Shot& shot) {
  return out << shot.name;
}

const Shot kShots[] = {{"en", "English", &kFirstLine},
                       {"ru", "Russian", &kFirstLine},
                       {"ru-long", "Russian", &kLongLine}};

// The panel over the backdrop, drawn by the renderer.
struct PanelPictures : test::UiOffscreen {
  // The panel made and started; skips the test where no offscreen context can be made.
  void StartPanel() {
    std::string why;
    if (!start(why)) GTEST_SKIP() << "no offscreen OpenGL on this machine: " << why;
    content::icons::register_icons(tw.world.templates());
    tw.world.create("GameController").add<GameController>();
    panel = &content::build_dialog_panel(tw.world, &canvas());
    tw.frames(2);
  }
  // The picture once `show` has put a line on the panel in `lang`, typed out by itself and the
  // fade run out.
  template <class Show>
  Image Panel(const char* lang, Show show) {
    GameController::Instance()->lang = lang;
    show(*panel);
    tw.frames(250);
    EXPECT_FALSE(panel->IsTyping());
    return read();
  }
  static void Save(const Image& picture, const std::string& shot) {
    const std::string file = std::string(SR_TEST_OUTPUT_DIR) + "/dialog-" + shot + ".png";
    EXPECT_TRUE(engine::write_png(file, picture)) << file;
  }

  UIDialogController* panel = nullptr;
};

struct DialogScreens : ::testing::TestWithParam<Shot>, PanelPictures {
  Image picture;

  const Shot& shot() const { return GetParam(); }

  void SetUp() override {
    StartPanel();
    if (IsSkipped()) return;
    Open();
  }

  void Open() {
    picture = Panel(shot().lang, [&](UIDialogController& p) { p.Show(*shot().line); });
  }
  Vec4 at(int x, int y) const { return picture.pixel(x, y); }
  int count(int x0, int y0, int x1, int y1, Vec4 ink, float tolerance) const {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) n += near_rgb(at(x, y), ink, tolerance);
    return n;
  }
};

TEST_P(DialogScreens, AreSavedForALook) {
  Save(picture, shot().name);
}

TEST_P(DialogScreens, ShowThePanelAlongTheBottomOverTheBackdrop) {
  EXPECT_TRUE(near_rgb(at(640, 300), kBackdrop, 0.03f));
  EXPECT_TRUE(near_rgb(at(1110, 540), colour::kCard, 0.03f));
  EXPECT_TRUE(near_rgb(at(640, 712), kBackdrop, 0.03f));
}

TEST_P(DialogScreens, ShowTheLineOnThreeLinesAtLeast) {
  // Each line of text at this size has well over a few hundred solid pixels.
  for (int line = 0; line < 3; ++line) {
    const int y = 530 + line * 33;
    EXPECT_GT(count(294, y, 1024, y + 33, colour::kInk, 0.1f), 300) << "line " << line;
  }
}

TEST_P(DialogScreens, KeepTheLineClearOfThePanelsBottomAndOfTheButton) {
  EXPECT_EQ(count(294, 688, 1130, 704, colour::kInk, 0.25f), 0);
  EXPECT_EQ(count(1048, 520, 1196, 700, colour::kInk, 0.25f), 0);
}

TEST_P(DialogScreens, ShowTheSpeakerNameOnItsTagAndThePortrait) {
  EXPECT_TRUE(near_rgb(at(280, 498), kTag, 0.04f));
  EXPECT_GT(count(290, 480, 480, 516, colour::kWhite, 0.1f), 150);
  // Her face, neither the ring's inside nor the backdrop.
  const Vec4 face = at(172, 548);
  EXPECT_FALSE(near_rgb(face, {0.95f, 0.92f, 0.86f, 1}, 0.04f));
  EXPECT_FALSE(near_rgb(face, kBackdrop, 0.04f));
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, DialogScreens, ::testing::ValuesIn(kShots),
                         [](const auto& info) {
                           std::string name = info.param.name;
                           for (char& c : name)
                             if (c == '-') c = '_';
                           return name;
                         });

}  // namespace

namespace {

struct SmileyScreen : ::testing::Test, PanelPictures {
  void SetUp() override { StartPanel(); }
};

// The lovers' smiley is a bare text, the same in both languages, and every character of it is
// drawn from a glyph of its own, never the question mark of a character the fonts lack.
TEST_F(SmileyScreen, DrawsEveryCharacterInBothLanguages) {
  const std::string smiley = "( ˘⌣˘)♡(˘⌣˘ )";
  const Image english = Panel("English", [&](UIDialogController& p) { p.Show(smiley); });
  const Image russian = Panel("Russian", [&](UIDialogController& p) { p.Show(smiley); });
  Save(english, "smiley-en");
  Save(russian, "smiley-ru");
  for (float size : {16.0f, 28.0f, 40.0f, 64.0f}) {
    const engine::ui::Glyph unknown = font.glyph(U'?', size);
    for (std::size_t at = 0; at < smiley.size();) {
      const char32_t c = engine::next_code_point(smiley, at);
      if (c == U' ') continue;
      EXPECT_NE(font.glyph(c, size).uv.min, unknown.uv.min) << std::hex << std::uint32_t(c);
    }
  }
  int ink = 0, unlike = 0;
  for (int y = 520; y < 600; ++y)
    for (int x = 294; x < 1024; ++x) {
      ink += near_rgb(english.pixel(x, y), colour::kInk, 0.1f);
      unlike += !near_rgb(english.pixel(x, y), russian.pixel(x, y), 0.01f);
    }
  EXPECT_GT(ink, 150);
  EXPECT_EQ(unlike, 0);
}

}  // namespace
