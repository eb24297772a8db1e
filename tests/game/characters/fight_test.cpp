// Whole fights, headless: twenty against twenty until one side is gone.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tests/game/characters/arena.h"

namespace {

// Bodies are removed 7 s after death: a gone fighter reads as empty.
struct Side {
  std::vector<engine::Weak<FighterHumanoid>> fighters;
  int Living() const {
    int n = 0;
    for (const auto& f : fighters) n += f && f->IsAlive();
    return n;
  }
};

// Two blocks of 5 x 4 facing each other across 3 m around `centre`; every fighter's box covers
// the whole battle, so that whoever is left without a target finds the next one.
void Line(test::Arena& arena, Side& side, bool enemies, engine::Vec3 centre) {
  for (int i = 0; i < 20; ++i) {
    const float row = 1.5f + 1.2f * (i / 5);
    const engine::Vec3 at = centre + engine::Vec3(-3.0f + 1.5f * (i % 5), 0, enemies ? row : -row);
    FighterHumanoid& f = enemies ? arena.Enemy(at, 180) : arena.AllyFighter(at, 0);
    f.humanoidSettings->detectRadius = 12;
    f.Logic();
    side.fighters.emplace_back(&f);
  }
}

// Who is still standing and what each is doing, for a fight that did not end.
std::string Survivors(const Side& side) {
  std::ostringstream out;
  for (const auto& f : side.fighters) {
    if (!f || !f->IsAlive()) continue;
    const engine::Object* target = f->target.get();
    out << f->object().name() << " " << f->STATE_CURRENT << " health " << f->health;
    if (target)
      out << " target " << target->name() << " at "
          << glm::distance(target->transform().position(), f->transform().position());
    out << "\n";
  }
  return out.str();
}

struct FightCase {
  const char* where;
  test::Floor floor;
  engine::Vec3 centre;
};

TEST(Fight, TwentyAgainstTwentyEndsWithOneSideDeadAndNobodyStuck) {
  const FightCase cases[] = {{"hall", test::Floor::kHall, {0, 0, 0}},
                             {"gym", test::Floor::kSchool, {54, 0.45f, -1}}};
  for (const FightCase& c : cases) {
    test::Arena arena(c.floor);
    Side enemies, allies;
    Line(arena, enemies, true, c.centre);
    Line(arena, allies, false, c.centre);
    int seconds = 0;
    while (enemies.Living() > 0 && allies.Living() > 0 && seconds < 300) {
      arena.Seconds(1);
      ++seconds;
    }
    ASSERT_TRUE(enemies.Living() == 0 || allies.Living() == 0)
        << c.where << " after " << seconds << " s:\n"
        << Survivors(enemies) << Survivors(allies);
    // The winners have nobody left to fight: each stands idle with a fresh detector.
    arena.Seconds(2);
    for (const Side* side : {&enemies, &allies})
      for (const auto& f : side->fighters)
        if (f && f->IsAlive()) {
          EXPECT_EQ(f->CurrentState(), f->idle.get()) << c.where;
          EXPECT_TRUE(f->Detecting()) << c.where;
        }
  }
}

}  // namespace
