#include "engine/storage/set_aside.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

#include "engine/core/clock.h"
#include "engine/storage/atomic_file.h"

namespace engine::SetAside {

namespace {
std::string Stamp() {
  DateTime now = Clock::Now();
  char text[32];
  std::snprintf(text, sizeof text, "%04d%02d%02d-%02d%02d%02d", now.year(), now.month(), now.day(), now.hour(),
                now.minute(), now.second());
  return text;
}

// A copy's stamp and its number within that second (1 for the first).
std::pair<std::string, int> KeyOf(const std::filesystem::path& file, const std::filesystem::path& copy) {
  std::string rest = copy.filename().string().substr(file.filename().string().size() + std::strlen(Mark));
  size_t dash = rest.find('-', rest.find('-') + 1);
  int n = dash == std::string::npos ? 1 : std::atoi(rest.c_str() + dash + 1);
  return {rest.substr(0, dash), n};
}

// The copies of `file`, oldest first (the stamps sort by time; a "-n" suffix after the same stamp).
std::vector<std::filesystem::path> CopiesOf(const std::filesystem::path& file) {
  std::vector<std::filesystem::path> copies;
  const std::string prefix = file.filename().string() + Mark;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(file.parent_path(), ec)) {
    std::string name = entry.path().filename().string();
    if (name.rfind(prefix, 0) == 0 && !AtomicFile::IsTemporaryPath(entry.path())) copies.push_back(entry.path());
  }
  std::sort(copies.begin(), copies.end(),
            [&](const auto& a, const auto& b) { return KeyOf(file, a) < KeyOf(file, b); });
  return copies;
}
}  // namespace

bool IsCopy(const std::filesystem::path& path) { return path.filename().string().find(Mark) != std::string::npos; }

std::optional<std::filesystem::path> Copy(const std::filesystem::path& file, std::string* error) {
  auto fail = [&](std::string text) -> std::optional<std::filesystem::path> {
    if (error) *error = std::move(text);
    return std::nullopt;
  };
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) return fail("not a regular file");
  // Numbered after every copy of the same second, so the newest always sorts last.
  const std::string stamp = Stamp();
  int n = 0;
  for (const auto& copy : CopiesOf(file))
    if (auto key = KeyOf(file, copy); key.first == stamp) n = std::max(n, key.second);
  std::filesystem::path aside;
  do {
    ++n;
    aside = file;
    aside += Mark + stamp + (n == 1 ? std::string() : "-" + std::to_string(n));
  } while (std::filesystem::exists(std::filesystem::symlink_status(aside, ec)));
  // Through a temporary name, so a copy cut short never looks like a whole one.
  std::filesystem::path temp = AtomicFile::TemporaryPathOf(aside);
  std::filesystem::copy_file(file, temp, std::filesystem::copy_options::overwrite_existing, ec);
  if (!ec) std::filesystem::rename(temp, aside, ec);
  if (ec) {
    std::string why = ec.message();
    std::filesystem::remove(temp, ec);
    return fail("cannot copy it aside: " + why);
  }
  std::vector<std::filesystem::path> copies = CopiesOf(file);
  for (size_t k = 0; k + KeptCopies < copies.size(); ++k) std::filesystem::remove(copies[k], ec);
  return aside;
}

}  // namespace engine::SetAside
