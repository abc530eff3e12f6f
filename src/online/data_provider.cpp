#include "src/online/data_provider.h"

#include "engine/device/device_info.h"

namespace slamvik {

void DataProvider::Awake() {
  if (playerPrefsDeviceID.empty()) playerPrefsDeviceID = Device::uniqueIdentifier();
}

}  // namespace slamvik
