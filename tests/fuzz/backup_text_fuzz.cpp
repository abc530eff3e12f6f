// The profile backup text the game server keeps: the restore's reader and the check the
// backup queue applies before sending. A text that reads, written again, passes the check and
// reads again, so a restored profile can always be backed up. The compressed form's inflation
// takes any bytes.

#include "src/profile/save_data.h"
#include "tests/fuzz/fuzz_input.h"

using namespace slamvik;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Prepare(true);
  fuzz::Input in = fuzz::Split(data, size);
  if (in.choice % 4 == 3) {
    (void)SaveData::DeCompressDataToString(engine::Bytes(in.text.begin(), in.text.end()));
    return 0;
  }
  (void)SaveData::CheckDataValidity(in.text);
  std::unique_ptr<OfflineProfileData> restored;
  if (!SaveData::ProfileDataFromCSV(in.text, restored)) return 0;
  const std::string written = SaveData::ProfileDataToCSV(*restored);
  if (!SaveData::CheckDataValidity(written)) __builtin_trap();
  std::unique_ptr<OfflineProfileData> again;
  if (!SaveData::ProfileDataFromCSV(written, again)) __builtin_trap();
  return 0;
}
