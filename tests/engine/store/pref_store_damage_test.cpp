// Damaged store files, made by the test from a good one: each is either read whole or moved
// aside with what could still be read carried into a fresh file; a save that can never succeed
// starts a fresh file; a path that cannot hold a store never hangs and never pretends to save.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <random>
#include <string>

#include "engine/core/log.h"
#include "engine/store/pref_store.h"
#include "tests/engine/store/store_files.h"

namespace {

namespace fs = std::filesystem;
using engine::LogCapture;
using engine::LogLevel;
using engine::PrefStore;

// A store file as the game leaves it, with enough rows to span several pages.
void MakeGoodStore(const fs::path& file) {
  PrefStore store(file);
  store.set_int("counterLevel", 7);
  store.set_int("coins", 12345);
  store.set_float("volumeMusic", 0.25f);
  store.set_string("lang", "Russian");
  for (int i = 0; i < 300; ++i)
    store.set_string("item" + std::to_string(i) + "_status", std::string(40, 'a' + i % 26));
  ASSERT_TRUE(store.save());
}

bool HoldsTheGoodValues(const PrefStore& store) {
  return store.get_int("counterLevel") == 7 && store.get_int("coins") == 12345 &&
         store.get_float("volumeMusic") == 0.25f && store.get_string("lang") == "Russian" &&
         store.get_string("item299_status") == std::string(40, 'a' + 299 % 26);
}

TEST(DamagedStore, EachFlipOrTruncationIsReadWholeOrMovedAsideAndSaysSo) {
  std::mt19937 random(20261225);
  int whole = 0, aside = 0;
  for (int trial = 0; trial < 60; ++trial) {
    test::TempDir dir;
    const fs::path file = dir / "prefs.sqlite";
    MakeGoodStore(file);
    std::string bytes = test::read_bytes(file);
    const bool truncate = trial % 3 == 0;
    if (truncate) {
      bytes.resize(std::uniform_int_distribution<std::size_t>(1, bytes.size() - 1)(random));
    } else {
      for (int flips = 0; flips < 4; ++flips)
        bytes[std::uniform_int_distribution<std::size_t>(0, bytes.size() - 1)(random)] ^=
            static_cast<char>(1 << std::uniform_int_distribution<int>(0, 7)(random));
    }
    test::write_bytes(file, bytes);
    SCOPED_TRACE((truncate ? "truncated to " : "flipped, size ") + std::to_string(bytes.size()));

    LogCapture log;
    PrefStore store(file);
    ASSERT_TRUE(store.saves_to_file());
    if (test::aside_files(dir.path()).empty()) {
      // Flips in unused space: nothing may be lost or changed without a word.
      EXPECT_TRUE(HoldsTheGoodValues(store));
      ++whole;
    } else {
      EXPECT_TRUE(log.contains("moved it aside", LogLevel::kWarning));
      EXPECT_TRUE(log.contains("fresh", LogLevel::kWarning));
      // What was carried over is in the fresh file already.
      PrefStore reopened(file);
      EXPECT_EQ(reopened.get_int("counterLevel"), store.get_int("counterLevel"));
      EXPECT_EQ(reopened.get_string("lang"), store.get_string("lang"));
      ++aside;
    }
  }
  EXPECT_GT(aside, 0);
  EXPECT_EQ(whole + aside, 60);
}

// A kill after a save began its journal but before the journal's header was synced leaves the
// journal with a zeroed header beside an untouched file: not damage, and the next save goes on.
TEST(DamagedStore, AJournalWhoseHeaderWasNeverSyncedIsNoDamage) {
  test::TempDir dir;
  const fs::path file = dir / "prefs.sqlite";
  MakeGoodStore(file);
  std::string journal(8720, '\x5a');
  std::fill_n(journal.begin(), 28, '\0');
  test::write_bytes(dir / "prefs.sqlite-journal", journal);

  LogCapture log;
  {
    PrefStore store(file);
    EXPECT_EQ(log.count(LogLevel::kWarning), 0);
    EXPECT_TRUE(HoldsTheGoodValues(store));
    store.set_int("coins", 99);
    EXPECT_TRUE(store.save());
  }
  EXPECT_TRUE(test::aside_files(dir.path()).empty());
  EXPECT_EQ(PrefStore(file).get_int("coins"), 99);
}

TEST(DamagedStore, TheRowsThatStillReadAreCarriedIntoTheFreshFile) {
  test::TempDir dir;
  const fs::path file = dir / "prefs.sqlite";
  MakeGoodStore(file);
  // An index that disagrees with its table: every row reads, the check fails.
  test::query(file, "CREATE INDEX by_value ON prefs (value)");
  test::query(file,
              "PRAGMA writable_schema=ON; UPDATE sqlite_schema SET sql = "
              "'CREATE INDEX by_value ON prefs (key)' WHERE name = 'by_value'");
  LogCapture log;
  {
    PrefStore store(file);
    EXPECT_TRUE(HoldsTheGoodValues(store));
    EXPECT_TRUE(log.contains("integrity", LogLevel::kWarning));
    EXPECT_TRUE(log.contains("counterLevel", LogLevel::kWarning));
  }
  ASSERT_EQ(test::aside_files(dir.path()).size(), 1u);
  PrefStore reopened(file);
  EXPECT_TRUE(HoldsTheGoodValues(reopened));
  EXPECT_EQ(test::query(file, "PRAGMA quick_check"), (test::Rows{{"ok"}}));
}

// Header bytes 18 and 19: the versions needed to write and to read the file.
void SetHeaderByte(const fs::path& file, std::size_t at, char value) {
  std::string bytes = test::read_bytes(file);
  bytes[at] = value;
  test::write_bytes(file, bytes);
}

TEST(DamagedStore, AHeaderThatForbidsWritingOrReadingIsMovedAsideAndItsRowsKept) {
  const struct {
    const char* name;
    std::size_t at;
    bool readable;
  } cases[] = {{"a write version from the future", 18, true},
               {"a read version from the future", 19, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempDir dir;
    const fs::path file = dir / "prefs.sqlite";
    MakeGoodStore(file);
    SetHeaderByte(file, c.at, 3);
    {
      PrefStore store(file);
      EXPECT_EQ(HoldsTheGoodValues(store), c.readable);
      store.set_int("coins", 1);
      EXPECT_TRUE(store.save());
    }
    EXPECT_EQ(test::aside_files(dir.path()).size(), 1u);
    PrefStore reopened(file);
    EXPECT_EQ(reopened.get_int("coins"), 1);
    EXPECT_EQ(reopened.get_int("counterLevel"), c.readable ? 7 : 0);
  }
}

TEST(DamagedStore, ASaveThatCanNeverSucceedMovesTheFileAsideAndSavesEverythingFresh) {
  test::TempDir dir;
  const fs::path file = dir / "prefs.sqlite";
  MakeGoodStore(file);
  PrefStore store(file);
  ASSERT_TRUE(HoldsTheGoodValues(store));
  // Damaged behind the open store's back.
  SetHeaderByte(file, 18, 3);
  std::string bytes = test::read_bytes(file);
  bytes.resize(bytes.size() / 2);
  test::write_bytes(file, bytes);
  store.set_int("coins", 99);
  LogCapture log;
  EXPECT_TRUE(store.save());
  EXPECT_TRUE(log.contains("fresh", LogLevel::kError));
  EXPECT_EQ(test::aside_files(dir.path()).size(), 1u);
  PrefStore reopened(file);
  EXPECT_EQ(reopened.get_int("coins"), 99);
  EXPECT_EQ(reopened.get_int("counterLevel"), 7);
}

TEST(DamagedStore, APathThatCannotHoldAStoreIsLeftAloneAndSaysItSavesNothing) {
  const struct {
    const char* name;
    std::function<fs::path(const test::TempDir&)> make;
  } cases[] = {
      {"a folder",
       [](const test::TempDir& d) {
         fs::create_directories(d / "prefs");
         return d / "prefs";
       }},
      {"a pipe",
       [](const test::TempDir& d) {
         mkfifo((d / "pipe").c_str(), 0600);
         return d / "pipe";
       }},
      {"a device", [](const test::TempDir&) { return fs::path("/dev/null"); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempDir dir;
    const fs::path path = c.make(dir);
    LogCapture log;
    PrefStore store(path);  // a pipe would hang here if it were opened
    EXPECT_FALSE(store.saves_to_file());
    EXPECT_TRUE(log.contains(path.string(), LogLevel::kError));
    EXPECT_TRUE(test::aside_files(dir.path()).empty());
  }
}

}  // namespace
