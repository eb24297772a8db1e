// The dialog panel drawn by the renderer, offscreen at 1280 x 720 over a plain backdrop, with
// Fuyuka's first line of the story in English and in Russian and the longest line of the
// missions, typed out. Each picture is left in the build folder as dialog-<shot>.png for a look.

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

struct DialogScreens : ::testing::TestWithParam<Shot>, test::UiOffscreen {
  Image picture;

  const Shot& shot() const { return GetParam(); }

  void SetUp() override {
    std::string why;
    if (!start(why)) GTEST_SKIP() << "no offscreen OpenGL on this machine: " << why;
    Open();
    picture = read();
  }

  // The line shown, typed out by itself and the fade run out.
  void Open() {
    engine::World& world = tw.world;
    content::icons::register_icons(world.templates());
    world.create("GameController").add<GameController>();
    UIDialogController& panel = content::build_dialog_panel(world, &canvas());
    tw.frames(2);
    GameController::Instance()->lang = shot().lang;
    panel.Show(*shot().line);
    tw.frames(250);
    ASSERT_FALSE(panel.IsTyping());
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
  const std::string file = std::string(SR_TEST_OUTPUT_DIR) + "/dialog-" + shot().name + ".png";
  EXPECT_TRUE(engine::write_png(file, picture)) << file;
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
