/*
 * Exercises the preference store from outside: values are set in memory, reach the SQLite file
 * only through a successful save, and are read back by a second store or by plain SQL. The tests
 * cover typed reads and their fallbacks, rows the store cannot hold, wipes, a writer killed while
 * saving, files that are moved aside, and paths that leave the store working in memory. Most file
 * tests close one store in an inner scope before opening the next, so what is read back comes from
 * the file and not from memory. Log capture starts before the calls whose messages are counted.
 */
#include "engine/store/pref_store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <memory>
#include <random>
#include <regex>
#include <string>
#include <thread>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/core/log.h"
#include "tests/engine/store/store_files.h"

namespace {

namespace fs = std::filesystem;
using test::aside_files;
using test::HeldLock;
using test::query;
using test::read_bytes;
using test::Rows;
using test::TempDir;
using test::write_bytes;
using engine::LogCapture;
using engine::LogLevel;
using engine::PrefStore;

// Calls the setter that matches the type held in the variant. The tests on T must be constexpr,
// because the lambda is built once per type and a plain if would have to compile set_int with a
// string. A type without a branch here would be dropped silently, so a new kind of value needs its
// own line.
void set_value(PrefStore& store, const std::string& key, const PrefStore::Value& value) {
  std::visit(
      [&](const auto& v) {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::int32_t>) store.set_int(key, v);
        if constexpr (std::is_same_v<T, float>) store.set_float(key, v);
        if constexpr (std::is_same_v<T, std::string>) store.set_string(key, v);
      },
      value);
}

struct Entry {
  std::string key;
  PrefStore::Value value;
};

TEST(PrefStore, KeepsEachTypeInItsOwnStorageClassInTheFile) {
  TempDir dir;
  const struct {
    const char* key;
    PrefStore::Value value;
    const char* type;
  } cases[] = {
      {"int", std::int32_t{-7}, "integer"},
      {"float", 0.5f, "real"},
      {"whole float", 3.0f, "real"},
      {"string", std::string("hello"), "text"},
      {"numeric string", std::string("42"), "text"},
  };
  {
    PrefStore store(dir / "prefs.db");
    // The whole float and the numeric string are the delicate cases: in a column with numeric
    // affinity SQLite would turn both 3.0 and "42" into integers, and they would come back as
    // another type.
    for (const auto& c : cases) set_value(store, c.key, c.value);
    ASSERT_TRUE(store.save());
  }
  const Rows rows = query(dir / "prefs.db", "SELECT key, typeof(value) FROM prefs");
  ASSERT_EQ(rows.size(), std::size(cases));
  for (const auto& c : cases) {
    EXPECT_NE(std::find(rows.begin(), rows.end(), std::vector<std::string>{c.key, c.type}),
              rows.end())
        << c.key << " should be stored as " << c.type;
  }
}

TEST(PrefStore, ReadsAbsentKeysAndOtherTypesAsTheFallback) {
  PrefStore store;
  store.set_int("int", 5);
  store.set_float("float", 1.5f);
  store.set_string("string", "text");

  // A number of the other kind reads as the nearest number (below).
  for (const char* key : {"missing", "string"}) {
    EXPECT_EQ(store.get_int(key, 9), 9) << key;
    EXPECT_EQ(store.get_int(key), 0) << key;
  }
  for (const char* key : {"missing", "string"}) {
    EXPECT_EQ(store.get_float(key, 2.5f), 2.5f) << key;
    EXPECT_EQ(store.get_float(key), 0.0f) << key;
  }
  // Numbers are not turned into text, so both kinds of number give the fallback here, while a
  // number read as the other kind of number is converted.
  for (const char* key : {"missing", "int", "float"}) {
    EXPECT_EQ(store.get_string(key, "fallback"), "fallback") << key;
    EXPECT_EQ(store.get_string(key), "") << key;
  }
  EXPECT_FALSE(store.has("missing"));
  EXPECT_FALSE(store.get("missing").has_value());
  EXPECT_EQ(store.get_int("int", 9), 5);
  EXPECT_EQ(store.get_float("float"), 1.5f);
  EXPECT_EQ(store.get_string("string"), "text");
}

