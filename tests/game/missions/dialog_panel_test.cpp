// The dialog line and the dialog panel as the game scene builds it, driven by taps on a
// 1280 x 720 screen and stepped frame by frame.

#include "content/dialog_panel/dialog_panel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/icons/icons.h"
#include "engine/render/ui_overlay.h"
#include "engine/ui/ui.h"
#include "game/flow/game_controller.h"
#include "game/missions/dialog.h"
#include "game/missions/ui_dialog_controller.h"
#include "tests/support/test_world.h"

namespace {

using engine::ui::Label;
using engine::ui::TextureWidget;
using engine::ui::Widget;

// The arguments are the name on the tag, the icon's name, the Russian phrase and the English one.
// The last two have the same type, so swapping them would still compile and only show up as the
// wrong language.
const Dialog kFuyuka("Fuyuka", "Fuyuka", "Привет, Ринка!", "Hi, Rinka!");
const Dialog kEri("Eri", "Eri", "Сюда!", "Over here!");

TEST(Dialog, TakesItsArgumentsRussianFirst) {
  EXPECT_EQ(kFuyuka.GetName(), "Fuyuka");
  // The icon's name comes back with "Icon/" put before it: "Fuyuka" becomes "Icon/Fuyuka".
  EXPECT_EQ(kFuyuka.GetLogoPath(), "Icon/Fuyuka");
}

// No world and no GameController are made here, so there is no language to read and the phrase
// falls back to English.
TEST(Dialog, SpeaksEnglishWithNoGameController) {
  EXPECT_EQ(kFuyuka.GetPhrase(), "Hi, Rinka!");
}

// The comparison is exact: another case, a trailing space or an empty setting all give Russian.
// That is the opposite of the fallback used when there is no controller at all.
TEST(Dialog, SpeaksEnglishOnlyForExactlyEnglish) {
  const struct {
    const char* lang;
    const char* phrase;
  } cases[] = {{"English", "Hi, Rinka!"},
               {"Russian", "Привет, Ринка!"},
               {"", "Привет, Ринка!"},
               {"english", "Привет, Ринка!"},
               {"English ", "Привет, Ринка!"}};
  test::TestWorld tw;
  auto& game = tw.world.create("GameController").add<GameController>();
  for (const auto& c : cases) {
    // GetPhrase reads the language at each call, so changing the field is enough and the same
    // Dialog serves every case.
    game.lang = c.lang;
    EXPECT_EQ(kFuyuka.GetPhrase(), c.phrase) << '"' << c.lang << '"';
  }
}

// A game scene's panel on a full-screen canvas, with the portraits and a UI overlay that hands
// out texture ids (no renderer: it draws nothing).
struct DialogPanel : ::testing::Test {
  // Members are destroyed in reverse order, so the UI system, font, atlas and textures declared
  // before the world outlive it. The overlay, which is built on the world, comes after it.
  engine::ui::UiSystem ui;
  engine::ui::FixedFont font;
  engine::ui::Atlas atlas = engine::ui::standard_atlas().build();
  engine::UiTextures textures;
  test::TestWorld tw;
  std::unique_ptr<engine::UiOverlay> overlay;
  GameController* game = nullptr;
  UIDialogController* panel = nullptr;
  // Counts of the panel's two callbacks: `finished` for a line confirmed by the player, `typed`
  // for a line whose letters are all out.
  int finished = 0, typed = 0;

  DialogPanel() {
    tw.world.add_system(ui);
    ui.set_font(&font);
    ui.set_atlas(&atlas);
    overlay = std::make_unique<engine::UiOverlay>(tw.world, ui, textures);
    content::icons::register_icons(tw.world.templates());
    game = &tw.world.create("GameController").add<GameController>();
    auto& canvas = tw.world.create("Canvas").add<Widget>();
    canvas.set_anchors(engine::ui::Anchors::stretch());
    canvas.set_size({0, 0});
    panel = &content::build_dialog_panel(tw.world, &canvas.object());
    panel->onDialogFinish.set([this] { ++finished; });
    panel->onTypeWritterFinish.set([this] { ++typed; });
    // One frame runs before each test body, so these tests meet a panel that has already started.
    // Showing a line before any frame is tested apart, in DialogPanelSetUp.
    frame();
  }
  ~DialogPanel() override {
    // The overlay was built on both the world and the UI system, so it goes first. A test may have
    // reset it already; a second reset does nothing.
    overlay.reset();
    tw.world.remove_system(ui);
  }

  void frame(int count = 1) { tw.frames(count); }
  // [Units: s]
  void seconds(double s) { frame(static_cast<int>(s / test::TestWorld::kFrame + 0.5)); }

