/*
 * Turns numbers into text and text into numbers with fixed rules: "." before the fraction, ","
 * between thousands. Formatting first turns a value into a Decimal, a string of digits with a
 * decimal point position, so that rounding and layout work on decimal text and not on binary
 * fractions. A standard letter format then goes to the fixed, general or hex writers, and other
 * text is taken as a custom pattern, cut into sections and items. Composite formatting finds each
 * {index,align:format} item, reads its numbers with the integer parser here and sends the argument
 * down the same path. The parsers keep no state and report bad input as an empty optional.
 */
#include "engine/culture/number_format.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "engine/core/log.h"

namespace engine::Culture {

namespace {
// A number as decimal digits: value = 0.d1d2d3... * 10^point, so "12345" with point 3 is
// 123.45. No leading or trailing zeros in `digits`; zero has none.
struct Decimal {
  // Stays set for -0.0 and for values that later round to zero, so the writers check the rounded
  // digits before they print "-".
  bool negative = false;
  std::string digits;
  // May lie outside the digits: 0.05 is "5" with point -1, and 1200 is "12" with point 4.
  int point = 0;
  // Set by FromReal for values without digits; FormatReal returns it before any digit work starts.
  std::string special;  // "NaN", "Infinity", "-Infinity"
};

// Restores the no-outer-zeros rule. Each leading zero dropped moves the point down by one, so
// "0012" with point 1 becomes "12" with point -1, still 0.012. Trailing zeros go without touching
// the point.
void Trim(Decimal& d) {
  size_t lead = d.digits.find_first_not_of('0');
  if (lead == std::string::npos) {
    d.digits.clear();
    d.point = 0;
    return;
  }
  d.digits.erase(0, lead);
  d.point -= static_cast<int>(lead);
  d.digits.erase(d.digits.find_last_not_of('0') + 1);
}

Decimal FromWhole(int64_t v) {
  Decimal d;
  d.negative = v < 0;
  // Negating in unsigned arithmetic keeps the lowest int64_t valid, as its magnitude does not fit
  // in a signed 64-bit value.
  uint64_t magnitude = d.negative ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
  d.digits = std::to_string(magnitude);
  d.point = static_cast<int>(d.digits.size());
  Trim(d);
  return d;
}

// From "d.ddde+XX" as std::to_chars writes it in scientific form.
Decimal FromScientific(std::string_view s, bool negative) {
  Decimal d;
  d.negative = negative;
  size_t e = s.find('e');
  for (char c : s.substr(0, e))
    if (c != '.') d.digits += c;
  int exponent = 0;
  // from_chars rejects a leading "+", so it is skipped; a "-" is left for it to read. "1.2345e+02"
  // gives digits "12345" and exponent 2, hence point 3, because Decimal puts its point before the
  // first digit.
  std::from_chars(s.data() + e + 1 + (s[e + 1] == '+' ? 1 : 0), s.data() + s.size(), exponent);
  d.point = exponent + 1;
  Trim(d);
  return d;
}

// With `significant` above zero the value is rounded to that many digits; with 0, to_chars writes
// the shortest text that reads back as the same T. The type matters in that case: a float needs
// fewer digits than the same value held as a double.
template <class T>
Decimal FromReal(T v, int significant) {
  Decimal d;
  if (std::isnan(v)) {
    d.special = "NaN";
    return d;
  }
  if (std::isinf(v)) {
    d.special = v < 0 ? "-Infinity" : "Infinity";
    return d;
  }
  char buf[64];
  std::to_chars_result r =
      significant > 0
          ? std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific, significant - 1)
          : std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific);
  return FromScientific(std::string_view(buf, static_cast<size_t>(r.ptr - buf)), std::signbit(v));
}

