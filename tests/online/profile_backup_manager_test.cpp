// The backup queue against the real server (the tests' copy): what is queued, the order of
// sending, a lost confirmation, and confirmations that do not count.

#include "src/online/profile_backup_manager.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/net/http.h"
#include "src/online/data_manager.h"
#include "src/online/game_server_data_provider.h"
#include "tests/support/game_server_fixture.h"

namespace slamvik::testing {
namespace {

constexpr int BackupEvent = 2;

// A text that passes the backup's validity check (three sections with enough fields).
std::string Backup(const std::string& name) {
  // The name and 24 zeros give 25 fields in the first section. The other two end in a comma, so
  // they hold 11 and 8 fields, the last one empty. Only the name differs between texts, which is
  // enough to make them distinct.
  std::string text = name;
  for (int i = 0; i < 24; ++i) text += ",0";
  text += "§";
  for (int i = 0; i < 10; ++i) text += "0,";
  text += "§";
  for (int i = 0; i < 7; ++i) text += "0,";
  return text;
}

// SetUp does not log in, so a test can queue texts before there is a user id.
class BackupTest : public GameServerTest {
 protected:
  void SetUp() override {
    GameServerTest::SetUp();
    provider = GameObject::Create("GameServerDataProvider")->AddComponent<GameServerDataProvider>();
    backup = GameObject::Create("ProfileBackupManager")->AddComponent<ProfileBackupManager>();
    Step();
  }
  void LogIn() {
    DataManager::Current()->Login("device-1");
    // A failure here leaves only LogIn; the calling test carries on.
    ASSERT_TRUE(StepUntil([&] { return provider->userId > 0; }));
  }
  // Lists texts in the order the server received them, including any whose answer was dropped.
  std::vector<std::string> Sent() const {
    std::vector<std::string> texts;
    for (const auto& r : Requests(BackupEvent)) texts.push_back(r.data);
    return texts;
  }
  GameServerDataProvider* provider = nullptr;
  ProfileBackupManager* backup = nullptr;
};

// Four texts are offered and two are queued: the second Ann is already waiting, and the last one
// fails the validity check.
TEST_F(BackupTest, TextsWaitForTheLoginThenGoOneAfterTheOther) {
  backup->AddProfileBackup(Backup("Ann"));
  backup->AddProfileBackup(Backup("Bob"));
  backup->AddProfileBackup(Backup("Ann"));
  backup->AddProfileBackup("not a backup");
  EXPECT_EQ(backup->queue.size(), 2u) << "once each, and only complete texts";
  Settle(0.2);
  EXPECT_TRUE(Sent().empty()) << "no user id yet";
  LogIn();
  ASSERT_TRUE(StepUntil([&] { return backup->queue.empty(); }));
  EXPECT_EQ(Sent(), (std::vector<std::string>{Backup("Ann"), Backup("Bob")}));
  // serverData follows the last confirmed text, which is why offering Bob again queues nothing.
  EXPECT_EQ(backup->serverData, Backup("Bob"));
  EXPECT_EQ(server->store().AccountOf(provider->userId)->profile, Backup("Bob"));
  backup->AddProfileBackup(Backup("Bob"));
  EXPECT_TRUE(backup->queue.empty()) << "the server holds it already";
}

TEST_F(BackupTest, TheCopyReceivedAtLoginIsNotSentBack) {
  // The seeded profile reaches the client with the login and must count as the server's copy,
  // although this client never sent it.
  Seed(R"({"accounts": [{"deviceId": "device-1", "profile": ")" + Backup("Cy") + R"("}]})");
  LogIn();
  backup->AddProfileBackup(Backup("Cy"));
  EXPECT_TRUE(backup->queue.empty());
}

TEST_F(BackupTest, ALostConfirmationSendsTheHeadAgainAfterItsWait) {
  LogIn();
  server::GameServer::Fault dropped;
  dropped.drop = true;
  server->SetFault(BackupEvent, dropped);
  backup->AddProfileBackup(Backup("Ann"));
  // Waits for both sides: the server has the text, and the client's request has ended without an
  // answer. What remains is only the wait for the confirmation.
  ASSERT_TRUE(StepUntil([&] { return Sent().size() == 1 && engine::HttpSystem::Current().inFlight() == 0; }));
  // Stops two seconds short of the wait; the later 2.5 seconds carry it half a second past, when
  // the head may be sent again.
  StepSeconds(ProfileBackupManager::ConfirmationWaitSeconds - 2);
  EXPECT_EQ(Sent().size(), 1u) << "one in flight until its wait is over";
  EXPECT_TRUE(backup->sentData);
  // Cleared before the second sending, which would otherwise be dropped as well and leave the
  // queue full.
  server->ClearFaults();
  StepSeconds(2.5f);
  ASSERT_TRUE(StepUntil([&] { return backup->queue.empty(); }));
  EXPECT_EQ(Sent().size(), 2u);
}

TEST_F(BackupTest, ConfirmationsCountOnlyForATextInFlightOfThisUser) {
  LogIn();
  const int user = provider->userId;
  DataManager::OnProfileBackedUp.Raise(user);  // nothing in flight
  EXPECT_TRUE(backup->serverData.empty());
  server::GameServer::Fault slow;
  // Keeps Ann's request open long enough to raise a confirmation for the wrong user in the
  // meantime.
  slow.delayMilliseconds = 600;
  server->SetFault(BackupEvent, slow);
  backup->AddProfileBackup(Backup("Ann"));
  ASSERT_TRUE(StepUntil([&] { return backup->sentData; }));
  DataManager::OnProfileBackedUp.Raise(user + 1);
  EXPECT_EQ(backup->queue.size(), 1u) << "another user's confirmation";
  ASSERT_TRUE(StepUntil([&] { return backup->queue.empty(); }));
  backup->AddProfileBackup(Backup("Bob"));
  // No frame has run since Bob was queued, so he has not been sent. Accepting this confirmation
  // would take his text off the queue and record it as held by a server that never received it.
  DataManager::OnProfileBackedUp.Raise(user);  // a duplicate before Bob's text has gone out
  EXPECT_EQ(backup->queue.size(), 1u);
  EXPECT_EQ(backup->serverData, Backup("Ann"));
  ASSERT_TRUE(StepUntil([&] { return backup->queue.empty(); }));
  EXPECT_EQ(backup->serverData, Backup("Bob"));
}

}  // namespace
}  // namespace slamvik::testing
