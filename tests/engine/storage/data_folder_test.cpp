/*
 * Checks how names map to files in the app's data folder. A leading slash means the folder itself,
 * while a name that leaves the folder or names no file in it is refused with a logged error.
 * Listing shows only finished files at the top level. Appending adds whole lines in place, and the
 * last test makes sure that it does not reach through a link or hang on a FIFO.
 */
#include "engine/storage/data_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "engine/core/log.h"
#include "engine/storage/atomic_file.h"
#include "tests/support/runtime_fixture.h"

namespace slamvik {
namespace {

using namespace engine;
using DataFolderTest = testing::RuntimeTest;

TEST_F(DataFolderTest, NamesWithALeadingSlashAreInTheFolder) {
  ASSERT_TRUE(DataFolder::Write("/UserProfile.json", "{}"));
  EXPECT_TRUE(std::filesystem::exists(dataDir / "UserProfile.json"));
  EXPECT_TRUE(DataFolder::Exists("UserProfile.json"));
  EXPECT_EQ(DataFolder::Read("/UserProfile.json"), "{}");
  EXPECT_TRUE(DataFolder::Delete("/UserProfile.json"));
  EXPECT_FALSE(DataFolder::Exists("/UserProfile.json"));
  EXPECT_TRUE(DataFolder::Delete("/UserProfile.json"));  // already gone is fine
  EXPECT_EQ(DataFolder::Read("/UserProfile.json"), std::nullopt);
}

TEST_F(DataFolderTest, NamesThatWouldLeaveTheFolderAreRefused) {
  Log::SetEchoToStderr(false);
  int errors = 0;
  // Adds 1 for an Error message and 0 for any other level. Declared after errors, the connection
  // ends before the counter does.
  ScopedConnection c(
      Log::OnMessage().Subscribe([&](LogLevel l, const std::string&) { errors += l == LogLevel::Error; }));
  // Five names, each refused once by Write and once by Exists, give the ten errors expected below.
  // The third goes down one level and up two, so it ends above the folder; the last two name no
  // file at all.
  for (const char* name : {"../outside.txt", "/../outside.txt", "a/../../outside.txt", "", "/"}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(DataFolder::Write(name, "x"));
    EXPECT_FALSE(DataFolder::Exists(name));
  }
  Log::SetEchoToStderr(true);
  EXPECT_EQ(errors, 10);
  EXPECT_FALSE(std::filesystem::exists(dataDir.parent_path() / "outside.txt"));
}

TEST_F(DataFolderTest, ListIsSortedAndSkipsTemporaryFilesAndFolders) {
  DataFolder::Write("b.csv", "1");
  DataFolder::Write("a.json", "2");
  DataFolder::Write("nested/c.txt", "3");
  // Leaves the kind of file that an interrupted write would, which the list must not show.
  AtomicFile::Write(AtomicFile::TemporaryPathOf(dataDir / "a.json"), "half");
  EXPECT_EQ(DataFolder::List(), (std::vector<std::string>{"a.json", "b.csv"}));
  // A file in a subfolder is left out of the list but can still be read by its name.
  EXPECT_EQ(DataFolder::Read("nested/c.txt"), "3");
}

TEST_F(DataFolderTest, AppendLineAddsWholeLines) {
  DataFolder::AppendLine("log.jsonl", "{\"a\":1}");
  // The file now ends inside a line. The next append has to end that line first, or its own record
  // would be joined to the cut one and both would be unreadable.
  DataFolder::Write("log.jsonl", DataFolder::Read("log.jsonl").value() + "{\"cut\":");  // a line without its end
  DataFolder::AppendLine("log.jsonl", "{\"b\":2}");
  EXPECT_EQ(DataFolder::Read("log.jsonl"), "{\"a\":1}\n{\"cut\":\n{\"b\":2}\n");
}

// Lines go at the end without a rewrite (the file stays the same inode); a name that is a link
// or a FIFO is never written through, never blocks, and becomes a regular file of its own.
TEST_F(DataFolderTest, AppendLineAddsInPlaceAndNeverWritesThroughALinkOrFifo) {
  DataFolder::AppendLine("log.jsonl", "{\"a\":1}");
  // Gives 0 when the file cannot be examined. An append that built a new file and renamed it over
  // the old one would show here as another number.
  const auto inode = [](const std::filesystem::path& p) {
    struct stat info {};
    return ::stat(p.c_str(), &info) == 0 ? info.st_ino : 0;
  };
  const auto before = inode(dataDir / "log.jsonl");
  ASSERT_TRUE(DataFolder::AppendLine("log.jsonl", "{\"b\":2}"));
  EXPECT_EQ(inode(dataDir / "log.jsonl"), before);
  EXPECT_EQ(DataFolder::Read("log.jsonl"), "{\"a\":1}\n{\"b\":2}\n");

  ASSERT_TRUE(DataFolder::Write("target.txt", "kept"));
  std::filesystem::create_symlink(dataDir / "target.txt", dataDir / "linked.jsonl");
  // Nothing opens this FIFO for reading, so an ordinary blocking open for writing would hang the
  // test.
  ASSERT_EQ(::mkfifo((dataDir / "fifo.jsonl").c_str(), 0600), 0);
  for (const char* name : {"linked.jsonl", "fifo.jsonl"}) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(DataFolder::AppendLine(name, "{\"c\":3}"));
    // symlink_status looks at the name itself. status would follow a link that was still there and
    // report its regular target.
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(dataDir / name)));
    // Only the end is compared, so the test leaves open whether earlier content is carried over
    // into the new file.
    EXPECT_TRUE(DataFolder::Read(name).value_or("").ends_with("{\"c\":3}\n"));
  }
  EXPECT_EQ(DataFolder::Read("target.txt"), "kept");
}

}  // namespace
}  // namespace slamvik
