#include "engine/store/pref_store.h"

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <limits>
#include <system_error>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/log.h"

namespace engine {
namespace {

constexpr int kBusyTimeoutMs = 2000;
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID";

struct StatementDeleter {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

Statement prepare(sqlite3* db, const char* sql, int& rc) {
  sqlite3_stmt* statement = nullptr;
  rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
  return Statement(statement);
}

std::string text_column(sqlite3_stmt* statement, int column) {
  // column_text before column_bytes: the byte count is of the converted text.
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  if (text == nullptr) return {};
  return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column)));
}

const char* kind_of(const PrefStore::Value& value) {
  switch (value.index()) {
    case 0:
      return "an integer";
    case 1:
      return "a float";
    default:
      return "text";
  }
}

// `value` as the nearest T; `fallback` for text, or a number where text is read.
template <class T>
T converted(const PrefStore::Value& value, T fallback) {
  if constexpr (std::is_same_v<T, std::int32_t>) {
    const auto* number = std::get_if<float>(&value);
    if (!number || std::isnan(*number)) return fallback;
    using Limits = std::numeric_limits<std::int32_t>;
    return static_cast<std::int32_t>(
        std::clamp(std::round(double(*number)), double(Limits::min()), double(Limits::max())));
  } else if constexpr (std::is_same_v<T, float>) {
    const auto* number = std::get_if<std::int32_t>(&value);
    return number ? static_cast<float>(*number) : fallback;
  } else {
    return fallback;
  }
}

// Whether both are numbers of equal value (2 and 2.0).
bool same_number(const PrefStore::Value& a, const PrefStore::Value& b) {
  const auto number = [](const PrefStore::Value& v) -> std::optional<double> {
    if (const auto* i = std::get_if<std::int32_t>(&v)) return *i;
    if (const auto* f = std::get_if<float>(&v)) return *f;
    return std::nullopt;
  };
  const std::optional<double> x = number(a), y = number(b);
  return x && y && *x == *y;
}

std::string shown(const PrefStore::Value& value) {
  if (const auto* text = std::get_if<std::string>(&value)) return "\"" + *text + "\"";
  return std::visit([](auto number) { return concat(number); }, value);
}

// A file SQLite cannot read as a sound store; moving it aside is the only way on.
bool is_not_a_store(sqlite3* db, int rc) {
  const int primary = rc & 0xff;
  if (primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT) return true;
  // A format from a newer SQLite, or a damaged header that claims one; it has no code of its own.
  return primary == SQLITE_ERROR && db != nullptr &&
         std::string_view(sqlite3_errmsg(db)).find("unsupported file format") !=
             std::string_view::npos;
}

// A save that failed for a reason that will not pass by itself.
bool will_not_pass(sqlite3* db, int rc) {
  return is_not_a_store(db, rc) || (rc & 0xff) == SQLITE_READONLY;
}

std::string key_list(const std::map<std::string, PrefStore::Value, std::less<>>& values) {
  std::string keys;
  for (const auto& entry : values) keys += (keys.empty() ? "" : ", ") + entry.first;
  return keys;
}

std::string timestamp_now() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  return stamp;
}

}  // namespace

PrefStore::PrefStore() = default;

PrefStore::PrefStore(std::filesystem::path path) : path_(std::move(path)) {
  std::error_code ec;
  if (path_.has_parent_path()) std::filesystem::create_directories(path_.parent_path(), ec);
  if (ec) {
    log_error("cannot create the folder of preference file ", path_, ": ", ec.message(),
              "; preferences will not be saved this session");
    return;
  }

  // A pipe would hang the first read and a device swallow every save.
  const auto status = std::filesystem::status(path_, ec);
  if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
    log_error("cannot open preference file ", path_,
              ": it is not a regular file; preferences will not be saved this session");
    return;
  }

  std::string problem;
  const Opened opened = open_file(problem);
  if (opened == Opened::kNotAStore) {
    Values kept = std::move(values_);
    values_.clear();
    if (start_afresh(problem, std::move(kept))) save();
    return;
  }
  if (opened != Opened::kOk) {
    // Left alone: a locked or unreadable file may be fine for the next run.
    log_error("cannot open preference file ", path_, ": ", problem,
              "; preferences will not be saved this session");
    close();
    values_.clear();
  }
}