// Integer and fraction parts rounded half away from zero to `decimals` places; the integer
// part has no leading zeros (empty for zero), the fraction exactly `decimals` digits.
void Split(const Decimal& d, int decimals, std::string& ip, std::string& fp) {
  const std::string& g = d.digits;
  int len = static_cast<int>(g.size());
  if (d.point <= 0) {
    ip.clear();
    // The zeros are capped at one more than the places kept. That is enough to make the rounding
    // digit '0', and it stops a value such as 1e-300 from building a long string.
    fp = std::string(static_cast<size_t>(std::min(-d.point, decimals + 1)), '0') + g;
  } else if (d.point >= len) {
    ip = g + std::string(static_cast<size_t>(d.point - len), '0');
    fp.clear();
  } else {
    ip = g.substr(0, static_cast<size_t>(d.point));
    fp = g.substr(static_cast<size_t>(d.point));
  }
  if (static_cast<int>(fp.size()) > decimals) {
    // Only the first dropped digit decides, which is what rounds halves away from zero.
    bool up = fp[static_cast<size_t>(decimals)] >= '5';
    fp.resize(static_cast<size_t>(decimals));
    if (up) {
      // The carry runs over both parts as one number. For 9.99 at one place, "9" and "9" join as
      // "99", turn to "00" and gain a leading 1; cutting the last digit off again gives "10" and
      // "0". With no digits at all, as for 0.5 at zero places, the inserted 1 is the whole result.
      std::string all = ip + fp;
      int i = static_cast<int>(all.size()) - 1;
      for (; i >= 0; --i) {
        if (all[static_cast<size_t>(i)] == '9') {
          all[static_cast<size_t>(i)] = '0';
        } else {
          ++all[static_cast<size_t>(i)];
          break;
        }
      }
      if (i < 0) all.insert(all.begin(), '1');
      ip = all.substr(0, all.size() - fp.size());
      fp = all.substr(all.size() - fp.size());
    }
  }
  fp.resize(static_cast<size_t>(decimals), '0');
  size_t lead = ip.find_first_not_of('0');
  ip = lead == std::string::npos ? std::string() : ip.substr(lead);
}

bool AllZero(const std::string& s) { return s.find_first_not_of('0') == std::string::npos; }

std::string Grouped(const std::string& ip) {
  std::string out;
  int n = static_cast<int>(ip.size());
  for (int i = 0; i < n; ++i) {
    // A comma goes in where the digits still to come are a multiple of three, so 1234567 gets one
    // before the 2 and one before the 5.
    if (i > 0 && (n - i) % 3 == 0) out += ',';
    out += ip[static_cast<size_t>(i)];
  }
  return out;
}

std::string Fixed(const Decimal& d, int decimals, bool group) {
  std::string ip, fp;
  Split(d, decimals, ip, fp);
  // The sign is judged after rounding: -0.001 at two places prints "0.00", not "-0.00".
  std::string out = d.negative && !(AllZero(ip) && AllZero(fp)) ? "-" : "";
  out += ip.empty() ? "0" : (group ? Grouped(ip) : ip);
  if (decimals > 0) {
    out += '.';
    out += fp;
  }
  return out;
}

