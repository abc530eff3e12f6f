// The small services between the game server and the menus, against the fixture server: the
// time-left texts and the server-time poll, the connection monitor around the login, a
// notification batch, promo codes, and the geo consent rules.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/net/http.h"
#include "engine/storage/preference_store.h"
#include "src/online/connection_monitor.h"
#include "src/online/data_manager.h"
#include "src/online/game_server_data_provider.h"
#include "src/online/game_time.h"
#include "src/online/geo_data.h"
#include "src/online/geo_location.h"
#include "src/online/login_manager.h"
#include "src/online/promo_code_controller.h"
#include "src/online/user_notifications_manager.h"
#include "src/profile/main_game_data_holder.h"
#include "src/shell/utility_player_prefs.h"
#include "tests/match/content_roots.h"
#include "tests/support/game_server_fixture.h"

namespace slamvik::testing {
namespace {

// Event numbers by which Requests picks one kind of call out of those the fixture server received.
constexpr int ServerTimeEvent = 6;
constexpr int PromoEvent = 8;

// Puts a provider into the scene over the fixture server. Fixtures derived from this one call its
// SetUp first, because their own objects and logins use that provider.
class OnlineServicesTest : public GameServerTest {
 protected:
  void SetUp() override {
    GameServerTest::SetUp();
    Log::SetEchoToStderr(false);
    AddTestContentRoots();
    provider = GameObject::Create("GameServerDataProvider")->AddComponent<GameServerDataProvider>();
    Step();
  }
  GameServerDataProvider* provider = nullptr;
};

// The text holds two neighbouring units: the largest that is not zero and the one below it, even
// if that one is zero. So 2 h 0 min 5 s gives "2Hrs, 0Mins" and loses its seconds, while 59 min 59
// s is not rounded up to an hour. Below a minute only the seconds remain.
TEST(GameTimeText, TheLargestPartsThatAreNotZero) {
  struct Case {
    TimeSpan span;
    const char* text;
  } cases[] = {
      {TimeSpan(0, 0, 0), "0Secs"},
      {TimeSpan(0, 0, 42), "42Secs"},
      {TimeSpan(0, 59, 59), "59Mins, 59Secs"},
      {TimeSpan(2, 0, 5), "2Hrs, 0Mins"},
      {TimeSpan(1, 0, 0, 0), "1Days, 0Hrs"},
      {TimeSpan(1, 5, 0, 0), "1Days, 5Hrs"},
  };
  for (const Case& c : cases) EXPECT_EQ(GameTime::GetFormattedTimeLeftString(c.span), c.text);
}

TEST_F(OnlineServicesTest, TheServerTimeIsPolledEveryThreeMinutesByOneCopy) {
  GameTime* first = GameObject::Create("GameTime")->AddComponent<GameTime>();
  GameObject* second = GameObject::Create("GameTime");
  second->AddComponent<GameTime>();
  // Within this step the later copy has to give way. If both stayed, each would poll and the
  // request count below would be two.
  Step();
  EXPECT_EQ(GameTime::Current(), first);
  ASSERT_TRUE(StepUntil([&] { return GameTime::serverLastReceived > 0; }));
  EXPECT_EQ(Requests(ServerTimeEvent).size(), 1u) << "the later copy removed itself";
  EXPECT_GT(GameTime::serverTimeStamp.year(), 2000);
  ASSERT_TRUE(StepUntil([&] { return Requests(ServerTimeEvent).size() >= 2; }, 10));
  // Frames keep running while the request travels, so it is seen a little late.
  EXPECT_GE(Time::realtimeSinceStartup(), GameTime::ServerTimePollSeconds);
  // The two bounds together place the second poll one interval after the start. The 20 seconds of
  // slack cover the frames that run while the request travels.
  EXPECT_LT(Time::realtimeSinceStartup(), GameTime::ServerTimePollSeconds + 20);
  EXPECT_EQ(Requests(ServerTimeEvent).size(), 2u);

  DateTime kept = GameTime::serverTimeStamp;
  // Each entry of Items is itself JSON held in an escaped string, so the outer text is well formed
  // here and only the inner Timestamp is bad.
  provider->ProcessServerJSONData(R"({"TableName":"ServerTime","Items":["{\"Timestamp\":\"no time\"}"]})");
  EXPECT_EQ(GameTime::serverTimeStamp, kept) << "a time that does not parse leaves the last one";
}

// The monitor's panel and the sound before and after the login.
class ConnectionMonitorTest : public OnlineServicesTest {
 protected:
  // The panel is a child of the root and not the root itself, so showing or hiding it does not
  // touch the object on which the monitor runs.
  void SetUp() override {
    OnlineServicesTest::SetUp();
    GameObject* root = GameObject::Create("ConnectionLost");
    GameObject* panel = GameObject::Create("Panel");
    panel->transform().SetParent(&root->transform());
    popup = root->AddComponent<PopupPanelController>();
    popup->PanelObject = panel;
    monitor = root->AddComponent<ConnectionMonitor>();
    monitor->connectionLostPanel = popup;
    login = GameObject::Create("Login")->AddComponent<LoginManager>();
    login->SetEnabled(false);  // its staged progress plays no part here
  }
  // Counts the requests that arrived at the check page, including those the server was told to
  // answer with an error.
  int Checks() const {
    int n = 0;
    for (const auto& r : server->requests()) n += r.path == "Check.php";
    return n;
  }
  PopupPanelController* popup = nullptr;
  ConnectionMonitor* monitor = nullptr;
  LoginManager* login = nullptr;
};

// Runs four checks in turn: good, failed before the login, failed after it, and good again. The
// events count every result, while the panel reacts to failures only once loggedIn is set.
TEST_F(ConnectionMonitorTest, AFailureShowsThePanelOnlyOnceTheLoginHasFinished) {
  int connected = 0, disconnected = 0;
  // The handlers capture the counters by reference. The connections are declared after the
  // counters and so are destroyed before them.
  ScopedConnection up = monitor->Connected.Subscribe([&] { ++connected; });
  ScopedConnection down = monitor->Disconnected.Subscribe([&] { ++disconnected; });
  ASSERT_TRUE(StepUntil([&] { return connected == 1; }));
  EXPECT_FALSE(popup->CurrentState());

  server::GameServer::Fault failing;
  failing.status = 500;
  server->SetFault(server::GameServer::CheckPage, failing);
  // Five seconds of frames bring the next check due, and StepUntil then waits for its result to
  // come back.
  StepSeconds(5);
  ASSERT_TRUE(StepUntil([&] { return disconnected == 1; }));
  EXPECT_FALSE(popup->CurrentState()) << "the login screen shows its own message";

  // The flag alone does not show the panel; it takes the next failed check, which is why the count
  // has to reach two first.
  login->loggedIn = true;
  StepSeconds(5);
  ASSERT_TRUE(StepUntil([&] { return disconnected == 2; }));
  EXPECT_TRUE(popup->CurrentState());

  server->ClearFaults();
  StepSeconds(5);
  ASSERT_TRUE(StepUntil([&] { return connected == 2; }));
  EXPECT_FALSE(popup->CurrentState()) << "a good check hides it again";
  // Two good and two failed results were seen, each from a request of its own, so at least four.
  // More may have gone out by now.
  EXPECT_GE(Checks(), 4);
}

TEST_F(ConnectionMonitorTest, AnUnansweredCheckFailsAfterItsTimeOut) {
  int disconnected = 0;
  ScopedConnection down = monitor->Disconnected.Subscribe([&] { ++disconnected; });
  login->loggedIn = true;
  server::GameServer::Fault late;
  // The server holds its answer back for 1.5 seconds, so the time-out can be reached by moving the
  // clock while the request is still open.
  late.delayMilliseconds = 1500;
  server->SetFault(server::GameServer::CheckPage, late);
  // Long enough for the check to go out, and too short for an answer. An open request must not
  // count as a failure yet.
  Settle(0.2);
  EXPECT_EQ(disconnected, 0);
  // One second past the limit, so the result does not hang on the exact boundary.
  clock->Advance(TimeSpan::FromSeconds(monitor->transactionTimeout + 1));
  ASSERT_TRUE(StepUntil([&] { return disconnected >= 1; }));
  EXPECT_TRUE(popup->CurrentState());
}

// A batch of stored notifications, with the screens that take them listening or not.
class NotificationsTest : public OnlineServicesTest {
 protected:
  // The holder is made before the manager, and the step lets both start before a test stores
  // anything or raises an event.
  void SetUp() override {
    OnlineServicesTest::SetUp();
    holder = GameObject::Create("Holder")->AddComponent<MainGameDataHolder>();
    manager = GameObject::Create("Notifications")->AddComponent<UserNotificationsManager>();
    Step();
  }
  // Only fills the holder. The tests raise OnNotificationsUpdated themselves once the whole batch
  // is in, so it is handled as one.
  void Store(int id, int type, const std::string& data) {
    UserNotification n;
    n.Id = id;
    n.Type = type;
    n.Data = data;
    holder->AddNotification(n);
  }
  size_t Stored() const { return holder->Notifications->UserNotifications.size(); }
  MainGameDataHolder* holder = nullptr;
  UserNotificationsManager* manager = nullptr;
};

// Type 1 carries a level and type 3 five numbers, of which the second is the rank and the fourth
// the coins. Ids 9 and 7 both begin with leaderboard 2, so only the higher id counts, although it
// was stored first. Id 11 is higher still, but its "x" does not parse and it yields no result.
TEST_F(NotificationsTest, ABatchReachesTheLevelUpsAndTheLeagueEndAndIsDeleted) {
  std::vector<int> levels;
  std::vector<LeaderboardNotification> results;
  // Both subscriptions must exist before the batch is raised: without a listener, level-ups and
  // league results are kept instead of deleted.
  ScopedConnection a =
      UserNotificationsManager::OnUserLeveledUp.Subscribe([&](const std::vector<int>& l) { levels = l; });
  ScopedConnection b = UserNotificationsManager::OnLeagueResults.Subscribe(
      [&](const std::vector<LeaderboardNotification>& r) { results = r; });
  Store(9, 3, "2,1,500,100,5");
  Store(0, 1, "6");
  Store(7, 3, "2,4,200,50,0");
  Store(11, 3, "3,x,1,1,1");
  Store(0, 2, "1");
  MainGameDataHolder::OnNotificationsUpdated.Raise();
  EXPECT_EQ(levels, std::vector<int>{6});
  ASSERT_EQ(results.size(), 1u) << "one result a leaderboard";
  EXPECT_EQ(results[0].Id, 9) << "the newest, whatever the order";
  EXPECT_EQ(results[0].Rank, 1);
  EXPECT_EQ(results[0].Coins, 100);
  EXPECT_EQ(Stored(), 0u) << "each handled, the malformed one and the pack count too";
}

// The opposite case, with nobody subscribed. Of three stored entries two remain. The malformed one
// is dropped whether or not anyone listens, since no screen could ever take it.
TEST_F(NotificationsTest, WhileNoScreenTakesThemTheyStayStored) {
  Store(0, 1, "4");
  Store(5, 3, "1,2,3,4,5");
  Store(6, 3, "not five numbers");
  MainGameDataHolder::OnNotificationsUpdated.Raise();
  EXPECT_EQ(Stored(), 2u) << "the level-up and the league result wait; the malformed one is gone";
  // The level is already collected in the manager while its notification is still stored, so
  // collecting is not what deletes it.
  EXPECT_EQ(manager->levelUps, std::vector<int>{4});
}

TEST_F(NotificationsTest, TheLoadedProfileAsksTheServer) {
  Seed(R"({"accounts":[{"deviceId":"d","userId":31}],
           "notifications":[{"Id":3,"userId":31,"Type":1,"Data":"7"}]})");
  DataManager::Current()->Login("d");
  // The notification is seeded for user 31, so the provider must know that id before the profile
  // event triggers the fetch.
  ASSERT_TRUE(StepUntil([&] { return provider->userId == 31; }));
  MainGameDataHolder::OnProfileDataLoaded.Raise();
  ASSERT_TRUE(StepUntil([&] { return Stored() == 1; }));
  EXPECT_EQ(holder->Notifications->UserNotifications[0].Data, "7");
}

