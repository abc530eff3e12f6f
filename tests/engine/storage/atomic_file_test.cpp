/*
 * Checks that writing a file is all or nothing. New text goes to a temporary file first and takes
 * the target's place only once it is complete, so the target holds either the old text or the new.
 * The tests look at this after normal writes, after a write that cannot start and after a process
 * that dies halfway.
 */
#include "engine/storage/atomic_file.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/runtime_fixture.h"

namespace slamvik {
namespace {

using namespace engine;
using AtomicFileTest = testing::RuntimeTest;

TEST_F(AtomicFileTest, WriteReplacesTheWholeFileAndLeavesNoTemporaryFile) {
  // The test does not create "sub"; the write has to make it.
  auto file = dataDir / "sub" / "f.txt";
  ASSERT_TRUE(AtomicFile::Write(file, "a much longer first text"));
  // This text is shorter than the first, so a write over the old bytes would leave a tail behind.
  ASSERT_TRUE(AtomicFile::Write(file, "short"));
  EXPECT_EQ(AtomicFile::Read(file), "short");
  EXPECT_FALSE(std::filesystem::exists(AtomicFile::TemporaryPathOf(file)));
  // Empty text still makes a file, which reads as "" and not as the nullopt of a missing one.
  ASSERT_TRUE(AtomicFile::Write(file, ""));
  EXPECT_EQ(AtomicFile::Read(file), "");
}

TEST_F(AtomicFileTest, AFailedWriteReportsAndKeepsTheOldFile) {
  auto file = dataDir / "f.txt";
  ASSERT_TRUE(AtomicFile::Write(file, "old"));
  // The temporary file's place is taken by a folder, so the write cannot start.
  std::filesystem::create_directories(AtomicFile::TemporaryPathOf(file) / "x");
  std::string error;
  EXPECT_FALSE(AtomicFile::Write(file, "new", &error));
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(AtomicFile::Read(file), "old");
}

TEST_F(AtomicFileTest, MissingFileReadsAsNothingWithAReason) {
  std::string error;
  EXPECT_EQ(AtomicFile::Read(dataDir / "none.txt", &error), std::nullopt);
  EXPECT_NE(error.find("none.txt"), std::string::npos);
}

TEST_F(AtomicFileTest, ACrashMidWriteLeavesTheOldText) {
  ::testing::FLAGS_gtest_death_test_style = "threadsafe";
  // In the threadsafe style the child process runs this test again from its start, so these lines
  // run in both processes.
  auto file = dataDir / "f.txt";
  ASSERT_TRUE(AtomicFile::Write(file, "old text"));
  std::string big(100'000, 'n');
  EXPECT_EXIT(
      {
        AtomicFile::testing::CrashAfterBytes(50'000);
        AtomicFile::Write(file, big);
      },
      ::testing::ExitedWithCode(AtomicFile::testing::CrashExitCode), "");
  EXPECT_EQ(AtomicFile::Read(file), "old text");
  // The half-written temporary file is left behind and the next write simply replaces it.
  EXPECT_TRUE(std::filesystem::exists(AtomicFile::TemporaryPathOf(file)));
  ASSERT_TRUE(AtomicFile::Write(file, "new"));
  EXPECT_EQ(AtomicFile::Read(file), "new");
  EXPECT_FALSE(std::filesystem::exists(AtomicFile::TemporaryPathOf(file)));
}

}  // namespace
}  // namespace slamvik