// Writes at most `precision` significant digits without trailing zeros, plain or with an exponent
// depending on size. `precision` must be at least 1; the callers replace a missing or zero one
// first.
std::string General(const Decimal& d0, int precision) {
  Decimal d = d0;
  if (d.digits.empty()) return "0";
  if (static_cast<int>(d.digits.size()) > precision) {
    // Round to `precision` significant digits, half away from zero.
    std::string ip, fp;
    Decimal shifted = d;
    // Moving the point makes the wanted digits the integer part, so Split at zero places does the
    // rounding.
    shifted.point = precision;
    Split(shifted, 0, ip, fp);
    // A carry makes the integer part one digit longer, and the point must follow. 999.96 at four
    // digits becomes 9999.6, then "10000", so the point goes from 3 to 4 and the result is 1000.
    d.point += static_cast<int>(ip.size()) - precision;
    d.digits = ip;
    Trim(d);
  }
  std::string sign = d.negative ? "-" : "";
  int exponent = d.point - 1;
  // 1234567 at three digits has exponent 6 and prints as "1.23E+06". On the small side 0.00001,
  // exponent -5, is the last power of ten still written plainly.
  if (exponent >= precision || exponent < -5) {
    std::string m = d.digits.substr(0, 1);
    if (d.digits.size() > 1) {
      m += '.';
      m.append(d.digits, 1);
    }
    char e[16];
    std::snprintf(e, sizeof e, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    return sign + m + e;
  }
  std::string ip, fp;
  // Asks for exactly the fraction places the digits fill, so this Split does not round again.
  Split(d, std::max(0, static_cast<int>(d.digits.size()) - d.point), ip, fp);
  std::string out = sign + (ip.empty() ? std::string("0") : ip);
  if (!fp.empty()) {
    out += '.';
    out += fp;
  }
  return out;
}

// ---- custom patterns ----
std::vector<std::string> SplitSections(std::string_view format) {
  // Starts with one empty section, so the caller can read the first one even for an empty format.
  // Quotes and backslashes are copied along with the text, because Items still needs them to tell
  // literals from pattern characters.
  std::vector<std::string> out(1);
  char quote = 0;
  for (size_t i = 0; i < format.size(); ++i) {
    char c = format[i];
    if (quote) {
      if (c == quote) quote = 0;
    } else if (c == '\'' || c == '"') {
      quote = c;
    } else if (c == '\\' && i + 1 < format.size()) {
      // Copies the escaped character at once, so "\;" does not end a section and an escaped quote
      // does not open a literal.
      out.back() += c;
      c = format[++i];
    } else if (c == ';') {
      out.emplace_back();
      continue;
    }
    out.back() += c;
  }
  return out;
}

// One piece of a custom pattern. `text` is filled for literals and empty for the other kinds.
struct Item {
  enum Kind { Zero, Hash, Point, Comma, Percent, Literal } kind;
  std::string text;
};

// The first "." becomes the decimal point and later ones are plain text. Characters without a
// meaning here are literals too.
std::vector<Item> Items(std::string_view s) {
  std::vector<Item> items;
  bool point = false;
  for (size_t i = 0; i < s.size(); ++i) {
    char c = s[i];
    if (c == '0')
      items.push_back({Item::Zero, {}});
    else if (c == '#')
      items.push_back({Item::Hash, {}});
    else if (c == '.' && !point)
      items.push_back({Item::Point, {}}), point = true;
    else if (c == ',')
      items.push_back({Item::Comma, {}});
    else if (c == '%')
      items.push_back({Item::Percent, {}});
    else if (c == '\\' && i + 1 < s.size())
      items.push_back({Item::Literal, std::string(1, s[++i])});
    else if (c == '\'' || c == '"') {
      // A quote that is not closed takes the rest of the pattern as its literal.
      size_t end = s.find(c, i + 1);
      if (end == std::string_view::npos) end = s.size();
      items.push_back({Item::Literal, std::string(s.substr(i + 1, end - i - 1))});
      i = end;
    } else
      items.push_back({Item::Literal, std::string(1, c)});
  }
  return items;
}

// Works in two passes: the first counts digit places and finds scaling and grouping, the second
// writes the items in order with the rounded digits. The number must be scaled and rounded between
// them, since the digits for the first place depend on the full integer length.
std::string Custom(Decimal d, std::string_view pattern, bool showSign) {
  std::vector<Item> items = Items(pattern);
  int intPlaces = 0, firstZero = -1, fracPlaces = 0, lastZero = -1, percent = 0, scale = 0;
  bool afterPoint = false, group = false;
  for (size_t i = 0; i < items.size(); ++i) {
    const Item& it = items[i];
    bool place = it.kind == Item::Zero || it.kind == Item::Hash;
    if (it.kind == Item::Point)
      afterPoint = true;
    else if (it.kind == Item::Percent)
      ++percent;
    else if (place && !afterPoint) {
      if (it.kind == Item::Zero && firstZero < 0) firstZero = intPlaces;
      ++intPlaces;
    } else if (place) {
      // Remembers the last '0' place of the fraction. Zeros up to it are kept and later ones
      // dropped: 1.5 with "0.0##" rounds to "500" and is cut back to "5".
      if (it.kind == Item::Zero) lastZero = fracPlaces;
      ++fracPlaces;
    } else if (it.kind == Item::Comma && !afterPoint) {
      // A comma with a later digit place before the point asks for grouping if a place also
      // precedes it. With no later place it divides by a thousand, so "0,," shows 1234567 as 1.
      bool placeAfter = false;
      for (size_t k = i + 1; k < items.size() && items[k].kind != Item::Point; ++k)
        if (items[k].kind == Item::Zero || items[k].kind == Item::Hash) placeAfter = true;
      if (placeAfter && intPlaces > 0)
        group = true;
      else if (!placeAfter)
        ++scale;
    }
  }
  // Each percent sign multiplies by 100 and each scaling comma divides by 1000, done by moving the
  // point so no precision is lost. It must happen before Split rounds.
  if (!d.digits.empty()) d.point += 2 * percent - 3 * scale;
  std::string ip, fp;
  Split(d, fracPlaces, ip, fp);
  while (static_cast<int>(fp.size()) > lastZero + 1 && !fp.empty() && fp.back() == '0') fp.pop_back();
  // Integer places from the first '0' onwards must show a digit: "#,##0" has four places with the
  // first zero at index 3, so at least one digit; "0##" needs three.
  int minInt = firstZero < 0 ? 0 : intPlaces - firstZero;
  if (static_cast<int>(ip.size()) < minInt) ip.insert(0, static_cast<size_t>(minInt) - ip.size(), '0');
  // The sign goes before the whole pattern, leading literals included, and is dropped when the
  // shown digits are all zero.
  std::string out = showSign && d.negative && !(AllZero(ip) && AllZero(fp)) ? "-" : "";
  int intIndex = 0, fracIndex = 0;
  int len = static_cast<int>(ip.size());
  bool intEmitted = false;
  auto emitWholeInt = [&] {
    if (!intEmitted) out += group ? Grouped(ip) : ip;
    intEmitted = true;
  };
  afterPoint = false;
  for (const Item& it : items) {
    switch (it.kind) {
      case Item::Zero:
      case Item::Hash:
        if (!afterPoint) {
          if (group) {
            // With grouping, the first integer place writes the whole integer part and later
            // places add nothing, so a literal between places comes out after all the digits.
            emitWholeInt();
          } else {
            int k = len - intPlaces + intIndex;  // the digit this place shows
            // The first place also takes the digits that have no place of their own. 12345 with
            // "00-00" has k = 1 at the first place, so "1" is written before "2", giving "123-45".
            // A negative k means the number is shorter than the pattern, and the place stays
            // blank.
            if (intIndex == 0 && k > 0) out += ip.substr(0, static_cast<size_t>(k));
            if (k >= 0 && k < len) out += ip[static_cast<size_t>(k)];
            intEmitted = true;
          }
          ++intIndex;
        } else {
          if (fracIndex < static_cast<int>(fp.size())) out += fp[static_cast<size_t>(fracIndex)];
          ++fracIndex;
        }
        break;
      case Item::Point:
        // A pattern such as ".00" has no integer place, so the integer digits are written just
        // before the point: 1.5 gives "1.50".
        if (intPlaces == 0) emitWholeInt();
        afterPoint = true;
        // The point is dropped with an empty fraction: 3 with "0.##" prints "3".
        if (!fp.empty()) out += '.';
        break;
      case Item::Percent:
        out += '%';
        break;
      case Item::Literal:
        out += it.text;
        break;
      case Item::Comma:
        break;
    }
  }
  if (intPlaces == 0 && !afterPoint) {
    emitWholeInt();  // a pattern without digit places still shows the number
    if (!fp.empty()) {
      out += '.';
      out += fp;
    }
  }
  return out;
}

// Sections are positive;negative;zero. The choice uses the value before rounding, so 0.001 with
// "0;-0;none" takes the first section and prints "0", not "none".
std::string CustomWithSections(const Decimal& d, std::string_view format) {
  std::vector<std::string> sections = SplitSections(format);
  if (sections.size() >= 3 && d.digits.empty()) return Custom(d, sections[2], false);
  // The negative section gets the magnitude, and any sign must come from its own literals. If it
  // is empty, the first section is used and adds "-" itself.
  if (d.negative && sections.size() >= 2 && !sections[1].empty()) {
    Decimal abs = d;
    abs.negative = false;
    return Custom(abs, sections[1], false);
  }
  return Custom(d, sections[0], true);
}

struct Standard {
  char letter = 0;
  // Below zero means the format gave no precision, and each writer applies its own default.
  int precision = -1;
};

// Accepts one listed letter with up to two more characters that must read as a number. Anything
// else gives nothing, and the callers then treat the text as a custom pattern.
std::optional<Standard> StandardFormat(std::string_view f) {
  if (f.empty() || f.size() > 3 || std::string_view("NnFfDdXxGgRr").find(f[0]) == std::string_view::npos)
    return std::nullopt;
  Standard s{static_cast<char>(std::toupper(static_cast<unsigned char>(f[0]))), -1};
  if (f.size() > 1) {
    int p = 0;
    auto r = std::from_chars(f.data() + 1, f.data() + f.size(), p);
    if (r.ec != std::errc() || r.ptr != f.data() + f.size()) return std::nullopt;
    s.precision = p;
  }
  // Letter case is ignored except for hex, where it selects the case of the digits.
  if (f[0] == 'x') s.letter = 'x';
  return s;
}

std::string Hex(uint64_t bits, int width, bool lower) {
  char buf[32];
  std::snprintf(buf, sizeof buf, lower ? "%0*llx" : "%0*llX", width, static_cast<unsigned long long>(bits));
  return buf;
}

std::string FormatWhole(int64_t v, std::string_view format, bool is32) {
  Decimal d = FromWhole(v);
  if (auto s = StandardFormat(format)) {
    switch (s->letter) {
      case 'N':
        return Fixed(d, s->precision < 0 ? 2 : s->precision, true);
      case 'F':
        return Fixed(d, s->precision < 0 ? 2 : s->precision, false);
      case 'D': {
        // Uses the full digits of the value, since Decimal has dropped its trailing zeros. Padding
        // goes on before the sign, so -5 with "D3" is "-005".
        std::string digits = std::to_string(v < 0 ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v));
        if (static_cast<int>(digits.size()) < s->precision)
          digits.insert(0, static_cast<size_t>(s->precision) - digits.size(), '0');
        return (v < 0 ? "-" : "") + digits;
      }
      case 'X':
      case 'x': {
        // A 32-bit value is narrowed first; otherwise -1 would print sixteen F digits instead of
        // eight.
        uint64_t bits = is32 ? static_cast<uint32_t>(static_cast<int32_t>(v)) : static_cast<uint64_t>(v);
        return Hex(bits, std::max(s->precision, 1), s->letter == 'x');
      }
      case 'G':
        if (s->precision > 0) return General(d, s->precision);
        return std::to_string(v);
      default:
        return std::to_string(v);
    }
  }
  if (format.empty()) return std::to_string(v);
  return CustomWithSections(d, format);
}

