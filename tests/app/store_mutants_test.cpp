// Stores edited or damaged outside the game: values of the wrong type, NULL, out of their
// domain, keys the game does not know, tables of the wrong shape. The game starts on each with
// one log line a value that names its key, plays with a sound value and saves that back.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tests/app/game_binary.h"

namespace {

namespace fs = std::filesystem;

struct Mutant {
  int file;  // mutants of one file go together, one a key
  const char* key;
  const char* sql;     // the value as an SQL literal
  const char* stored;  // what the key holds after a run ("" when not checked)
  int lines;           // log lines naming the key
};

// Volumes and the language are read only once the settings have been changed.
constexpr const char* kSettingsShown = "('settingChanged', 1)";

constexpr Mutant kMutants[] = {
    {1, "coins", "-5", "0", 1},
    {2, "coins", "'500'", "500", 1},
    {3, "coins", "NULL", "", 1},
    {4, "coins", "5000000000", "5000000000", 1},
    {5, "coins", "12.5", "12.5", 1},
    {7, "settingChanged", "'yes'", "yes", 1},
    {6, "coins", "2147483647", "2147483647", 0},
    {1, "volumeMusic", "5.0", "1.0", 1},
    {2, "volumeMusic", "1e999", "1.0", 1},
    {3, "volumeMusic", "'loud'", "loud", 1},
    {4, "volumeMusic", "0.25", "0.25", 0},
    {1, "volumeSound", "-1.0", "0.0", 1},
    {4, "volumeSound", "1", "1", 0},
    {2, "volumeSound", "-1e999", "0.0", 1},
    {3, "volumeSound", "NULL", "", 1},
    {1, "level", "-7", "", 1},
    {2, "level", "'ten'", "", 1},
    {3, "level", "2147483647", "", 1},
    {1, "exp", "1e999", "", 1},
    {2, "exp", "-3.5", "", 1},
    {4, "exp", "1", "", 0},
    {3, "exp", "'much'", "", 1},
    {1, "counterHardcore", "-4", "1", 1},
    {2, "counterHardcore", "'two'", "1", 1},
    {1, "lang", "5", "5", 1},
    {1, "Sakura Katana_status", "7", "1", 1},
    {2, "Sakura Katana_status", "-1", "1", 1},
    {1, "someOtherGame", "'kept as it is'", "kept as it is", 0},
    {2, "CoinsGold", "'123456789012345678'", "123456789012345678", 0},
};

struct StoreMutants : test::GameBinary {
  void write(const std::string& rows) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(prefs.c_str(), &db), SQLITE_OK);
    const std::string sql =
        "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;"
        "INSERT INTO prefs VALUES " +
        rows + ";";
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK)
        << (error ? error : "") << sql;
    sqlite3_free(error);
    sqlite3_close(db);
  }

  static int LinesNaming(const std::string& err, const std::string& key) {
    std::istringstream in(err);
    int count = 0;
    for (std::string line; std::getline(in, line);)
      count += line.find("\"" + key + "\"") != std::string::npos;
    return count;
  }
};

TEST_F(StoreMutants, EachValueIsReadAsASoundOneWithOneLineNamingItsKey) {
  for (int file = 1; file <= 7; ++file) {
    SCOPED_TRACE(file);
    fs::remove(prefs);
    std::string rows;
    for (const Mutant& m : kMutants)
      if (m.file == file) rows += std::string("('") + m.key + "', " + m.sql + "), ";
    if (rows.find("settingChanged") == std::string::npos)
      rows += kSettingsShown;
    else
      rows.resize(rows.size() - 2);
    write(rows);
    const Result result = run("--headless --level 1 --frames 10 --prefs '" + prefs.string() + "'");
    EXPECT_EQ(result.exit_code, 0) << result.err;
    EXPECT_EQ(result.err.find("[error]"), std::string::npos) << result.err;
    for (const Mutant& m : kMutants) {
      if (m.file != file) continue;
      SCOPED_TRACE(std::string(m.key) + " = " + m.sql);
      EXPECT_EQ(LinesNaming(result.err, m.key), m.lines) << result.err;
      if (*m.stored) EXPECT_EQ(stored(m.key).first, m.stored);
    }
  }
}

TEST_F(StoreMutants, ATableOfTheWrongShapeIsMovedAsideAndItsRowsCarriedOver) {
  const struct {
    const char* name;
    const char* sql;
    const char* coins;  // what "coins" 40 comes through as
  } shapes[] = {
      {"a typed value column",
       "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value REAL);"
       "INSERT INTO prefs VALUES ('coins', 40)",
       "40.0"},
      {"an extra column",
       "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value, note);"
       "INSERT INTO prefs VALUES ('coins', 40, 'x')",
       "40"},
      {"no primary key", "CREATE TABLE prefs (key, value); INSERT INTO prefs VALUES ('coins', 40)",
       "40"},
      {"a view", "CREATE VIEW prefs AS SELECT 'coins' AS key, 40 AS value", "40"},
      {"other columns", "CREATE TABLE prefs (name, number); INSERT INTO prefs VALUES ('coins', 40)",
       ""},
  };
  for (const auto& shape : shapes) {
    SCOPED_TRACE(shape.name);
    fs::remove_all(home);
    fs::create_directories(home);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(prefs.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, shape.sql, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    const Result result = run("--headless --level 1 --frames 10 --prefs '" + prefs.string() + "'");
    EXPECT_EQ(result.exit_code, 0) << result.err;
    EXPECT_NE(result.err.find("moved it aside"), std::string::npos) << result.err;
    EXPECT_EQ(stored("counterLevel").first, "1");
    EXPECT_EQ(stored("coins").first, shape.coins) << result.err;
  }
}

}  // namespace
