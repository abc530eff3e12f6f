/*
 * Pins down which command lines ParseCommandLine accepts, the reasons it gives for refusals, the
 * default data directory and the help text. A parse yields either options or an error text, so the
 * tests check options before reading its fields. Arguments are passed without the program name.
 * One test builds awkward files in the temporary directory and another sets environment variables,
 * because the results depend on both.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

namespace slamvik {
namespace {

// An absolute path from the build's source directory, so the test does not depend on the working
// directory. The file has to exist, since the parser refuses a script that is missing.
std::string ScriptFile() { return std::string(SLAMVIK_SOURCE_DIR) + "/tests/app/scripts/dunk.txt"; }

TEST(CommandLine, ReadsEveryOption) {
  auto r = ParseCommandLine({"--headless",
                             "--data-dir",
                             "/tmp/x",
                             "--seed",
                             "42",
                             "--frames",
                             "600",
                             "--frame-time",
                             "0.02",
                             "--screenshot",
                             "out.png",
                             "--server-url",
                             "https://s.example/",
                             "--script",
                             ScriptFile(),
                             "--players-per-team",
                             "3",
                             "--adverts",
                             "fail",
                             "--clock",
                             "2027-03-01 10:00"});
  // ASSERT leaves the test here on a refusal; the lines below would otherwise dereference empty
  // options.
  ASSERT_TRUE(r.options);
  EXPECT_TRUE(r.options->headless);
  EXPECT_EQ(r.options->dataDir, "/tmp/x");
  EXPECT_EQ(r.options->seed, 42u);
  EXPECT_EQ(r.options->frames, 600);
  EXPECT_FLOAT_EQ(r.options->frameTime, 0.02f);
  EXPECT_EQ(r.options->screenshot, "out.png");
  EXPECT_EQ(r.options->serverUrl, "https://s.example/");
  EXPECT_EQ(r.options->script, ScriptFile());
  EXPECT_EQ(r.options->playersPerTeam, 3);
  EXPECT_EQ(r.options->adverts, "fail");
  EXPECT_EQ(r.options->clock, "2027-03-01 10:00");
  EXPECT_EQ(ParseCommandLine({}).options->adverts, "complete") << "adverts are watched to the end by default";
}

TEST(CommandLine, SceneIsADevelopmentOption) {
  auto r = ParseCommandLine({"--scene", "WidgetGallery"});
#if SLAMVIK_DEVELOPMENT
  ASSERT_TRUE(r.options);
  EXPECT_EQ(r.options->scene, "WidgetGallery");
  // The option exists in this build, so this refusal comes from the missing value.
  EXPECT_FALSE(ParseCommandLine({"--scene"}).options);
#else
  EXPECT_FALSE(r.options) << "an unknown option elsewhere";
#endif
}

TEST(CommandLine, RejectsBadInput) {
  // Beside missing values and unknown options, these rows hold values of the right shape that are
  // still wrong. 30 February is no real day and 24:00 lies past the last minute of a day, 23:59. A
  // server URL needs a scheme, and file is not an accepted one.
  const std::vector<std::vector<std::string>> bad = {
      {"--frames"},
      {"--frames", "ten"},
      {"--frames", "-1"},
      {"--seed", "x"},
      {"--data-dir"},
      {"--what"},
      {"--frame-time", "0"},
      {"--frame-time", "abc"},
      {"--screenshot"},
      {"--server-url"},
      {"--server-url", "file:///etc"},
      {"--server-url", "s.example"},
      {"--script"},
      {"--players-per-team", "0"},
      {"--players-per-team", "7"},
      {"--players-per-team", "two"},
      {"--adverts"},
      {"--adverts", "maybe"},
      {"--clock"},
      {"--clock", "2027-03-01"},
      {"--clock", "2027-02-30 10:00"},
      {"--clock", "2027-03-01 24:00"},
  };
  for (const auto& args : bad) {
    auto r = ParseCommandLine(args);
    EXPECT_FALSE(r.options) << args.front();
    // A refusal without a text would leave the user with no hint of what to change.
    EXPECT_FALSE(r.error.empty());
  }
}

// Each refusal names its reason; the executable exits 2 with it (main).
TEST(CommandLine, RefusesOutOfBoundValuesOptionsAsValuesAndScriptsThatAreNotSmallFiles) {
  // TempDir ends in a path separator, so the name is appended directly.
  const std::string dir = ::testing::TempDir() + "command-line-script";
  // Files left by an earlier run would make create_symlink throw, because it does not replace an
  // existing entry.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir + "/folder");
  // An ordinary open of a FIFO for reading waits for a writer. A parser that opened the script
  // before looking at its type would hang on this one.
  mkfifo((dir + "/fifo").c_str(), 0600);
  // The link itself exists but its target does not, which is reported differently from a path with
  // nothing there at all.
  std::filesystem::create_symlink(dir + "/nowhere", dir + "/dangling");
  // /dev/zero has no end, so reading it whole would never finish. Reaching it through a link shows
  // that the type of the target counts.
  std::filesystem::create_symlink("/dev/zero", dir + "/zero");
  { std::ofstream(dir + "/huge") << std::string(MaxScriptBytes + 1, 'w'); }
  struct Case {
    std::vector<std::string> args;
    std::string reason;
  };
  // 1e-45 is still above zero as a float, so a mere check for a positive time would let it
  // through. Comparisons with nan are false, so a test for "below the minimum or above the
  // maximum" would miss it. The option rows show that a word which is itself an option is not
  // swallowed as the value before it.
  const Case cases[] = {
      {{"--frame-time", "1e-45"}, "--frame-time needs seconds from 0.001 to 1"},
      {{"--frame-time", "0.0009"}, "--frame-time needs seconds from 0.001 to 1"},
      {{"--frame-time", "1.01"}, "--frame-time needs seconds from 0.001 to 1"},
      {{"--frame-time", "nan"}, "--frame-time needs seconds from 0.001 to 1"},
      {{"--data-dir", "--headless"}, "--data-dir needs a value, not the option '--headless'"},
      {{"--script", "--frames", "1"}, "--script needs a value, not the option '--frames'"},
      {{"--seed", "--seed"}, "--seed needs a value, not the option '--seed'"},
      {{"--script", dir + "/folder"}, "a directory"},
      {{"--script", dir + "/fifo"}, "a FIFO"},
      {{"--script", dir + "/zero"}, "a device"},
      {{"--script", dir + "/dangling"}, "a link to nothing"},
      {{"--script", dir + "/missing"}, "is missing"},
      {{"--script", dir + "/huge"}, "larger than"},
  };
  for (const Case& c : cases) {
    auto r = ParseCommandLine(c.args);
    // The label reads args[1], so each case needs at least two arguments.
    EXPECT_FALSE(r.options) << c.args.front() << " " << c.args[1];
    // The reason is looked for anywhere in the error, which leaves the parser free to add the path
    // or other words around it.
    EXPECT_NE(r.error.find(c.reason), std::string::npos) << r.error;
  }
  // Both ends of the range belong to it: 0.001 and 1 pass, while 0.0009 and 1.01 above are
  // refused.
  EXPECT_TRUE(ParseCommandLine({"--frame-time", "0.001"}).options);
  EXPECT_TRUE(ParseCommandLine({"--frame-time", "1"}).options);
  // The option is 100002 characters long with its dashes, so an error under 500 characters cannot
  // be quoting it whole.
  std::string longOption(100000, 'x');
  EXPECT_LT(ParseCommandLine({"--" + longOption}).error.size(), 500u) << "a refused value is cut";
}

TEST(CommandLine, DataDirDefaultsToXdgThenHome) {
  // The last argument, 1, replaces a value that is already set, so the result does not depend on
  // the environment the tests were started in. XDG_DATA_HOME has to be tried first, as it wins
  // over HOME.
  setenv("XDG_DATA_HOME", "/xdg", 1);
  EXPECT_EQ(DefaultDataDir(), "/xdg/slamvik");
  // Removed rather than set to an empty string, so that the fallback to HOME is what gets tested.
  unsetenv("XDG_DATA_HOME");
  setenv("HOME", "/home/u", 1);
  EXPECT_EQ(DefaultDataDir(), "/home/u/.local/share/slamvik");
}

}  // namespace
}  // namespace slamvik

namespace slamvik {
namespace {

// The help names every option the parser reads and the keys that play.
TEST(CommandLine, HelpDescribesEachOptionAndTheControls) {
  const std::string help = Help();
  // rfind with position 0 can match only at the very start, which makes it a prefix test.
  EXPECT_EQ(help.rfind(Usage(), 0), 0u) << "starts with the usage line";
  // The newline and two spaces demand that the option opens its own help line; a mention inside
  // another option's description does not count. The list leaves out --scene, which is accepted
  // only in development builds.
  for (const char* option : {"--headless", "--data-dir", "--seed", "--frames", "--frame-time", "--screenshot",
                             "--server-url", "--script", "--players-per-team", "--adverts", "--clock", "--help"})
    EXPECT_NE(help.find(std::string("\n  ") + option), std::string::npos) << option;
  for (const char* key : {"left arrow or A", "right arrow or D", "up arrow or W"})
    EXPECT_NE(help.find(key), std::string::npos) << key;
  EXPECT_EQ(HeadlessNotice(false).find('\n'), std::string::npos) << "one line";
  EXPECT_NE(HeadlessNotice(false).find("the computer on both sides"), std::string::npos);
}

}  // namespace
}  // namespace slamvik