std::string FormatReal(double v, std::string_view format, bool isFloat) {
  // Every format but "R" works on digits already rounded to this count, which hides binary noise:
  // 1.005 is stored slightly low, becomes "1005" at 15 digits, and so prints "1.01" with "F2". A
  // higher precision in the format cannot bring back digits beyond it.
  const int defaultDigits = isFloat ? 7 : 15;
  auto s = StandardFormat(format);
  // For "R" a float is narrowed back from double first, so 0.1f gives "0.1" and not the longer
  // digits of its widened value.
  Decimal d = s && s->letter == 'R' ? (isFloat ? FromReal(static_cast<float>(v), 0) : FromReal(v, 0))
                                    : FromReal(v, defaultDigits);
  // NaN and the infinities ignore the format, custom sections included.
  if (!d.special.empty()) return d.special;
  if (s) {
    switch (s->letter) {
      case 'N':
        return Fixed(d, s->precision < 0 ? 2 : s->precision, true);
      case 'F':
        return Fixed(d, s->precision < 0 ? 2 : s->precision, false);
      case 'D':
      case 'X':
      case 'x': {
        std::string digits = Fixed(d, 0, false);
        // The sign is taken off while zeros are added, so the padding lands between the sign and
        // the digits.
        bool negative = !digits.empty() && digits[0] == '-';
        if (negative) digits.erase(0, 1);
        if (static_cast<int>(digits.size()) < s->precision)
          digits.insert(0, static_cast<size_t>(s->precision) - digits.size(), '0');
        return (negative ? "-" : "") + digits;
      }
      case 'R':
        return General(d, 17);
      default:
        return General(d, s->precision > 0 ? s->precision : defaultDigits);
    }
  }
  if (format.empty()) return General(d, defaultDigits);
  return CustomWithSections(d, format);
}

