// The game-server client against the real server (the tests' copy): the form of each
// request, the reply tables and what each raises, bad and lost replies, device ids.

#include "src/online/game_server_data_provider.h"

#include <gtest/gtest.h>

#include <functional>
#include <regex>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/device/device_info.h"
#include "engine/net/http.h"
#include "engine/storage/preference_store.h"
#include "src/online/data_manager.h"
#include "tests/support/game_server_fixture.h"

namespace slamvik::testing {
namespace {

using server::GameServer;

// Every static reply event, written down as a line.
class ReplyRecorder final : public Component {
 public:
  // Each reply becomes one line with its main values, so a test compares kinds, contents and order
  // in a single vector. Lists join their records with a leading space: two board rows give "board
  // 2: high#1 low#2", and an empty board gives "board 3:" with nothing after the colon.
  void Awake() override {
    Listen(DataManager::OnProfileReceived, [this](const std::string& t) { lines.push_back("profile " + t); });
    Listen(DataManager::OnServerTimeReceived, [this](const std::string& t) { lines.push_back("time " + t); });
    Listen(DataManager::OnProfileBackedUp, [this](int id) { lines.push_back("backed up " + std::to_string(id)); });
    Listen(DataManager::OnProfileDeleted, [this](int id) { lines.push_back("deleted " + std::to_string(id)); });
    Listen(DataManager::OnLeaderboardReceived, [this](int index, const std::vector<LeaderboardEntry>& rows) {
      std::string ranks;
      for (const auto& r : rows) ranks += " " + r.UserName + "#" + std::to_string(r.Rank);
      lines.push_back("board " + std::to_string(index) + ":" + ranks);
    });
    Listen(DataManager::OnPromoBundleReceived, [this](const PromoBundle& b) {
      lines.push_back("promo invalid " + std::to_string(b.Invalid) + " coins " + std::to_string(b.Coins) + " players " +
                      b.Players);
    });
    Listen(DataManager::OnServerProfilesReceived, [this](const std::vector<ServerProfile>& list) {
      std::string names;
      for (const auto& p : list) names += " " + p.Username;
      lines.push_back("profiles:" + names);
    });
    Listen(DataManager::OnUserNotificationsReceived, [this](const std::vector<std::shared_ptr<UserNotification>>& l) {
      std::string ids;
      // Id, type and data are joined by slashes, so missing fields stay visible: a notification
      // with nothing but Id 4 is written as "4/0/".
      for (const auto& n : l) ids += " " + std::to_string(n->Id) + "/" + std::to_string(n->Type) + "/" + n->Data;
      lines.push_back("notifications:" + ids);
    });
    Listen(DataManager::OnAssetUpdateTimeReceived,
           [this](const AssetUpdateTime& t) { lines.push_back("asset time " + t.UpdatedAt); });
    Listen(DataManager::OnLeaderboardRewardsReceived, [this](const std::vector<LeaderboardReward>& list) {
      lines.push_back("rewards " + std::to_string(list.size()));
    });
  }
  std::vector<std::string> lines;
};

// Connects a real provider to the test server and records both sides: the server keeps the
// requests, the recorder the events raised by replies, and errorLines what was logged as an error.
class ProviderTest : public GameServerTest {
 protected:
  void SetUp() override {
    GameServerTest::SetUp();
    // Set before the provider is added, because a provider takes its device id as it wakes.
    Device::SetUniqueIdentifier("device-1");  // the id the login and the deletion send
    provider = GameObject::Create("GameServerDataProvider")->AddComponent<GameServerDataProvider>();
    recorder = GameObject::Create("Recorder")->AddComponent<ReplyRecorder>();
    errors = engine::Log::OnMessage().Subscribe([this](LogLevel level, const std::string& line) {
      if (level == LogLevel::Error) errorLines.push_back(line);
    });
    Step();  // the manager connects its forwarders as it starts
  }
  void TearDown() override {
    // The log handler captures this object, so it is disconnected before the base class tears the
    // rest down.
    errors.Disconnect();
    GameServerTest::TearDown();
  }
  // Runs one request to its end: sent, answered (or failed), the reply read.
  void Run(const std::function<void()>& request, int eventId) {
    // The count is taken before sending, so an earlier request with the same event id cannot be
    // mistaken for this one. The method then waits for two things in turn: the server has seen the
    // request, and no request is in flight. Without the first wait, the second could succeed
    // before anything was sent. The closing steps let the reply raise its events.
    size_t before = Requests(eventId).size();
    request();
    ASSERT_TRUE(StepUntil([&] { return Requests(eventId).size() > before; })) << "request " << eventId << " not sent";
    ASSERT_TRUE(StepUntil([] { return engine::HttpSystem::Current().inFlight() == 0; }, 8));
    Step(2);
  }
  // Event 0 is the login. Its reply sets the provider's user id and also raises a profile line,
  // which the recorder keeps until a test clears it.
  void LogIn(const std::string& deviceId = "device-1") {
    Run([&] { DataManager::Current()->Login(deviceId); }, 0);
  }

