/*
 * Stages whole-file writes and deletions, turns them into checksummed text and puts them on disk.
 * Write and Remove fill entries_ with one entry per name; Commit encodes that list, stores it as
 * the journal, runs Apply and then deletes the journal. Recover comes from the other side: it
 * reads a journal, has Decode check it and runs the same Apply. Decode has to accept exactly what
 * Encode produces, so the two must change together.
 */
#include "engine/storage/write_journal.h"

#include <charconv>
#include <cstdint>
#include <cstdio>

#include "engine/storage/atomic_file.h"
#include "engine/storage/regular_file.h"
#include "engine/storage/set_aside.h"

namespace engine {

namespace {
constexpr std::string_view Header = "slamvik write journal 1\n";
// Far above any profile; a larger journal is damage, not a result.
constexpr size_t MaxJournalBytes = 64u << 20;

// Encode and Decode hash through this one function, so changing either constant makes journals
// already on disk read as damaged.
uint64_t Fnv1a(std::string_view text) {
  uint64_t h = 1469598103934665603ull;
  for (unsigned char c : text) h = (h ^ c) * 1099511628211ull;
  return h;
}

bool ValidName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
         name.find('\0') == std::string_view::npos;
}

// "<number><terminator>" at the front of `text`, consumed.
bool TakeNumber(std::string_view& text, char terminator, uint64_t& out) {
  // An overflowing number is an error, and one that runs to the end of the text lacks its
  // terminator; both are refused. With a space as terminator, "5 2" gives 5 and leaves "2".
  auto r = std::from_chars(text.data(), text.data() + text.size(), out);
  if (r.ec != std::errc() || r.ptr == text.data() || r.ptr == text.data() + text.size() || *r.ptr != terminator)
    return false;
  text.remove_prefix(static_cast<size_t>(r.ptr - text.data()) + 1);
  return true;
}

bool TakeWord(std::string_view& text, std::string_view word) {
  if (text.substr(0, word.size()) != word) return false;
  text.remove_prefix(word.size());
  return true;
}

bool TakeBytes(std::string_view& text, uint64_t count, std::string& out) {
  // Compared with what is left before anything is copied, so a huge length in a damaged journal
  // fails here without an allocation.
  if (count > text.size()) return false;
  out.assign(text.substr(0, count));
  text.remove_prefix(count);
  return true;
}
}  // namespace

WriteJournal::WriteJournal(std::filesystem::path folder, std::string journalName)
    : folder_(std::move(folder)), journalName_(std::move(journalName)) {}

// The folders are compared as text and nothing is resolved on disk, so a relative and an absolute
// spelling of one folder do not match. The journal's own name is refused, or an entry could
// replace the journal while it is being applied.
bool WriteJournal::NameOf(const std::filesystem::path& file, std::string& name) const {
  if (file.parent_path().lexically_normal() != folder_.lexically_normal()) return false;
  name = file.filename().string();
  return ValidName(name) && name != journalName_;
}

bool WriteJournal::Write(const std::filesystem::path& file, std::string data) {
  std::string name;
  if (!NameOf(file, name)) return false;
  for (Entry& e : entries_)
    if (e.name == name) {
      // Reusing the entry keeps names unique, so Apply does one thing per file. A write staged
      // after a removal cancels the removal.
      e.remove = false;
      e.data = std::move(data);
      return true;
    }
  entries_.push_back({std::move(name), false, std::move(data)});
  return true;
}

bool WriteJournal::Remove(const std::filesystem::path& file) {
  std::string name;
  if (!NameOf(file, name)) return false;
  for (Entry& e : entries_)
    if (e.name == name) {
      e.remove = true;
      e.data.clear();
      return true;
    }
  entries_.push_back({std::move(name), true, {}});
  return true;
}

// Null means either nothing staged or a staged removal. The pointer leads into entries_, so a
// later staging call or a successful Commit can invalidate it.
const std::string* WriteJournal::Staged(const std::filesystem::path& file) const {
  std::string name;
  if (!NameOf(file, name)) return nullptr;
  for (const Entry& e : entries_)
    if (e.name == name) return e.remove ? nullptr : &e.data;
  return nullptr;
}

std::string WriteJournal::Encode(const std::vector<Entry>& entries) {
  std::string text(Header);
  for (const Entry& e : entries) {
    if (e.remove) {
      text += "remove " + std::to_string(e.name.size()) + "\n" + e.name + "\n";
    } else {
      // The lengths come first, so data may hold any bytes, newlines too. Text "hi" for a.txt
      // becomes the line "write 5 2", then "a.txthi" and a newline.
      text += "write " + std::to_string(e.name.size()) + " " + std::to_string(e.data.size()) + "\n";
      text += e.name;
      text += e.data;
      text += "\n";
    }
  }
  char sum[17];
  std::snprintf(sum, sizeof sum, "%016llx", static_cast<unsigned long long>(Fnv1a(text)));
  text += "end " + std::to_string(entries.size()) + " " + sum + "\n";
  return text;
}

