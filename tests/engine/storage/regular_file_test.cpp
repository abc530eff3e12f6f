/*
 * Checks three low-level pieces that work on plain files: a capped read that refuses anything but
 * regular files, copies set aside from damaged files, and a journal that lands several changes as
 * one unit. The three suites share one fixture, which gives each test a fresh folder. With the
 * journal, writes and removals are staged first and land at Commit. A journal file left behind is
 * handled by Recover, which applies all of it or, when it is damaged, none.
 */
#include "engine/storage/regular_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/storage/set_aside.h"
#include "engine/storage/write_journal.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class StorageFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and test name keep runs side by side out of each other's folders. Removing
    // the folder first clears what an earlier run with the same id may have left.
    dir = fs::path(::testing::TempDir()) / ("storage-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  // Binary mode keeps every byte as given. The stream is a temporary, so the file is closed and
  // its text written out when the statement ends.
  void Put(const std::string& name, const std::string& text) const {
    std::ofstream(dir / name, std::ios::binary) << text;
  }
  // Reads up to 1 MiB and drops the status, so a test that must know whether a file is gone asks
  // fs::exists instead.
  std::string Get(const std::string& name) const { return RegularFile::Read(dir / name, 1 << 20).text; }
  fs::path dir;
};

using RegularFileTest = StorageFolder;

// What a user's disk can hold where a file is expected: each refused without blocking or
// reading without end.
TEST_F(RegularFileTest, ReadsOnlyRegularFilesUnderTheCap) {
  Put("plain", "abc");
  // One byte over the cap of 100 used below.
  Put("big", std::string(101, 'x'));
  fs::create_directory(dir / "folder");
  // Opening a FIFO for reading normally waits for a writer, and there is none here, so a plain
  // open would hang.
  ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
  fs::create_symlink(dir / "nowhere", dir / "dangling");
  // A link that points to itself, so following it never reaches a file.
  fs::create_symlink(dir / "loop", dir / "loop");
  // This device gives zero bytes without end, so a read up to the end of the file would never
  // finish.
  fs::create_symlink("/dev/zero", dir / "zero");
  fs::create_symlink(dir / "plain", dir / "link");
  struct Case {
    const char* name;
    RegularFile::Status status;
    const char* reason;
  };
  const Case cases[] = {
      {"plain", RegularFile::Status::Ok, ""},
      {"link", RegularFile::Status::Ok, ""},
      {"missing", RegularFile::Status::Missing, ""},
      {"big", RegularFile::Status::TooLarge, "larger than 100 bytes"},
      {"folder", RegularFile::Status::NotRegular, "a directory"},
      {"fifo", RegularFile::Status::NotRegular, "a FIFO"},
      {"dangling", RegularFile::Status::NotRegular, "a link to nothing"},
      {"loop", RegularFile::Status::NotRegular, "a symbolic link loop"},
      {"zero", RegularFile::Status::NotRegular, "a device"},
  };
  for (const Case& c : cases) {
    RegularFile::ReadResult r = RegularFile::Read(dir / c.name, 100);
    EXPECT_EQ(r.status, c.status) << c.name;
    EXPECT_EQ(r.reason, c.reason) << c.name;
    // Present tells whether the name is taken, whatever holds it. The dangling link counts as
    // present, although fs::exists would follow it and say no.
    EXPECT_EQ(RegularFile::Present(dir / c.name), c.status != RegularFile::Status::Missing) << c.name;
  }
  EXPECT_EQ(RegularFile::Read(dir / "link", 100).text, "abc");
  if (::geteuid() != 0) {  // root reads every file
    fs::permissions(dir / "plain", fs::perms::none);
    EXPECT_EQ(RegularFile::Read(dir / "plain", 100).status, RegularFile::Status::Unreadable);
  }
}

using SetAsideTest = StorageFolder;

TEST_F(SetAsideTest, CopiesKeepTheBytesAndOnlyTheNewestFewStay) {
  Put("UserTeam.csv", "damaged 0");
  // The lists below fit a KeptCopies of 3: n runs from 0 to 4, five copies are made, and the two
  // oldest, 0 and 1, are gone at the end. A change of the constant needs a change of those lists.
  for (int n = 0; n < SetAside::KeptCopies + 2; ++n) {
    Put("UserTeam.csv", "damaged " + std::to_string(n));
    auto copy = SetAside::Copy(dir / "UserTeam.csv");
    ASSERT_TRUE(copy);
    EXPECT_TRUE(SetAside::IsCopy(*copy));
    EXPECT_EQ(RegularFile::Read(*copy, 100).text, "damaged " + std::to_string(n));
  }
  std::vector<std::string> copies;
  for (const auto& e : fs::directory_iterator(dir))
    if (SetAside::IsCopy(e.path())) copies.push_back(RegularFile::Read(e.path(), 100).text);
  // Directory iteration has no fixed order, so the texts are sorted before they are compared.
  std::sort(copies.begin(), copies.end());
  EXPECT_EQ(copies, (std::vector<std::string>{"damaged 2", "damaged 3", "damaged 4"}));
  EXPECT_EQ(Get("UserTeam.csv"), "damaged 4") << "the file itself stays";
  ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
  EXPECT_FALSE(SetAside::Copy(dir / "fifo")) << "only regular files are copied";
}