  GameServerDataProvider* provider = nullptr;
  ReplyRecorder* recorder = nullptr;
  ScopedConnection errors;
  std::vector<std::string> errorLines;
};

// The names of a posted form, in order.
std::vector<std::string> FieldNames(const std::string& body) {
  // Splits at each "&" and keeps what stands before "=": "a=1&b=2" gives "a", "b". A part without
  // "=" is kept whole, and an empty body gives one empty name. The values are not decoded, so an
  // unescaped "&" inside one would show up as an extra name.
  std::vector<std::string> names;
  size_t start = 0;
  while (start <= body.size()) {
    size_t end = body.find('&', start);
    std::string pair = body.substr(start, end == std::string::npos ? std::string::npos : end - start);
    names.push_back(pair.substr(0, pair.find('=')));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return names;
}

TEST_F(ProviderTest, EachRequestPostsItsFormInOrder) {
  struct Case {
    const char* name;
    std::function<void(DataManager&)> send;
    int eventId;
    std::string data;
    std::string data2;  // empty: no second datum
  };
  // The order counts: notifications go first, while the user is still 0, and the login second, so
  // the later rows carry the id it returned. Calls without an argument, such as the server time,
  // send "-1" as their datum. The delete row leaves its datum empty because the expected value is
  // the provider's own device id, filled in below. "HOOPS 1&2" has a space and an ampersand, so
  // the form has to escape them for the server to read it back.
  const std::vector<Case> cases = {
      {"notifications", [](DataManager& d) { d.RequestNotifications(); }, 10, "-1", ""},
      {"login", [](DataManager& d) { d.Login("device-9"); }, 0, "device-9", ""},
      {"backup", [](DataManager& d) { d.UserProfile_Backup("a,b§c§d"); }, 2, "a,b§c§d", ""},
      {"profile", [](DataManager& d) { d.UserProfile_Request(); }, 3, "-1", ""},
      {"winnings", [](DataManager& d) { d.ReportWinnings(3, 500); }, 4, "3", "500"},
      {"leaderboard", [](DataManager& d) { d.RequestLeaderboard(-1); }, 5, "-1", ""},
      {"server time", [](DataManager& d) { d.GetServerTime(); }, 6, "-1", ""},
      {"delete", [](DataManager& d) { d.UserProfile_Delete(); }, 7, "", ""},
      {"promo code", [](DataManager& d) { d.ClaimPromoBundle("HOOPS 1&2"); }, 8, "HOOPS 1&2", ""},
      {"profiles", [](DataManager& d) { d.GetProfiles(2, 100); }, 9, "2", "100"},
      {"acknowledge", [](DataManager& d) { d.AcknowledgeUserNotification(17); }, 11, "17", ""},
      {"asset time", [](DataManager& d) { d.GetAssetUpdateTime(1); }, 12, "1", ""},
      {"assets", [](DataManager& d) { d.RequestAssets(1); }, 13, "1", ""},
  };
  // Date and time to the second with a signed offset from UTC, such as 2026-03-01T10:00:00+02:00;
  // a trailing "Z" or fractions of a second would not match.
  const std::regex clientTime(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d[+-]\d\d:\d\d)");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Run([&] { c.send(*DataManager::Current()); }, c.eventId);
    // Run() has waited for a new request with this event id, so the last one logged is this row's.
    server::LoggedRequest r = Requests(c.eventId).back();
    // The second datum's field is expected only where a row has one, and it stands before the
    // time. A request with one datum leaves the field out instead of sending it empty.
    std::vector<std::string> expected = {"userIDPOST", "eventIDPOST", "eventDataPOST"};
    if (!c.data2.empty()) expected.push_back("eventData2POST");
    expected.push_back("ClientDateTime");
    EXPECT_EQ(FieldNames(r.body), expected);
    EXPECT_EQ(r.data, c.eventId == 7 ? provider->playerPrefsDeviceID : c.data);
    EXPECT_EQ(r.data2, c.data2);
    EXPECT_TRUE(std::regex_match(r.clientDateTime, clientTime)) << r.clientDateTime;
    // Before the login's reply every request is user 0; the login then gives the id.
    int expectedUser = c.eventId == 10 || c.eventId == 0 ? 0 : provider->userId;
    EXPECT_EQ(r.userId, expectedUser);
  }
  EXPECT_GT(provider->userId, 0) << "the login's reply set the user id";
}

TEST_F(ProviderTest, EachKindOfReplyRaisesItsEventWithItsRecords) {
  // The data holds records that must not come back: a notification of user 9, a profile on court
  // 3, and a board listed from low to high so that the ranking has to reorder it.
  Seed(R"({
    "accounts": [{"deviceId": "device-1", "userId": 41, "profile": "Ann,1§2§3"}],
    "promoCodes": [{"code": "HOOPS", "bundle": {"Coins": 250, "Players": "3,4"}}],
    "notifications": [{"userId": 41, "Id": 5, "Type": 1, "Data": "7"}, {"userId": 41, "Id": 6, "Type": 2, "Data": "2"},
                      {"userId": 9, "Id": 8, "Type": 2, "Data": "1"}],
    "boards": {"2": [{"UserId": 1, "UserName": "low", "Winnings": 10}, {"UserId": 2, "UserName": "high", "Winnings": 90}]},
    "profiles": [{"court": 2, "Username": "Rival;One", "Flag": 4}, {"court": 3, "Username": "Elsewhere"}],
    "assetUpdateTimes": [{"AssetType": 1, "UpdatedAt": "03/01/2026 10:00:00"}],
    "leaderboardRewards": [{"Id": 1, "LeaderboardIndex": 2, "StartRank": 1, "EndRank": 3, "Coins": 100}]
  })");
  LogIn();
  EXPECT_EQ(provider->userId, 41);
  DataManager& d = *DataManager::Current();
  // The list is asked for before and after notification 5 is acknowledged, so the second reply
  // holds just 6. The acknowledgement itself adds no line to the recorder.
  Run([&] { d.RequestNotifications(); }, 10);
  Run([&] { d.AcknowledgeUserNotification(5); }, 11);
  Run([&] { d.RequestNotifications(); }, 10);
  Run([&] { d.RequestLeaderboard(2); }, 5);
  Run([&] { d.GetProfiles(2, 100); }, 9);
  // The same code is claimed twice, then an unknown one. The first claim gives 250 coins and the
  // players; the second and the unknown code give the same invalid, empty bundle.
  Run([&] { d.ClaimPromoBundle("HOOPS"); }, 8);
  Run([&] { d.ClaimPromoBundle("HOOPS"); }, 8);
  Run([&] { d.ClaimPromoBundle("nope"); }, 8);
  Run([&] { d.GetAssetUpdateTime(1); }, 12);
  Run([&] { d.RequestAssets(1); }, 13);
  // The backup replaces the seeded text, so the request after it has to return "Ann,2§2§3" and not
  // the "Ann,1§2§3" that came with the login.
  Run([&] { d.UserProfile_Backup("Ann,2§2§3"); }, 2);
  Run([&] { d.UserProfile_Request(); }, 3);
  Run([&] { d.UserProfile_Delete(); }, 7);
  Run([&] { d.ReportWinnings(2, 40); }, 4);
  // The order is fixed because Run() finishes each request before the next is sent. Fourteen
  // requests give thirteen lines together with the login's: the acknowledgement and the reported
  // winnings are answered without an event.
  EXPECT_EQ(recorder->lines, (std::vector<std::string>{
                                 "profile Ann,1§2§3",
                                 "notifications: 5/1/7 6/2/2",
                                 "notifications: 6/2/2",
                                 "board 2: high#1 low#2",
                                 "profiles: Rival;One",
                                 "promo invalid 0 coins 250 players 3,4",
                                 "promo invalid 1 coins 0 players ",
                                 "promo invalid 1 coins 0 players ",
                                 "asset time 03/01/2026 10:00:00",
                                 "rewards 1",
                                 "backed up 41",
                                 "profile Ann,2§2§3",
                                 "deleted 41",
                             }));
  EXPECT_TRUE(errorLines.empty()) << errorLines.front();
  recorder->lines.clear();
  // The same device logs in after its profile was deleted. The event is still raised, with an
  // empty text, so listeners have to cope with an empty profile.
  LogIn();
  EXPECT_EQ(recorder->lines, std::vector<std::string>{"profile "}) << "the deleted copy comes back empty";
  LogIn("device-2");
  EXPECT_GT(provider->userId, 41) << "a new device is a new user";
}

TEST_F(ProviderTest, BadAndLostRepliesRaiseOnlyWhatIsSound) {
  // The login comes first so that a real user id is in place; the check after the loop compares
  // against it to see that no faulty User table replaced it.
  LogIn();
  const int user = provider->userId;
  // Items travel as strings that hold JSON, not as nested objects. The text is wrapped as a JSON
  // string and dumped, which adds the quotes and escapes: {"Id":3} becomes "{\"Id\":3}".
  auto item = [](const std::string& json) { return engine::DumpJson(engine::JsonValue(json)); };
  // One faulty reply with the recorder lines it may still cause. An empty list means that no event
  // may be raised.
  struct Case {
    const char* name;
    GameServer::Fault fault;
    std::vector<std::string> lines;
    const char* loggedTable;  // a logged error must name this table; nullptr: no error expected
  };
  auto body = [](std::string text) {
    GameServer::Fault f;
    f.body = std::move(text);
    return f;
  };
  GameServer::Fault late;
  late.delayMilliseconds = 1500;
  GameServer::Fault big;
  // 2 shifted left by 20 is 2,097,152 bytes, that is 2 MiB.
  big.size = 2u << 20;
  GameServer::Fault failing;
  failing.status = 500;
  GameServer::Fault dropped;
  dropped.drop = true;
  const std::string time = R"({"TableName":"ServerTime","Items":[)" + item(R"({"Timestamp":"T1"})") + "]}";
  const std::string notes =
      R"({"TableName":"UserNotifications","Items":[)" + item(R"({"Id":3,"Type":2,"Data":"1"})") + "]}";
  // Damage is contained at the smallest level. A piece that does not parse is dropped and the next
  // piece still read; a bad item is skipped and its neighbours kept. A User without an id still
  // delivers its profile, but a User table of two items delivers nothing. Board ranks come from
  // the position: two rows that both claim rank 9 become 1 and 2. Boards 3 and -1 raise their
  // event even when 3 is empty, while board 10 raises none. Missing fields read as empty or 0.
  const std::vector<Case> cases = {
      {"an error text", body("Error: broken"), {}, nullptr},
      {"an empty reply", body(""), {}, nullptr},
      {"two tables, in order", body(time + ";" + notes), {"time T1", "notifications: 3/2/1"}, nullptr},
      {"an error page", body("<br />" + time), {}, nullptr},
      {"a User table of two items",
       body(R"({"TableName":"User","Items":[)" + item(R"({"UserId":5})") + "," + item(R"({"UserId":6})") + "]}"),
       {},
       nullptr},
      {"a User without an id",
       body(R"({"TableName":"User","Items":[)" + item(R"({"ProfileCSV":"x"})") + "]}"),
       {"profile x"},
       "User"},
      {"an empty board", body(R"({"TableName":"Leaderboard_3","Items":[]})"), {"board 3:"}, nullptr},
      {"board 10", body(R"({"TableName":"Leaderboard_10","Items":[]})"), {}, nullptr},
      {"ranks by place",
       body(R"({"TableName":"Leaderboard_-1","Items":[)" + item(R"({"UserName":"a","Rank":9})") + "," +
            item(R"({"UserName":"b","Rank":9})") + "," + item(R"({"UserName":"c"})") + "]}"),
       {"board -1: a#1 b#2 c#3"},
       nullptr},
      {"a profile event 2",
       body(R"({"TableName":"ProfileEvent","Items":[)" + item(R"({"UserId":1,"EventId":2})") + "]}"),
       {},
       nullptr},
      {"a piece that does not parse, then a good one", body("{nope;" + time), {"time T1"}, nullptr},
      {"Items missing", body(R"({"TableName":"ServerTime"})"), {}, "ServerTime"},
      {"Items not an array", body(R"({"TableName":"ServerTime","Items":"x"})"), {}, "ServerTime"},
      {"an item that is not an object",
       body(R"({"TableName":"UserNotifications","Items":["[1]",)" + item(R"({"Id":4})") + "]}"),
       {"notifications: 4/0/"},
       "UserNotifications"},
      {"a wrongly typed field",
       body(R"({"TableName":"UserNotifications","Items":[)" + item(R"({"Id":"four"})") + "," +
            item(R"({"Id":5,"Type":1})") + "]}"),
       {"notifications: 5/1/"},
       "UserNotifications"},
      {"missing fields read empty", body(R"({"TableName":"ServerTime","Items":["{}"]})"), {"time "}, nullptr},
      {"2 MiB", big, {}, nullptr},
      {"HTTP 500", failing, {}, nullptr},
      {"a dropped connection", dropped, {}, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    recorder->lines.clear();
    errorLines.clear();
    // The fault is attached to event 6, the server time, whatever tables the reply carries. The
    // reply is handled by its table names and not by the request that was sent, so a time request
    // can raise notifications or a board.
    server->SetFault(6, c.fault);
    Run([] { DataManager::Current()->GetServerTime(); }, 6);
    EXPECT_EQ(recorder->lines, c.lines);
    if (c.loggedTable) {
      ASSERT_FALSE(errorLines.empty());
      // The name is searched for with its quotes, so "User" cannot be satisfied by a message about
      // "UserNotifications".
      EXPECT_NE(errorLines.front().find(std::string("\"") + c.loggedTable + "\""), std::string::npos)
          << errorLines.front();
    }
  }
  EXPECT_EQ(provider->userId, user) << "no bad User table moved the user id";

  // Eleven seconds without an answer: the request has failed when the late answer comes.
  recorder->lines.clear();
  server->SetFault(6, late);
  // Run() does not fit here, because the clock has to be moved between the sending and the answer.
  // Its first half is repeated by hand: take the count, send, wait until the server has the
  // request.
  size_t before = Requests(6).size();
  DataManager::Current()->GetServerTime();
  ASSERT_TRUE(StepUntil([&] { return Requests(6).size() > before; }));
  // The test's clock jumps eleven seconds at once, which fails the request without a real wait.
  // The server's answer, held back by 1500 milliseconds, is still to come.
  clock->Advance(TimeSpan::FromSeconds(11));
  ASSERT_TRUE(StepUntil([] { return engine::HttpSystem::Current().inFlight() == 0; }));
  // Slightly longer than the 1.5 second delay, so the late answer has had its chance to arrive; an
  // immediate check would pass even if it were wrongly accepted.
  Settle(1.6);
  EXPECT_TRUE(recorder->lines.empty());
}

TEST_F(ProviderTest, WithOfflineModeNothingIsPosted) {
  DataManager::Current()->GoOffline(true);
  // Counted after going offline, so anything sent before that does not matter. The short wait
  // below gives an unwanted request time to reach the server before the counts are compared.
  size_t before = server->requests().size();
  DataManager::Current()->GetServerTime();
  Settle(0.2);
  EXPECT_EQ(server->requests().size(), before);
  EXPECT_TRUE(recorder->lines.empty());
}

// The device id a provider takes, as a fresh install or a later start has it.
class DeviceIdTest : public RuntimeTest {};

TEST_F(DeviceIdTest, AStoredIdStaysAndAMissingOneIsMadeOnce) {
  // One start of the game: what the platform reports, what an earlier run stored, and a configured
  // override. The rows show the precedence: the override wins over the stored id, and the stored
  // id over the platform's.
  struct Case {
    const char* name;
    std::optional<std::string> platform;
    std::string stored;
    std::string override;
    std::string expected;  // empty: a new GUID
  };
  // An empty platform id and "n/a" both count as none, so a GUID is made for them. The "kept-1"
  // row has a usable platform id as well, which shows that the stored one wins.
  const std::vector<Case> cases = {
      {"the platform's id", "plat-1", "", "", "plat-1"},
      {"no platform id", "", "", "", ""},
      {"a platform id of n/a", "n/a", "", "", ""},
      {"an id stored before", "plat-2", "kept-1", "", "kept-1"},
      {"a configured override", "plat-3", "kept-2", "forced", "forced"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears what the previous row left; otherwise its stored id would win over this row's
    // platform id.
    Preferences::Store().DeleteAll();
    // Stored before the provider is added, because AddComponent already reads the store and
    // settles the id.
    if (!c.stored.empty()) Preferences::SetString(DataProvider::PLAYER_PREF_DEVICEID_KEY, c.stored);
    Device::SetUniqueIdentifier(c.platform);
    auto* go = GameObject::Create("Provider");
    auto* provider = go->AddComponent<DataProvider>();
    if (!c.override.empty()) {
      // The provider has already chosen an id when it woke, so after the override is set both
      // getters are called again to take it up, the device id first.
      provider->overrideDeviceID = c.override;
      provider->GetDeviceID();
      provider->GetPlayerPrefsID();
    }
    if (c.expected.empty()) {
      // A GUID in its usual text form has 36 characters: 32 hexadecimal digits and 4 hyphens. The
      // value is random, so the length is what can be checked.
      EXPECT_EQ(provider->deviceID.size(), 36u) << provider->deviceID;
    } else {
      EXPECT_EQ(provider->deviceID, c.expected);
    }
    EXPECT_EQ(provider->playerPrefsDeviceID, provider->deviceID);
    if (c.override.empty()) {
      EXPECT_EQ(Preferences::GetString(DataProvider::PLAYER_PREF_DEVICEID_KEY), provider->deviceID);
    }
    // The next start keeps the id, whatever the platform says then.
    std::string first = provider->deviceID;
    // With "n/a" the platform offers nothing, so a second provider that ignored the store would
    // make a new GUID and differ from the first.
    Device::SetUniqueIdentifier("n/a");
    auto* again = GameObject::Create("Again")->AddComponent<DataProvider>();
    if (c.override.empty()) {
      EXPECT_EQ(again->deviceID, first);
    }
    // Both providers go before the next row, and the Step() completes their destruction.
    Destroy(go);
    Destroy(&again->gameObject());
    Step();
  }
}

}  // namespace
}  // namespace slamvik::testing
