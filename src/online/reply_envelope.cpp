/*
 * Walks the text once from left to right with a single cursor and no backtracking.
 * ReadReplyEnvelope drives the outermost object and hands an "Items" value to ReadItems; both ask
 * a Scanner for one token or value at a time. The Scanner's methods share the position i_, so each
 * call must start where the previous one stopped, and a false result ends the whole read. Texts
 * that are wanted are decoded into strings, while everything else goes through Skip, which checks
 * the grammar and stores nothing.
 */
#include "src/online/reply_envelope.h"

namespace slamvik {

namespace {
// Deeper nesting in a skipped value is refused rather than followed.
constexpr int MaxDepth = 256;

class Scanner {
 public:
  explicit Scanner(std::string_view text) : s_(text) {}

  void Blanks() {
    while (i_ < s_.size() && (s_[i_] == ' ' || s_[i_] == '\t' || s_[i_] == '\n' || s_[i_] == '\r')) ++i_;
  }
  // Looks past blanks without consuming the character, so a caller can pick a branch and then let
  // String, Skip or Take read the same character.
  bool At(char c) {
    Blanks();
    return i_ < s_.size() && s_[i_] == c;
  }
  bool Take(char c) {
    if (!At(c)) return false;
    ++i_;
    return true;
  }
  bool AtEnd() {
    Blanks();
    return i_ == s_.size();
  }

  // A string; its decoded text goes to `out` when given.
  bool String(std::string* out) {
    if (!Take('"')) return false;
    // Each round copies a run of ordinary bytes in one append, then handles what ended it: the
    // closing quote, an escape, or a failure. On failure `out` may already hold part of the text,
    // so callers drop it.
    while (true) {
      size_t start = i_;
      while (i_ < s_.size() && s_[i_] != '"' && s_[i_] != '\\' && static_cast<unsigned char>(s_[i_]) >= 0x20) ++i_;
      if (out) out->append(s_.data() + start, i_ - start);
      // A raw control character such as an unescaped line break is not allowed inside a JSON
      // string. The cast keeps UTF-8 bytes of 0x80 and above from counting as negative where char
      // is signed.
      if (i_ >= s_.size() || static_cast<unsigned char>(s_[i_]) < 0x20) return false;
      if (s_[i_++] == '"') return true;
      if (i_ >= s_.size()) return false;
      char e = s_[i_++];
      char plain = 0;
      switch (e) {
        case '"':
          plain = '"';
          break;
        case '\\':
          plain = '\\';
          break;
        case '/':
          plain = '/';
          break;
        case 'b':
          plain = '\b';
          break;
        case 'f':
          plain = '\f';
          break;
        case 'n':
          plain = '\n';
          break;
        case 'r':
          plain = '\r';
          break;
        case 't':
          plain = '\t';
          break;
        case 'u': {
          unsigned code = 0;
          if (!Hex4(code)) return false;
          if (code >= 0xDC00 && code <= 0xDFFF) return false;  // a low half alone
          // A high half must be followed at once by an escaped low half. For D83D and DE00:
          // 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
          if (code >= 0xD800 && code <= 0xDBFF) {
            unsigned low = 0;
            if (i_ + 2 > s_.size() || s_[i_] != '\\' || s_[i_ + 1] != 'u') return false;
            i_ += 2;
            if (!Hex4(low) || low < 0xDC00 || low > 0xDFFF) return false;
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
          }
          if (out) Utf8(code, *out);
          // Goes on with the enclosing while loop, past the push_back below, since the character
          // is already written.
          continue;
        }
        default:
          return false;
      }
      if (out) out->push_back(plain);
    }
  }

  // Any value, checked and skipped.
  bool Skip(int depth) {
    // The recursion uses the call stack, so this bound keeps a deeply nested text from exhausting
    // it.
    if (depth > MaxDepth) return false;
    Blanks();
    if (i_ >= s_.size()) return false;
    char c = s_[i_];
    if (c == '"') return String(nullptr);
    if (c == '{') {
      ++i_;
      // The empty object is settled first, so the loop can demand a member after every comma;
      // "{"a":1,}" therefore fails at String. Arrays below work the same way.
      if (Take('}')) return true;
      do {
        if (!String(nullptr) || !Take(':') || !Skip(depth + 1)) return false;
      } while (Take(','));
      return Take('}');
    }
    if (c == '[') {
      ++i_;
      if (Take(']')) return true;
      do {
        if (!Skip(depth + 1)) return false;
      } while (Take(','));
      return Take(']');
    }
    if (c == 't') return Word("true");
    if (c == 'f') return Word("false");
    if (c == 'n') return Word("null");
    return Number();
  }