TEST(PrefStore, SaysOnceAKeyThatItHoldsAnotherTypeThanTheOneRead) {
  PrefStore store;
  store.set_string("coins", "500");
  store.set_float("level", 2.5f);
  LogCapture log;
  // Six mismatched reads, three for each key, must leave only two warnings. The value returned
  // stays the fallback each time, whether or not the read is reported.
  for (int read = 0; read < 3; ++read) {
    EXPECT_EQ(store.get_int("coins"), 0);
    EXPECT_EQ(store.get_string("level", "none"), "none");
  }
  EXPECT_TRUE(
      log.contains("\"coins\" holds text where an integer is read; using 0", LogLevel::kWarning));
  EXPECT_TRUE(log.contains("\"level\" holds a float where text is read; using \"none\"",
                           LogLevel::kWarning));
  EXPECT_EQ(log.count(LogLevel::kWarning), 2);
}

TEST(PrefStore, ReadsANumberOfTheOtherKindAsTheNearestAndSaysSoOnlyWhenItDiffers) {
  PrefStore store;
  store.set_int("whole", 3);
  store.set_float("round", 40.0f);
  store.set_float("half", 12.5f);
  store.set_float("huge", 1e30f);
  LogCapture log;
  // Exact conversions stay silent: 3 becomes 3.0 and 40.0 becomes 40. The other two lose something
  // and warn: 12.5 rounds up to 13, where rounding halves to even would give 12, and 1e30 is held
  // at the largest 32-bit integer, 2147483647.
  EXPECT_EQ(store.get_float("whole"), 3.0f);
  EXPECT_EQ(store.get_int("round"), 40);
  EXPECT_EQ(store.get_int("half"), 13);
  EXPECT_EQ(store.get_int("huge"), std::numeric_limits<std::int32_t>::max());
  EXPECT_TRUE(log.contains("\"half\" holds a float where an integer is read; using 13"));
  EXPECT_TRUE(log.contains("\"huge\""));
  EXPECT_EQ(log.count(LogLevel::kWarning), 2);
}

TEST(PrefStore, KeepsSavedValuesAcrossReopen) {
  TempDir dir;
  // Values at the edges of what must survive a round trip. The string with a nul is built with its
  // length, 3, or it would end after the "a"; the store must likewise pass lengths to SQLite. The
  // key full of quotes and SQL must be treated as data, and the empty key is a key like any other.
  const std::vector<Entry> entries = {
      {"int max", std::numeric_limits<std::int32_t>::max()},
      {"int min", std::numeric_limits<std::int32_t>::min()},
      {"zero", std::int32_t{0}},
      {"negative float", -0.25f},
      {"huge float", 1e30f},
      {"tiny float", std::numeric_limits<float>::denorm_min()},
      {"third", 1.0f / 3.0f},
      {"empty string", std::string()},
      {"unicode", std::string("Größe ✓ 学校")},
      {"embedded nul", std::string("a\0b", 3)},
      {"long", std::string(100000, 'x')},
      {"it's'; DROP TABLE prefs; --", std::string("quotes \" and '")},
      {"", std::string("empty key")},
  };
  {
    PrefStore store(dir / "prefs.db");
    for (const auto& e : entries) set_value(store, e.key, e.value);
    ASSERT_TRUE(store.save());
  }
  PrefStore store(dir / "prefs.db");
  for (const auto& e : entries) {
    // Comparing the whole variant checks the type as well as the value, so an integer 0 that came
    // back as 0.0 would fail. Floats are compared exactly: SQLite keeps reals as doubles, which
    // hold every finite float without loss.
    EXPECT_EQ(store.get(e.key), std::optional(e.value)) << "key: " << e.key;
  }
}

TEST(PrefStore, LosesWritesMadeAfterTheLastSave) {
  TempDir dir;
  {
    PrefStore store(dir / "prefs.db");
    store.set_int("volume", 1);
    store.set_string("name", "Ada");
    ASSERT_TRUE(store.save());
    store.set_int("volume", 2);
    store.set_float("unsaved", 1.0f);
  }  // Closed without saving, as when the process dies.
  PrefStore store(dir / "prefs.db");
  EXPECT_EQ(store.get_int("volume"), 1);
  EXPECT_EQ(store.get_string("name"), "Ada");
  EXPECT_FALSE(store.has("unsaved"));
}

