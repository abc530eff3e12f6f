#include "engine/culture/regex.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include "engine/core/log.h"

namespace engine {

// The match block is made once per pattern: patterns are used on the main thread only, and
// a fresh block per call was most of the cost of a short replacement.
struct Regex::Code {
  pcre2_code* code = nullptr;
  pcre2_match_data* match = nullptr;
  ~Code() {
    pcre2_match_data_free(match);
    pcre2_code_free(code);
  }
};

namespace {

size_t CodePointLength(std::string_view s, size_t at) {
  size_t n = 1;
  while (at + n < s.size() && (static_cast<unsigned char>(s[at + n]) & 0xC0) == 0x80) ++n;
  return n;
}
// Invalid sequences are skipped by the matcher (PCRE2_MATCH_INVALID_UTF), never matched.
bool IsValidUtf8(std::string_view s) {
  size_t i = 0;
  while (i < s.size()) {
    const auto lead = static_cast<unsigned char>(s[i]);
    size_t n = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (n == 0 || i + n > s.size() || (n == 2 && lead < 0xC2) || (n == 4 && lead > 0xF4)) return false;
    uint32_t cp = n == 1 ? lead : lead & (0x7F >> n);
    for (size_t k = 1; k < n; ++k) {
      const auto c = static_cast<unsigned char>(s[i + k]);
      if ((c & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (c & 0x3F);
    }
    if ((n == 3 && cp < 0x800) || (n == 4 && (cp < 0x10000 || cp > 0x10FFFF)) || (cp >= 0xD800 && cp <= 0xDFFF))
      return false;
    i += n;
  }
  return true;
}
}  // namespace

std::optional<Regex> Regex::Compile(std::string_view pattern, RegexOptions options, std::string* error) {
  uint32_t flags = PCRE2_UTF | PCRE2_UCP | PCRE2_MATCH_INVALID_UTF;
  if (options == RegexOptions::IgnoreCase) flags |= PCRE2_CASELESS;
  int code = 0;
  PCRE2_SIZE offset = 0;
  pcre2_code* compiled =
      pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()), pattern.size(), flags, &code, &offset, nullptr);
  if (!compiled) {
    if (error) {
      PCRE2_UCHAR buf[256];
      pcre2_get_error_message(code, buf, sizeof buf);
      *error = std::string(reinterpret_cast<char*>(buf)) + " at offset " + std::to_string(offset);
    }
    return std::nullopt;
  }
  pcre2_jit_compile(compiled, PCRE2_JIT_COMPLETE);  // falls back to the interpreter without a JIT
  auto holder = std::make_shared<Code>();
  holder->code = compiled;
  holder->match = pcre2_match_data_create_from_pattern(compiled, nullptr);
  return Regex(std::string(pattern), std::move(holder));
}

bool Regex::IsMatch(std::string_view text) const {
  return pcre2_match(code_->code, reinterpret_cast<PCRE2_SPTR>(text.data()), text.size(), 0, 0, code_->match,
                     nullptr) >= 0;
}

std::string Regex::Replace(std::string_view text, std::string_view replacement, bool* failed) const {
  return Replace(
      text, [&](std::string_view) { return std::string(replacement); }, failed);
}

std::string Regex::Replace(std::string_view text, const std::function<std::string(std::string_view)>& evaluator,
                           bool* failed) const {
  if (failed) *failed = !IsValidUtf8(text);
  pcre2_match_data* m = code_->match;
  const auto* subject = reinterpret_cast<PCRE2_SPTR>(text.data());
  std::string out;
  size_t copied = 0;  // text before this has been copied or replaced
  size_t start = 0;
  uint32_t retryFlags = 0;
  while (start <= text.size()) {
    int rc = pcre2_match(code_->code, subject, text.size(), start, retryFlags, m, nullptr);
    if (rc == PCRE2_ERROR_NOMATCH) {
      if (retryFlags == 0) break;
      // No non-empty match where the last empty one was: step over one character.
      retryFlags = 0;
      start += start < text.size() ? CodePointLength(text, start) : 1;
      continue;
    }
    if (rc < 0) {
      PCRE2_UCHAR buf[256];
      pcre2_get_error_message(rc, buf, sizeof buf);
      Log::Warning(Log::Text("Regex '", pattern_, "': ", reinterpret_cast<char*>(buf), "; the rest is left as it was"));
      if (failed) *failed = true;
      break;
    }
    PCRE2_SIZE* ov = pcre2_get_ovector_pointer(m);
    size_t begin = ov[0], end = ov[1];
    if (begin < copied) {  // cannot happen with a sane pattern; never loop
      if (failed) *failed = true;
      break;
    }
    out.append(text.substr(copied, begin - copied));
    out += evaluator(text.substr(begin, end - begin));
    copied = end;
    start = end;
    // After an empty match, look for a non-empty one at the same place before moving on.
    retryFlags = begin == end ? PCRE2_NOTEMPTY_ATSTART | PCRE2_ANCHORED : 0;
  }
  out.append(text.substr(std::min(copied, text.size())));
  return out;
}

namespace Culture {
std::string RegexReplace(std::string_view text, std::string_view pattern, std::string_view replacement,
                         RegexOptions options) {
  std::string error;
  auto r = Regex::Compile(pattern, options, &error);
  if (!r) {
    Log::Error(Log::Text("Regex '", pattern, "' is invalid: ", error));
    return std::string(text);
  }
  return r->Replace(text, replacement);
}
}  // namespace Culture

}  // namespace engine
