/*
 * Checks the clock-based values and the JSON records of the online code. The fixture's clock is
 * set by hand, so the game time and a notification's date stamp come out as fixed values. The
 * record tests need no clock: they read literal JSON into typed records, and one collection is
 * written out and read again to show that its fields survive the round trip.
 */
#include <gtest/gtest.h>

#include "engine/json/json_record.h"
#include "src/online/asset_update_time.h"
#include "src/online/game_time.h"
#include "src/online/promo_bundle.h"
#include "src/online/user_notification.h"
#include "tests/support/runtime_fixture.h"

namespace slamvik::testing {
namespace {

class ServerRecords : public RuntimeTest {};

TEST_F(ServerRecords, GameTimeIsTheLocalClock) {
  clock->SetOffset(TimeSpan::FromHours(2));
  // 22:30 UTC plus the two-hour offset is 00:30 local time, so the expected date moves on to the
  // 15th.
  clock->SetUtc(DateTime(2026, 3, 14, 22, 30, 0, 0, DateTimeKind::Utc));
  EXPECT_EQ(GameTime::Now(), DateTime(2026, 3, 15, 0, 30, 0));
}

TEST_F(ServerRecords, ANotificationIsStampedWithTodaysShortDate) {
  clock->SetLocal(DateTime(2026, 7, 4, 23, 59, 0));
  UserNotification n;
  n.SetCreatedAt();
  EXPECT_EQ(n.CreatedAt, "07/04/2026");
}

TEST_F(ServerRecords, RecordsReadFromTheServersJson) {
  auto promo = ReadJson<PromoBundle>(R"({"Invalid": 0, "Coins": 500, "Players": "3,7", "Balls": "2", "XP": 40})");
  EXPECT_EQ(promo.Coins, 500);
  EXPECT_EQ(promo.Players, "3,7");
  EXPECT_EQ(promo.Balls, "2");
  EXPECT_EQ(promo.XP, 40);
  auto time = ReadJson<AssetUpdateTime>(R"({"AssetType": 1, "UpdatedAt": "03/01/2026 10:00:00"})");
  EXPECT_EQ(time.AssetType, ServerAssetType::LeaderboardRewards);
  // The second notification has no CreatedAt or Data, yet it must still be read as an entry.
  auto stored = ReadJson<NotificationCollection>(
      R"({"UserNotifications": [{"Id": 4, "Type": 2, "CreatedAt": "07/04/2026", "Data": "3"}, {"Id": 5, "Type": 1}]})");
  ASSERT_EQ(stored.UserNotifications.size(), 2u);
  EXPECT_EQ(stored.UserNotifications[0].Data, "3");
  EXPECT_EQ(stored.UserNotifications[1].Type, static_cast<int>(UserNotification::NotificationType::UserLevelUp));
  auto back = ReadJson<NotificationCollection>(WriteJson(stored));
  EXPECT_EQ(back.UserNotifications[0].CreatedAt, "07/04/2026");
}

}  // namespace
}  // namespace slamvik::testing
