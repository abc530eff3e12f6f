/*
 * Checks a typed key-value store that is kept in one JSON file. Changes stay in memory until Save,
 * so the tests save and then open another store on the same path to see what reached the disk. A
 * file that cannot be read as a whole gives an empty store and is kept aside under another name,
 * while single unreadable entries are dropped alone. The last test covers Preferences, the
 * app-wide store, whose file follows the persistent data path.
 */
#include "engine/storage/preference_store.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/storage/atomic_file.h"
#include "tests/support/runtime_fixture.h"

namespace slamvik {
namespace {

using namespace engine;
using PreferenceStoreTest = testing::RuntimeTest;

TEST_F(PreferenceStoreTest, TypedValuesByKey) {
  PreferenceStore s(dataDir / "p.json");
  EXPECT_FALSE(s.HasKey("COINS"));
  EXPECT_EQ(s.GetInt("COINS"), 0);
  // The read above did not store its 0, or this fallback would not be used.
  EXPECT_EQ(s.GetInt("COINS", 7), 7);
  EXPECT_EQ(s.GetString("USER NAME", "New Player"), "New Player");
  s.SetInt("COINS", 250);
  s.SetFloat("masterVolume", -6.02f);
  s.SetString("USER NAME", "Dunk");
  EXPECT_EQ(s.GetInt("COINS"), 250);
  EXPECT_FLOAT_EQ(s.GetFloat("masterVolume"), -6.02f);
  EXPECT_EQ(s.GetString("USER NAME"), "Dunk");
  // Another type than the one stored reads as the fallback.
  EXPECT_EQ(s.GetInt("USER NAME", -1), -1);
  EXPECT_EQ(s.GetString("COINS", "none"), "none");
  s.SetString("COINS", "many");  // a key takes the type of its last write
  EXPECT_EQ(s.GetString("COINS"), "many");
  s.DeleteKey("COINS");
  EXPECT_FALSE(s.HasKey("COINS"));
  s.DeleteAll();
  EXPECT_EQ(s.size(), 0u);
}

TEST_F(PreferenceStoreTest, SavedValuesReadBackExactly) {
  // Values that a trip through text easily loses: 0.1f has no exact binary form, 3.4028235e38f is
  // the largest finite float, -0.0f can lose its sign, and infinity has no JSON number.
  const float floats[] = {0.1f, -80.0f, 1e-7f, 3.4028235e38f, -0.0f, std::numeric_limits<float>::infinity()};
  {
    PreferenceStore s(dataDir / "p.json");
    for (size_t i = 0; i < std::size(floats); ++i) s.SetFloat("f" + std::to_string(i), floats[i]);
    s.SetFloat("nan", std::nanf(""));
    s.SetInt("min", INT32_MIN);
    s.SetString("text", "Профиль § \"quoted\"\n\tend");
    s.SetString("", "empty key");
    ASSERT_TRUE(s.Save());
  }
  PreferenceStore s(dataDir / "p.json");
  for (size_t i = 0; i < std::size(floats); ++i) {
    // The fallback of 99 is none of the saved values, so a lost key would show.
    float v = s.GetFloat("f" + std::to_string(i), 99);
    // -0.0f compares equal to 0.0f, so the sign needs its own check.
    EXPECT_EQ(std::signbit(v), std::signbit(floats[i]));
    EXPECT_EQ(v, floats[i]) << i;
  }
  // NaN is not equal even to itself, so it is kept out of the array and tested by isnan.
  EXPECT_TRUE(std::isnan(s.GetFloat("nan")));
  EXPECT_EQ(s.GetInt("min"), INT32_MIN);
  EXPECT_EQ(s.GetString("text"), "Профиль § \"quoted\"\n\tend");
  EXPECT_EQ(s.GetString(""), "empty key");
}

TEST_F(PreferenceStoreTest, ChangesReachTheFileOnlyOnSave) {
  PreferenceStore s(dataDir / "p.json");
  s.SetInt("a", 1);
  EXPECT_TRUE(s.dirty());
  EXPECT_FALSE(std::filesystem::exists(dataDir / "p.json"));
  ASSERT_TRUE(s.Save());
  EXPECT_FALSE(s.dirty());
  s.SetInt("a", 2);
  // A second store on the same path sees only the file: still 1, although s already holds 2.
  EXPECT_EQ(PreferenceStore(dataDir / "p.json").GetInt("a"), 1);
  s.Save();
  EXPECT_EQ(PreferenceStore(dataDir / "p.json").GetInt("a"), 2);
}

TEST_F(PreferenceStoreTest, ACrashMidSaveKeepsThePreviousValues) {
  ::testing::FLAGS_gtest_death_test_style = "threadsafe";
  const auto file = dataDir / "p.json";
  {
    PreferenceStore s(file);
    s.SetInt("COINS", 100);
    s.SetString("USER NAME", "Before");
    ASSERT_TRUE(s.Save());
  }
  // The block runs in a child process, and the parent then reads what that left on disk. The name
  // of 20,000 characters makes the file far longer than the 1,000 bytes allowed before the crash,
  // so the crash falls in the middle of the write.
  EXPECT_EXIT(
      {
        PreferenceStore s(file);
        s.SetInt("COINS", 999);
        s.SetString("USER NAME", std::string(20'000, 'x'));
        AtomicFile::testing::CrashAfterBytes(1000);
        s.Save();
      },
      ::testing::ExitedWithCode(AtomicFile::testing::CrashExitCode), "");
  PreferenceStore after(file);
  // Both values must be the old ones; a new number beside an old name would mean a partly applied
  // save.
  EXPECT_EQ(after.GetInt("COINS"), 100);
  EXPECT_EQ(after.GetString("USER NAME"), "Before");
}

TEST_F(PreferenceStoreTest, AnUnreadableFileStartsEmptyAndIsKeptAside) {
  struct Case {
    const char* name;
    const char* text;
  };
  // The first is cut inside an entry, the second is no JSON at all, and the third is valid JSON
  // with an array at the top where an object is needed.
  const Case cases[] = {{"truncated", "{\"format\":1,\"values\":{\"a\":{\"int\":"},
                        {"not json", "\x01\x02garbage"},
                        {"wrong shape", "[1,2,3]"}};
  Log::SetEchoToStderr(false);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from an empty folder, so the count of kept files belongs to it alone.
    std::filesystem::remove_all(dataDir);
    std::filesystem::create_directories(dataDir);
    AtomicFile::Write(dataDir / "p.json", c.text);
    PreferenceStore s(dataDir / "p.json");
    EXPECT_EQ(s.size(), 0u);
    int kept = 0;
    // The kept file is found by the start of its name, as the rest is not fixed here. rfind with
    // position 0 matches only at the very beginning.
    for (auto& e : std::filesystem::directory_iterator(dataDir))
      if (e.path().filename().string().rfind("p.json.broken-", 0) == 0) {
        ++kept;
        EXPECT_EQ(AtomicFile::Read(e.path()), c.text);
      }
    EXPECT_EQ(kept, 1);
    // The store must stay usable after the bad file, and its next save must give a readable one.
    s.SetInt("fresh", 1);
    ASSERT_TRUE(s.Save());
    EXPECT_EQ(PreferenceStore(dataDir / "p.json").GetInt("fresh"), 1);
  }
  Log::SetEchoToStderr(true);
}

TEST_F(PreferenceStoreTest, UnknownEntriesAreSkippedAndTheRestKept) {
  // "odd" has an unknown type name, and 9999999999 is above the 32-bit limit of 2147483647, so it
  // is dropped and not cut to fit. The good entries stand first and last, which shows that a bad
  // one does not stop the reading.
  AtomicFile::Write(
      dataDir / "p.json",
      R"({"format":1,"values":{"ok":{"int":5},"odd":{"colour":1},"big":{"int":9999999999},"t":{"text":"x"}}})");
  PreferenceStore s(dataDir / "p.json");
  EXPECT_EQ(s.GetInt("ok"), 5);
  EXPECT_EQ(s.GetString("t"), "x");
  EXPECT_FALSE(s.HasKey("odd"));
  EXPECT_FALSE(s.HasKey("big"));
}

TEST_F(PreferenceStoreTest, TheAppStoreLivesInTheDataFolderAndSurvivesARestart) {
  Preferences::SetInt("QUALITY SETTINGS", 2);
  ASSERT_TRUE(Preferences::Save());
  EXPECT_TRUE(std::filesystem::exists(dataDir / Preferences::FileName));
  Preferences::SetInt("QUALITY SETTINGS", 3);  // not saved
  // Reload throws away the unsaved 3 and takes the 2 from the file.
  Preferences::Reload();
  EXPECT_EQ(Preferences::GetInt("QUALITY SETTINGS"), 2);

  auto other = dataDir / "other";
  std::filesystem::create_directories(other);
  Application::SetPersistentDataPath(other.string());
  // The new folder holds no preferences file, so the value must not follow from the old one. Once
  // the path is set back, the saved 2 is found again.
  EXPECT_FALSE(Preferences::HasKey("QUALITY SETTINGS"));
  Application::SetPersistentDataPath(dataDir.string());
  EXPECT_EQ(Preferences::GetInt("QUALITY SETTINGS"), 2);
}

}  // namespace
}  // namespace slamvik