TEST(PrefStore, LoadsOnlyRowsItCanRepresent) {
  TempDir dir;
  const fs::path file = dir / "prefs.db";
  // The table is made by hand so that it can hold rows the store itself would not write. The value
  // column has no declared type, so SQLite keeps each value in the class it was given.
  query(file, "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID");
  query(file,
        "INSERT INTO prefs VALUES ('too big', 2147483648), ('too small', -2147483649),"
        " ('null', NULL), ('blob', x'0102'), ('int edge', 2147483647), ('text', 't')");
  LogCapture log;
  PrefStore store(file);
  // SQLite integers have 64 bits and the store's have 32, so 2147483648 and -2147483649 lie one
  // step outside the range. They must be skipped, not cut down: the first would wrap round to
  // -2147483648.
  for (const char* skipped : {"too big", "too small", "null", "blob"}) {
    EXPECT_FALSE(store.has(skipped)) << skipped;
  }
  // Each row skipped is reported once.
  for (const char* skipped : {"\"too big\"", "\"too small\"", "\"null\" in", "\"blob\" in"})
    EXPECT_TRUE(log.contains(skipped, LogLevel::kWarning)) << skipped;
  EXPECT_EQ(log.count(LogLevel::kWarning), 4);
  EXPECT_EQ(store.get_int("int edge"), std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(store.get_string("text"), "t");
  // Rows that cannot be used do not make the file damaged; it stays in place and its good rows
  // load.
  EXPECT_TRUE(aside_files(dir.path()).empty());
}

TEST(PrefStore, EmptiesTheFileOnlyWhenAWipeIsSaved) {
  TempDir dir;
  const fs::path file = dir / "prefs.db";
  {
    PrefStore store(file);
    store.set_int("a", 1);
    store.set_string("b", "x");
    ASSERT_TRUE(store.save());
    // The wipe shows at once in this store's memory, but the scope ends without a save, so the
    // next store must still find both rows.
    store.wipe();
    EXPECT_FALSE(store.has("a"));
    EXPECT_EQ(store.get_int("a", 7), 7);
  }
  {
    PrefStore store(file);
    EXPECT_EQ(store.get_int("a"), 1) << "a wipe that was never saved changes nothing";
    EXPECT_EQ(store.get_string("b"), "x");
    // A wipe and a later set go out in the same save: the old rows leave the file and only the
    // value set after the wipe remains.
    store.wipe();
    store.set_int("c", 3);
    ASSERT_TRUE(store.save());
  }
  EXPECT_EQ(query(file, "SELECT key, value FROM prefs"), (Rows{{"c", "3"}}));
  {
    PrefStore store(file);
    EXPECT_FALSE(store.has("a"));
    EXPECT_EQ(store.get_int("c"), 3);
    // A wipe with nothing set after it still counts as a change to be saved, and leaves the table
    // empty.
    store.wipe();
    ASSERT_TRUE(store.save());
  }
  EXPECT_EQ(query(file, "SELECT count(*) FROM prefs"), (Rows{{"0"}}));
}

TEST(PrefStore, NeverMixesOldAndNewValuesWhenKilledMidSave) {
  TempDir dir;
  const fs::path file = dir / "prefs.db";
  std::mt19937 rng(std::random_device{}());
  // A random pause of up to 20 ms lets the kill land at different points of a save from round to
  // round.
  std::uniform_int_distribution<int> pause_us(0, 20000);
  std::int32_t last = 0;

  for (int round = 0; round < 20; ++round) {
    // The child sends one byte through this pipe once its first save has returned, so the parent
    // never kills it before there is something to check.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // Saves related keys together, forever, until killed.
      ::close(ready[0]);
      // Opened after the fork, because a SQLite connection must not be carried from a parent
      // process into its child.
      PrefStore store(file);
      // Goes on from the saved number, so the values grow from round to round and a lost save
      // shows up as a number that did not grow.
      const std::int32_t first = store.get_int("a") + 1;
      for (std::int32_t i = first;; ++i) {
        for (const char* key : {"a", "b", "c"}) store.set_int(key, i);
        store.set_string("label", std::to_string(i));
        // Leaves through _exit, so that the child does not run the exit handlers or flush the
        // buffers it copied from the test process.
        if (!store.save()) _exit(1);
        if (i == first && write(ready[1], "s", 1) != 1) _exit(1);
      }
    }
    ::close(ready[1]);
    char byte = 0;
    // The parent has closed its own writing end, so if the child dies early this read returns 0
    // instead of waiting forever.
    const bool saved_once = read(ready[0], &byte, 1) == 1;
    ::close(ready[0]);
    std::this_thread::sleep_for(std::chrono::microseconds(pause_us(rng)));
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(saved_once) << "the writer failed before its first save";
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the writer stopped early";

    LogCapture log;
    PrefStore store(file);
    // An interrupted save is an ordinary event: opening the file afterwards must bring no warning
    // and move nothing aside.
    EXPECT_EQ(log.count(LogLevel::kWarning) + log.count(LogLevel::kError), 0) << "round " << round;
    EXPECT_TRUE(aside_files(dir.path()).empty()) << "round " << round;
    const std::int32_t a = store.get_int("a");
    // With last at 40 the child's first save writes 41 before it signals, so 41 is the least that
    // may be read here. The other keys must then hold the same number, since they are saved
    // together.
    EXPECT_GT(a, last) << "a save that returned was lost, round " << round;
    EXPECT_EQ(store.get_int("b"), a) << "round " << round;
    EXPECT_EQ(store.get_int("c"), a) << "round " << round;
    EXPECT_EQ(store.get_string("label"), std::to_string(a)) << "round " << round;
    last = a;
  }
}

