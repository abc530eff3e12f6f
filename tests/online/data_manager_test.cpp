/*
 * Checks the service that turns online requests into static events, and the rule that handlers end
 * with the component that registered them. A caller uses DataManager's methods, each raises one
 * event with the caller's arguments, and whoever subscribed acts on it. Because the events are
 * static they outlive any one object, so subscriptions have to be released or they would reach
 * into dead objects. The last test covers the provider's device id.
 */
#include "src/online/data_manager.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/device/device_info.h"
#include "tests/support/runtime_fixture.h"

namespace slamvik::testing {
namespace {

class DataManagerTest : public RuntimeTest {};

// A listener that stays subscribed only while it lives.
class Listener final : public Component {
 public:
  // Handlers registered with Listen() belong to this component, so they may capture "this": they
  // are gone once it is destroyed.
  void Awake() override {
    Listen(DataManager::OnReportWinnings, [this](int level, int prize) { winnings.push_back({level, prize}); });
    Listen(DataManager::OnProfileReceived, [this](const std::string& text) { profiles.push_back(text); });
  }
  std::vector<std::pair<int, int>> winnings;
  std::vector<std::string> profiles;
};

TEST_F(DataManagerTest, IsOneServiceFoundOrCreatedAndKept) {
  // The first call creates the service or finds one; the second has to return the same pointer. It
  // lives in the kept scene, so a scene change does not take it away.
  DataManager* manager = DataManager::Current();
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(DataManager::Current(), manager);
  EXPECT_EQ(manager->gameObject().scene()->name(), SceneManager::KeptSceneName);
  EXPECT_TRUE(manager->DataProviders.empty()) << "the game-server client configures itself later";
}

TEST_F(DataManagerTest, EachRequestRaisesItsStaticEventWithItsArguments) {
  DataManager* manager = DataManager::Current();
  std::vector<std::string> log;
  // Declared after the log, so the connections are destroyed before the log their handlers write
  // to, even if the test leaves early.
  std::vector<ScopedConnection> c;
  c.push_back(DataManager::OnLogin.Subscribe([&](const std::string& id) { log.push_back("login " + id); }));
  c.push_back(DataManager::OnRequestNotifications.Subscribe([&] { log.push_back("notifications"); }));
  c.push_back(DataManager::OnReportWinnings.Subscribe(
      [&](int level, int prize) { log.push_back("winnings " + std::to_string(level) + " " + std::to_string(prize)); }));
  c.push_back(
      DataManager::OnGetAssetUpdateTime.Subscribe([&](int t) { log.push_back("asset time " + std::to_string(t)); }));
  c.push_back(DataManager::OnRequestAssets.Subscribe([&](int t) { log.push_back("assets " + std::to_string(t)); }));
  c.push_back(
      DataManager::OnBackupProfile.Subscribe([&](const std::string& text) { log.push_back("backup " + text); }));
  c.push_back(DataManager::OnDeleteProfile.Subscribe([&] { log.push_back("delete"); }));

  // The handlers run inside these calls, so the log holds the lines in call order, and no Step()
  // is needed before it is compared. The separators in the backup text have to arrive unchanged.
  manager->Login("device-1");
  manager->RequestNotifications();
  manager->ReportWinnings(3, 500);
  manager->GetAssetUpdateTime(1);
  manager->RequestAssets(1);
  manager->UserProfile_Backup("a§b§c§");
  manager->UserProfile_Delete();
  for (auto& k : c) k.Disconnect();
  EXPECT_EQ(log, (std::vector<std::string>{"login device-1", "notifications", "winnings 3 500", "asset time 1",
                                           "assets 1", "backup a§b§c§", "delete"}));
}

TEST_F(DataManagerTest, AComponentsHandlersEndWithIt) {
  auto* listener = GameObject::Create("Listener")->AddComponent<Listener>();
  DataManager::Current()->ReportWinnings(1, 100);
  DataManager::OnProfileReceived.Raise("text");
  EXPECT_EQ(listener->winnings.size(), 1u);
  EXPECT_EQ(listener->profiles, std::vector<std::string>{"text"});
  // The destruction completes in the Step() below, so the handler count is taken after it, as the
  // number without this listener.
  Destroy(&listener->gameObject());
  Step();
  size_t before = DataManager::OnReportWinnings.count();
  DataManager::Current()->ReportWinnings(2, 200);  // must not reach the destroyed listener
  EXPECT_EQ(DataManager::OnReportWinnings.count(), before);
  // With the listener gone nothing else is subscribed here, so the event is empty again.
  EXPECT_TRUE(DataManager::OnProfileReceived.empty());
}

TEST_F(DataManagerTest, AProviderLogsInWithTheInstallsDeviceId) {
  // The id is ready as soon as the component is added, without a Step(). The user id stays 0
  // because no login has been answered yet.
  auto* provider = GameObject::Create("Provider")->AddComponent<DataProvider>();
  EXPECT_FALSE(provider->playerPrefsDeviceID.empty());
  EXPECT_EQ(provider->playerPrefsDeviceID, Device::uniqueIdentifier()) << "kept in the preference store";
  EXPECT_EQ(provider->userId, 0);
}

}  // namespace
}  // namespace slamvik::testing
