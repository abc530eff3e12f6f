// The JSON records of the save files: the profile record, a pack slot, the season pass, the
// championship, the stored notifications and a shoot-out reward set.

#include "engine/json/json_record.h"
#include "src/online/user_notification.h"
#include "src/profile/save_file_formats.h"
#include "src/profile/user_championship.h"
#include "src/profile/user_chest.h"
#include "src/profile/user_profile.h"
#include "src/profile/user_season_pass.h"
#include "tests/fuzz/fuzz_input.h"

using namespace slamvik;

template <class T>
static void ReadAndWriteBack(std::string_view text) {
  T record{};
  engine::JsonReadReport report;
  if (engine::ReadJsonInto(text, record, &report)) (void)engine::WriteJson(record);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Prepare(false);
  fuzz::Input in = fuzz::Split(data, size);
  switch (in.choice % 6) {
    case 0:
      ReadAndWriteBack<UserProfile>(in.text);
      break;
    case 1:
      ReadAndWriteBack<UserChest>(in.text);
      break;
    case 2:
      ReadAndWriteBack<UserSeasonPass>(in.text);
      break;
    case 3:
      ReadAndWriteBack<UserChampionship>(in.text);
      break;
    case 4:
      ReadAndWriteBack<NotificationCollection>(in.text);
      break;
    case 5:
      (void)SaveFileFormats::TextToRewardSet(in.text);
      break;
  }
  return 0;
}
