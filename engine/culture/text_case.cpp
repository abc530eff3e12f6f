/*
 * Changes the case of UTF-8 text by splitting it into code points, mapping them one at a time and
 * encoding them again. Decoding turns a bad byte into a marked piece that carries the raw byte, so
 * output can copy it through untouched. Upper and lower case map each piece alone, while title
 * case first finds the extent of a word, since its treatment depends on the whole word. The
 * mappings share one set of locale tables, loaded on first use, with an ASCII fallback.
 */
#include "engine/culture/text_case.h"

#include <locale.h>

#include <cctype>
#include <cwctype>
#include <vector>

#include "engine/core/log.h"

namespace engine::Culture {

namespace {
// The C.UTF-8 locale's character tables cover all of Unicode; without it (a stripped
// system) only ASCII letters change case.
struct CaseTables {
  locale_t locale = nullptr;
  wctrans_t title = nullptr;
  CaseTables() {
    locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
    if (locale)
      title = wctrans_l("totitle", locale);
    else
      Log::Warning("Text case: no C.UTF-8 locale; only ASCII letters change case");
  }
};
const CaseTables& Tables() {
  static const CaseTables t;
  return t;
}

// Lies above 0x10FFFF, the highest value Decode accepts, so it cannot be mistaken for a decoded
// character.
constexpr char32_t Invalid = 0xFFFFFFFF;

// Decodes one code point at `i`, advancing it; Invalid (advancing one byte) on bad UTF-8.
char32_t Decode(std::string_view s, size_t& i) {
  unsigned char c = static_cast<unsigned char>(s[i]);
  if (c < 0x80) {
    ++i;
    return c;
  }
  // Counts the continuation bytes the lead byte announces; 0 means a stray continuation byte or an
  // impossible lead.
  int n = (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : 0;
  // The sequence's last byte is at i + n, so a sequence cut off by the end of the text is refused
  // before any read past it.
  if (n == 0 || i + static_cast<size_t>(n) >= s.size()) {
    ++i;
    return Invalid;
  }
  // Keeps the lead's payload bits: for C3 A9, n is 1, C3 & 1F gives 3, and (3 << 6) | 29 gives E9,
  // "é".
  char32_t cp = c & (0x3F >> n);
  for (int k = 1; k <= n; ++k) {
    unsigned char cc = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
    if ((cc & 0xC0) != 0x80) {
      ++i;
      return Invalid;
    }
    cp = (cp << 6) | (cc & 0x3F);
  }
  // The smallest value each length may carry, indexed by n; C0 80 decodes to 0, below 0x80, and is
  // refused as overlong.
  static const char32_t minimum[] = {0, 0x80, 0x800, 0x10000};
  if (cp < minimum[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
    ++i;
    return Invalid;
  }
  i += static_cast<size_t>(n) + 1;
  return cp;
}

void Encode(char32_t cp, std::string& out) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

enum class Map { Upper, Lower, Title };

char32_t MapOne(char32_t cp, Map m) {
  const CaseTables& t = Tables();
  // Without the locale, values from 0x80 up return unchanged, which also keeps the argument within
  // the range std::tolower and std::toupper accept. Title case then equals upper case.
  if (!t.locale) {
    if (cp >= 0x80) return cp;
    return m == Map::Lower ? static_cast<char32_t>(std::tolower(static_cast<int>(cp)))
                           : static_cast<char32_t>(std::toupper(static_cast<int>(cp)));
  }
  wint_t w = static_cast<wint_t>(cp);
  switch (m) {
    case Map::Upper:
      return static_cast<char32_t>(towupper_l(w, t.locale));
    case Map::Lower:
      return static_cast<char32_t>(towlower_l(w, t.locale));
    case Map::Title:
      return static_cast<char32_t>(t.title ? towctrans_l(w, t.title, t.locale) : towupper_l(w, t.locale));
  }
  return cp;
}

bool IsLetter(char32_t cp) {
  const CaseTables& t = Tables();
  if (!t.locale) return cp < 0x80 && std::isalpha(static_cast<int>(cp));
  return iswalpha_l(static_cast<wint_t>(cp), t.locale);
}

// The second test excludes letters without case, which also equal their own upper mapping.
bool IsUpper(char32_t cp) { return MapOne(cp, Map::Upper) == cp && MapOne(cp, Map::Lower) != cp; }

// Code points of `s`; a byte that is not valid UTF-8 is kept raw with the Invalid marker.
struct Piece {
  // For a valid multi-byte character, raw holds just its lead byte; it is meaningful only when cp
  // is Invalid.
  char32_t cp;
  char raw;
};
std::vector<Piece> Pieces(std::string_view s) {
  std::vector<Piece> out;
  for (size_t i = 0; i < s.size();) {
    size_t start = i;
    char32_t cp = Decode(s, i);
    out.push_back({cp, s[start]});
  }
  return out;
}

void Append(const Piece& p, char32_t mapped, std::string& out) {
  if (p.cp == Invalid)
    out += p.raw;
  else
    Encode(mapped, out);
}

std::string MapAll(std::string_view text, Map m) {
  std::string out;
  out.reserve(text.size());
  for (const Piece& p : Pieces(text)) Append(p, p.cp == Invalid ? p.cp : MapOne(p.cp, m), out);
  return out;
}
}  // namespace

std::string ToUpper(std::string_view text) { return MapAll(text, Map::Upper); }
std::string ToLower(std::string_view text) { return MapAll(text, Map::Lower); }

std::string ToTitleCase(std::string_view text) {
  std::vector<Piece> pieces = Pieces(text);
  std::string out;
  out.reserve(text.size());
  // Judges a piece by its neighbours too, so the apostrophe in "don't" joins the word while the
  // quotes around 'word' do not. An apostrophe needs a letter before it, hence a run always begins
  // with a letter.
  auto inWord = [&](size_t i) {
    char32_t c = pieces[i].cp;
    if (c == Invalid) return false;
    if (IsLetter(c)) return true;
    // An apostrophe between letters belongs to the word.
    bool apostrophe = c == U'\'' || c == U'\u2019';
    return apostrophe && i > 0 && i + 1 < pieces.size() && pieces[i - 1].cp != Invalid && IsLetter(pieces[i - 1].cp) &&
           pieces[i + 1].cp != Invalid && IsLetter(pieces[i + 1].cp);
  };
  for (size_t i = 0; i < pieces.size();) {
    if (!inWord(i)) {
      Append(pieces[i], pieces[i].cp, out);
      ++i;
      continue;
    }
    size_t end = i;
    // Only letters are tested, so the apostrophe in "I'M" does not stop the word from counting as
    // all capitals.
    bool allUpper = true;
    while (end < pieces.size() && inWord(end)) {
      if (IsLetter(pieces[end].cp) && !IsUpper(pieces[end].cp)) allUpper = false;
      ++end;
    }
    for (size_t k = i; k < end; ++k) {
      char32_t c = pieces[k].cp;
      // "hELLO" becomes "Hello", while "NBA" keeps its characters; a lone "a" is not upper case
      // and becomes "A".
      Append(pieces[k], allUpper ? c : MapOne(c, k == i ? Map::Title : Map::Lower), out);
    }
    i = end;
  }
  return out;
}

}  // namespace engine::Culture