 private:
  // Needs i_ within the text, which Skip has checked. Near the end substr returns fewer
  // characters, so a cut-off "tru" simply compares unequal.
  bool Word(std::string_view w) {
    if (s_.substr(i_, w.size()) != w) return false;
    i_ += w.size();
    return true;
  }
  bool Digits() {
    size_t start = i_;
    while (i_ < s_.size() && s_[i_] >= '0' && s_[i_] <= '9') ++i_;
    return i_ > start;
  }
  // Stops at the first character that cannot continue the number and leaves it to the caller. In
  // "01" only the 0 is taken, and the caller then refuses the 1 because it expects a comma or a
  // closing bracket.
  bool Number() {
    if (i_ < s_.size() && s_[i_] == '-') ++i_;
    if (i_ < s_.size() && s_[i_] == '0')
      ++i_;
    else if (!Digits())
      return false;
    if (i_ < s_.size() && s_[i_] == '.') {
      ++i_;
      if (!Digits()) return false;
    }
    if (i_ < s_.size() && (s_[i_] == 'e' || s_[i_] == 'E')) {
      ++i_;
      if (i_ < s_.size() && (s_[i_] == '+' || s_[i_] == '-')) ++i_;
      if (!Digits()) return false;
    }
    return true;
  }
  // Adds digits onto `code`, so the caller passes it in as 0. "00e9" gives 14 * 16 + 9 = 233, or
  // 0xE9.
  bool Hex4(unsigned& code) {
    if (i_ + 4 > s_.size()) return false;
    for (int k = 0; k < 4; ++k) {
      char h = s_[i_++];
      unsigned d = h >= '0' && h <= '9'   ? h - '0'
                   : h >= 'a' && h <= 'f' ? h - 'a' + 10
                   : h >= 'A' && h <= 'F' ? h - 'A' + 10
                                          : 16;
      if (d > 15) return false;
      code = code * 16 + d;
    }
    return true;
  }
  // Splits the code into six-bit groups behind a lead byte that tells the length. 0xE9 takes the
  // two-byte branch: 0xC0 | 3 = 0xC3, then 0x80 | 0x29 = 0xA9.
  static void Utf8(unsigned code, std::string& out) {
    if (code < 0x80) {
      out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (code >> 6)));
      out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
      out.push_back(static_cast<char>(0xE0 | (code >> 12)));
      out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | (code >> 18)));
      out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
  }

  std::string_view s_;
  size_t i_ = 0;
};

// Starts afresh on each call, so when the key is repeated the last "Items" alone counts, even if
// it is not an array.
bool ReadItems(Scanner& in, ReplyEnvelope& out) {
  if (!in.At('[')) {
    out.hasItems = false;
    out.items.clear();
    out.otherItems = 0;
    return in.Skip(1);
  }
  out.hasItems = true;
  out.items.clear();
  out.otherItems = 0;
  in.Take('[');
  if (in.Take(']')) return true;
  do {
    if (in.At('"')) {
      std::string item;
      if (!in.String(&item)) return false;
      out.items.push_back(std::move(item));
    } else {
      // Depth 2, because the element lies inside the array, which lies inside the envelope object;
      // values directly in the envelope start at 1.
      if (!in.Skip(2)) return false;
      ++out.otherItems;
    }
  } while (in.Take(','));
  return in.Take(']');
}
}  // namespace

std::optional<ReplyEnvelope> ReadReplyEnvelope(std::string_view text) {
  Scanner in(text);
  ReplyEnvelope out;
  if (!in.Take('{')) return std::nullopt;
  if (!in.Take('}')) {
    do {
      std::string key;
      if (!in.String(&key) || !in.Take(':')) return std::nullopt;
      // Keys are compared after decoding, so a name written with escapes matches too.
      if (key == "TableName") {
        if (in.At('"')) {
          std::string name;
          if (!in.String(&name)) return std::nullopt;
          out.tableName = std::move(name);
        } else {
          // A repeated "TableName" that is not a text also takes back the name read earlier.
          out.tableName.reset();
          if (!in.Skip(1)) return std::nullopt;
        }
      } else if (key == "Items") {
        if (!ReadItems(in, out)) return std::nullopt;
      } else if (!in.Skip(1)) {
        return std::nullopt;
      }
    } while (in.Take(','));
    if (!in.Take('}')) return std::nullopt;
  }
  // Only blanks may follow the closing brace; a second value makes the whole reply unreadable.
  if (!in.AtEnd()) return std::nullopt;
  return out;
}

}  // namespace slamvik