std::string_view TrimBlanks(std::string_view t) {
  while (!t.empty() && std::isspace(static_cast<unsigned char>(t.front()))) t.remove_prefix(1);
  while (!t.empty() && std::isspace(static_cast<unsigned char>(t.back()))) t.remove_suffix(1);
  return t;
}
}  // namespace

std::string FormatNumber(int value, std::string_view format) { return FormatWhole(value, format, true); }
std::string FormatNumber(int64_t value, std::string_view format) { return FormatWhole(value, format, false); }
std::string FormatNumber(float value, std::string_view format) { return FormatReal(value, format, true); }
std::string FormatNumber(double value, std::string_view format) { return FormatReal(value, format, false); }

// A text argument ignores its format and comes back unchanged.
std::string FormatArg::Format(std::string_view format) const {
  if (auto* w = std::get_if<Whole>(&v_)) return FormatWhole(w->v, format, w->is32);
  if (auto* r = std::get_if<Real>(&v_)) return FormatReal(r->v, format, r->isFloat);
  return std::get<std::string>(v_);
}

// Doubled braces give one brace, and a single "}" outside an item is copied as it is. A bad item
// is logged and left in the output as written, so a wrong index or alignment spoils that item and
// not the whole text.
std::string Format(std::string_view composite, const std::vector<FormatArg>& args) {
  std::string out;
  for (size_t i = 0; i < composite.size(); ++i) {
    char c = composite[i];
    if (c == '}' && i + 1 < composite.size() && composite[i + 1] == '}') {
      out += '}';
      ++i;
      continue;
    }
    if (c != '{') {
      out += c;
      continue;
    }
    if (i + 1 < composite.size() && composite[i + 1] == '{') {
      out += '{';
      ++i;
      continue;
    }
    // The item ends at the first "}", so its format cannot contain one, even in quotes.
    size_t end = composite.find('}', i);
    std::string_view item = end == std::string_view::npos ? composite.substr(i) : composite.substr(i + 1, end - i - 1);
    size_t colon = item.find(':');
    std::string_view head = item.substr(0, colon);
    std::string_view fmt = colon == std::string_view::npos ? std::string_view() : item.substr(colon + 1);
    // The comma is looked for before the colon only, so the one in "{0:#,##0}" belongs to the
    // format and is not read as an alignment.
    size_t comma = head.find(',');
    auto index = ParseInt(head.substr(0, comma));
    std::optional<int> align =
        comma == std::string_view::npos ? std::optional<int>(0) : ParseInt(head.substr(comma + 1));
    if (end == std::string_view::npos || !index || *index < 0 || static_cast<size_t>(*index) >= args.size() || !align) {
      Log::Error(Log::Text("Format: bad item '{", item, "}' in \"", composite, "\""));
      // Without a closing brace there is no place to resume, so the rest is copied and the loop
      // ends.
      if (end == std::string_view::npos) {
        out.append(composite.substr(i));
        break;
      }
      out += '{';
      out.append(item);
      out += '}';
      i = end;
      continue;
    }
    std::string text = args[static_cast<size_t>(*index)].Format(fmt);
    int width = std::abs(*align);
    // Positive alignment pads on the left and negative on the right: 42 with "{0,5}" gets three
    // blanks in front. Width counts bytes, so UTF-8 text with multi-byte letters gets fewer blanks
    // than its visible length suggests. Longer text is not cut.
    if (static_cast<int>(text.size()) < width) {
      std::string pad(static_cast<size_t>(width) - text.size(), ' ');
      text = *align > 0 ? pad + text : text + pad;
    }
    out += text;
    i = end;
  }
  return out;
}

