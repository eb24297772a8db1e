#pragma once
// The real game binary run as a player or a script would, in a private home of its own, so the
// game's log and saves stay inside it; and what it stored, read back with SQLite.

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

namespace test {

// A private home for each test, so the game's log and saves stay inside it.
struct GameBinary : ::testing::Test {
  std::filesystem::path home = std::filesystem::temp_directory_path() /
                  ("school-rescue-cli-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
  std::filesystem::path prefs = home / "prefs.sqlite";

  void SetUp() override { std::filesystem::create_directories(home); }
  void TearDown() override { std::filesystem::remove_all(home); }

  struct Result {
    int exit_code;
    std::string err;
    std::string out;
  };
  Result run(const std::string& arguments) {
    const std::filesystem::path err_file = home / "stderr.txt", out_file = home / "stdout.txt";
    const std::string command = "env HOME='" + home.string() + "' XDG_DATA_HOME= XDG_STATE_HOME= " +
                                SR_GAME_BINARY + " " + arguments + " >'" + out_file.string() +
                                "' 2>'" + err_file.string() + "'";
    const int status = std::system(command.c_str());
    auto read = [](const std::filesystem::path& file) {
      std::ifstream in(file);
      return std::string(std::istreambuf_iterator<char>(in), {});
    };
    return {WEXITSTATUS(status), read(err_file), read(out_file)};
  }

  // The value and storage class of `key` as SQLite keeps them; empty when absent.
  std::pair<std::string, std::string> stored(const std::string& key) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(prefs.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "SELECT value, typeof(value) FROM prefs WHERE key = ?1", -1,
                       &statement, nullptr);
    sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    std::pair<std::string, std::string> result;
    if (sqlite3_step(statement) == SQLITE_ROW) {
      result = {reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)),
                reinterpret_cast<const char*>(sqlite3_column_text(statement, 1))};
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return result;
  }
};

}  // namespace test
