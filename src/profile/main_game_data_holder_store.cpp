// The save-file store: encrypted whole-file writes and reads, the migration of plain files and
// the deletion of the profile's files.

#include <filesystem>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/storage/atomic_file.h"
#include "src/profile/aes.h"
#include "src/profile/main_game_data_holder.h"
#include "src/profile/save_store_settings.h"

namespace slamvik {

using Brendor::Data::Cryptography::AES;

const std::string& MainGameDataHolder::aba() { return SaveStoreSettings::Current().passPhrase; }

bool MainGameDataHolder::SaveLocal(const std::string& path, const std::string& data, bool encrypt) {
  if (!encrypt) return false;
  std::optional<std::string> cipher = AES::TryEncrypt(data, aba());
  if (!cipher) {
    Log::Error("Cannot encrypt '" + path + "': the save store's settings cannot encrypt; the file is left as it was");
    return false;
  }
  std::string error;
  if (AtomicFile::Write(path, *cipher, &error)) return true;
  Log::Error("Cannot write '" + path + "': " + error);
  return false;
}

std::optional<std::string> MainGameDataHolder::LoadLocalFromJSON_String(const std::string& path) {
  std::string error;
  std::optional<std::string> text = AtomicFile::Read(path, &error);
  if (!text) {
    if (std::filesystem::exists(path)) Log::Error("Cannot read '" + path + "': " + error);
    return std::nullopt;
  }
  std::optional<std::string> plain = AES::TryDecrypt(*text, aba());
  return plain ? plain : text;
}

void MainGameDataHolder::ReportUnreadable(const std::string& path, const engine::JsonReadReport& report) {
  if (report.parsed) {
    for (const std::string& key : report.invalid)
      Log::Error("'" + path + "': the field '" + key + "' has the wrong type; it keeps its default");
    return;
  }
  std::filesystem::path aside = path + ".broken-" + std::to_string(Clock::UtcNow().ticks());
  std::error_code ec;
  std::filesystem::copy_file(path, aside, std::filesystem::copy_options::overwrite_existing, ec);
  Log::Error("'" + path + "' is neither a save file nor JSON (" + report.error + "); its record starts from its defaults" +
             (ec ? std::string(" and the file could not be kept aside: ") + ec.message()
                 : " and the file is kept as '" + aside.string() + "'"));
}

bool MainGameDataHolder::Exists(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

void MainGameDataHolder::DeleteIfExists(const std::string& path) {
  std::error_code ec;
  if (std::filesystem::remove(path, ec); ec) Log::Error("Cannot delete '" + path + "': " + ec.message());
}

std::optional<std::string> MainGameDataHolder::ReadIfExists(const std::string& path) const {
  if (!Exists(path)) return std::nullopt;
  return LoadLocalFromJSON_String(path);
}

void MainGameDataHolder::EncryptLocalData() {
  for (const std::string* path :
       {&profileFilePath, &notificationsFilePath, &playersFilePath, &jerseysFilePath, &pantsFilePath, &bootsFilePath,
        &emblemsFilePath, &teamFilePath, &chest1Path, &chest2Path, &chest3Path, &chest4Path, &rewardChestsPath,
        &tournamentPath, &tournamentResultsPath}) {
    if (!Exists(*path)) continue;
    std::optional<std::string> text = AtomicFile::Read(*path);
    if (text && !AES::TryDecrypt(*text, aba())) SaveLocal(*path, *text, true);
  }
}

void MainGameDataHolder::DELETE_ALL_DATA() {
  for (const std::string* path :
       {&profileFilePath, &notificationsFilePath, &playersFilePath, &jerseysFilePath, &pantsFilePath, &bootsFilePath,
        &emblemsFilePath, &kitsFilePath, &teamFilePath, &chest1Path, &chest2Path, &chest3Path, &chest4Path,
        &tierWinningsPath, &tournamentRewardsPath})
    DeleteIfExists(*path);
}

}  // namespace slamvik