// The promo panel without its layout: an entry, a status label, the server's codes.
class PromoCodeTest : public OnlineServicesTest {
 protected:
  void SetUp() override {
    OnlineServicesTest::SetUp();
    Seed(R"({"accounts":[{"deviceId":"d","userId":8}],
             "promoCodes":[{"code":"HOOPS","bundle":{"Coins":500}}]})");
    DataManager::Current()->Login("d");
    // If this assertion fails, SetUp returns before Make and promo stays null; googletest then
    // skips the test body, so nothing dereferences it.
    ASSERT_TRUE(StepUntil([&] { return provider->userId == 8; }));
    Make();
  }
  // Kept apart from SetUp so that a test can build a second controller after destroying the first.
  // No panelOpener is set, so ShowPanel has to manage without one.
  void Make() {
    GameObject* go = GameObject::Create("Promo");
    GameObject* entry = GameObject::Create("Entry");
    entry->transform().SetParent(&go->transform());
    GameObject* status = GameObject::Create("Status");
    status->transform().SetParent(&go->transform());
    promo = go->AddComponent<PromoCodeController>();
    promo->inputField = entry->AddComponent<ui::InputField>();
    promo->statusLabel = status->AddComponent<ui::Text>();
  }
  void Submit(const std::string& code) {
    promo->inputField->SetText(code);
    promo->Btn_SubmitCode();
  }
  std::string Status() const { return promo->statusLabel->text(); }
  PromoCodeController* promo = nullptr;
};

