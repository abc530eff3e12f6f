// The save-file store: encrypted whole-file writes and reads, the migration of plain files, the
// deletion of the profile's files, and the one path every write and read of the holder takes
// (damaged files marked, the match result staged, failures kept).

#include <filesystem>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/storage/atomic_file.h"
#include "engine/storage/regular_file.h"
#include "engine/storage/set_aside.h"
#include "src/profile/aes.h"
#include "src/profile/main_game_data_holder.h"
#include "src/profile/save_store_settings.h"

namespace slamvik {

using Brendor::Data::Cryptography::AES;

const std::string& MainGameDataHolder::aba() { return SaveStoreSettings::Current().passPhrase; }

// Nothing reaches the disk when encryption fails, so the existing file survives. The error pointer
// may be null.
bool MainGameDataHolder::WriteEncrypted(const std::string& path, const std::string& data, std::string* error) {
  std::optional<std::string> cipher = AES::TryEncrypt(data, aba());
  if (!cipher) {
    if (error) *error = "the save store's settings cannot encrypt";
    return false;
  }
  return AtomicFile::Write(path, *cipher, error);
}

// Plain writes are refused: with encrypt false it returns false and touches nothing. It also goes
// past the match result and the damaged-file marks, which only Store handles.
bool MainGameDataHolder::SaveLocal(const std::string& path, const std::string& data, bool encrypt) {
  if (!encrypt) return false;
  std::string error;
  if (WriteEncrypted(path, data, &error)) return true;
  Log::Error("Cannot write '" + path + "': " + error + "; the file is left as it was");
  return false;
}

// Reads straight from the file, without looking at staged writes and without marking damage as
// ReadSaveFile does.
std::optional<std::string> MainGameDataHolder::LoadLocalFromJSON_String(const std::string& path) {
  return SaveFileReader::Read(path, SaveFileKind::Any, aba()).text;
}

// Wrongly typed fields are only logged; the file is not marked damaged, so a later save may
// overwrite it.
void MainGameDataHolder::ReportInvalidFields(const std::string& path, const engine::JsonReadReport& report) {
  for (const std::string& key : report.invalid)
    Log::Error("'" + path + "': the field '" + Log::Cut(key) + "' has the wrong type; it keeps its default");
}

bool MainGameDataHolder::Exists(const std::string& path) { return RegularFile::Present(path); }

// ---- the holder's one read and write path ----

std::optional<std::string> MainGameDataHolder::ReadSaveFile(const std::string& path, const SaveFileKind& kind) {
  // Within a match result a file reads as the unit will leave it (a level-up reloads the
  // notifications it just stored).
  if (const std::string* staged = matchResult_ ? matchResult_->Staged(path) : nullptr)
    if (std::optional<std::string> plain = AES::TryDecrypt(*staged, aba())) return plain;
  // Reached when no match result is open, the path is not staged or the staged text does not
  // decrypt. The mark set below is what Store and Discard check during a save of everything.
  SaveFileReader::Result r = SaveFileReader::Read(path, kind, aba());
  if (r.damaged) damagedFiles_.insert(path);
  return std::move(r.text);
}

void MainGameDataHolder::MarkDamaged(const std::string& path, std::string_view reason) {
  SaveFileReader::ReportDamaged(path, reason);
  damagedFiles_.insert(path);
}

// Writes into the open match result if there is one, otherwise straight to the file. A successful
// write clears the damaged mark, since the content is then replaced.
bool MainGameDataHolder::Store(const std::string& path, const std::string& text) {
  // While everything is being saved, a damaged file is left as it is, and true is returned so that
  // the skip does not count as a failure. A Store outside such a save does replace it.
  if (savingAll_ && damagedFiles_.count(path)) return true;
  if (matchResult_) {
    std::optional<std::string> cipher = AES::TryEncrypt(text, aba());
    // If encryption fails or the unit does not take the write, control falls through to the direct
    // write, which reports its own failure.
    if (cipher && matchResult_->Write(path, std::move(*cipher))) {
      damagedFiles_.erase(path);
      return true;
    }
  }
  std::string error;
  if (!WriteEncrypted(path, text, &error)) {
    ReportSaveFailure(path, error);
    return false;
  }
  damagedFiles_.erase(path);
  return true;
}

// During a save of everything a damaged file is kept, as in Store. Within a match result the
// removal is handed to the unit and so waits for its commit.
void MainGameDataHolder::Discard(const std::string& path) {
  if (savingAll_ && damagedFiles_.count(path)) return;
  if (!RegularFile::Present(path)) return;
  if (matchResult_ && matchResult_->Remove(path)) return;
  // The error_code form makes a failed removal a reported save failure instead of an exception.
  std::error_code ec;
  std::filesystem::remove(path, ec);
  if (ec) ReportSaveFailure(path, "cannot delete it: " + ec.message());
  damagedFiles_.erase(path);
}

// Every failure is logged, kept in saveFailures_ and raised as an event, in that order, so a
// listener already finds it in the list.
void MainGameDataHolder::ReportSaveFailure(const std::string& path, const std::string& reason) {
  std::string failure = path + ": " + reason;
  Log::Error("Profile not saved: " + failure);
  saveFailures_.push_back(failure);
  OnSaveFailed.Raise(failure);
}

// ---- the match result as one unit, and what an interrupted run left ----

void MainGameDataHolder::BeginMatchResult() {
  if (!matchResult_)
    matchResult_ = std::make_unique<WriteJournal>(Application::persistentDataPath(), MatchResultJournalName);
}

// Returns true when no unit is open. The unit is moved out of the member before the commit, so a
// listener that stores something while a failure is reported writes directly, and the unit is gone
// whatever the outcome.
bool MainGameDataHolder::CommitMatchResult() {
  if (!matchResult_) return true;
  std::unique_ptr<WriteJournal> unit = std::move(matchResult_);
  std::string error;
  if (unit->Commit(&error)) return true;
  ReportSaveFailure(Application::persistentDataPath() + "/" + MatchResultJournalName,
                    "the match result could not be written: " + error);
  return false;
}

// Must run before this run writes anything, because every temporary file found in the folder is
// taken for a leftover and deleted. The journal is dealt with before that sweep.
void MainGameDataHolder::RecoverInterruptedWrites() {
  const std::filesystem::path root = Application::persistentDataPath();
  std::string report;
  switch (WriteJournal::Recover(root, MatchResultJournalName, &report)) {
    case WriteJournal::Recovery::None:
      break;
    case WriteJournal::Recovery::Applied:
      Log::Warning("The last run stopped while it wrote a match result: " + report);
      break;
    case WriteJournal::Recovery::Damaged:
    case WriteJournal::Recovery::Failed:
      Log::Error("The last run stopped while it wrote a match result: " + report);
      break;
  }
  // A temporary file is a write that never took effect (the rename is the commit).
  std::error_code ec;
  // If the folder cannot be opened, ec takes the error and the iterator equals the end, so the
  // loop does not run. Subfolders are not entered.
  for (const auto& entry : std::filesystem::directory_iterator(root, ec)) {
    std::error_code typeError;
    if (!AtomicFile::IsTemporaryPath(entry.path()) || !entry.is_regular_file(typeError)) continue;
    std::error_code removeError;
    std::filesystem::remove(entry.path(), removeError);
    Log::Warning(Log::Text("Removed '", entry.path().string(), "', a write the last run did not finish",
                           removeError ? " (could not: " + removeError.message() + ")" : std::string()));
  }
}

void MainGameDataHolder::EncryptLocalData() {
  for (const std::string* path :
       {&profileFilePath, &notificationsFilePath, &playersFilePath, &jerseysFilePath, &pantsFilePath, &bootsFilePath,
        &emblemsFilePath, &teamFilePath, &chest1Path, &chest2Path, &chest3Path, &chest4Path, &rewardChestsPath,
        &tournamentPath, &tournamentResultsPath}) {
    // One size limit, that of the notifications kind, serves every file in the list; a file that
    // cannot be read is skipped.
    std::optional<std::string> text = AtomicFile::Read(*path, nullptr, SaveFileKind::Notifications.maxBytes);
    if (!text) continue;
    std::string_view trimmed = SaveFileReader::Trimmed(*text);
    // Only readable plain text is rewritten. Encrypted files are passed over, so a second run
    // changes nothing, and content that is neither stays untouched.
    if (!SaveFileReader::LooksEncrypted(trimmed) && SaveFileReader::IsText(trimmed)) Store(*path, std::string(trimmed));
  }
}

void MainGameDataHolder::DELETE_ALL_DATA() {
  for (const std::string* path :
       {&profileFilePath, &notificationsFilePath, &playersFilePath, &jerseysFilePath, &pantsFilePath, &bootsFilePath,
        &emblemsFilePath, &kitsFilePath, &teamFilePath, &chest1Path, &chest2Path, &chest3Path, &chest4Path,
        &tierWinningsPath, &tournamentRewardsPath, &starterGrantPath}) {
    Discard(*path);
    // Discard returns early for an absent file and for a removal handed to the match result,
    // leaving the mark in place, so it is cleared here.
    damagedFiles_.erase(*path);
  }
}

}  // namespace slamvik
