/*
 * Follows local notifications from scheduling through cancelling and delivery to a restart of the
 * runtime. pending() depends on the clock, so moving the clock past a fire time takes an entry off
 * the list without a frame being stepped. Pending entries are kept in a file in the data folder,
 * which lets them outlive the runtime, and a damaged file must leave the service usable. The
 * haptics test at the end shares only the fixture.
 */
#include "engine/sdk/local_notifications.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/sdk/haptics.h"
#include "engine/storage/data_folder.h"
#include "tests/support/runtime_fixture.h"

namespace slamvik {
namespace {

using namespace engine;
using LocalNotificationsTest = testing::RuntimeTest;

std::vector<std::string> Titles(const std::vector<LocalNotification>& list) {
  std::vector<std::string> t;
  for (auto& n : list) t.push_back(n.title);
  return t;
}

TEST_F(LocalNotificationsTest, ScheduleCancelAndListPending) {
  auto& n = LocalNotifications::Current();
  n.Initialize({"slamvik_channel", "Reminders", "Come back and play"});
  DateTime now = Clock::Now();
  int a = n.Schedule("slamvik 2", "We miss you", now.AddHours(24));
  int b = n.Schedule("Pack ready", "Your Gold pack is ready", now.AddMinutes(90));
  int c = n.Schedule("Unlock a pack", "Start unlocking", now.AddMinutes(30));
  EXPECT_NE(a, b);
  // The order is that of scheduling, not of firing: these are due in 24 hours, 90 minutes and 30
  // minutes.
  EXPECT_EQ(Titles(n.pending()), (std::vector<std::string>{"slamvik 2", "Pack ready", "Unlock a pack"}));
  EXPECT_EQ(n.pending()[1].body, "Your Gold pack is ready");
  EXPECT_EQ(n.pending()[1].fireTime, now.AddMinutes(90));
  n.Cancel(b);
  n.Cancel(12345);  // unknown ids change nothing
  EXPECT_EQ(Titles(n.pending()), (std::vector<std::string>{"slamvik 2", "Unlock a pack"}));
  // 31 minutes is just past the 30-minute reminder and far short of the 24-hour one, so one of the
  // two leaves the list.
  clock->Advance(TimeSpan(0, 31, 0));  // the first reminder is delivered
  EXPECT_EQ(Titles(n.pending()), (std::vector<std::string>{"slamvik 2"}));
  EXPECT_EQ(n.pending()[0].id, a);
  n.CancelAll();
  EXPECT_TRUE(n.pending().empty());
  EXPECT_EQ(n.calls().front(), (SdkCall{"Initialize", "slamvik_channel"}));
  EXPECT_EQ(n.calls().back(), (SdkCall{"CancelAll", ""}));
  (void)c;
}

TEST_F(LocalNotificationsTest, PendingNotificationsOutliveTheRun) {
  int id = 0;
  {
    // The block ends this reference before the runtime it was fetched under is destroyed.
    auto& n = LocalNotifications::Current();
    id = n.Schedule("slamvik 2", "Back soon?", Clock::Now().AddDays(3));
  }
  // Resetting first destroys the old runtime before the new one is built. The assignment alone
  // would construct the second while the first was still alive.
  runtime.reset();  // the next start of the app
  runtime = std::make_unique<Runtime>();
  auto& again = LocalNotifications::Current();
  ASSERT_EQ(again.pending().size(), 1u);
  EXPECT_EQ(again.pending()[0].id, id);
  EXPECT_GT(again.Schedule("x", "y", Clock::Now().AddDays(1)), id);  // ids are never reused
  EXPECT_FALSE(again.launchedFromId());
  again.SetLaunchedFrom(id);
  EXPECT_EQ(again.launchedFromId(), id);
}

TEST_F(LocalNotificationsTest, AnUnreadableFileStartsWithNone) {
  // The text stops inside an entry, so it cannot be parsed. It has to be in place before this test
  // first asks for the service.
  DataFolder::Write(LocalNotifications::FileName, "{\"pending\": [{\"id\": \"x\"");
  Log::SetEchoToStderr(false);
  EXPECT_TRUE(LocalNotifications::Current().pending().empty());
  Log::SetEchoToStderr(true);
  // After the failed load, scheduling still works and gives a positive id.
  EXPECT_GT(LocalNotifications::Current().Schedule("a", "b", Clock::Now().AddDays(1)), 0);
}

using HapticsTest = testing::RuntimeTest;

TEST_F(HapticsTest, PulsesAreRecordedOnlyWhileEnabled) {
  auto& h = Haptics::Current();
  h.Pulse(HapticPulse::Heavy);
  h.SetEnabled(false);
  // A pulse made while disabled is dropped, not held back: enabling again does not bring Medium
  // into the list.
  h.Pulse(HapticPulse::Medium);
  h.SetEnabled(true);
  h.Pulse(HapticPulse::Success);
  h.Pulse(HapticPulse::Warning);
  EXPECT_EQ(h.pulses(), (std::vector<HapticPulse>{HapticPulse::Heavy, HapticPulse::Success, HapticPulse::Warning}));
}

}  // namespace
}  // namespace slamvik
