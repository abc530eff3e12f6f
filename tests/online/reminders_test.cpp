/*
 * Takes the reminder manager through pause, resume, quit and direct scheduling calls, and reads
 * the outcome from the pending list of LocalNotifications. Start puts the manager and its wrapper
 * on one object and applies a known content; a test then fills userChests and lets the manager
 * schedule. Since the wrapper cancels as it starts, whatever a test expects to find pending has to
 * be scheduled after Start. Chest times are texts relative to GameTime::Now, so expected times are
 * mostly compared as texts too.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/culture/date_format.h"
#include "engine/sdk/local_notifications.h"
#include "src/online/game_time.h"
#include "src/online/local_notifications_manager.h"
#include "src/online/reminders_content.h"
#include "src/profile/item_collection.h"
#include "src/profile/pack.h"
#include "src/profile/user_chest.h"
#include "src/shell/mobile_notifications.h"
#include "tests/support/runtime_fixture.h"

namespace slamvik::testing {
namespace {

// The one pack the fixture puts into the catalogue. The tests also use id 0 for an empty slot and
// 99 for a pack the catalogue does not know.
constexpr int GoldPack = 7;

class RemindersTest : public RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    auto pack = std::make_shared<Pack>();
    pack->Id = GoldPack;
    pack->Name = "Gold Pack";
    ItemCollection::Current()->Packs.push_back(pack);
  }
  // A complete content that passes Check. The broken cases further down each start from a fresh
  // copy of it, so it has to stay free of errors.
  static RemindersContent Content() {
    RemindersContent c;
    c.ChannelId = "slamvik_reminders";
    c.unlockPackReminderTime = 30;
    c.unlockPackReminderTitle = "Unlock";
    c.unlockPackReminderMessages = {"Start a pack"};
    c.packReadyToUnlockTitle = "Pack ready!";
    c.packReadyToUnlockMessages = {"[PACK_TYPE] is ready: open your [PACK_TYPE]"};
    c.noActivityNotifications = {{24, "slamvik 2", {"Come back"}}, {72, "slamvik 2", {"Still here"}}};
    return c;
  }
  // The wrapper and the manager as the first scene makes them (the wrapper cancels at once).
  LocalNotificationsManager* Start() {
    GameObject* go = GameObject::Create("LocalNotificationsManager");
    auto* manager = go->AddComponent<LocalNotificationsManager>();
    go->AddComponent<MobileNotifications>();
    manager->Apply(Content());
    return manager;
  }
  static std::shared_ptr<UserChest> Slot(int packId, bool unlocking, std::string unlocksAt) {
    auto chest = UserChest::CreateUserChest(packId, std::move(unlocksAt));
    chest->Unlocking = unlocking;
    return chest;
  }
  // Writes the time in the same "G" format in which the chests carry it. That format has no
  // fractions of a second, so a time read back from it is compared as text.
  static std::string In(double hours) { return Culture::FormatDateTime(GameTime::Now().AddHours(hours), "G"); }
  static std::vector<std::string> Titles() {
    std::vector<std::string> titles;
    for (auto& n : LocalNotifications::Current().pending()) titles.push_back(n.title);
    return titles;
  }
  // The list is static so that the returned pointer outlives the call, but the next call refills
  // it and the earlier pointer is no longer valid. Use one result before asking for another. With
  // equal titles the first pending one is returned.
  static const LocalNotification* Find(const std::string& title) {
    static std::vector<LocalNotification> pending;
    pending = LocalNotifications::Current().pending();
    for (auto& n : pending)
      if (n.title == title) return &n;
    return nullptr;
  }
};

TEST_F(RemindersTest, AFirstPauseSchedulesNoNoActivityReminder) {
  LocalNotificationsManager* manager = Start();
  // A pack without a time, a pack ready in two hours and an empty slot. None is unlocking, so the
  // unlock reminder is due, and only the second slot can give a ready reminder.
  manager->userChests = {Slot(GoldPack, false, ""), Slot(GoldPack, false, In(2)), Slot(0, false, "")};
  manager->OnApplicationPause(true);
  EXPECT_EQ(Titles(), (std::vector<std::string>{"Unlock", "Pack ready!"}));
  const LocalNotification* unlock = Find("Unlock");
  ASSERT_TRUE(unlock);
  EXPECT_EQ(unlock->fireTime, GameTime::Now().AddMinutes(30));
  EXPECT_EQ(unlock->body, "Start a pack");
  const LocalNotification* ready = Find("Pack ready!");
  ASSERT_TRUE(ready);
  EXPECT_EQ(Culture::FormatDateTime(ready->fireTime, "G"), In(2));
  EXPECT_EQ(ready->body, "Gold Pack is ready: open your Gold Pack") << "every placeholder is replaced";
}

// The pause schedules "Unlock" and "Pack ready!". The quit adds the two no-activity reminders and
// another "Unlock", but no second "Pack ready!", which gives the five titles in that order.
TEST_F(RemindersTest, AQuitAfterAPauseAddsTheNoActivityRemindersButNoSecondPackReady) {
  LocalNotificationsManager* manager = Start();
  manager->userChests = {Slot(GoldPack, false, In(2))};
  manager->OnApplicationPause(true);
  manager->OnApplicationQuit();
  EXPECT_EQ(Titles(), (std::vector<std::string>{"Unlock", "Pack ready!", "slamvik 2", "slamvik 2", "Unlock"}));
  EXPECT_EQ(Find("slamvik 2")->fireTime, GameTime::Now().AddHours(24));
  // A second trip away replaces the no-activity reminders rather than adding more.
  manager->OnApplicationQuit();
  // Counts only the no-activity title, because the unlock reminder may pile up. Two are left, for
  // 24 and 72 hours, and not four.
  int noActivity = 0;
  for (auto& t : Titles()) noActivity += t == "slamvik 2";
  EXPECT_EQ(noActivity, 2);
}

// The order of the slots decides, not the time. The first slot's date cannot be read, so the
// second, at three hours, is taken although the third would be ready after one.
TEST_F(RemindersTest, OnlyTheFirstReadablePackGetsItsReadyReminderAndNoUnlockReminder) {
  LocalNotificationsManager* manager = Start();
  manager->userChests = {Slot(GoldPack, false, "not a date"), Slot(GoldPack, true, In(3)), Slot(GoldPack, true, In(1))};
  manager->ScheduleAllLocalNotifications();
  EXPECT_EQ(Titles(), std::vector<std::string>{"Pack ready!"}) << "a pack is unlocking: no unlock reminder";
  EXPECT_EQ(Culture::FormatDateTime(Find("Pack ready!")->fireTime, "G"), In(3));
}

// The unknown pack comes first and is due sooner, yet it must not use up the single ready
// reminder: the search goes on to the next slot.
TEST_F(RemindersTest, APackMissingFromTheCatalogueIsSkipped) {
  LocalNotificationsManager* manager = Start();
  manager->userChests = {Slot(99, true, In(1)), Slot(GoldPack, true, In(5))};
  manager->SchedulePackReadyToUnlockNotification();
  ASSERT_TRUE(Find("Pack ready!"));
  EXPECT_EQ(Culture::FormatDateTime(Find("Pack ready!")->fireTime, "G"), In(5));
}

TEST_F(RemindersTest, NoPacksNoPackReminders) {
  LocalNotificationsManager* manager = Start();
  manager->userChests = {Slot(0, false, ""), Slot(0, false, "")};
  manager->ScheduleAllLocalNotifications();
  EXPECT_TRUE(Titles().empty());
}

TEST_F(RemindersTest, StartAndResumeCancelEveryReminderIncludingOlderOnes) {
  // Left pending by an earlier run.
  LocalNotifications::Current().Schedule("slamvik 2", "old", GameTime::Now().AddHours(10));
  std::vector<int> cancelled;
  // Subscribed before Start so that the cancelling at start-up is seen too. The event passes the
  // number cancelled: 1 for the old reminder, then 2 for "Unlock" and "Pack ready!" on resuming.
  ScopedConnection c = MobileNotifications::AllCancelled.Subscribe([&](int n) { cancelled.push_back(n); });
  LocalNotificationsManager* manager = Start();
  EXPECT_TRUE(Titles().empty());
  manager->userChests = {Slot(GoldPack, false, In(2))};
  manager->OnApplicationPause(true);
  EXPECT_FALSE(Titles().empty());
  manager->OnApplicationPause(false);
  EXPECT_TRUE(Titles().empty());
  EXPECT_EQ(cancelled, (std::vector<int>{1, 2}));
}

// The reminder scheduled first must survive the call, so cancelling has to depend on the wrapper
// having woken. The object is made inactive before the component is added; the other way round it
// would wake at once.
TEST_F(RemindersTest, TheWrapperCancelsNothingBeforeItIsInitialised) {
  LocalNotifications::Current().Schedule("x", "y", GameTime::Now().AddHours(1));
  GameObject* away = GameObject::Create("Unwoken");
  away->SetActive(false);  // so the wrapper never wakes and never sets its channel up
  away->AddComponent<MobileNotifications>()->CancelAllNotifications();
  EXPECT_EQ(Titles(), std::vector<std::string>{"x"});
}

TEST_F(RemindersTest, TheAuthoredRemindersPassTheirCheck) {
  Resources::AddContentRoot(SLAMVIK_CONTENT_SOURCE_DIR);
  std::vector<std::string> errors;
  RemindersContent c = RemindersContent::Load(RemindersContent::ContentPath, errors);
  // The streamed message is evaluated only when the check fails, so front() is never called on an
  // empty list.
  EXPECT_TRUE(errors.empty()) << errors.front();
  EXPECT_EQ(c.ChannelId, "slamvik_reminders");
  EXPECT_EQ(c.packReadyToUnlockTitle, "Pack ready!");
  ASSERT_EQ(c.noActivityNotifications.size(), 3u);
  for (auto& n : c.noActivityNotifications) {
    EXPECT_EQ(n.Title, "slamvik 2");
    EXPECT_EQ(n.Messages.size(), 2u);
  }
  // 168 hours are seven days. The index also fixes the order of the authored entries, with this
  // one last.
  EXPECT_EQ(c.noActivityNotifications[2].Hours, 168);
  EXPECT_EQ(c.unlockPackReminderTime, 30);
}

// Each case spoils one field, so Check must give exactly one error, and its text must contain the
// words in the first column. The second half shows that such content stays harmless when it is
// applied anyway.
TEST_F(RemindersTest, BrokenContentIsReportedAndItsRemindersAreNeverScheduled) {
  struct Case {
    const char* what;
    // A plain function pointer is enough, since the lambdas in the table capture nothing.
    void (*breakIt)(RemindersContent&);
  };
  const Case cases[] = {
      {"no messages", [](RemindersContent& c) { c.unlockPackReminderMessages.clear(); }},
      {"minutes", [](RemindersContent& c) { c.unlockPackReminderTime = 0; }},
      {"hours", [](RemindersContent& c) { c.noActivityNotifications[1].Hours = -1; }},
      {"no messages", [](RemindersContent& c) { c.noActivityNotifications[0].Messages.clear(); }},
      {"no no-activity", [](RemindersContent& c) { c.noActivityNotifications.clear(); }},
      {"no title", [](RemindersContent& c) { c.packReadyToUnlockTitle.clear(); }},
  };
  EXPECT_TRUE(Content().Check().empty());
  for (const Case& k : cases) {
    RemindersContent c = Content();
    k.breakIt(c);
    auto errors = c.Check();
    ASSERT_EQ(errors.size(), 1u) << k.what;
    EXPECT_NE(errors[0].find(k.what), std::string::npos) << errors[0];
  }
  LocalNotificationsManager* manager = Start();
  RemindersContent broken = Content();
  broken.unlockPackReminderMessages.clear();
  // Replaces the good content applied by Start. The slot below holds a pack that is not unlocking,
  // which would normally earn an unlock reminder, so the empty list comes from the missing
  // messages.
  manager->Apply(broken);
  manager->userChests = {Slot(GoldPack, false, "")};
  manager->ScheduleUnlockPackNotification();
  EXPECT_TRUE(Titles().empty());
}

// Replacement goes on behind the inserted name and does not scan it again. With the name
// "[PACK_TYPE]!" a search from the start each time would find a new placeholder after every
// replacement and never finish.
TEST(RemindersText, PackNamesReplaceEveryPlaceholder) {
  EXPECT_EQ(LocalNotificationsManager::WithPackName("[PACK_TYPE] and [PACK_TYPE]", "Gold"), "Gold and Gold");
  EXPECT_EQ(LocalNotificationsManager::WithPackName("No pack here", "Gold"), "No pack here");
  EXPECT_EQ(LocalNotificationsManager::WithPackName("[PACK_TYPE]", "[PACK_TYPE]!"), "[PACK_TYPE]!")
      << "a name holding the placeholder is not replaced again";
}

}  // namespace
}  // namespace slamvik::testing