PrefStore::~PrefStore() {
  close();
}

PrefStore::Opened PrefStore::open_file(std::string& problem) {
  int rc =
      sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) {
    problem = db_ != nullptr ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
    return is_not_a_store(db_, rc) ? Opened::kNotAStore : Opened::kFailed;
  }
  // SQLite falls back to read-only when it may not write (a damaged header can ask for it); such
  // a store could never save, so what it holds is read and it is moved aside.
  const bool read_only = sqlite3_db_readonly(db_, "main") == 1;
  sqlite3_busy_timeout(db_, kBusyTimeoutMs);

  // The rollback journal with full syncs makes each save all-or-nothing across a crash; a hot
  // journal left by a crash is rolled back here, on the first read.
  for (const char* sql : {"PRAGMA journal_mode=DELETE", "PRAGMA synchronous=FULL", kCreateTable}) {
    if (read_only) break;
    rc = sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
      problem = sqlite3_errmsg(db_);
      // A plain error from the fixed CREATE means another object already owns the name.
      const bool schema_clash = sql == kCreateTable && rc == SQLITE_ERROR;
      return schema_clash || is_not_a_store(db_, rc) ? Opened::kNotAStore : Opened::kFailed;
    }
  }
  const Opened loaded = load(problem);
  if (loaded != Opened::kOk) return loaded;
  if (read_only) {
    problem = "it cannot be written";
    return Opened::kNotAStore;
  }
  return check(problem);
}

PrefStore::Opened PrefStore::check(std::string& problem) {
  int rc = SQLITE_OK;
  Statement verdict = prepare(db_, "PRAGMA integrity_check(1)", rc);
  if (rc == SQLITE_OK) rc = sqlite3_step(verdict.get());
  if (rc != SQLITE_ROW) return failure(rc, problem);
  const std::string first = text_column(verdict.get(), 0);
  if (first == "ok") return Opened::kOk;
  problem = "it fails its integrity check: " + first;
  return Opened::kNotAStore;
}

PrefStore::Opened PrefStore::failure(int rc, std::string& problem) const {
  problem = sqlite3_errmsg(db_);
  return is_not_a_store(db_, rc) ? Opened::kNotAStore : Opened::kFailed;
}

PrefStore::Opened PrefStore::load(std::string& problem) {
  auto failed = [&](int rc) { return failure(rc, problem); };
  int rc = SQLITE_OK;
  Statement shape =
      prepare(db_, "SELECT name, pk, upper(type) FROM pragma_table_info('prefs') ORDER BY cid", rc);
  if (rc != SQLITE_OK) return failed(rc);
  std::vector<std::tuple<std::string, int, std::string>> columns;
  while ((rc = sqlite3_step(shape.get())) == SQLITE_ROW) {
    columns.emplace_back(text_column(shape.get(), 0), sqlite3_column_int(shape.get(), 1),
                         text_column(shape.get(), 2));
  }
  if (rc != SQLITE_DONE) return failed(rc);
  // Anything else (extra columns, no primary key, a view) would break INSERT OR REPLACE; a typed
  // value column would turn every saved number into its own type, so it never read back.
  const std::vector<std::tuple<std::string, int, std::string>> expected = {{"key", 1, "TEXT"},
                                                                           {"value", 0, ""}};
  if (columns != expected) {
    // Its rows still read when it has both columns: they go into the fresh store.
    const auto named = [&](const char* name) {
      return std::any_of(columns.begin(), columns.end(),
                         [&](const auto& c) { return std::get<0>(c) == name; });
    };
    if (named("key") && named("value") && read_rows(problem) != Opened::kOk) values_.clear();
    problem = "its prefs table is not (key text primary key, value of any type)";
    return Opened::kNotAStore;
  }
  return read_rows(problem);
}