TEST(PrefStore, MovesAnUnreadableFileAsideAndStartsEmpty) {
  const struct {
    const char* name;
    std::function<void(const fs::path&)> make;
  } cases[] = {
      {"garbage bytes",
       [](const fs::path& file) {
         std::string garbage;
         for (int i = 0; i < 200; ++i) garbage += "this is not a database ";
         write_bytes(file, garbage);
       }},
      {"a few garbage bytes", [](const fs::path& file) { write_bytes(file, "junk\n"); }},
      {"a prefs table of another shape",
       [](const fs::path& file) {
         // A sound SQLite file, but its table has no key and value columns to read.
         query(file, "CREATE TABLE prefs (name TEXT, number INTEGER)");
         query(file, "INSERT INTO prefs VALUES ('volume', 3)");
       }},
      {"an index named prefs",
       [](const fs::path& file) {
         // The index takes the name, so a table called prefs cannot be created in this file.
         query(file, "CREATE TABLE other (x); CREATE INDEX prefs ON other (x)");
       }},
  };
  const std::regex aside_name(R"(prefs\.db\.corrupt-\d{8}-\d{6})");

  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const fs::path file = dir / "prefs.db";
    c.make(file);
    // Read before the store opens the file, so that the copy moved aside can be compared byte for
    // byte.
    const std::string original = read_bytes(file);

    LogCapture log;
    {
      PrefStore store(file);
      EXPECT_FALSE(store.has("volume"));
      store.set_int("volume", 4);
      EXPECT_TRUE(store.save());
    }
    const auto aside = aside_files(dir.path());
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_TRUE(std::regex_match(aside[0].filename().string(), aside_name)) << aside[0];
    EXPECT_EQ(read_bytes(aside[0]), original);
    EXPECT_TRUE(log.contains(file.string(), LogLevel::kWarning));
    EXPECT_TRUE(log.contains(aside[0].string(), LogLevel::kWarning));

    PrefStore reopened(file);
    EXPECT_EQ(reopened.get_int("volume"), 4);
    // The fresh file must open as a good one, without a second file being moved aside.
    EXPECT_EQ(aside_files(dir.path()).size(), 1u);
  }

  // A second bad file in the same second gets its own name; nothing is overwritten.
  TempDir dir;
  const fs::path file = dir / "prefs.db";
  for (const char* garbage : {"first garbage", "second garbage"}) {
    write_bytes(file, std::string(garbage) + std::string(600, '!'));
    // Opening the store is enough to move the file aside; the next pass then writes new garbage to
    // the same path.
    PrefStore store(file);
  }
  const auto aside = aside_files(dir.path());
  ASSERT_EQ(aside.size(), 2u);
  std::vector<std::string> contents = {read_bytes(aside[0]), read_bytes(aside[1])};
  // Sorted by content, because the order of the file names need not be the order in which they
  // were made.
  std::sort(contents.begin(), contents.end());
  EXPECT_EQ(contents[0].substr(0, 13), "first garbage");
  EXPECT_EQ(contents[1].substr(0, 14), "second garbage");
}

