/*
 * Keeps one settings object for the whole process. Configure checks the complete candidate before
 * moving it in, so a refused set leaves the earlier one in force.
 */
#include "src/profile/save_store_settings.h"

#include "engine/core/log.h"

namespace slamvik {

namespace {
SaveStoreSettings& InForce() {
  // Built on first use, so callers get the defaults even during static initialisation.
  static SaveStoreSettings settings;
  return settings;
}
}  // namespace

const SaveStoreSettings& SaveStoreSettings::Current() { return InForce(); }

bool SaveStoreSettings::Configure(SaveStoreSettings settings) {
  if (!settings.valid()) {
    engine::Log::Error(
        "The save store's settings were refused: the vector must be 16 bytes and the pass phrase and salt not empty");
    return false;
  }
  InForce() = std::move(settings);
  return true;
}

}  // namespace slamvik
