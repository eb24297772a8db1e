/*
 * Tests a component that reveals a label's text letter by letter, counting how often it reports
 * the end. The fixture sets the text first, then adds the component at a rate that matches the
 * frame time, so the number of frames equals the number of visible letters.
 */
#include "tests/engine/ui/ui_fixture.h"

namespace test {
namespace {

using namespace engine::ui;

struct TypewriterFixture : UiFixture {
  Label& label = widget<Label>("Text", &screen().object(), {600, 200});
  Typewriter* typer = nullptr;
  int finished = 0;

  TypewriterFixture() {
    label.set_text("Привет, world");  // 13 letters
    typer = &label.object().add<Typewriter>();
    // A frame lasts 0.02 s, and 50 * 0.02 = 1.
    typer->letters_per_second = 50;  // one letter a frame
    typer->on_finished.add(this, [this] { ++finished; });
  }
};

TEST_F(TypewriterFixture, TypesLettersAtItsRate) {
  frame(4);
  EXPECT_EQ(label.visible_letters(), 4);
  EXPECT_TRUE(typer->typing());
  // 4 + 9 frames reach the 13th letter; the ten frames after that must not report again.
  frame(9);
  EXPECT_FALSE(typer->typing());
  EXPECT_EQ(label.visible_letters(), 13);
  EXPECT_EQ(finished, 1);
  frame(10);
  EXPECT_EQ(finished, 1);
}

TEST_F(TypewriterFixture, FinishedEarlyItShowsEverythingAndReportsOnce) {
  frame(3);
  typer->finish();
  EXPECT_EQ(label.visible_letters(), 13);
  EXPECT_FALSE(typer->typing());
  EXPECT_EQ(finished, 1);
  // A second call on finished text is ignored.
  typer->finish();
  frame(20);
  EXPECT_EQ(finished, 1);
}

TEST_F(TypewriterFixture, RestartTypesANewTextFromItsFirstLetter) {
  typer->finish();
  label.set_text("Ok");
  typer->restart();
  EXPECT_EQ(label.visible_letters(), 0);
  EXPECT_TRUE(typer->typing());
  frame(2);
  // One report from finish() and one from typing the two letters of the new text.
  EXPECT_EQ(finished, 2);
}

TEST_F(TypewriterFixture, TypesWhileTheGameIsPaused) {
  // Game time stands still, yet typing goes on at the same rate.
  tw.world.time().time_scale = 0;
  frame(5);
  EXPECT_EQ(label.visible_letters(), 5);
}

}  // namespace
}  // namespace test
