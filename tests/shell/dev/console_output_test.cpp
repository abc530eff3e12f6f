// The development scenes' on-screen log: the last 700 characters on screen, the log file under
// the data folder, its size cap, the newest ten files kept and a failed write logged once.

#include "src/shell/dev/console_output.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/ui/text.h"
#include "tests/support/runtime_fixture.h"

namespace slamvik::testing {
namespace {

namespace fs = std::filesystem;

// Points the persistent data path at a scratch folder of its own for each test, so that the
// console's files can be counted and read back without touching real ones.
class ConsoleOutputTest : public RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    // The process id keeps test programs that run side by side out of each other's folder. Ids are
    // reused, so anything left under the same name is deleted before the folder is made.
    folder = fs::path(::testing::TempDir()) / ("console-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    Application::SetPersistentDataPath(folder.string());
    Log::SetEchoToStderr(false);
  }
  void TearDown() override {
    Log::SetEchoToStderr(true);
    RuntimeTest::TearDown();
    fs::remove_all(folder);
  }
  // Builds a console with its text already assigned. The game object owns both components, so the
  // reference is good only while that object lives.
  ConsoleOutput& Console() {
    GameObject* go = GameObject::Create("Console");
    auto* text = go->AddComponent<ui::Text>();
    auto* console = go->AddComponent<ConsoleOutput>();
    console->tmPro = text;
    return *console;
  }
  // Returns every entry, not just logs, in no particular order. The iterator throws when the
  // folder does not exist, so call it only once something has made the folder.
  std::vector<fs::path> Logs() const {
    std::vector<fs::path> found;
    for (const auto& e : fs::directory_iterator(folder / ConsoleOutput::LogFolder)) found.push_back(e.path());
    return found;
  }
  // Binary mode keeps line ends as written, which the exact comparisons need. A file that cannot
  // be opened reads as an empty string.
  static std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  fs::path folder;
};

TEST_F(ConsoleOutputTest, ShowsTheLastSevenHundredCharactersAndWritesEveryLine) {
  ConsoleOutput& console = Console();
  Log::Info("first line");
  EXPECT_EQ(console.tmPro->text(), "*begin log\nfirst line");
  std::string written = "first line\n";
  // A two-digit line is 25 characters, or 26 with its line break, so forty lines come to just over
  // 1000 and overflow the 700 shown.
  for (int k = 0; k < 40; ++k) {
    std::string line = "line " + std::to_string(k) + " \xC3\xA9\xC3\xA9 of some length";  // two-byte letters
    Log::Warning(line);
    written += line + "\n";
  }
  const std::string& shown = console.tmPro->text();
  size_t characters = 0;
  // Bytes of the form 10xxxxxx continue a UTF-8 letter, so counting the others counts letters: C3
  // A9 adds one, not two.
  for (unsigned char c : shown) characters += (c & 0xC0) != 0x80;
  EXPECT_EQ(characters, 700u);
  EXPECT_NE((static_cast<unsigned char>(shown.front()) & 0xC0), 0x80) << "no letter cut in two";
  EXPECT_TRUE(shown.ends_with("\nline 39 \xC3\xA9\xC3\xA9 of some length")) << shown;
  std::vector<fs::path> logs = Logs();
  ASSERT_EQ(logs.size(), 1u);
  const std::string name = logs[0].filename().string();
  // Four for "log-", four digits and four for the extension make 12.
  ASSERT_EQ(name.size(), 12u) << name;
  EXPECT_EQ(name.substr(0, 4), "log-");
  const int number = std::stoi(name.substr(4, 4));
  EXPECT_TRUE(number >= 1000 && number <= 9998) << name;
  // The file has every line in full, without the "*begin log" heading that only the screen gets.
  EXPECT_EQ(Read(logs[0]), written);
}

TEST_F(ConsoleOutputTest, AFileStopsAtOneMebibyteWithAMarkLine) {
  Console();
  const std::string line(1000, 'x');
  // With its line break each line takes 1001 bytes, so 1100 of them make 1,101,100, past the
  // 1,048,576 of a mebibyte.
  for (int k = 0; k < 1100; ++k) Log::Info(line);
  std::vector<fs::path> logs = Logs();
  ASSERT_EQ(logs.size(), 1u);
  const std::string text = Read(logs[0]);
  EXPECT_LE(text.size(), ConsoleOutput::MaxFileBytes);
  // The slack of 2000 covers one whole line that no longer fitted, so this fails if the file stops
  // much too early.
  EXPECT_GT(text.size(), ConsoleOutput::MaxFileBytes - 2000);
  EXPECT_EQ(text.substr(text.size() - 14), "log truncated\n");
  Log::Info("after the cap");
  EXPECT_EQ(Read(logs[0]), text) << "nothing after the mark";
}

TEST_F(ConsoleOutputTest, KeepsTheNewestTenLogs) {
  fs::create_directories(folder / ConsoleOutput::LogFolder);
  // Ages run from 100 hours down to 89, so the lowest number is the oldest. With the new run's log
  // there are 13, and 1000 to 1002 must go.
  for (int k = 0; k < 12; ++k) {
    fs::path old = folder / ConsoleOutput::LogFolder / ("log-" + std::to_string(1000 + k) + ".txt");
    std::ofstream(old) << "old " << k << "\n";
    fs::last_write_time(old, fs::file_time_type::clock::now() - std::chrono::hours(100 - k));
  }
  std::ofstream(folder / ConsoleOutput::LogFolder / "notes.txt") << "not a log\n";
  Console();
  Log::Info("new run");
  std::vector<fs::path> logs = Logs();
  EXPECT_EQ(logs.size(), ConsoleOutput::MaxFiles + 1) << "ten logs and the unrelated file";
  EXPECT_FALSE(fs::exists(folder / ConsoleOutput::LogFolder / "log-1002.txt")) << "the oldest go";
  EXPECT_TRUE(fs::exists(folder / ConsoleOutput::LogFolder / "log-1003.txt"));
  EXPECT_TRUE(fs::exists(folder / ConsoleOutput::LogFolder / "notes.txt"));
}

TEST_F(ConsoleOutputTest, AFolderThatCannotBeMadeIsLoggedOnceAndTheScreenGoesOn) {
  // A plain file with the folder's name makes creating the folder fail whatever rights the test
  // runs with.
  std::ofstream(folder / ConsoleOutput::LogFolder) << "a file where the folder should be\n";
  ConsoleOutput& console = Console();
  int errors = 0;
  auto c = Log::OnMessage().Subscribe([&](LogLevel level, const std::string&) { errors += level == LogLevel::Error; });
  Log::Info("one");
  Log::Info("two");
  EXPECT_EQ(errors, 1);
  // The error is itself a log message, yet the screen shows only the two lines.
  EXPECT_EQ(console.tmPro->text(), "*begin log\none\ntwo");
}

}  // namespace
}  // namespace slamvik::testing
