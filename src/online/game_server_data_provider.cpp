/*
 * Turns DataManager's request events into form posts and the server's replies into response
 * events. A listener calls a SendEventLogData overload, Fields builds the list of names and
 * values, SendEventToServer adds the client's time, and SendURL waits for the answer in a routine.
 * OnReply drops failures, and ProcessServerJSONData cuts the rest at semicolons for ReadTable,
 * which picks the event by the table's name, not by the request that was sent. The userId set by a
 * "User" table goes out with the requests made after it.
 */
#include "src/online/game_server_data_provider.h"

#include <algorithm>
#include <memory>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/culture/date_format.h"
#include "engine/culture/number_format.h"
#include "engine/net/http.h"
#include "src/online/data_manager.h"
#include "src/online/reply_envelope.h"

namespace slamvik {

namespace {
// Empty until the first Awake claims it, and emptied again when that same object is destroyed.
Ref<GameServerDataProvider>& Instance() {
  static Ref<GameServerDataProvider> instance;
  return instance;
}

// The quoted colons are literal, and zzz writes the offset from UTC, so the time part looks like
// 03:04:05+01:00.
constexpr std::string_view ClientDateTimeFormat = "yyyy-MM-ddTHH':'mm':'sszzz";
constexpr std::string_view LeaderboardPrefix = "Leaderboard_";
constexpr int LowestLeaderboard = -1;
constexpr int HighestLeaderboard = 9;

// Lays the form out as names and values in turn. The order matters: SendEventToServer reads the
// event id back from index 3. A null data2 leaves the "eventData2POST" pair out altogether.
std::vector<std::string> Fields(DataProvider::EventID id, int userId, std::string data, const std::string* data2) {
  std::vector<std::string> f{"userIDPOST",    std::to_string(userId),
                             "eventIDPOST",   std::to_string(static_cast<int>(id)),
                             "eventDataPOST", std::move(data)};
  if (data2) {
    f.push_back("eventData2POST");
    f.push_back(*data2);
  }
  return f;
}

// One record from an item's text; false (logged with the table's name) when the item is not
// a JSON object or a field has the wrong type.
template <class R>
bool ReadItem(const std::string& table, const std::string& item, R& record) {
  engine::JsonReadReport report;
  engine::ReadJsonInto(item, record, &report);
  if (!report.parsed) {
    Log::Error("Game server reply: an item of table \"" + table + "\" is not a JSON object; skipped");
    return false;
  }
  if (!report.invalid.empty()) {
    Log::Error("Game server reply: an item of table \"" + table + "\" has a wrongly typed field \"" +
               report.invalid.front() + "\"; skipped");
    return false;
  }
  return true;
}

// Keeps the order of the readable items and drops the others, so the result can be shorter than
// the input or empty.
template <class R>
std::vector<R> ReadItems(const std::string& table, const std::vector<std::string>& items) {
  std::vector<R> out;
  for (const std::string& item : items) {
    R record;
    if (ReadItem(table, item, record)) out.push_back(std::move(record));
  }
  return out;
}

// Empty text counts as blank too, since the search then finds nothing.
bool Blank(std::string_view text) { return text.find_first_not_of(" \t\r\n") == std::string_view::npos; }
}  // namespace

GameServerDataProvider* GameServerDataProvider::Current() { return Instance().get(); }

void GameServerDataProvider::Awake() {
  DataProvider::Awake();
  // A later copy returns before any Listen and before claimed_ is set, so it does not send a
  // second post for each event.
  if (Instance() && Instance().get() != this) {
    Destroy(&gameObject());
    return;
  }
  Instance() = this;
  claimed_ = true;
  DontDestroyOnLoad(&gameObject());
  using E = EventID;
  Listen(DataManager::OnLogin, [this](const std::string& id) { SendEventLogData(E::Login, id); });
  Listen(DataManager::OnBackupProfile, [this](const std::string& text) { SendEventLogData(E::BackupProfile, text); });
  Listen(DataManager::OnRequestProfile, [this] { SendEventLogData(E::RequestProfile); });
  Listen(DataManager::OnDeleteProfile, [this] { SendEventLogData(E::DeleteProfile, playerPrefsDeviceID); });
  Listen(DataManager::OnReportWinnings,
         [this](int level, int prize) { SendEventLogData(E::ReportWinnings, level, prize); });
  Listen(DataManager::OnRequestLeaderboard, [this](int index) { SendEventLogData(E::RequestLeaderboard, index); });
  Listen(DataManager::OnGetServerTime, [this] { SendEventLogData(E::GetServerTime); });
  Listen(DataManager::OnClaimPromoBundle,
         [this](const std::string& code) { SendEventLogData(E::ClaimPromoBundle, code); });
  Listen(DataManager::OnGetProfiles, [this](int level, int count) { SendEventLogData(E::GetProfiles, level, count); });
  Listen(DataManager::OnRequestNotifications, [this] { SendEventLogData(E::RequestUserNotifications); });
  Listen(DataManager::OnAcknowledgeUserNotification,
         [this](int id) { SendEventLogData(E::AcknowledgeUserNotification, id); });
  Listen(DataManager::OnGetAssetUpdateTime, [this](int type) { SendEventLogData(E::GetAssetUpdateTime, type); });
  Listen(DataManager::OnRequestAssets, [this](int type) { SendEventLogData(E::RequestAssets, type); });
  // A DataManager must already be current at this point, because the pointer is used directly.
  DataManager::Current()->AddProvider(this);
}

void GameServerDataProvider::Start() {
  LoggingIn = true;
  IsAvailable = false;
}

void GameServerDataProvider::OnDestroy() {
  // Both tests keep a removed copy from emptying the slot that the live provider holds.
  if (claimed_ && Instance().get() == this) Instance().reset();
}

std::string GameServerDataProvider::ServerURL() const {
  return overrideServerURL.empty() ? DefaultServerURL() : overrideServerURL;
}

std::string GameServerDataProvider::DefaultServerURL() {
  return engine::Http::baseAddress().empty() ? std::string(BuiltInServerURL) : engine::Http::baseAddress();
}

bool GameServerDataProvider::SendEventLogData(EventID id) {
  // A request without a value sends "-1" as its data. This and the other overloads return false
  // whatever happens; the answer comes later, through the response events.
  SendEventToServer(Fields(id, userId, "-1", nullptr));
  return false;
}
bool GameServerDataProvider::SendEventLogData(EventID id, int value) {
  SendEventToServer(Fields(id, userId, std::to_string(value), nullptr));
  return false;
}
bool GameServerDataProvider::SendEventLogData(EventID id, float value) {
  SendEventToServer(Fields(id, userId, Culture::FormatNumber(value), nullptr));
  return false;
}
bool GameServerDataProvider::SendEventLogData(EventID id, long long value) {
  SendEventToServer(Fields(id, userId, std::to_string(value), nullptr));
  return false;
}
bool GameServerDataProvider::SendEventLogData(EventID id, int value, int value2) {
  std::string second = std::to_string(value2);
  SendEventToServer(Fields(id, userId, std::to_string(value), &second));
  return false;
}
bool GameServerDataProvider::SendEventLogData(EventID id, const std::string& value) {
  SendEventToServer(Fields(id, userId, value, nullptr));
  return false;
}
bool GameServerDataProvider::SendEventLogData(EventID id, const std::string& value, const std::string& value2) {
  SendEventToServer(Fields(id, userId, value, &value2));
  return false;
}
bool GameServerDataProvider::SendEventLogData(EventID id, int value, const std::string& value2) {
  SendEventToServer(Fields(id, userId, std::to_string(value), &value2));
  return false;
}

void GameServerDataProvider::SendEventToServer(std::vector<std::string> fields) {
  // The id serves only to name the request in the log if it fails. A list too short to hold it, or
  // a value that is not a number, gives -1.
  int eventId = fields.size() >= 4 ? Culture::ParseInt(fields[3]).value_or(-1) : -1;
  fields.push_back("ClientDateTime");
  fields.push_back(Culture::FormatDateTime(Clock::Now(), ClientDateTimeFormat));
  StartRoutine(SendURL(ServerURL() + SendEventDataURL, std::move(fields), eventId));
}

Routine GameServerDataProvider::SendURL(std::string url, std::vector<std::string> fields, int eventId) {
  // Offline requests end like lost ones: the "Error:" prefix makes OnReply log and drop them, and
  // no HTTP request is started.
  if (DataManager::Current()->OfflineMode) {
    OnReply("Error: OfflineMode", eventId);
    co_return;
  }
  engine::FormFields form;
  // Steps over pairs and stops before a trailing name without a value, so a list of odd length is
  // not read past its end.
  for (size_t i = 0; i + 1 < fields.size(); i += 2) form.emplace_back(fields[i], fields[i + 1]);
  engine::HttpOptions options;
  options.timeoutSeconds = transactionTimeout;
  options.owner = this;
  options.maxResponseBytes = MaxReplyBytes;
  std::shared_ptr<HttpRequest> request = engine::Http::PostForm(url, form, options);
  // A plain pointer: the request lives in this frame of the routine until the answer.
  const HttpRequest* pending = request.get();
  co_await WaitUntil{[pending] { return pending->done(); }};
  if (!request->succeeded())
    OnReply("Error: " + (request->error().empty() ? std::string("Network or HTTP") : request->error()), eventId);
  else
    OnReply(request->text(), eventId);
}

void GameServerDataProvider::OnReply(const std::string& reply, int eventId) {
  // Matches the failures built in SendURL and also a server text that begins with "Error:". The
  // log skips the 7 characters of "Error: ", so "Error: timeout" shows as "timeout"; the min keeps
  // a bare "Error:" of 6 characters from throwing in substr.
  if (reply.rfind("Error:", 0) == 0) {
    // The request is lost; what it was for waits or falls back (no data in the line).
    Log::Warning("Game server: request " + std::to_string(eventId) + " failed (" +
                 reply.substr(std::min<size_t>(7, reply.size())) + ")");
    return;
  }
  if (reply.empty()) return;
  ProcessServerJSONData(reply);
}

void GameServerDataProvider::ProcessServerJSONData(const std::string& reply) {
  // A reply that opens with this tag is markup and not tables, so it is dropped whole and without
  // a log line.
  if (!enableServerProcessing || reply.rfind("<br />", 0) == 0) return;
  size_t start = 0;
  while (true) {
    // The semicolon separates tables. "A;B;" gives "A", "B" and an empty last piece, which
    // ReadTable ignores as blank; a reply without a semicolon is one table.
    size_t end = reply.find(';', start);
    ReadTable(std::string_view(reply).substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
}

void GameServerDataProvider::ReadTable(std::string_view piece) {
  if (Blank(piece)) return;
  std::optional<ReplyEnvelope> envelope = ReadReplyEnvelope(piece);
  if (!envelope) {
    Log::Error("Game server reply: a table does not parse; skipped");
    return;
  }
  // A table without a name goes on under an empty one, which the messages below can still print
  // and which matches none of the branches.
  const std::string table = envelope->tableName.value_or(std::string());
  if (!envelope->hasItems) {
    Log::Error("Game server reply: table \"" + table + "\" has no \"Items\" array; skipped");
    return;
  }
  for (size_t k = 0; k < envelope->otherItems; ++k)
    Log::Error("Game server reply: an item of table \"" + table + "\" is not a text; skipped");
  const std::vector<std::string>& texts = envelope->items;
  // Single-record tables need exactly one item, and it must be a text. With none, with two, or
  // with a non-text item beside the record, they raise no event. The list tables do not use this
  // and pass on what is readable.
  const bool one = texts.size() == 1 && envelope->otherItems == 0;
  if (table == "User" || table == "UserProfile") {
    ProfileData data;
    if (!one || !ReadItem(table, texts[0], data)) return;
    // Only "User" changes userId; the id in a "UserProfile" is ignored. A "User" record without a
    // positive id keeps the old one, but its profile is still raised below.
    if (table == "User") {
      if (data.UserId > 0) {
        userId = data.UserId;
        Log::Info("Game server: logged in as user " + std::to_string(userId));
      } else {
        Log::Error("Game server reply: table \"User\" gives no user id; the user id stays " + std::to_string(userId));
      }
    }
    OnProfileReceived.Raise(data.ProfileCSV);
  } else if (table == "ProfileEvent") {
    ProfileEvent event;
    if (!one || !ReadItem(table, texts[0], event)) return;
    // Event ids other than these two are accepted and raise nothing.
    if (event.EventId == ProfileEvent::Deleted)
      OnProfileDeleted.Raise(event.UserId);
    else if (event.EventId == ProfileEvent::BackedUp)
      OnProfileBackedUp.Raise(event.UserId);
  } else if (table == "ServerTime") {
    ServerTime time;
    if (one && ReadItem(table, texts[0], time)) OnServerTimeReceived.Raise(time.Timestamp);
  } else if (table == "PromoBundle") {
    PromoBundle bundle;
    if (one && ReadItem(table, texts[0], bundle)) OnPromoBundleReceived.Raise(bundle);
  } else if (table == "AssetUpdateTime") {
    AssetUpdateTime time;
    if (one && ReadItem(table, texts[0], time)) OnAssetUpdateTimeReceived.Raise(time);
  } else if (table == "ServerProfiles") {
    OnServerProfilesReceived.Raise(ReadItems<ServerProfile>(table, texts));
  } else if (table == "UserNotifications") {
    std::vector<std::shared_ptr<UserNotification>> list;
    for (const std::string& text : texts) {
      auto n = std::make_shared<UserNotification>();
      if (ReadItem(table, text, *n)) list.push_back(std::move(n));
    }
    OnUserNotificationsReceived.Raise(list);
  } else if (table == "LeaderboardRewards") {
    OnLeaderboardRewardsReceived.Raise(ReadItems<LeaderboardReward>(table, texts));
  } else if (table.rfind(LeaderboardPrefix, 0) == 0) {
    std::string suffix = table.substr(LeaderboardPrefix.size());
    auto index = Culture::ParseInt(suffix);
    // Comparing the printed number with the suffix admits one spelling for each board.
    // "Leaderboard_-1" gives board -1, while "03" reads as 3, prints as "3" and is dropped; "10"
    // passes that test but fails the range.
    if (!index || std::to_string(*index) != suffix || *index < LowestLeaderboard || *index > HighestLeaderboard) return;
    std::vector<LeaderboardEntry> rows = ReadItems<LeaderboardEntry>(table, texts);
    // Overwrites the server's Rank with the place in the list. Unreadable rows are already gone,
    // so the ranks have no gaps: if the second of three rows is dropped, the third gets rank 2.
    for (size_t i = 0; i < rows.size(); ++i) rows[i].Rank = static_cast<int>(i) + 1;
    OnLeaderboardReceived.Raise(*index, rows);
  }
}

}  // namespace slamvik
