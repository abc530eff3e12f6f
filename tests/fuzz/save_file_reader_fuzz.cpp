// The one read path of the save files over any bytes on disk, for each kind, and the match
// result's journal.

#include <unistd.h>

#include <fstream>

#include "engine/storage/write_journal.h"
#include "src/profile/save_file_reader.h"
#include "tests/fuzz/fuzz_input.h"

using namespace slamvik;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Prepare(false);
  fuzz::Input in = fuzz::Split(data, size);
  static const std::string folder = "/tmp/slamvik-fuzz-" + std::to_string(::getpid());
  static const bool made = std::filesystem::create_directories(folder) || true;
  (void)made;
  const SaveFileKind* kinds[] = {&SaveFileKind::Record,  &SaveFileKind::Notifications, &SaveFileKind::List,
                                 &SaveFileKind::Numbers, &SaveFileKind::Text,          &SaveFileKind::Any};
  if (in.choice % 7 == 6) {
    std::vector<engine::WriteJournal::Entry> entries;
    if (engine::WriteJournal::Decode(in.text, entries)) (void)engine::WriteJournal::Encode(entries);
    return 0;
  }
  const std::string file = folder + "/UserPlayers.csv";
  std::ofstream(file, std::ios::binary | std::ios::trunc)
      .write(in.text.data(), static_cast<std::streamsize>(in.text.size()));
  SaveFileReader::Result r = SaveFileReader::Read(file, *kinds[in.choice % 7], "fuzz pass phrase of 25 chr");
  if (r.text && r.damaged) __builtin_trap();
  // Damage leaves copies aside; keep the folder small.
  for (const auto& e : std::filesystem::directory_iterator(folder))
    if (e.path().filename() != "UserPlayers.csv") std::filesystem::remove(e.path());
  return 0;
}
