/*
 * Turns one event request into the text of its reply. AnswerEvent chooses by event id, asks the
 * store, and wraps the records it gets with ReplyTable. Nothing is kept here between calls, and an
 * empty string means that there is no table to send.
 */
#include "server/server_replies.h"

#include "engine/culture/number_format.h"

namespace slamvik::server {

namespace {
using engine::JsonValue;

// Kinds of request, as the client numbers them.
enum Event {
  // These numbers arrive in the posted form, so changing one breaks clients. A number not listed,
  // such as 1, gets the empty reply.
  Login = 0,
  BackupProfile = 2,
  RequestProfile = 3,
  ReportWinnings = 4,
  RequestLeaderboard = 5,
  GetServerTime = 6,
  DeleteProfile = 7,
  ClaimPromoBundle = 8,
  GetProfiles = 9,
  RequestUserNotifications = 10,
  AcknowledgeUserNotification = 11,
  GetAssetUpdateTime = 12,
  RequestAssets = 13,
};
// Values of "EventId" in the "ProfileEvent" table, separate from the request numbers: a backup
// arrives as 2 and is answered with 1.
constexpr int ProfileBackedUp = 1;
constexpr int ProfileDeleted = 3;
constexpr int LowestBoard = -1;
constexpr int HighestBoard = 9;

// Text that is not a number counts as 0.
int Number(const std::string& text) { return engine::Culture::ParseInt(text).value_or(0); }

JsonValue ProfileRecord(const Account& account) {
  JsonValue r = JsonValue::object();
  r["UserId"] = account.userId;
  r["ProfileCSV"] = account.profile;
  return r;
}

std::string ProfileEventTable(int userId, int eventId) {
  JsonValue r = JsonValue::object();
  r["UserId"] = userId;
  r["EventId"] = eventId;
  return ReplyTable("ProfileEvent", {r});
}
}  // namespace

// Each record goes into "Items" as a string holding JSON, so it is encoded twice: {"UserId":7}
// travels as "{\"UserId\":7}".
std::string ReplyTable(const std::string& name, const std::vector<JsonValue>& records) {
  JsonValue table = JsonValue::object();
  table["TableName"] = name;
  table["Items"] = JsonValue::array();
  for (const JsonValue& r : records) table["Items"].push_back(engine::DumpJson(r));
  std::string text = engine::DumpJson(table);
  std::string out;
  out.reserve(text.size());
  // Done on the finished text, since a backslash added earlier would itself be escaped by
  // DumpJson. JSON uses no ";" in its own syntax, so each one found lies inside a string.
  for (char c : text) {
    if (c == ';')
      out += "\\u003b";
    else
      out += c;
  }
  return out;
}

std::string AnswerEvent(ServerStore& store, const EventRequest& request, const std::string& serverTime) {
  switch (request.eventId) {
    case Login:
      // "-1" is what the event page puts in for absent data; without this check it would become an
      // account's device id.
      if (request.data.empty() || request.data == "-1") return {};
      return ReplyTable("User", {ProfileRecord(store.Login(request.data))});
    case BackupProfile:
      if (!store.StoreProfile(request.userId, request.data)) return {};
      return ProfileEventTable(request.userId, ProfileBackedUp);
    case RequestProfile:
      if (auto account = store.AccountOf(request.userId)) return ReplyTable("UserProfile", {ProfileRecord(*account)});
      return {};
    case DeleteProfile:
      // The account is found by the device id in data, not by the posted user id. The store
      // returns 0 when it has none.
      if (int userId = store.DeleteProfile(request.data)) return ProfileEventTable(userId, ProfileDeleted);
      return {};
    case RequestLeaderboard: {
      int board = Number(request.data);
      // Absent data arrives as "-1", which is within range and selects board -1.
      if (board < LowestBoard || board > HighestBoard) return {};
      return ReplyTable("Leaderboard_" + std::to_string(board), store.Board(board));
    }
    case GetServerTime: {
      JsonValue r = JsonValue::object();
      r["Timestamp"] = serverTime;
      return ReplyTable("ServerTime", {r});
    }
    case ClaimPromoBundle:
      // A refused code still gets a table, with "Invalid" set to 1 in its record.
      return ReplyTable("PromoBundle", {store.ClaimPromoCode(request.userId, request.data)});
    case GetProfiles:
      // data selects the court and data2 limits the count; a data2 that is not a number becomes 0
      // and yields an empty "Items".
      return ReplyTable("ServerProfiles", store.Profiles(Number(request.data), Number(request.data2)));
    case RequestUserNotifications:
      return ReplyTable("UserNotifications", store.Notifications(request.userId));
    case AcknowledgeUserNotification:
      // No reply is sent, whether or not a notification matched.
      store.Acknowledge(request.userId, Number(request.data));
      return {};
    case GetAssetUpdateTime:
      if (auto t = store.AssetUpdateTime(Number(request.data))) return ReplyTable("AssetUpdateTime", {*t});
      return {};
    case RequestAssets:
      return ReplyTable("LeaderboardRewards", store.LeaderboardRewards());
    case ReportWinnings:  // kept for the monthly boards, which come later
    default:
      return {};
  }
}

}  // namespace slamvik::server
