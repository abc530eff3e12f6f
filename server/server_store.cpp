/*
 * Keeps the server's data in one SQLite database and hands it back as JSON records. Open creates
 * the missing tables and returns a store only if that worked. The methods that read or write
 * records hold mutex_ from start to end, so those that run several statements are not interleaved
 * with others, and sqlite3_changes speaks of the statement just run. Seed loads a whole JSON
 * document in one transaction, with SeedLocked doing the inserts under the lock Seed took.
 */
#include "server/server_store.h"

#include <sqlite3.h>

#include <string_view>
#include <utility>

namespace slamvik::server {

namespace {

// Run at each opening. A table that exists is left as it is, so editing a column here does not
// change databases already made. Login relies on the UNIQUE device_id and ClaimPromoCode on the
// primary key of promo_claims.
constexpr const char* Schema = R"sql(
CREATE TABLE IF NOT EXISTS accounts (
  user_id INTEGER PRIMARY KEY AUTOINCREMENT,
  device_id TEXT NOT NULL UNIQUE,
  profile TEXT NOT NULL DEFAULT '');
CREATE TABLE IF NOT EXISTS promo_codes (code TEXT PRIMARY KEY, bundle TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS promo_claims (user_id INTEGER NOT NULL, code TEXT NOT NULL, PRIMARY KEY (user_id, code));
CREATE TABLE IF NOT EXISTS notifications (
  id INTEGER PRIMARY KEY, user_id INTEGER NOT NULL, type INTEGER NOT NULL,
  created_at TEXT NOT NULL DEFAULT '', data TEXT NOT NULL DEFAULT '', acknowledged INTEGER NOT NULL DEFAULT 0);
CREATE TABLE IF NOT EXISTS board_rows (
  board INTEGER NOT NULL, user_id INTEGER NOT NULL, user_name TEXT NOT NULL DEFAULT '',
  winnings INTEGER NOT NULL DEFAULT 0, flag INTEGER NOT NULL DEFAULT 0, team INTEGER NOT NULL DEFAULT 0,
  kit INTEGER NOT NULL DEFAULT 0, PRIMARY KEY (board, user_id));
CREATE TABLE IF NOT EXISTS server_profiles (
  court INTEGER NOT NULL, username TEXT NOT NULL, flag INTEGER NOT NULL DEFAULT 0, level INTEGER NOT NULL DEFAULT 0);
CREATE TABLE IF NOT EXISTS asset_times (asset_type INTEGER PRIMARY KEY, updated_at TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS leaderboard_rewards (
  id INTEGER PRIMARY KEY, board INTEGER NOT NULL, start_rank INTEGER NOT NULL, end_rank INTEGER NOT NULL,
  coins INTEGER NOT NULL DEFAULT 0, cash INTEGER NOT NULL DEFAULT 0);
CREATE TABLE IF NOT EXISTS settings (name TEXT PRIMARY KEY, value TEXT NOT NULL);
)sql";

// One prepared statement; values are bound by position, never spliced into the text.
class Statement final {
 public:
  // If the SQL cannot be prepared s_ stays null, and Step and Run then return false.
  Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &s_, nullptr); }
  ~Statement() { sqlite3_finalize(s_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  bool ok() const { return s_ != nullptr; }
  // Positions count from 1, while the columns read by Int and Text count from 0. Returning the
  // statement lets calls be chained.
  Statement& Bind(int at, int64_t v) {
    sqlite3_bind_int64(s_, at, v);
    return *this;
  }
  Statement& Bind(int at, std::string_view v) {
    // SQLITE_TRANSIENT makes SQLite copy the text at once. Callers bind temporaries, such as the
    // result of TextOf, that are gone before the statement runs.
    sqlite3_bind_text(s_, at, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
    return *this;
  }
  // True while a row is there to read.
  bool Step() { return s_ && sqlite3_step(s_) == SQLITE_ROW; }
  // True when a statement without rows ran to its end.
  bool Run() { return s_ && sqlite3_step(s_) == SQLITE_DONE; }
  // Meaningful only after Step() returned true.
  int Int(int column) const { return sqlite3_column_int(s_, column); }
  std::string Text(int column) const {
    const unsigned char* t = sqlite3_column_text(s_, column);
    // The length comes from SQLite, so text with a zero byte inside is kept whole; a NULL column
    // reads as empty text.
    return t ? std::string(reinterpret_cast<const char*>(t), sqlite3_column_bytes(s_, column)) : std::string();
  }

 private:
  sqlite3_stmt* s_ = nullptr;
};

// An absent key or a value of another type reads as 0, so 12 gives 12 but "12" and 12.5 give 0.
// Seed entries may therefore leave out optional numbers.
int IntOf(const JsonValue& o, const char* key) {
  auto it = o.find(key);
  return it != o.end() && it->is_number_integer() ? it->get<int>() : 0;
}
std::string TextOf(const JsonValue& o, const char* key) {
  auto it = o.find(key);
  return it != o.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

std::unique_ptr<ServerStore> ServerStore::Open(const std::string& file, std::string* error) {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX, nullptr) !=
      SQLITE_OK) {
    // SQLite usually returns a handle even when opening fails. It holds the message, so that is
    // copied before the close, and closing a null handle does nothing.
    if (error) *error = db ? sqlite3_errmsg(db) : "cannot open the database";
    sqlite3_close(db);
    return nullptr;
  }
  // Waits up to two seconds for a lock held by another connection instead of failing at once.
  sqlite3_busy_timeout(db, 2000);
  // The store owns the handle from here on, so a failing schema closes it through the destructor.
  std::unique_ptr<ServerStore> store(new ServerStore(db));
  if (!store->Execute(Schema, error)) return nullptr;
  return store;
}

// sqlite3_close refuses while a prepared statement is alive; the methods here keep theirs as
// locals, so they are finalized by now.
ServerStore::~ServerStore() { sqlite3_close(db_); }

// Runs one or more statements that return nothing of interest. It takes no lock itself; Seed calls
// it with mutex_ held.
bool ServerStore::Execute(const char* sql, std::string* error) {
  char* message = nullptr;
  if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
  if (error) *error = message ? message : "SQL failed";
  // SQLite allocated the message, so SQLite has to free it; null is accepted.
  sqlite3_free(message);
  return false;
}

// All or nothing: an error in any entry undoes the entries before it.
bool ServerStore::Seed(const JsonValue& seed, std::string* error) {
  std::lock_guard lock(mutex_);
  if (!seed.is_object()) {
    if (error) *error = "the seed is not a JSON object";
    return false;
  }
  if (!Execute("BEGIN", error)) return false;
  // A COMMIT that fails also falls through to the rollback, so that no transaction stays open on
  // the shared connection.
  if (SeedLocked(seed, error) && Execute("COMMIT", error)) return true;
  // Passes no error target, which keeps the message of the first failure.
  Execute("ROLLBACK", nullptr);
  return false;
}

// Needs mutex_ held and a transaction open, as it returns at the first bad entry and leaves the
// undoing to Seed. Lists missing from the seed are skipped and their tables stay untouched.
bool ServerStore::SeedLocked(const JsonValue& seed, std::string* error) {
  auto list = [&](const char* key) -> const JsonValue* {
    auto it = seed.find(key);
    if (it == seed.end()) return nullptr;
    return &*it;
  };
  auto fail = [&](std::string why) {
    if (error) *error = std::move(why);
    return false;
  };
  // True when the statement ran; otherwise sets the error and gives false, so callers can return
  // straight away.
  auto run = [&](Statement& s, const char* what) { return s.Run() || fail(std::string("cannot seed ") + what); };
  if (const JsonValue* accounts = list("accounts")) {
    if (!accounts->is_array()) return fail("\"accounts\" is not an array");
    for (const JsonValue& a : *accounts) {
      if (!a.is_object() || TextOf(a, "deviceId").empty()) return fail("an account without a \"deviceId\"");
      // A positive "userId" is stored as given; without one SQLite assigns the next id. REPLACE
      // first removes a row that has the same user id or device id.
      if (IntOf(a, "userId") > 0) {
        Statement s(db_, "INSERT OR REPLACE INTO accounts (user_id, device_id, profile) VALUES (?, ?, ?)");
        s.Bind(1, IntOf(a, "userId")).Bind(2, TextOf(a, "deviceId")).Bind(3, TextOf(a, "profile"));
        if (!run(s, "an account")) return false;
      } else {
        Statement s(db_, "INSERT OR REPLACE INTO accounts (device_id, profile) VALUES (?, ?)");
        s.Bind(1, TextOf(a, "deviceId")).Bind(2, TextOf(a, "profile"));
        if (!run(s, "an account")) return false;
      }
    }
  }
  if (const JsonValue* codes = list("promoCodes")) {
    if (!codes->is_array()) return fail("\"promoCodes\" is not an array");
    for (const JsonValue& c : *codes) {
      if (!c.is_object() || TextOf(c, "code").empty() || !c.contains("bundle") || !c["bundle"].is_object())
        return fail("a promo code needs \"code\" and a \"bundle\" object");
      Statement s(db_, "INSERT OR REPLACE INTO promo_codes (code, bundle) VALUES (?, ?)");
      // The bundle is stored as JSON text, which ClaimPromoCode parses again.
      s.Bind(1, TextOf(c, "code")).Bind(2, engine::DumpJson(c["bundle"]));
      if (!run(s, "a promo code")) return false;
    }
  }
  if (const JsonValue* notes = list("notifications")) {
    if (!notes->is_array()) return fail("\"notifications\" is not an array");
    for (const JsonValue& n : *notes) {
      if (!n.is_object() || IntOf(n, "userId") <= 0) return fail("a notification needs a \"userId\"");
      // The acknowledged column is not listed, so replacing a notification sets it back to 0 and
      // the user gets it again.
      Statement s(db_,
                  "INSERT OR REPLACE INTO notifications (id, user_id, type, created_at, data) VALUES (?, ?, ?, ?, ?)");
      s.Bind(1, IntOf(n, "Id")).Bind(2, IntOf(n, "userId")).Bind(3, IntOf(n, "Type"));
      s.Bind(4, TextOf(n, "CreatedAt")).Bind(5, TextOf(n, "Data"));
      if (!run(s, "a notification")) return false;
    }
  }
  if (const JsonValue* boards = list("boards")) {
    if (!boards->is_object()) return fail("\"boards\" is not an object of board indexes");
    // The keys are board numbers written as text, such as "-1" or "3", each with an array of rows.
    for (const auto& [index, rows] : boards->items()) {
      if (!rows.is_array()) return fail("board " + index + " is not an array");
      int board = 0;
      try {
        board = std::stoi(index);
      } catch (...) {
        // stoi throws for text that does not start with a number and for a number too large for
        // int; both end here.
        return fail("board index \"" + index + "\" is not a number");
      }
      for (const JsonValue& r : rows) {
        if (!r.is_object()) return fail("a row of board " + index + " is not an object");
        Statement s(db_,
                    "INSERT OR REPLACE INTO board_rows (board, user_id, user_name, winnings, flag, team, kit) "
                    "VALUES (?, ?, ?, ?, ?, ?, ?)");
        s.Bind(1, board).Bind(2, IntOf(r, "UserId")).Bind(3, TextOf(r, "UserName")).Bind(4, IntOf(r, "Winnings"));
        s.Bind(5, IntOf(r, "Flag")).Bind(6, IntOf(r, "Team")).Bind(7, IntOf(r, "Kit"));
        if (!run(s, "a board row")) return false;
      }
    }
  }
  if (const JsonValue* profiles = list("profiles")) {
    if (!profiles->is_array()) return fail("\"profiles\" is not an array");
    for (const JsonValue& p : *profiles) {
      if (!p.is_object()) return fail("a profile is not an object");
      // This table has no key of its own, so each seeding adds rows, and their rowid order, which
      // Profiles reads by, follows the seed.
      Statement s(db_, "INSERT INTO server_profiles (court, username, flag, level) VALUES (?, ?, ?, ?)");
      s.Bind(1, IntOf(p, "court")).Bind(2, TextOf(p, "Username")).Bind(3, IntOf(p, "Flag")).Bind(4, IntOf(p, "Level"));
      if (!run(s, "a profile")) return false;
    }
  }
  if (const JsonValue* times = list("assetUpdateTimes")) {
    if (!times->is_array()) return fail("\"assetUpdateTimes\" is not an array");
    for (const JsonValue& t : *times) {
      if (!t.is_object()) return fail("an asset time is not an object");
      // One row per asset type: a later entry for the same type replaces the earlier one.
      Statement s(db_, "INSERT OR REPLACE INTO asset_times (asset_type, updated_at) VALUES (?, ?)");
      s.Bind(1, IntOf(t, "AssetType")).Bind(2, TextOf(t, "UpdatedAt"));
      if (!run(s, "an asset time")) return false;
    }
  }
  if (const JsonValue* rewards = list("leaderboardRewards")) {
    if (!rewards->is_array()) return fail("\"leaderboardRewards\" is not an array");
    for (const JsonValue& r : *rewards) {
      if (!r.is_object()) return fail("a leaderboard reward is not an object");
      Statement s(db_,
                  "INSERT OR REPLACE INTO leaderboard_rewards (id, board, start_rank, end_rank, coins, cash) "
                  "VALUES (?, ?, ?, ?, ?, ?)");
      s.Bind(1, IntOf(r, "Id")).Bind(2, IntOf(r, "LeaderboardIndex")).Bind(3, IntOf(r, "StartRank"));
      s.Bind(4, IntOf(r, "EndRank")).Bind(5, IntOf(r, "Coins")).Bind(6, IntOf(r, "Cash"));
      if (!run(s, "a leaderboard reward")) return false;
    }
  }
  if (auto it = seed.find("geo"); it != seed.end()) {
    Statement s(db_, "INSERT OR REPLACE INTO settings (name, value) VALUES ('geo', ?)");
    // A string is stored as it stands and any other value as its JSON text; GeoAnswer returns that
    // text unchanged.
    s.Bind(1, it->is_string() ? it->get<std::string>() : engine::DumpJson(*it));
    if (!run(s, "the geo answer")) return false;
  }
  return true;
}

// Finds the device's account, creating it on first sight. The insert is ignored for a known
// device, so its profile stays, and the select then reads the row in either case: a new device
// gets a fresh id and an empty profile, and its next login the same id.
Account ServerStore::Login(const std::string& deviceId) {
  std::lock_guard lock(mutex_);
  Statement insert(db_, "INSERT OR IGNORE INTO accounts (device_id) VALUES (?)");
  insert.Bind(1, deviceId).Run();
  Statement s(db_, "SELECT user_id, profile FROM accounts WHERE device_id = ?");
  s.Bind(1, deviceId);
  if (!s.Step()) return {};
  return Account{s.Int(0), s.Text(1)};
}

std::optional<Account> ServerStore::AccountOf(int userId) {
  std::lock_guard lock(mutex_);
  Statement s(db_, "SELECT user_id, profile FROM accounts WHERE user_id = ?");
  s.Bind(1, userId);
  if (!s.Step()) return std::nullopt;
  return Account{s.Int(0), s.Text(1)};
}

// False when no account has this id. SQLite counts a matched row as changed even if the value is
// the same, so saving an identical profile still succeeds.
bool ServerStore::StoreProfile(int userId, const std::string& profile) {
  std::lock_guard lock(mutex_);
  Statement s(db_, "UPDATE accounts SET profile = ? WHERE user_id = ?");
  s.Bind(1, profile).Bind(2, userId);
  return s.Run() && sqlite3_changes(db_) == 1;
}

// Empties the profile but keeps the row, so the device's next login gets the same user id. Returns
// that id, or 0 when the device is unknown.
int ServerStore::DeleteProfile(const std::string& deviceId) {
  std::lock_guard lock(mutex_);
  Statement s(db_, "UPDATE accounts SET profile = '' WHERE device_id = ?");
  s.Bind(1, deviceId);
  // Run is tested first because after a failed statement sqlite3_changes would still give the
  // count of an earlier one.
  if (!s.Run() || sqlite3_changes(db_) != 1) return 0;
  Statement id(db_, "SELECT user_id FROM accounts WHERE device_id = ?");
  id.Bind(1, deviceId);
  return id.Step() ? id.Int(0) : 0;
}

// Gives a user the bundle of a code once. An unknown code and a repeated claim get the same
// record, {"Invalid": 1}; a good one gets the bundle with "Invalid" set to 0.
JsonValue ServerStore::ClaimPromoCode(int userId, const std::string& code) {
  std::lock_guard lock(mutex_);
  JsonValue invalid = JsonValue::object();
  invalid["Invalid"] = 1;
  Statement s(db_, "SELECT bundle FROM promo_codes WHERE code = ?");
  s.Bind(1, code);
  if (!s.Step()) return invalid;
  Statement claim(db_, "INSERT OR IGNORE INTO promo_claims (user_id, code) VALUES (?, ?)");
  claim.Bind(1, userId).Bind(2, code);
  // The key on user and code makes a second insert an ignored one: it runs without error but
  // changes 0 rows.
  if (!claim.Run() || sqlite3_changes(db_) != 1) return invalid;
  // The first statement has not been stepped again, so it still stands on its row and the bundle
  // can be read.
  auto bundle = engine::ParseJson(s.Text(0));
  if (!bundle || !bundle->is_object()) return invalid;
  (*bundle)["Invalid"] = 0;
  return *bundle;
}

// The user's unacknowledged notifications, oldest id first. Reading does not mark them, so they
// come back until Acknowledge is called.
std::vector<JsonValue> ServerStore::Notifications(int userId) {
  std::lock_guard lock(mutex_);
  std::vector<JsonValue> out;
  Statement s(
      db_, "SELECT id, type, created_at, data FROM notifications WHERE user_id = ? AND acknowledged = 0 ORDER BY id");
  s.Bind(1, userId);
  while (s.Step()) {
    JsonValue n = JsonValue::object();
    n["Id"] = s.Int(0);
    n["Type"] = s.Int(1);
    n["CreatedAt"] = s.Text(2);
    n["Data"] = s.Text(3);
    out.push_back(std::move(n));
  }
  return out;
}

void ServerStore::Acknowledge(int userId, int notificationId) {
  std::lock_guard lock(mutex_);
  // The user id is part of the condition, so a user can mark only their own notifications; an id
  // that does not match changes nothing.
  Statement s(db_, "UPDATE notifications SET acknowledged = 1 WHERE id = ? AND user_id = ?");
  s.Bind(1, notificationId).Bind(2, userId).Run();
}

std::vector<JsonValue> ServerStore::Board(int index) {
  std::lock_guard lock(mutex_);
  std::vector<JsonValue> out;
  Statement s(db_,
              "SELECT user_id, user_name, winnings, flag, team, kit FROM board_rows WHERE board = ? "
              "ORDER BY winnings DESC, user_id");
  s.Bind(1, index);
  while (s.Step()) {
    JsonValue r = JsonValue::object();
    r["UserId"] = s.Int(0);
    // Rank is not stored but is the row's place in the sorted result. Equal winnings are ordered
    // by user id and get separate ranks: 500, 500, 300 become 1, 2, 3.
    r["Rank"] = static_cast<int>(out.size()) + 1;
    r["UserName"] = s.Text(1);
    r["Winnings"] = s.Int(2);
    r["Flag"] = s.Int(3);
    r["Team"] = s.Int(4);
    r["Kit"] = s.Int(5);
    out.push_back(std::move(r));
  }
  return out;
}

std::vector<JsonValue> ServerStore::Profiles(int level, int maxCount) {
  std::lock_guard lock(mutex_);
  std::vector<JsonValue> out;
  // The level asked for is compared with the court column; the level column is only passed along
  // in the record.
  Statement s(db_, "SELECT username, flag, level FROM server_profiles WHERE court = ? ORDER BY rowid LIMIT ?");
  // SQLite takes a negative LIMIT as no limit, so negative counts are turned into 0 and return
  // nothing.
  s.Bind(1, level).Bind(2, maxCount < 0 ? 0 : maxCount);
  while (s.Step()) {
    JsonValue p = JsonValue::object();
    p["Username"] = s.Text(0);
    p["Flag"] = s.Int(1);
    p["Level"] = s.Int(2);
    out.push_back(std::move(p));
  }
  return out;
}

// Nothing for a type without a stored time, which AnswerEvent turns into an empty reply.
std::optional<JsonValue> ServerStore::AssetUpdateTime(int assetType) {
  std::lock_guard lock(mutex_);
  Statement s(db_, "SELECT updated_at FROM asset_times WHERE asset_type = ?");
  s.Bind(1, assetType);
  if (!s.Step()) return std::nullopt;
  JsonValue t = JsonValue::object();
  t["AssetType"] = assetType;
  t["UpdatedAt"] = s.Text(0);
  return t;
}

std::vector<JsonValue> ServerStore::LeaderboardRewards() {
  std::lock_guard lock(mutex_);
  std::vector<JsonValue> out;
  // Rewards of all boards come together, each with its "LeaderboardIndex" to tell them apart.
  Statement s(db_, "SELECT id, board, start_rank, end_rank, coins, cash FROM leaderboard_rewards ORDER BY id");
  while (s.Step()) {
    JsonValue r = JsonValue::object();
    r["Id"] = s.Int(0);
    r["LeaderboardIndex"] = s.Int(1);
    r["StartRank"] = s.Int(2);
    r["EndRank"] = s.Int(3);
    r["Coins"] = s.Int(4);
    r["Cash"] = s.Int(5);
    out.push_back(std::move(r));
  }
  return out;
}

// Empty text when no geo answer was seeded, which the geo page answers with 404.
std::string ServerStore::GeoAnswer() {
  std::lock_guard lock(mutex_);
  Statement s(db_, "SELECT value FROM settings WHERE name = 'geo'");
  return s.Step() ? s.Text(0) : std::string();
}

}  // namespace slamvik::server