// Rounds halves to the even neighbour under the default floating-point mode, unlike the formatting
// code, which rounds them away from zero: 0.125 at two digits becomes 12.5, then 12, and returns
// 0.12.
double Round(double value, int digits) {
  if (!std::isfinite(value)) return value;
  digits = std::clamp(digits, 0, 15);
  if (digits == 0) return std::nearbyint(value);
  double p = std::pow(10.0, digits);
  double scaled = value * p;
  // Around 9e15 a double has no room left for a fraction, so scaling and dividing back could only
  // add error; the value is returned unchanged.
  if (!std::isfinite(scaled) || std::fabs(scaled) >= 9e15) return value;
  return std::nearbyint(scaled) / p;
}

// Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. Results outside int are held at
// its limits, because casting them would be undefined.
int RoundToInt(double value) {
  double r = std::nearbyint(value);
  // Written as a negated comparison because every comparison with NaN is false.
  if (!(r >= static_cast<double>(INT_MIN))) return INT_MIN;  // also NaN
  if (r > static_cast<double>(INT_MAX)) return INT_MAX;
  return static_cast<int>(r);
}

// Takes blanks at the ends, one optional sign and digits. The sign is read by hand because
// from_chars does not accept "+". Digits must reach the end of the text, so "1,000" and "12a" give
// nothing.
std::optional<int64_t> ParseInt64(std::string_view text) {
  text = TrimBlanks(text);
  bool negative = false;
  if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
    negative = text[0] == '-';
    text.remove_prefix(1);
  }
  if (text.empty() || !std::isdigit(static_cast<unsigned char>(text[0]))) return std::nullopt;
  uint64_t magnitude = 0;
  auto r = std::from_chars(text.data(), text.data() + text.size(), magnitude);
  if (r.ec != std::errc() || r.ptr != text.data() + text.size()) return std::nullopt;
  if (negative) {
    // The negative range reaches one further than the positive, so -9223372036854775808 is
    // accepted while the same digits without the sign are not.
    if (magnitude > static_cast<uint64_t>(INT64_MAX) + 1) return std::nullopt;
    return static_cast<int64_t>(0 - magnitude);
  }
  if (magnitude > static_cast<uint64_t>(INT64_MAX)) return std::nullopt;
  return static_cast<int64_t>(magnitude);
}