bool WriteJournal::Decode(std::string_view text, std::vector<Entry>& entries) {
  entries.clear();
  const std::string_view whole = text;
  if (!TakeWord(text, Header)) return false;
  for (;;) {
    if (text.substr(0, 4) == "end ") {
      // All the text before "end ", which is what Encode had hashed when it added its last line.
      const std::string_view body = whole.substr(0, whole.size() - text.size());
      text.remove_prefix(4);
      uint64_t count = 0;
      if (!TakeNumber(text, ' ', count) || count != entries.size()) return false;
      char sum[17];
      std::snprintf(sum, sizeof sum, "%016llx", static_cast<unsigned long long>(Fnv1a(body)));
      // An exact match of the whole rest, so bytes after the checksum line also make the journal
      // invalid.
      return text == std::string(sum) + "\n";
    }
    Entry e;
    uint64_t nameLength = 0, dataLength = 0;
    if (TakeWord(text, "write ")) {
      if (!TakeNumber(text, ' ', nameLength) || !TakeNumber(text, '\n', dataLength)) return false;
      if (!TakeBytes(text, nameLength, e.name) || !TakeBytes(text, dataLength, e.data)) return false;
    } else if (TakeWord(text, "remove ")) {
      if (!TakeNumber(text, '\n', nameLength) || !TakeBytes(text, nameLength, e.name)) return false;
      e.remove = true;
    } else {
      return false;
    }
    // Names are checked here because Apply joins them to the folder as they stand.
    if (!TakeWord(text, "\n") || !ValidName(e.name)) return false;
    entries.push_back(std::move(e));
  }
}

bool WriteJournal::Apply(const std::filesystem::path& folder, const std::vector<Entry>& entries, std::string* error) {
  for (const Entry& e : entries) {
    const std::filesystem::path file = folder / e.name;
    if (e.remove) {
      std::error_code ec;
      // A file that is already gone sets no error, which lets a half-applied journal run again
      // from its first entry.
      std::filesystem::remove(file, ec);
      if (ec) {
        if (error) *error = "cannot delete '" + file.string() + "': " + ec.message();
        return false;
      }
    } else if (!AtomicFile::Write(file, e.data, error)) {
      return false;
    }
  }
  return true;
}

bool WriteJournal::Commit(std::string* error) {
  if (entries_.empty()) return true;
  const std::filesystem::path journal = folder_ / journalName_;
  if (!AtomicFile::Write(journal, Encode(entries_), error)) return false;
  // On failure entries_ stays staged, so another Commit writes and applies the whole list again.
  if (!Apply(folder_, entries_, error)) return false;
  entries_.clear();
  std::error_code ec;
  std::filesystem::remove(journal, ec);
  return true;
}

WriteJournal::Recovery WriteJournal::Recover(const std::filesystem::path& folder, std::string_view journalName,
                                             std::string* report) {
  const std::filesystem::path journal = folder / journalName;
  RegularFile::ReadResult read = RegularFile::Read(journal, MaxJournalBytes);
  if (read.status == RegularFile::Status::Missing) return Recovery::None;
  std::vector<Entry> entries;
  // A journal that cannot be read counts as damaged too. A failed Decode may leave some entries
  // behind; the return below keeps them from Apply.
  if (!read.ok() || !Decode(read.text, entries)) {
    std::string why = read.ok() ? "not a whole journal" : read.reason;
    std::string copyError;
    auto aside = SetAside::Copy(journal, &copyError);
    std::error_code ec;
    // A regular file whose copy failed is left in place, since deleting it would lose the only
    // one.
    if (aside || !std::filesystem::is_regular_file(journal, ec)) std::filesystem::remove(journal, ec);
    if (report)
      *report = "'" + journal.string() + "' is damaged (" + why + "); nothing of it is applied" +
                (aside ? "; kept as '" + aside->string() + "'" : "");
    return Recovery::Damaged;
  }
  std::string error;
  if (!Apply(folder, entries, &error)) {
    if (report) *report = "'" + journal.string() + "' could not be applied again: " + error;
    return Recovery::Failed;
  }
  std::error_code ec;
  std::filesystem::remove(journal, ec);
  if (report) *report = "'" + journal.string() + "' applied again (" + std::to_string(entries.size()) + " files)";
  return Recovery::Applied;
}

}  // namespace engine
