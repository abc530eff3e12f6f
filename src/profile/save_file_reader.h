#pragma once
// The one read path of the profile's save files. A file is read only when it is a regular
// file under its kind's size cap; surrounding white space and line breaks are ignored; a
// Base64 cipher text must decrypt (one that does not, such as a file of another pass
// phrase, is damage), while other text is the plain form of an older version and is read as
// it is, provided it is text. A damaged file is copied aside ("<name>.unreadable-<time>")
// and named in a logged error; its collection then starts from its default, and the file is
// left as it is.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace slamvik {

struct SaveFileKind {
  size_t maxBytes;
  bool mayBeEmpty;  // an empty text is a valid collection (an empty list)
  // The only characters the kind's text holds (numbers and their separators); nothing: any text.
  const char* characters;

  static const SaveFileKind Record;         // one JSON record
  static const SaveFileKind Notifications;  // the JSON list of stored notifications
  static const SaveFileKind List;           // numbers in a delimited list, possibly empty
  static const SaveFileKind Numbers;        // numbers in a text that always has content (team, tier winnings)
  static const SaveFileKind Text;           // a delimited text with names and dates (tournament, reward sets)
  static const SaveFileKind Any;            // any text, possibly empty (the store's generic read)
};

class SaveFileReader final {
 public:
  struct Result {
    std::optional<std::string> text;  // the usable text; nothing when missing or damaged
    bool damaged = false;
    bool missing() const { return !text && !damaged; }
  };
  // `passPhrase` is the store's; never logged.
  static Result Read(const std::string& path, const SaveFileKind& kind, std::string_view passPhrase);
  // A file whose text its reader cannot use: copied aside when it is a regular file, logged.
  static void ReportDamaged(const std::string& path, std::string_view reason);

  // True when the text is made of Base64 characters alone: the store's cipher text, whole or cut.
  static bool LooksEncrypted(std::string_view text);
  // True when the text is a cipher text with a few characters damaged: a flipped bit can turn
  // a Base64 letter into a separator, and such a text would pass for an older plain one.
  static bool LooksLikeDamagedCipher(std::string_view text);
  static bool IsText(std::string_view text);
  static bool OnlyCharacters(std::string_view text, const char* characters);
  static std::string_view Trimmed(std::string_view text);
};

}  // namespace slamvik