PrefStore::Opened PrefStore::read_rows(std::string& problem) {
  auto failed = [&](int rc) { return failure(rc, problem); };
  int rc = SQLITE_OK;
  Statement rows = prepare(db_, "SELECT key, value FROM prefs", rc);
  if (rc != SQLITE_OK) return failed(rc);
  while ((rc = sqlite3_step(rows.get())) == SQLITE_ROW) {
    sqlite3_stmt* row = rows.get();
    std::string key = text_column(row, 0);
    switch (sqlite3_column_type(row, 1)) {
      case SQLITE_INTEGER: {
        const sqlite3_int64 value = sqlite3_column_int64(row, 1);
        // Skipped rather than clamped: a clamped number is a value nobody ever wrote.
        if (value < std::numeric_limits<std::int32_t>::min() ||
            value > std::numeric_limits<std::int32_t>::max()) {
          log_warning("preference \"", key, "\" in ", path_, " holds ", value,
                      ", outside the 32-bit range; ignored");
          break;
        }
        values_.insert_or_assign(std::move(key), static_cast<std::int32_t>(value));
        break;
      }
      case SQLITE_FLOAT:
        values_.insert_or_assign(std::move(key), static_cast<float>(sqlite3_column_double(row, 1)));
        break;
      case SQLITE_TEXT:
        values_.insert_or_assign(std::move(key), text_column(row, 1));
        break;
      default:  // NULL and BLOB: never written by this store; the check tells damage apart.
        log_warning("preference \"", key, "\" in ", path_, " holds ",
                    sqlite3_column_type(row, 1) == SQLITE_NULL ? "NULL" : "a blob", "; ignored");
        break;
    }
  }
  if (rc != SQLITE_DONE) return failed(rc);
  return Opened::kOk;
}

bool PrefStore::start_afresh(std::string_view reason, Values kept) {
  close();
  if (!move_aside(reason)) {
    values_ = std::move(kept);  // played from memory: what could be read beats nothing
    return false;
  }
  std::string problem;
  if (open_file(problem) != Opened::kOk) {
    log_error("cannot make a fresh preference file ", path_, ": ", problem,
              "; preferences will not be saved this session");
    close();
    values_ = std::move(kept);
    return false;
  }
  if (kept.empty()) {
    log_warning("starting with empty preferences in a fresh ", path_);
  } else {
    log_warning("carried the ", kept.size(), " preferences that could still be read into a fresh ",
                path_, ": ", key_list(kept));
  }
  values_ = std::move(kept);
  dirty_.clear();
  for (const auto& entry : values_) dirty_.insert(entry.first);
  wiped_ = false;
  return true;
}

bool PrefStore::move_aside(std::string_view reason) {
  close();
  const std::string base = path_.string() + ".corrupt-" + timestamp_now();
  std::filesystem::path aside = base;
  std::error_code ec;
  // Never overwrite an earlier aside file.
  for (int n = 2; std::filesystem::exists(std::filesystem::symlink_status(aside, ec)); ++n) {
    aside = base + "-" + std::to_string(n);
  }
  std::filesystem::rename(path_, aside, ec);
  if (ec) {
    log_error("cannot move aside preference file ", path_, " (", reason, ") to ", aside, ": ",
              ec.message(), "; preferences will not be saved this session");
    return false;
  }
  log_warning("preference file ", path_, " is not a sound store (", reason, "); moved it aside to ",
              aside);
  return true;
}

void PrefStore::close() {
  // Every statement is finalized where it is used, so the close cannot be refused.
  if (db_ != nullptr) sqlite3_close(db_);
  db_ = nullptr;
}

std::int32_t PrefStore::get_int(std::string_view key, std::int32_t fallback) const {
  return read_as<std::int32_t>(key, fallback);
}

float PrefStore::get_float(std::string_view key, float fallback) const {
  return read_as<float>(key, fallback);
}

std::string PrefStore::get_string(std::string_view key, std::string_view fallback) const {
  return read_as<std::string>(key, std::string(fallback));
}