  engine::Object& Root() const { return *tw.world.find("DialogPanel"); }
  float Alpha() const { return Widget::of(Root())->alpha(); }
  const Label& Text() const { return *Root().find("Text")->get<Label>(); }
  const Label& Name() const { return *Root().find_descendant("Name")->get<Label>(); }
  const TextureWidget& Logo() const {
    return *Root().find_descendant("Logo")->get<TextureWidget>();
  }

  // Press and release are queued at one point and handled in a single frame, so a tap also moves
  // the fade and the typing on by that frame.
  void Tap(engine::Vec2 at) {
    ui.input().pointers.push_back({engine::ui::PointerEvent::Action::kPress, 1, at, false});
    ui.input().pointers.push_back({engine::ui::PointerEvent::Action::kRelease, 1, at, false});
    frame();
  }
  void TapConfirm() { Tap(Widget::of(panel->ConfirmButton()->object())->rect().center()); }
  // On the line's text, away from the button.
  void TapPanel() { Tap(Widget::of(*Root().find("Text"))->rect().min + engine::Vec2{40, 20}); }
};

TEST_F(DialogPanel, IsInvisibleAtStartAndFadesInOnShowAndOutOnHide) {
  seconds(0.5);
  EXPECT_EQ(Alpha(), 0);
  panel->Show(kFuyuka);
  frame();
  // One frame must leave the fade partway: an alpha of 1 here would mean that the panel popped in
  // at once.
  EXPECT_GT(Alpha(), 0);
  EXPECT_LT(Alpha(), 1);
  seconds(0.5);
  EXPECT_EQ(Alpha(), 1);
  panel->Hide();
  seconds(0.5);
  EXPECT_EQ(Alpha(), 0);
}

TEST_F(DialogPanel, ShowsNameIconAndTypesTheLineInTheCurrentLanguage) {
  game->lang = "Russian";
  panel->Show(kFuyuka);
  EXPECT_EQ(Name().text(), "Fuyuka");
  EXPECT_NE(Logo().texture(), 0);
  // The label holds the whole line from the start; typing only raises the number of visible
  // letters.
  EXPECT_EQ(Text().text(), "Привет, Ринка!");
  EXPECT_TRUE(panel->IsTyping());
  seconds(0.1);
  EXPECT_GT(Text().visible_letters(), 0);
  EXPECT_LT(Text().visible_letters(), Text().letter_count());
  seconds(1);
  EXPECT_FALSE(panel->IsTyping());
  EXPECT_EQ(Text().visible_letters(), Text().letter_count());
  EXPECT_EQ(typed, 1);
  // Typing to the end does not finish a line by itself; that takes a press of the button.
  EXPECT_EQ(finished, 0);
}

TEST_F(DialogPanel, ConfirmWhileTypingCompletesTheLineAndASecondPressFinishesIt) {
  panel->Show(kFuyuka);
  frame();
  TapConfirm();
  EXPECT_FALSE(panel->IsTyping());
  EXPECT_EQ(Text().visible_letters(), Text().letter_count());
  EXPECT_EQ(typed, 1);
  EXPECT_EQ(finished, 0);
  TapConfirm();
  EXPECT_EQ(finished, 1);
}

TEST_F(DialogPanel, ATapOnThePanelCompletesTheTypingAndNeverFinishes) {
  panel->Show(kFuyuka);
  frame();
  TapPanel();
  EXPECT_FALSE(panel->IsTyping());
  EXPECT_EQ(typed, 1);
  // With the typing already complete, a second tap must neither repeat the typing callback nor
  // count as a confirmation.
  TapPanel();
  EXPECT_EQ(typed, 1);
  EXPECT_EQ(finished, 0);
  EXPECT_TRUE(panel->ConfirmButton()->enabled());
}

TEST_F(DialogPanel, AfterFinishTheButtonIgnoresPressesUntilTheNextShow) {
  panel->Show(kFuyuka);
  // A second is enough to type the line out, so the single press that follows finishes it instead
  // of completing the typing.
  seconds(1);
  TapConfirm();
  ASSERT_EQ(finished, 1);
  EXPECT_FALSE(panel->ConfirmButton()->enabled());
  TapConfirm();
  // The tap goes through pointer input, while click() calls the button directly; neither may
  // finish the line again.
  panel->ConfirmButton()->click();
  EXPECT_EQ(finished, 1);

  panel->Show(kEri);
  EXPECT_TRUE(panel->ConfirmButton()->enabled());
  seconds(1);
  TapConfirm();
  EXPECT_EQ(finished, 2);
}

TEST_F(DialogPanel, ABareTextKeepsTheSpeakerOfThePreviousLine) {
  panel->Show(kFuyuka);
  const engine::ui::TextureId icon = Logo().texture();
  // This overload takes only a text, so the name and the portrait stay as the last Dialog left
  // them.
  panel->Show(std::string("..."));
  EXPECT_EQ(Text().text(), "...");
  EXPECT_EQ(Name().text(), "Fuyuka");
  EXPECT_EQ(Logo().texture(), icon);
  panel->Show(kEri);
  EXPECT_EQ(Name().text(), "Eri");
  EXPECT_NE(Logo().texture(), icon);
}

TEST_F(DialogPanel, TheSameSpeakerKeepsOneTextureId) {
  panel->Show(kFuyuka);
  const engine::ui::TextureId icon = Logo().texture();
  panel->Show(kEri);
  panel->Show(kFuyuka);
  // Coming back to a speaker after another one reuses her id, so a long talk does not take a new
  // texture for each line.
  EXPECT_EQ(Logo().texture(), icon);
}

TEST_F(DialogPanel, ShowsALineWithoutAnIconWhenThereIsNoRendererOrNoPicture) {
  // No picture is registered under "Nobody", so the texture id is 0, yet the name and the line are
  // still shown.
  panel->Show(Dialog("Stranger", "Nobody", "Кто здесь?", "Who is there?"));
  EXPECT_EQ(Logo().texture(), 0);
  EXPECT_EQ(Name().text(), "Stranger");
  overlay.reset();
  panel->Show(kFuyuka);
  EXPECT_EQ(Logo().texture(), 0);
  seconds(1);
  // Two lines were shown but only one was typed: the second replaced the stranger's before any
  // frame had run.
  EXPECT_EQ(typed, 1);
  EXPECT_EQ(Alpha(), 1);
}

TEST_F(DialogPanel, ALineLeavesNoIconObjectBehind) {
  panel->Show(kFuyuka);
  frame();
  EXPECT_EQ(tw.world.find("Fuyuka"), nullptr);
}

TEST(DialogPanelSetUp, ALineShownBeforeTheFirstFrameFadesInAndTypes) {
  engine::ui::UiSystem ui;
  test::TestWorld tw;
  tw.world.add_system(ui);
  UIDialogController& panel = content::build_dialog_panel(tw.world, nullptr);
  int typed = 0;
  panel.onTypeWritterFinish.set([&] { ++typed; });
  // No frame has run yet, and this world has no canvas, font, atlas or GameController; the line
  // must still begin typing at once.
  panel.Show(kEri);
  EXPECT_TRUE(panel.IsTyping());
  tw.frames(50);
  EXPECT_EQ(typed, 1);
  EXPECT_EQ(Widget::of(*tw.world.find("DialogPanel"))->alpha(), 1);
  tw.world.remove_system(ui);
}

TEST(DialogPanelSetUp, ASecondPanelRemovesItself) {
  engine::ui::UiSystem ui;
  test::TestWorld tw;
  tw.world.add_system(ui);
  UIDialogController& first = content::build_dialog_panel(tw.world, nullptr);
  UIDialogController& second = content::build_dialog_panel(tw.world, nullptr);
  EXPECT_EQ(UIDialogController::Instance(), &first);
  // The second panel is dead as soon as it is built, before any frame, and the first remains the
  // instance. The reference is not used after the frame below.
  EXPECT_FALSE(second.alive());
  tw.frames(1);
  tw.world.remove_system(ui);
}

}  // namespace

namespace {

TEST_F(DialogPanel, ALongLineOnANarrowScreenShrinksToFitAndTheNextLineStartsAtFullSize) {
  const float full = Text().font_size();
  // A quarter narrower than 1280, so the long text wraps onto more lines than its box can hold at
  // full size.
  ui.set_screen_size({960, 720});
  game->lang = "Russian";
  panel->Show(std::string(
      "Надеюсь, это всё, больше мутантов не будет. Это настоящий ужас! Я не знаю, что делать "
      "дальше. Я останусь здесь, чтобы предупредить остальных учеников."));
  frame(2);
  EXPECT_LT(Text().font_size(), full);
  EXPECT_LE(Text().laid_out(ui).extent.y, Widget::of(*Root().find("Text"))->rect().size().y);
  panel->Show("Да.");
  // Checked without a frame in between: Show itself restores the full size, so one long line does
  // not leave the next ones small.
  EXPECT_EQ(Text().font_size(), full);
}

}  // namespace
