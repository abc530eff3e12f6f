/*
 * Writes and reads dates by format strings made of repeated field letters and literal text. Both
 * directions cut the format into the same tokens. Formatting appends text token by token; parsing
 * moves a cursor through the input and collects Fields, which Build checks, completes with
 * defaults and turns into a date. ParseDateTime tries a fixed list of formats until one fits the
 * whole text.
 */
#include "engine/culture/date_format.h"

#include <array>
#include <cctype>
#include <cstdio>
#include <vector>

#include "engine/core/clock.h"

namespace engine::Culture {

namespace {
constexpr std::array<std::string_view, 12> Months = {"January",   "February", "March",    "April",
                                                     "May",       "June",     "July",     "August",
                                                     "September", "October",  "November", "December"};
constexpr std::array<std::string_view, 12> ShortMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
// Sunday comes first because Build compares the index found here with the value of dayOfWeek().
constexpr std::array<std::string_view, 7> Days = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                  "Thursday", "Friday", "Saturday"};
constexpr std::array<std::string_view, 7> ShortDays = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

// One piece of a custom format: a field letter repeated `count` times, or literal text.
struct Token {
  char field = 0;  // 0: literal
  int count = 0;
  std::string literal;
};

bool IsField(char c) { return std::string_view("dMyHhmsfFtzK").find(c) != std::string_view::npos; }

// A format of one letter is a shorthand for a longer pattern, and an empty one means the same as
// "G". A single custom field must therefore be written with a percent sign: "%d" has two
// characters and passes through unchanged.
std::string_view ExpandStandard(std::string_view format) {
  if (format.empty()) return "MM/dd/yyyy HH:mm:ss";
  if (format.size() != 1) return format;
  switch (format[0]) {
    case 'd':
      return "MM/dd/yyyy";
    case 'D':
      return "dddd, dd MMMM yyyy";
    case 'f':
      return "dddd, dd MMMM yyyy HH:mm";
    case 'F':
      return "dddd, dd MMMM yyyy HH:mm:ss";
    case 'g':
      return "MM/dd/yyyy HH:mm";
    case 'G':
      return "MM/dd/yyyy HH:mm:ss";
    case 'm':
    case 'M':
      return "MMMM dd";
    case 't':
      return "HH:mm";
    case 'T':
      return "HH:mm:ss";
    case 'y':
    case 'Y':
      return "yyyy MMMM";
    case 's':
      return "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
    case 'o':
    case 'O':
      return "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK";
    case 'u':
      return "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
    default:
      return format;  // one character that is no standard format: read as custom
  }
}

std::vector<Token> Tokenize(std::string_view format) {
  format = ExpandStandard(format);
  std::vector<Token> out;
  // Neighbouring literal characters join into one token, so the token after a literal is a field.
  // ParseToken looks at that next token to decide whether a dot is optional.
  auto literal = [&](char c) {
    if (out.empty() || out.back().field != 0) out.push_back({});
    out.back().literal += c;
  };
  for (size_t i = 0; i < format.size(); ++i) {
    char c = format[i];
    if (c == '%' && i + 1 < format.size()) continue;  // "%d": a one-letter custom format
    if (c == '\\' && i + 1 < format.size()) {
      // A backslash makes the next character literal, even a field letter.
      literal(format[++i]);
    } else if (c == '\'' || c == '"') {
      size_t end = format.find(c, i + 1);
      // A quote that is never closed runs to the end of the format.
      if (end == std::string_view::npos) end = format.size();
      for (size_t k = i + 1; k < end; ++k) literal(format[k]);
      i = end;
    } else if (IsField(c)) {
      // A run of one letter becomes a single token: "dd/MM/yyyy" gives d twice, "/", M twice, "/",
      // y four times.
      int n = 1;
      while (i + 1 < format.size() && format[i + 1] == c) ++n, ++i;
      out.push_back({c, n, {}});
    } else {
      literal(c);
    }
  }
  return out;
}

std::string Padded(long long v, int width) {
  char buf[32];
  // The width is a minimum: 7 at width 2 gives "07", while 123 stays "123".
  std::snprintf(buf, sizeof buf, "%0*lld", width, v);
  return buf;
}

TimeSpan OffsetOf(const DateTime& d) {
  // A Utc date has offset zero; other kinds take the clock's local offset.
  return d.kind() == DateTimeKind::Utc ? TimeSpan() : Clock::Source().LocalOffset();
}

std::string OffsetText(TimeSpan offset, int count) {
  long long minutes = offset.ticks() / TimeSpan::TicksPerMinute;
  char sign = minutes < 0 ? '-' : '+';
  // The sign is taken off before dividing, so that hours and minutes are both positive. An offset
  // of -210 minutes gives "-3", "-03" or "-03:30" for one, two or three letters.
  if (minutes < 0) minutes = -minutes;
  std::string out(1, sign);
  if (count == 1) return out + std::to_string(minutes / 60);
  out += Padded(minutes / 60, 2);
  if (count >= 3) {
    out += ':';
    out += Padded(minutes % 60, 2);
  }
  return out;
}

std::string FractionText(const DateTime& d, int count, bool trim) {
  // The ticks within the second are written as seven digits and then cut, not rounded. 500000
  // ticks give "0500000", three places of that are "050", and trimming leaves "05".
  std::string digits = Padded(d.ticks() % TimeSpan::TicksPerSecond, 7).substr(0, std::min(count, 7));
  if (trim)
    while (!digits.empty() && digits.back() == '0') digits.pop_back();
  return digits;
}

// ---- parsing ----
struct Cursor {
  std::string_view text;
  size_t pos = 0;
  bool done() const { return pos >= text.size(); }
  // Gives a null character at the end, so callers can compare without checking the bounds first.
  char peek() const { return done() ? '\0' : text[pos]; }
};

// Takes at most maxCount digits and leaves the rest for the next token: with a maximum of 2, "123"
// gives 12 and the cursor stands on "3". The cursor moves even when too few digits are found.
bool Digits(Cursor& c, int minCount, int maxCount, int& out) {
  int n = 0, v = 0;
  while (n < maxCount && !c.done() && std::isdigit(static_cast<unsigned char>(c.peek()))) {
    v = v * 10 + (c.peek() - '0');
    ++c.pos, ++n;
  }
  out = v;
  return n >= minCount;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

// Index of the longest name that the text continues with, or -1.
template <size_t N>
int Name(Cursor& c, const std::array<std::string_view, N>& names) {
  int best = -1;
  size_t bestLength = 0;
  for (size_t i = 0; i < N; ++i) {
    std::string_view n = names[i];
    if (c.text.size() - c.pos >= n.size() && n.size() > bestLength &&
        EqualsIgnoreCase(c.text.substr(c.pos, n.size()), n)) {
      best = static_cast<int>(i);
      bestLength = n.size();
    }
  }
  // Without a match bestLength is 0 and the cursor stays put.
  c.pos += bestLength;
  return best;
}

// Reads an offset for the fields z and K; allowZ is set for K. "+05:30" gives five and a half
// hours and "-3" minus three hours. Minutes are read only after a colon.
bool Offset(Cursor& c, bool allowZ, std::optional<TimeSpan>& out) {
  if (allowZ && (c.peek() == 'Z' || c.peek() == 'z')) {
    ++c.pos;
    out = TimeSpan();
    return true;
  }
  char sign = c.peek();
  // With no sign, K succeeds and leaves the offset unset, while z fails.
  if (sign != '+' && sign != '-') return allowZ;  // K may be absent
  ++c.pos;
  int h = 0, m = 0;
  if (!Digits(c, 1, 2, h) || h > 14) return false;
  if (c.peek() == ':') {
    ++c.pos;
    if (!Digits(c, 2, 2, m) || m > 59) return false;
  }
  TimeSpan span(h, m, 0);
  out = sign == '-' ? -span : span;
  return true;
}

// -1 means the text did not give the field, which lets Build tell a missing part from a parsed 0.
struct Fields {
  int year = -1, month = -1, day = -1, hour = 0, minute = 0, second = 0;
  int64_t fraction = 0;  // ticks
  int dayOfWeek = -1;
  int ampm = -1;  // 0 AM, 1 PM
  std::optional<TimeSpan> offset;
};

// Matches one token at the cursor and stores its value. After a failure the cursor and fields may
// be half changed, so ParseTokens gives both up. Most ranges are left to Build, since a day can be
// checked only once month and year are known.
bool ParseToken(Cursor& c, const Token& t, const Token* next, Fields& f) {
  int v = 0;
  switch (t.field) {
    case 0: {
      for (char ch : t.literal) {
        if (ch == ' ') {  // one blank in the format takes any run of blanks
          if (c.peek() != ' ') return false;
          while (c.peek() == ' ') ++c.pos;
        } else if (ch == '.' && next && next->field == 'F' && c.peek() != '.') {
          // ".FFF" may be left out entirely.
        } else {
          if (c.peek() != ch) return false;
          ++c.pos;
        }
      }
      return true;
    }
    case 'd':
      // The weekday does not set the date; it is kept for Build to compare.
      if (t.count >= 3) return (f.dayOfWeek = t.count == 3 ? Name(c, ShortDays) : Name(c, Days)) >= 0;
      // One letter accepts one or two digits, two letters need both.
      if (!Digits(c, t.count, 2, v)) return false;
      f.day = v;
      return true;
    case 'M':
      if (t.count >= 3) {
        int m = t.count == 3 ? Name(c, ShortMonths) : Name(c, Months);
        // Name returns -1 on failure, which makes the month 0, but the false result below discards
        // it.
        f.month = m + 1;
        return m >= 0;
      }
      if (!Digits(c, t.count, 2, v)) return false;
      f.month = v;
      return true;
    case 'y':
      if (t.count <= 2) {
        if (!Digits(c, t.count, 2, v)) return false;
        f.year = v < 50 ? 2000 + v : 1900 + v;  // two-digit years fall in 1950..2049
        return true;
      }
      // Three or four letters need exactly four digits; a longer run needs as many digits as it
      // has letters.
      if (!Digits(c, std::max(t.count, 4) == 4 ? 4 : t.count, std::max(t.count, 4), v)) return false;
      f.year = v;
      return true;
    case 'H':
    case 'h':
      if (!Digits(c, std::min(t.count, 2), 2, v)) return false;
      f.hour = v;
      if (t.field == 'h' && (v < 1 || v > 12)) return false;
      return true;
    case 'm':
      if (!Digits(c, std::min(t.count, 2), 2, v)) return false;
      f.minute = v;
      return true;
    case 's':
      if (!Digits(c, std::min(t.count, 2), 2, v)) return false;
      f.second = v;
      return true;
    case 'f':
    case 'F': {
      int n = std::min(t.count, 7);
      size_t start = c.pos;
      // 'f' needs all n digits, 'F' takes from none up to n.
      if (!Digits(c, t.field == 'f' ? n : 0, n, v)) return false;
      int got = static_cast<int>(c.pos - start);
      int64_t ticks = v;
      // Scales the digits read to seven places, the unit of a tick: "25" becomes 2500000, a
      // quarter of a second.
      for (int i = got; i < 7; ++i) ticks *= 10;
      f.fraction = ticks;
      return true;
    }
    case 't': {
      char ch = static_cast<char>(std::toupper(static_cast<unsigned char>(c.peek())));
      if (ch != 'A' && ch != 'P') return false;
      ++c.pos;
      // A single "t" takes just the A or P; longer runs need the M as well.
      if (t.count >= 2) {
        if (std::toupper(static_cast<unsigned char>(c.peek())) != 'M') return false;
        ++c.pos;
      }
      f.ampm = ch == 'P' ? 1 : 0;
      return true;
    }
    case 'z':
      return Offset(c, false, f.offset) && f.offset.has_value();
    case 'K':
      return Offset(c, true, f.offset);
  }
  return false;
}

// Turns the collected fields into a date, or nothing when they do not describe a real one. The
// defaults go in before the range checks, so those cover filled-in and parsed values alike.
std::optional<DateTime> Build(const Fields& in) {
  Fields f = in;
  if (f.ampm >= 0) {
    // The hour may have come from an 'H' field, which lets 0 or 15 through; neither goes with AM
    // or PM.
    if (f.hour < 1 || f.hour > 12) return std::nullopt;
    // The remainder makes 12 count as 0: 12 AM is hour 0, 12 PM is 12 and 3 PM is 15.
    f.hour = f.hour % 12 + (f.ampm == 1 ? 12 : 0);
  }
  // A text with only a time, such as "9:30", means today.
  if (f.year < 0 && f.month < 0 && f.day < 0) {
    DateTime today = Clock::Now();
    f.year = today.year(), f.month = today.month(), f.day = today.day();
  }
  // When just part of the date is given, the year defaults to the current one and month and day to
  // 1.
  if (f.year < 0) f.year = Clock::Now().year();
  if (f.month < 0) f.month = 1;
  if (f.day < 0) f.day = 1;
  // The month is tested before DaysInMonth is called with it, and everything before the date is
  // constructed.
  if (f.year < 1 || f.year > 9999 || f.month < 1 || f.month > 12 || f.day < 1 ||
      f.day > DateTime::DaysInMonth(f.year, f.month) || f.hour > 23 || f.minute > 59 || f.second > 59)
    return std::nullopt;
  DateTime d(f.year, f.month, f.day, f.hour, f.minute, f.second);
  d = d.AddTicks(f.fraction);
  // A weekday that contradicts the date refuses the text: "Monday, 2 January 2024" fails, as that
  // was a Tuesday. It is compared before the offset is applied, so against the date as written.
  if (f.dayOfWeek >= 0 && static_cast<int>(d.dayOfWeek()) != f.dayOfWeek) return std::nullopt;
  if (!f.offset) return d;
  // A given offset is taken off to reach UTC, then the local one added: 12:00+02:00 is 10:00 UTC,
  // or 11:00 where local time is one hour ahead.
  DateTime utc = d - *f.offset;
  return DateTime((utc + Clock::Source().LocalOffset()).ticks(), DateTimeKind::Local);
}

std::optional<DateTime> ParseTokens(std::string_view text, const std::vector<Token>& tokens) {
  Cursor c{text, 0};
  Fields f;
  for (size_t i = 0; i < tokens.size(); ++i)
    if (!ParseToken(c, tokens[i], i + 1 < tokens.size() ? &tokens[i + 1] : nullptr, f)) return std::nullopt;
  // The format must use up the whole text; anything left over is a failure.
  if (!c.done()) return std::nullopt;
  return Build(f);
}

const std::vector<std::vector<Token>>& LenientForms() {
  // The formats are cut into tokens once, on first use, and shared by later calls. Numeric dates
  // with slashes put the month first, so "1/2/2024" is January 2.
  static const std::vector<std::vector<Token>> forms = [] {
    std::vector<std::vector<Token>> v;
    for (const char* f :
         {"M/d/yyyy H:mm:ss.FFFFFFF", "M/d/yyyy h:mm:ss.FFFFFFF tt", "M/d/yyyy H:mm", "M/d/yyyy h:mm tt", "M/d/yyyy",
          "dddd, d MMMM yyyy H:mm:ss", "dddd, d MMMM yyyy H:mm", "dddd, d MMMM yyyy", "d MMMM yyyy H:mm:ss",
          "d MMMM yyyy", "MMMM d, yyyy", "yyyy-M-d'T'H:mm:ss.FFFFFFFK", "yyyy-M-d H:mm:ss.FFFFFFFK", "yyyy-M-d'T'H:mmK",
          "yyyy-M-d", "H:mm:ss.FFFFFFF", "H:mm"})
      v.push_back(Tokenize(f));
    return v;
  }();
  return forms;
}
}  // namespace

// A month outside 1 to 12 gives an empty name.
std::string_view MonthName(int month) { return month >= 1 && month <= 12 ? Months[month - 1] : ""; }
std::string_view AbbreviatedMonthName(int month) { return month >= 1 && month <= 12 ? ShortMonths[month - 1] : ""; }
std::string_view DayName(DayOfWeek day) { return Days[static_cast<int>(day) % 7]; }
std::string_view AbbreviatedDayName(DayOfWeek day) { return ShortDays[static_cast<int>(day) % 7]; }

std::string FormatDateTime(const DateTime& d, std::string_view format) {
  std::string out;
  for (const Token& t : Tokenize(format)) {
    int n = t.count;
    switch (t.field) {
      case 0:
        out += t.literal;
        break;
      case 'd':
        out += n == 1   ? std::to_string(d.day())
               : n == 2 ? Padded(d.day(), 2)
               : n == 3 ? std::string(AbbreviatedDayName(d.dayOfWeek()))
                        : std::string(DayName(d.dayOfWeek()));
        break;
      case 'M':
        out += n == 1   ? std::to_string(d.month())
               : n == 2 ? Padded(d.month(), 2)
               : n == 3 ? std::string(AbbreviatedMonthName(d.month()))
                        : std::string(MonthName(d.month()));
        break;
      case 'y':
        // For 2005, "y" gives "5", "yy" gives "05" and "yyyy" gives "2005"; longer runs add
        // leading zeros.
        out += n == 1 ? std::to_string(d.year() % 100) : Padded(n == 2 ? d.year() % 100 : d.year(), n);
        break;
      case 'H':
        out += n == 1 ? std::to_string(d.hour()) : Padded(d.hour(), 2);
        break;
      case 'h': {
        // Hours 0 and 12 both show as 12, and 13 shows as 1.
        int h = d.hour() % 12 == 0 ? 12 : d.hour() % 12;
        out += n == 1 ? std::to_string(h) : Padded(h, 2);
        break;
      }
      case 'm':
        out += n == 1 ? std::to_string(d.minute()) : Padded(d.minute(), 2);
        break;
      case 's':
        out += n == 1 ? std::to_string(d.second()) : Padded(d.second(), 2);
        break;
      case 'f':
        out += FractionText(d, n, false);
        break;
      case 'F': {
        std::string digits = FractionText(d, n, true);
        // When no fraction is left, the dot before it goes too: with "ss.FFF" a whole second reads
        // "07", not "07.".
        if (digits.empty() && !out.empty() && out.back() == '.') out.pop_back();
        out += digits;
        break;
      }
      case 't':
        out += (d.hour() < 12 ? std::string("AM") : std::string("PM")).substr(0, n == 1 ? 1 : 2);
        break;
      case 'z':
        out += OffsetText(OffsetOf(d), n);
        break;
      case 'K':
        // A date that is neither Utc nor Local writes nothing for K.
        if (d.kind() == DateTimeKind::Utc)
          out += 'Z';
        else if (d.kind() == DateTimeKind::Local)
          out += OffsetText(OffsetOf(d), 3);
        break;
    }
  }
  return out;
}

std::optional<DateTime> ParseDateTimeExact(std::string_view text, std::string_view format) {
  // One-letter standard formats work here too, since Tokenize expands them. Blanks around the text
  // are not stripped, unlike in ParseDateTime.
  return ParseTokens(text, Tokenize(format));
}

std::optional<DateTime> ParseDateTime(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  // Bounds the work, as each form may scan the text again.
  if (text.empty() || text.size() > 128) return std::nullopt;
  for (const auto& form : LenientForms())
    if (auto d = ParseTokens(text, form)) return d;
  return std::nullopt;
}

}  // namespace engine::Culture