template <class T>
T PrefStore::read_as(std::string_view key, T fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  if (const T* value = std::get_if<T>(&it->second)) return *value;
  // Edited or damaged outside the game: a number of the other kind is taken as the nearest one,
  // text as the fallback; said once a key, not at every read, unless the number is the same.
  const T read = converted(it->second, fallback);
  if (!same_number(it->second, Value(read)) && misread_.emplace(key).second)
    log_warning("preference \"", key, "\" holds ", kind_of(it->second), " where ",
                kind_of(Value(T{})), " is read; using ", shown(Value(read)));
  return read;
}

std::optional<PrefStore::Value> PrefStore::get(std::string_view key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

bool PrefStore::has(std::string_view key) const {
  return values_.find(key) != values_.end();
}

void PrefStore::set_int(std::string_view key, std::int32_t value) {
  set(key, value);
}
void PrefStore::set_float(std::string_view key, float value) {
  set(key, value);
}
void PrefStore::set_string(std::string_view key, std::string_view value) {
  set(key, std::string(value));
}

void PrefStore::set(std::string_view key, Value value) {
  values_.insert_or_assign(std::string(key), std::move(value));
  dirty_.emplace(key);
}

void PrefStore::wipe() {
  values_.clear();
  dirty_.clear();
  wiped_ = true;
}

bool PrefStore::save() {
  if (db_ == nullptr) {
    dirty_.clear();
    wiped_ = false;
    return true;
  }
  if (dirty_.empty() && !wiped_) return true;

  int rc = SQLITE_OK;
  const char* step = "";
  if (!write_changes(rc, step)) {
    const std::string message = sqlite3_errmsg(db_);
    if (sqlite3_get_autocommit(db_) == 0) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    if (!will_not_pass(db_, rc)) {
      // Busy or locked: SQLite has retried for kBusyTimeoutMs already.
      log_error("could not save preferences to ", path_, " (", step, "): ", message,
                "; the changes stay pending for the next save");
      return false;
    }
    log_error("could not save preferences to ", path_, " (", step, "): ", message,
              "; saving them into a fresh file");
    if (!start_afresh(message, values_) || !write_changes(rc, step)) {
      log_error("could not save preferences to ", path_, "; the changes stay pending");
      return false;
    }
  }
  dirty_.clear();
  wiped_ = false;
  return true;
}

bool PrefStore::write_changes(int& rc, const char*& step) {
  auto failed = [&](const char* what, int code) {
    step = what;
    rc = code;
    return false;
  };
  // IMMEDIATE takes the write lock up front, so a busy file fails here rather than mid-way.
  rc = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) return failed("begin", rc);
  if (wiped_) {
    rc = sqlite3_exec(db_, "DELETE FROM prefs", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return failed("wipe", rc);
  }
  Statement put = prepare(db_, "INSERT OR REPLACE INTO prefs (key, value) VALUES (?1, ?2)", rc);
  if (rc != SQLITE_OK) return failed("prepare", rc);
  for (const std::string& key : dirty_) {
    auto it = values_.find(key);
    if (it == values_.end()) continue;  // Only wipe() removes keys, and it clears dirty_ too.
    sqlite3_stmt* statement = put.get();
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    // Each type keeps its storage class in the file. (SQLite stores a NaN float as NULL, which
    // reads back as absent.)
    std::visit(
        [statement](const auto& value) {
          using T = std::decay_t<decltype(value)>;
          if constexpr (std::is_same_v<T, std::int32_t>) {
            sqlite3_bind_int(statement, 2, value);
          } else if constexpr (std::is_same_v<T, float>) {
            sqlite3_bind_double(statement, 2, static_cast<double>(value));
          } else {
            sqlite3_bind_text(statement, 2, value.data(), static_cast<int>(value.size()),
                              SQLITE_TRANSIENT);
          }
        },
        it->second);
    rc = sqlite3_step(statement);
    sqlite3_reset(statement);
    if (rc != SQLITE_DONE) return failed("write", rc);
  }
  put.reset();
  rc = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) return failed("commit", rc);
  return true;
}

}  // namespace engine
