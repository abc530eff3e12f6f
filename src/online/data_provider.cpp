/*
 * Settles which device id a provider logs in with and supplies request methods that send nothing
 * until a subclass overrides them. Awake runs GetDeviceID before GetPlayerPrefsID because the
 * second starts from the first's result. Both put a configured override first, and the stored
 * preference links one start of the game to the next.
 */
#include "src/online/data_provider.h"

#include "engine/core/log.h"
#include "engine/crypto/guid.h"
#include "engine/device/device_info.h"
#include "engine/storage/preference_store.h"

namespace slamvik {

void DataProvider::Awake() {
  GetDeviceID();
  GetPlayerPrefsID();
}

// False tells the caller that nothing was sent.
bool DataProvider::SendEventLogData(EventID) { return false; }
bool DataProvider::SendEventLogData(EventID, int) { return false; }
bool DataProvider::SendEventLogData(EventID, float) { return false; }
bool DataProvider::SendEventLogData(EventID, long long) { return false; }
bool DataProvider::SendEventLogData(EventID, int, int) { return false; }
bool DataProvider::SendEventLogData(EventID, const std::string&) { return false; }
bool DataProvider::SendEventLogData(EventID, const std::string&, const std::string&) { return false; }
bool DataProvider::SendEventLogData(EventID, int, const std::string&) { return false; }
void DataProvider::SendEventToServer(std::vector<std::string>) {}

void DataProvider::GetDeviceID() {
  if (!overrideDeviceID.empty()) {
    // The override is not written to the preferences, so removing it brings the stored id back.
    deviceID = overrideDeviceID;
    return;
  }
  std::string stored = Preferences::GetString(PLAYER_PREF_DEVICEID_KEY);
  if (!stored.empty()) {
    deviceID = stored;
    return;
  }
  std::string id = Device::uniqueIdentifier();
  // A new GUID differs on each call, so an id made here lasts only because it is stored below.
  if (id.empty() || id == "n/a") id = Crypto::NewGuid();
  deviceID = id;
  Preferences::SetString(PLAYER_PREF_DEVICEID_KEY, deviceID);
  // A failed save still leaves deviceID usable for this run.
  if (!Preferences::Save()) Log::Error("The device id could not be stored; the next start may log in as a new user");
}

void DataProvider::GetPlayerPrefsID() {
  playerPrefsDeviceID = deviceID;
  if (!overrideDeviceID.empty())
    playerPrefsDeviceID = overrideDeviceID;
  else if (Preferences::HasKey(PLAYER_PREF_DEVICEID_KEY))
    playerPrefsDeviceID = Preferences::GetString(PLAYER_PREF_DEVICEID_KEY);
}

}  // namespace slamvik