TEST_F(PromoCodeTest, ARedeemedCodeIsKeptAndNotSentAgain) {
  promo->ShowPanel();
  EXPECT_EQ(Status(), PromoCodeController::EnterCodeText);
  Submit("");
  // Gives a wrongly sent request time to arrive, as an empty request list checked at once would
  // prove nothing.
  Settle(0.1);
  EXPECT_TRUE(Requests(PromoEvent).empty()) << "an empty entry does nothing";
  Submit("NOPE");
  ASSERT_TRUE(StepUntil([&] { return Status() == PromoCodeController::InvalidCodeText; }));
  Submit("HOOPS");
  ASSERT_TRUE(StepUntil([&] { return promo->usedCodes.size() == 1; }));
  EXPECT_EQ(promo->usedCodes[0], "HOOPS");
  // With a single code the stored text is the code itself. It is read back through loadStringMD5
  // under the controller's own key.
  EXPECT_EQ(Utility_PlayerPrefs::loadStringMD5(promo->usedCodesKey), "HOOPS");

  // The used codes held in memory go with the old controller, so the new one can know of the claim
  // only from the stored text.
  Destroy(&promo->gameObject());
  Step();
  Make();  // a later start reads the stored codes
  Submit("HOOPS");
  // Checked without a step in between: the refusal comes from the local list and waits for no
  // answer.
  EXPECT_EQ(Status(), PromoCodeController::AlreadyClaimedText);
  Settle(0.1);
  // The empty entry sent nothing, NOPE and the first HOOPS one request each, and the repeated
  // HOOPS none, which makes two.
  EXPECT_EQ(Requests(PromoEvent).size(), 2u) << "no request for a code already claimed";
}

