// The running tournament's text, with its opponents' teams looked up in the catalogue.

#include "src/profile/save_file_formats.h"
#include "tests/fuzz/fuzz_input.h"

using namespace slamvik;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Prepare(true);
  std::string_view text(reinterpret_cast<const char*>(data), size);
  if (auto tournament = SaveFileFormats::TextToUserTournament(text))
    (void)SaveFileFormats::UserTournamentToText(*tournament);
  return 0;
}
