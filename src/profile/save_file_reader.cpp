#include "src/profile/save_file_reader.h"

#include "engine/core/log.h"
#include "engine/storage/regular_file.h"
#include "engine/storage/set_aside.h"
#include "src/profile/aes.h"
#include "src/slamvik.h"

namespace slamvik {

using Brendor::Data::Cryptography::AES;

// Caps far above what the game writes (a few hundred entries), so only damage meets them.
namespace {
constexpr const char* NumberCharacters = "0123456789- \t\r\n,_:|";
}  // namespace
const SaveFileKind SaveFileKind::Record{256u << 10, false, nullptr};
const SaveFileKind SaveFileKind::Notifications{4u << 20, false, nullptr};
const SaveFileKind SaveFileKind::List{1u << 20, true, NumberCharacters};
const SaveFileKind SaveFileKind::Numbers{256u << 10, false, NumberCharacters};
const SaveFileKind SaveFileKind::Text{256u << 10, false, nullptr};
const SaveFileKind SaveFileKind::Any{4u << 20, true, nullptr};

namespace {
bool IsBase64Character(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/' ||
         c == '=' || c == ' ';
}
}  // namespace

std::string_view SaveFileReader::Trimmed(std::string_view text) {
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

// Every plain form holds a separator or a brace Base64 lacks ("," "_" ":" "|" "{"), so text of
// Base64 characters alone is a cipher text or a cut one (a truncated file reading "5" must not
// unlock item 5). An older plain list of a single id therefore reads as damage: kept aside,
// never lost.
bool SaveFileReader::LooksEncrypted(std::string_view text) {
  if (text.empty()) return false;
  for (unsigned char c : text)
    if (!IsBase64Character(c)) return false;
  return true;
}

// The plain forms of the kinds that take any text are JSON (braces, quotes and colons) or a
// tournament, reward set or results text (a time's colons, the parts' separators): beyond one
// cipher block's length, each holds more characters outside Base64 than a few flips make.
bool SaveFileReader::LooksLikeDamagedCipher(std::string_view text) {
  constexpr size_t OneCipherBlock = 24;  // 16 bytes in Base64
  constexpr size_t MostFlipped = 3;
  if (text.size() < OneCipherBlock) return false;
  size_t outside = 0;
  for (unsigned char c : text)
    if (!IsBase64Character(c) && ++outside > MostFlipped) return false;
  return outside > 0;
}

bool SaveFileReader::IsText(std::string_view text) {
  for (size_t k = 0; k < text.size();) {
    auto c = static_cast<unsigned char>(text[k]);
    if (c < 0x80) {
      if (c < 0x20 && c != '\t' && c != '\n' && c != '\r') return false;
      if (c == 0x7F) return false;
      ++k;
      continue;
    }
    size_t length = (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 0;
    if (length == 0 || c == 0xC0 || c == 0xC1 || c > 0xF4 || k + length > text.size()) return false;
    for (size_t j = 1; j < length; ++j)
      if ((static_cast<unsigned char>(text[k + j]) & 0xC0) != 0x80) return false;
    k += length;
  }
  return true;
}

bool SaveFileReader::OnlyCharacters(std::string_view text, const char* characters) {
  return !characters || text.find_first_not_of(characters) == std::string_view::npos;
}

void SaveFileReader::ReportDamaged(const std::string& path, std::string_view reason) {
  std::string error;
  std::optional<std::filesystem::path> aside;
  if (engine::RegularFile::Read(path, 0).status != engine::RegularFile::Status::NotRegular)
    aside = engine::SetAside::Copy(path, &error);
  Log::Error(Log::Text("The save file '", path, "' is unreadable (", Log::Cut(reason),
                       "); its collection starts from its default and the file is not overwritten",
                       aside           ? "; a copy is kept as '" + aside->string() + "'"
                       : error.empty() ? std::string()
                                       : "; it could not be copied aside: " + error));
}

SaveFileReader::Result SaveFileReader::Read(const std::string& path, const SaveFileKind& kind,
                                            std::string_view passPhrase) {
  Result result;
  engine::RegularFile::ReadResult file = engine::RegularFile::Read(path, kind.maxBytes);
  if (file.status == engine::RegularFile::Status::Missing) return result;
  auto damaged = [&](std::string_view reason) {
    ReportDamaged(path, reason);
    result.damaged = true;
    return result;
  };
  if (!file.ok()) return damaged(file.reason);
  std::string_view text = Trimmed(file.text);
  if (LooksEncrypted(text)) {
    std::optional<std::string> plain = AES::TryDecrypt(text, passPhrase);
    if (!plain) return damaged("it does not decrypt with this installation's pass phrase");
    if (!IsText(*plain) || !OnlyCharacters(*plain, kind.characters))
      return damaged("it decrypts to text that is not of its kind");
    std::string_view inner = Trimmed(*plain);
    if (inner.empty() && !kind.mayBeEmpty) return damaged("it holds an empty text");
    result.text = std::string(inner);
    return result;
  }
  if (text.empty() && !kind.mayBeEmpty) return damaged("it is empty");
  // A number kind's character set already refuses a cipher text's letters.
  if (!kind.characters && LooksLikeDamagedCipher(text))
    return damaged("it is an encrypted text with damaged characters");
  if (!IsText(text) || !OnlyCharacters(text, kind.characters))
    return damaged("it is neither the encrypted form nor a text of its kind");
  result.text = std::string(text);
  return result;
}

}  // namespace slamvik
