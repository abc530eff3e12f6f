/*
 * Checks the device identifier, hardware figures, quality levels, opening of web addresses and the
 * secure clock. The identifier goes through the preferences, so it depends on the current data
 * folder. The quality and clock tests drive settings shared by the process, so the order of calls
 * inside each test matters.
 */
#include <gtest/gtest.h>

#include <regex>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/device/device_info.h"
#include "engine/device/quality_settings.h"
#include "engine/device/secure_clock.h"
#include "engine/storage/preference_store.h"
#include "tests/support/runtime_fixture.h"

namespace slamvik {
namespace {

using namespace engine;
using DeviceTest = testing::RuntimeTest;

TEST_F(DeviceTest, TheUniqueIdIsMadeOnceAndSurvivesARestart) {
  std::string id = Device::uniqueIdentifier();
  // The pattern is that of a random (version 4) UUID: the third group starts with 4 and the fourth
  // with 8, 9, a or b.
  EXPECT_TRUE(std::regex_match(id, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")));
  EXPECT_EQ(Device::uniqueIdentifier(), id);
  Preferences::Reload();  // as the next start reads it
  EXPECT_EQ(Device::uniqueIdentifier(), id);
  EXPECT_EQ(Preferences::GetString(Device::UniqueIdKey), id);
  // Another installation (data folder) is another device.
  auto other = dataDir / "other";
  std::filesystem::create_directories(other);
  Application::SetPersistentDataPath(other.string());
  EXPECT_NE(Device::uniqueIdentifier(), id);
  // Goes back to the fixture's folder, so that whatever runs afterwards does not use the other
  // installation.
  Application::SetPersistentDataPath(dataDir.string());
}

TEST_F(DeviceTest, AStoredIdIsKeptAndAnEmptyOneReplaced) {
  Preferences::SetString(Device::UniqueIdKey, "kept-id");
  EXPECT_EQ(Device::uniqueIdentifier(), "kept-id");
  Preferences::SetString(Device::UniqueIdKey, "");
  // A new id has 32 hexadecimal digits and 4 hyphens, 36 characters in all.
  EXPECT_EQ(Device::uniqueIdentifier().size(), 36u);
}

TEST(DeviceFigures, ArePlausible) {
  EXPECT_GE(Device::processorCount(), 1);
  EXPECT_GE(Device::processorFrequencyMHz(), 0);
  EXPECT_GT(Device::systemMemoryMB(), 64);
  // Searching backwards from position 0 can only match at the start, so a result of 0 means the
  // text begins with "Linux".
  EXPECT_EQ(Device::operatingSystem().rfind("Linux", 0), 0u);
  Device::SetGraphics({2048, 45, true});
  EXPECT_EQ(Device::graphics().memoryMB, 2048);
  // An empty value brings back the defaults, among them shader level 30.
  Device::SetGraphics({});
  EXPECT_EQ(Device::graphics().shaderLevel, 30);
}

TEST(QualityLevels, AreClampedToTheLevelsThereAre) {
  std::vector<int> seen;
  auto c = QualitySettings::changed().Subscribe([&](int l) { seen.push_back(l); });
  QualitySettings::SetNames({"Very Low", "Low", "Medium"});
  // Three names allow levels 0 to 2, so 5 becomes 2.
  QualitySettings::SetLevel(5);
  EXPECT_EQ(QualitySettings::level(), 2);
  QualitySettings::SetLevel(2);  // no change, no event
  QualitySettings::SetLevel(-1);
  EXPECT_EQ(QualitySettings::level(), 0);
  // Events carry the clamped level: 5 is told as 2, the repeated 2 is not told, and -1 is told as
  // 0.
  EXPECT_EQ(seen, (std::vector<int>{2, 0}));
  QualitySettings::SetLevel(2);
  QualitySettings::SetNames({"Only"});
  // Shortening the list pulls the level down with it, here from 2 to 0.
  EXPECT_EQ(QualitySettings::level(), 0);
  EXPECT_EQ(QualitySettings::names(), (std::vector<std::string>{"Only"}));
  QualitySettings::SetNames({"Low", "Medium", "High"});
}

TEST_F(DeviceTest, OpenUrlIsLoggedInHeadlessRunsAndTakesOnlyWebAddresses) {
  Application::SetHeadless(true);
  Device::ClearOpenedURLs();
  std::vector<std::string> lines;
  Log::SetEchoToStderr(false);
  auto c = Log::OnMessage().Subscribe([&](LogLevel, const std::string& t) { lines.push_back(t); });
  EXPECT_TRUE(Device::OpenURL("https://slamvik.example/terms?user=42"));
  EXPECT_FALSE(Device::OpenURL("file:///etc/passwd"));
  EXPECT_FALSE(Device::OpenURL("javascript:alert(1)"));
  EXPECT_FALSE(Device::OpenURL("-h https://x"));
  Log::SetEchoToStderr(true);
  Application::SetHeadless(false);
  EXPECT_EQ(Device::openedURLs(), (std::vector<std::string>{"https://slamvik.example/terms?user=42"}));
  // Refused addresses are logged too, so four calls give four lines.
  ASSERT_EQ(lines.size(), 4u);
  // The log line drops the query, while the list of opened addresses above keeps it.
  EXPECT_EQ(lines[0], "Open URL (headless, not opened): https://slamvik.example/terms");
}

TEST_F(DeviceTest, TheSecureClockIgnoresChangesOfTheDeviceDate) {
  SecureClock::Reanchor();
  DateTime start = SecureClock::UtcNow();
  EXPECT_EQ(start, Clock::UtcNow());
  EXPECT_EQ(start.kind(), DateTimeKind::Utc);
  // Setting the date moves the wall clock without any time passing, whereas Advance below stands
  // for elapsed time.
  clock->SetUtc(Clock::UtcNow().AddDays(30));  // the user moves the date on
  EXPECT_EQ(SecureClock::UtcNow(), start);
  clock->Advance(TimeSpan(2, 0, 0));  // real time passes
  EXPECT_EQ(SecureClock::UtcNow(), start.AddHours(2));
  clock->SetOffset(TimeSpan(1, 0, 0));
  // Local time adds the one-hour offset to the two hours that have passed, which gives three.
  EXPECT_EQ(SecureClock::Now(), start.AddHours(3));
  // A fresh clock (a new start) anchors afresh.
  auto fresh = std::make_shared<ManualClock>(DateTime(2030, 6, 1, 8, 0, 0));
  Clock::SetSource(fresh);
  EXPECT_EQ(SecureClock::UtcNow(), DateTime(2030, 6, 1, 8, 0, 0));
}

}  // namespace
}  // namespace slamvik
