#pragma once
// Several file writes that land together or not at all. The writes are staged in memory; a
// commit first writes them all into one journal file (atomically), then applies each (every
// one an atomic whole-file write or a deletion), then deletes the journal. A process that
// dies after the journal was written leaves it behind, and the next start applies it again
// (`Recover`): applying twice gives the same files as once, so the result is whole either way.
// Before the journal exists nothing has changed.
//
// Files are named relative to one folder and must lie directly in it; a journal naming
// anything else (a path, "..") is refused as damaged.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class WriteJournal final {
 public:
  explicit WriteJournal(std::filesystem::path folder, std::string journalName);

  // Staged; a later write of the same name replaces the earlier one. False for a path that is
  // not directly in the folder.
  bool Write(const std::filesystem::path& file, std::string data);
  bool Remove(const std::filesystem::path& file);
  bool empty() const { return entries_.empty(); }
  size_t size() const { return entries_.size(); }
  // The staged text of a file, when it has one (reads see what the commit will write).
  const std::string* Staged(const std::filesystem::path& file) const;

  // False with `error` when the journal could not be written (nothing changed) or an entry
  // could not be applied (the journal stays, and the next start applies it again).
  bool Commit(std::string* error = nullptr);

  enum class Recovery { None, Applied, Damaged, Failed };
  // Applies a journal a dead process left behind. Damaged: it does not read as a whole
  // journal; it is copied aside and removed, nothing applied. `report` says what happened.
  static Recovery Recover(const std::filesystem::path& folder, std::string_view journalName, std::string* report);

  // The journal's text form (public for the fuzz target over the reader).
  struct Entry {
    std::string name;
    bool remove = false;
    std::string data;
  };
  static std::string Encode(const std::vector<Entry>& entries);
  static bool Decode(std::string_view text, std::vector<Entry>& entries);

 private:
  static bool Apply(const std::filesystem::path& folder, const std::vector<Entry>& entries, std::string* error);
  bool NameOf(const std::filesystem::path& file, std::string& name) const;

  std::filesystem::path folder_;
  std::string journalName_;
  std::vector<Entry> entries_;
};

}  // namespace engine