// The consent rules over the authored country table, by the fixture's geo answer.
class GeoConsentTest : public OnlineServicesTest {
 protected:
  void TearDown() override {
    // serviceURL is static and would otherwise still point at this test's server in the next test.
    GeoLocation::serviceURL.clear();
    OnlineServicesTest::TearDown();
  }
  // Looks the answer up; whether OnUserCountryUpdated came.
  bool LookUp(const std::string& answer) {
    // The answer is pasted into the seed as it stands, so it must be valid JSON. An empty string
    // leaves the earlier seed in place.
    if (!answer.empty()) Seed(R"({"geo":)" + answer + "}");
    GeoLocation::serviceURL = server->url() + "geo";
    GeoLocation* geo = GeoLocation::Current();
    updated = false;
    // The subscription ends with this call, so an answer that arrives after the wait no longer
    // changes updated.
    ScopedConnection c = geo->OnUserCountryUpdated.Subscribe([this] { updated = true; });
    geo->GetUserLocation();
    // The result is ignored on purpose: running out of time is the expected outcome when the
    // lookup fails, and the flag tells the two apart.
    StepUntil([&] { return updated; }, 1.5);
    return updated;
  }
  bool updated = false;
};

// In the United States the region decides: California requires consent and assumes it, New York
// does neither. The other countries listed require consent without assuming it. The code CA stands
// for Canada as a country and California as a region, so the two fields must not be mixed up.
TEST_F(GeoConsentTest, TheRulesByCountryAndRegion) {
  struct Case {
    const char* answer;
    bool required, assumed, updated;
  } cases[] = {
      {R"({"country":{"code":"FR","region":"IDF"}})", true, false, true},
      {R"({"country":{"code":"TR","region":"34"}})", true, false, true},
      {R"({"country":{"code":"CA","region":"ON"}})", true, false, true},
      {R"({"country":{"code":"BR","region":"SP"}})", true, false, true},
      {R"({"country":{"code":"US","region":"CA"}})", true, true, true},
      {R"({"country":{"code":"US","region":"NY"}})", false, false, true},
  };
  for (const Case& c : cases) {
    GeoLocation* geo = GeoLocation::Current();
    // Both flags start at the opposite of what is expected, so a lookup that leaves them untouched
    // fails. For US/NY both start true and must end false.
    geo->requirePrivacyConsent = !c.required;
    geo->assumePrivacyConsent = !c.assumed;
    EXPECT_EQ(LookUp(c.answer), c.updated) << c.answer;
    EXPECT_EQ(geo->requirePrivacyConsent, c.required) << c.answer;
    EXPECT_EQ(geo->assumePrivacyConsent, c.assumed) << c.answer;
  }
}