TEST(PrefStore, WorksInMemoryWhenTheFileCannotBeUsed) {
  const struct {
    const char* name;
    std::function<fs::path(const TempDir&, std::unique_ptr<HeldLock>&)> make;
  } cases[] = {
      {"the path is a folder",
       [](const TempDir& dir, std::unique_ptr<HeldLock>&) {
         fs::create_directories(dir / "prefs.db");
         return dir / "prefs.db";
       }},
      {"its folder cannot be created",
       [](const TempDir& dir, std::unique_ptr<HeldLock>&) {
         write_bytes(dir / "plain file", "x");
         return dir / "plain file" / "prefs.db";
       }},
      {"another connection holds it locked",
       [](const TempDir& dir, std::unique_ptr<HeldLock>& lock) {
         {
           PrefStore store(dir / "prefs.db");
           store.set_int("kept", 1);
           EXPECT_TRUE(store.save());
         }
         // The lock is taken after the good store has closed and is handed to the test, so that it
         // is still held when the store under test opens the file.
         lock = std::make_unique<HeldLock>(dir / "prefs.db", "BEGIN EXCLUSIVE");
         return dir / "prefs.db";
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    std::unique_ptr<HeldLock> lock;
    const fs::path file = c.make(dir, lock);

    LogCapture log;
    PrefStore store(file);
    EXPECT_TRUE(log.contains(file.string(), LogLevel::kError));
    store.set_int("x", 5);
    EXPECT_EQ(store.get_int("x"), 5);
    // With no usable file, save still returns true; the error logged on opening is what tells that
    // nothing reaches the disk.
    EXPECT_TRUE(store.save());
    EXPECT_TRUE(aside_files(dir.path()).empty());
    // Releases the lock before the query below, which opens its own connection to the file. In the
    // other cases the pointer is empty and this does nothing.
    lock.reset();
    // A file that was there is left as it was.
    if (fs::is_regular_file(file)) {
      EXPECT_EQ(query(file, "SELECT key, value FROM prefs"), (Rows{{"kept", "1"}}));
    }
  }
}

TEST(PrefStore, KeepsChangesPendingWhenASaveFails) {
  TempDir dir;
  const fs::path file = dir / "prefs.db";
  PrefStore store(file);
  store.set_int("a", 1);
  ASSERT_TRUE(store.save());
  store.wipe();
  store.set_int("b", 2);
  {
    // Taken after the store has opened the file, so this is a failed save and not a store that
    // works in memory. An immediate transaction keeps other writers out but still lets the query
    // below read the old row.
    HeldLock lock(file, "BEGIN IMMEDIATE");
    LogCapture log;
    EXPECT_FALSE(store.save());
    EXPECT_TRUE(log.contains(file.string(), LogLevel::kError));
    EXPECT_EQ(query(file, "SELECT key, value FROM prefs"), (Rows{{"a", "1"}}));
  }
  EXPECT_EQ(store.get_int("b"), 2);
  // The second try must carry both the wipe and the new value. If the failed save had forgotten
  // the wipe, the row "a" would still be there.
  EXPECT_TRUE(store.save());
  EXPECT_EQ(query(file, "SELECT key, value FROM prefs"), (Rows{{"b", "2"}}));
}

TEST(PrefStore, WorksInMemoryWithoutAFile) {
  PrefStore store;
  // A store made without a path has none to report, and its saves succeed with nothing to write.
  EXPECT_TRUE(store.path().empty());
  store.set_string("name", "Ada");
  EXPECT_TRUE(store.save());
  EXPECT_EQ(store.get_string("name"), "Ada");
  store.wipe();
  EXPECT_TRUE(store.save());
  EXPECT_FALSE(store.has("name"));
}

}  // namespace