using WriteJournalTest = StorageFolder;

TEST_F(WriteJournalTest, ACommitLandsEveryWriteAndRemovalAndLeavesNoJournal) {
  Put("a", "old a");
  Put("gone", "old");
  WriteJournal unit(dir, "unit.journal");
  EXPECT_TRUE(unit.Write(dir / "a", "first"));
  // A second write to the same file replaces the staged text of the first.
  EXPECT_TRUE(unit.Write(dir / "a", "new a"));
  // The length is given because the text holds a zero byte; without it the string would end after
  // "bin". The eight bytes are three letters, the zero, three letters and the newline.
  EXPECT_TRUE(unit.Write(dir / "b", std::string("bin\0ary\n", 8)));
  EXPECT_TRUE(unit.Remove(dir / "gone"));
  EXPECT_FALSE(unit.Write(dir / "sub" / "c", "x")) << "only files directly in the folder";
  // The unit needs this name for its own journal, so it cannot also be one of the files written.
  EXPECT_FALSE(unit.Write(dir / "unit.journal", "x"));
  ASSERT_NE(unit.Staged(dir / "a"), nullptr);
  EXPECT_EQ(*unit.Staged(dir / "a"), "new a");
  EXPECT_EQ(Get("a"), "old a") << "nothing lands before the commit";
  ASSERT_TRUE(unit.Commit());
  EXPECT_EQ(Get("a"), "new a");
  EXPECT_EQ(Get("b"), std::string("bin\0ary\n", 8));
  EXPECT_FALSE(fs::exists(dir / "gone"));
  EXPECT_FALSE(fs::exists(dir / "unit.journal"));
}

TEST_F(WriteJournalTest, AJournalLeftBehindIsAppliedAgainAndADamagedOneIsKeptAsideUnapplied) {
  // An entry holds the name, the remove flag and the data: the first writes a, the second deletes
  // gone.
  std::vector<WriteJournal::Entry> entries = {{"a", false, "new a"}, {"gone", true, ""}};
  const std::string text = WriteJournal::Encode(entries);
  std::vector<WriteJournal::Entry> decoded;
  ASSERT_TRUE(WriteJournal::Decode(text, decoded));
  ASSERT_EQ(decoded.size(), 2u);
  EXPECT_EQ(decoded[0].data, "new a");
  EXPECT_TRUE(decoded[1].remove);

  // This is how a crash during a commit could leave the folder: a half written, gone not yet
  // removed and the journal complete. Recovery sets each file to its final state, so it does not
  // matter which changes had already landed.
  Put("a", "half");
  Put("gone", "old");
  Put("unit.journal", text);
  std::string report;
  EXPECT_EQ(WriteJournal::Recover(dir, "unit.journal", &report), WriteJournal::Recovery::Applied) << report;
  EXPECT_EQ(Get("a"), "new a");
  EXPECT_FALSE(fs::exists(dir / "gone"));
  EXPECT_FALSE(fs::exists(dir / "unit.journal"));
  // The first recovery took the journal away, so there is nothing left to apply.
  EXPECT_EQ(WriteJournal::Recover(dir, "unit.journal", &report), WriteJournal::Recovery::None);

  // Every cut and a flipped byte are damage; so is a name that leaves the folder.
  std::vector<std::string> damaged;
  // Cuts at 0, 7, 14 and so on, always short of the full text. The cut at 0 is an empty journal,
  // which counts as damage and not as having no journal.
  for (size_t n = 0; n < text.size(); n += 7) damaged.push_back(text.substr(0, n));
  std::string flipped = text;
  // "new a" becomes "New a" with the same length, so a check of lengths alone would miss it.
  flipped[text.find("new a")] = 'N';
  damaged.push_back(flipped);
  // Encode builds this text itself, so it is the name and not the form that has to be refused.
  damaged.push_back(WriteJournal::Encode({{"../escape", false, "x"}}));
  for (const std::string& bad : damaged) {
    EXPECT_FALSE(WriteJournal::Decode(bad, decoded)) << bad;
    // Both files are put back in each round, because Recover moves the journal out of the way even
    // when it is damaged. The text of a must stay, so entries that stand whole before the damage
    // are not applied either.
    Put("a", "kept");
    Put("unit.journal", bad);
    EXPECT_EQ(WriteJournal::Recover(dir, "unit.journal", &report), WriteJournal::Recovery::Damaged);
    EXPECT_EQ(Get("a"), "kept");
    EXPECT_FALSE(fs::exists(dir / "unit.journal"));
  }
  EXPECT_FALSE(fs::exists(dir.parent_path() / "escape"));
}

}  // namespace
}  // namespace engine