// Missing regions, unknown countries, errors and time-outs must all leave consent required. Only
// the first two still raise the event, because there an answer did arrive.
TEST_F(GeoConsentTest, WhatTheRulesCannotDecideLeavesConsentRequired) {
  GeoLocation* geo = GeoLocation::Current();
  EXPECT_TRUE(geo->requirePrivacyConsent) << "before any answer";
  EXPECT_FALSE(geo->assumePrivacyConsent);
  EXPECT_TRUE(LookUp(R"({"country":{"code":"US"}})")) << "no region: nothing evaluated, the event comes";
  EXPECT_TRUE(LookUp(R"({"country":{"code":"QQ","region":"1"}})")) << "unknown country";
  EXPECT_TRUE(geo->requirePrivacyConsent);
  EXPECT_EQ(geo->SelectCountry(), "United States of America");

  server::GameServer::Fault failing;
  failing.status = 500;
  server->SetFault(server::GameServer::GeoPage, failing);
  // US/NY is the answer that would lift the requirement if it were applied, so the flag still
  // being true shows that the failed reply was not used.
  EXPECT_FALSE(LookUp(R"({"country":{"code":"US","region":"NY"}})")) << "an error: no event";
  EXPECT_TRUE(geo->requirePrivacyConsent);

  server::GameServer::Fault late;
  late.delayMilliseconds = 1500;
  server->SetFault(server::GameServer::GeoPage, late);
  GeoLocation::serviceURL = server->url() + "geo";
  // Called directly and not through LookUp, because the clock has to be moved while the request is
  // open. The seeded answer is still US/NY, which would lift the requirement if it were taken.
  geo->GetUserLocation();
  Settle(0.1);
  clock->Advance(TimeSpan::FromSeconds(GeoLocation::LookupTimeoutSeconds + 1));
  Settle(0.2);
  EXPECT_TRUE(geo->requirePrivacyConsent) << "a time-out: the failure path";

  server->ClearFaults();
  // The code is in lower case here, so finding Lithuania also shows that the lookup does not
  // depend on case.
  EXPECT_TRUE(LookUp(R"({"country":{"code":"lt","region":"VL"}})"));
  EXPECT_EQ(geo->SelectCountry(), "Lithuania");
  EXPECT_TRUE(geo->requirePrivacyConsent) << "Lithuania is in Europe";
}

// Some codes have more than one row, because a country can be listed under two continents. Find
// must return the first of them, so the order of the rows in the table is part of its meaning.
TEST_F(OnlineServicesTest, TheCountryTableHoldsThePublicListFirstRowsFirst) {
  GeoData* table = GeoData::Current();
  ASSERT_TRUE(table->isInitialized);
  EXPECT_EQ(table->countries.size(), 262u);
  int europeFirst = 0;
  std::vector<std::string> seen;
  for (const auto& row : table->countries) {
    const std::string& code = row.Two_Letter_Country_Code;
    // Each code is counted once, at its first row; a later row of the same code would otherwise
    // add to the total again.
    if (std::find(seen.begin(), seen.end(), code) != seen.end()) continue;
    seen.push_back(code);
    // Goes through Find and not through the row at hand, so the count of 57 tests the lookup as
    // well as the data.
    europeFirst += table->Find(code)->Continent_Code == "EU";
  }
  EXPECT_EQ(europeFirst, 57);
  for (const char* code : {"AZ", "AM", "CY", "GE", "KZ", "RU", "TR"})
    EXPECT_EQ(table->Find(code)->Continent_Code, "EU") << code << ": Europe, then Asia";
  EXPECT_EQ(table->Find("UM")->Continent_Code, "OC");
  // An unknown code gives null, so a caller has to check the result before reading the row.
  EXPECT_EQ(table->Find("ZZ"), nullptr);
}

}  // namespace
}  // namespace slamvik::testing
