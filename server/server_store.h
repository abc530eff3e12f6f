#pragma once
// The game server's store: one SQLite file with the accounts (keyed by device id) and their
// profile copies, promo codes and who claimed them, notifications, leaderboard rows, the
// profiles handed out as opponents, asset times, leaderboard rewards and the geo answer.
// Every statement binds its values; nothing from a request is ever spliced into SQL. One
// connection, guarded by a mutex: the HTTP front answers on several threads.

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/json_record.h"

struct sqlite3;

namespace slamvik::server {

using engine::JsonValue;

struct Account {
  int userId = 0;
  std::string profile;  // the backup text; empty when the server holds no copy
};

class ServerStore final {
 public:
  // Opens (or creates) the file; nothing, with `error` filled, when it cannot.
  static std::unique_ptr<ServerStore> Open(const std::string& file, std::string* error);
  ~ServerStore();
  ServerStore(const ServerStore&) = delete;
  ServerStore& operator=(const ServerStore&) = delete;

  // Adds what a seed file holds (see README); false, with `error`, on a malformed seed, which
  // then adds nothing.
  bool Seed(const JsonValue& seed, std::string* error);

  // The account of a device, made (with an empty copy) for a device seen the first time.
  Account Login(const std::string& deviceId);
  std::optional<Account> AccountOf(int userId);
  // False for an unknown user.
  bool StoreProfile(int userId, const std::string& profile);
  // Empties the copy of the device's account; its user id, or 0 for an unknown device.
  int DeleteProfile(const std::string& deviceId);

  // The code's bundle as the client's record, "Invalid" 1 for an unknown code or one this user
  // has claimed before.
  JsonValue ClaimPromoCode(int userId, const std::string& code);
  // The user's notifications not yet acknowledged, oldest first.
  std::vector<JsonValue> Notifications(int userId);
  void Acknowledge(int userId, int notificationId);
  // A board's rows, most winnings first.
  std::vector<JsonValue> Board(int index);
  std::vector<JsonValue> Profiles(int level, int maxCount);
  std::optional<JsonValue> AssetUpdateTime(int assetType);
  std::vector<JsonValue> LeaderboardRewards();
  // The geo service's answer; empty when none is seeded.
  std::string GeoAnswer();

 private:
  explicit ServerStore(sqlite3* db) : db_(db) {}
  bool Execute(const char* sql, std::string* error);
  bool SeedLocked(const JsonValue& seed, std::string* error);

  sqlite3* db_;
  std::mutex mutex_;
};

}  // namespace slamvik::server