// Reads in 64 bits and then checks the range, so 2147483648 gives nothing instead of wrapping.
std::optional<int> ParseInt(std::string_view text) {
  auto v = ParseInt64(text);
  if (!v || *v < INT_MIN || *v > INT_MAX) return std::nullopt;
  return static_cast<int>(*v);
}

std::optional<double> ParseDouble(std::string_view text) {
  text = TrimBlanks(text);
  bool negative = false;
  std::string_view body = text;
  if (!body.empty() && (body[0] == '+' || body[0] == '-')) {
    negative = body[0] == '-';
    body.remove_prefix(1);
  }
  // The length check refuses a signed NaN, while Infinity may carry a sign.
  if (body == "NaN" && text.size() == 3) return std::nan("");
  if (body == "Infinity") return negative ? -HUGE_VAL : HUGE_VAL;
  // Collects only digits, one point and an exponent for from_chars. Commas after the first digit
  // and before the point are dropped without checking group sizes, so "1,2,3" reads as 123.
  std::string clean;
  bool digits = false, point = false, exponent = false;
  for (size_t i = 0; i < body.size(); ++i) {
    char c = body[i];
    if (std::isdigit(static_cast<unsigned char>(c))) {
      digits = true;
      clean += c;
    } else if (c == ',' && !point && !exponent && digits) {
      // thousands separators carry no value
    } else if (c == '.' && !point && !exponent) {
      point = true;
      clean += c;
    } else if ((c == 'e' || c == 'E') && digits && !exponent) {
      exponent = true;
      clean += 'e';
      if (i + 1 < body.size() && (body[i + 1] == '+' || body[i + 1] == '-')) clean += body[++i];
      if (i + 1 >= body.size() || !std::isdigit(static_cast<unsigned char>(body[i + 1]))) return std::nullopt;
    } else {
      return std::nullopt;
    }
  }
  if (!digits) return std::nullopt;
  double v = 0;
  auto r = std::from_chars(clean.data(), clean.data() + clean.size(), v);
  // A number out of double's range, such as "1e999", gives nothing and not infinity.
  if (r.ec != std::errc() || r.ptr != clean.data() + clean.size()) return std::nullopt;
  return negative ? -v : v;
}

// Goes through ParseDouble, so the accepted texts are the same; NaN and the infinities pass
// straight to the final cast.
std::optional<float> ParseFloat(std::string_view text) {
  auto v = ParseDouble(text);
  if (!v) return std::nullopt;
  const double top = std::numeric_limits<float>::max();
  if (std::isfinite(*v) && std::fabs(*v) > top) {
    // Up to half a step above the largest float still rounds to it; beyond that it overflows.
    if (std::fabs(*v) >= top + std::ldexp(1.0, 103)) return std::nullopt;
    return std::copysign(std::numeric_limits<float>::max(), static_cast<float>(std::signbit(*v) ? -1 : 1));
  }
  return static_cast<float>(*v);
}

}  // namespace engine::Culture
