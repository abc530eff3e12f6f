/*
 * Composes random gamertags from up to four parts: a first word or prepend, a separator, a second
 * word and a suffix. The temp fields hold the parts of the current draw, from which Shortened can
 * join a new tag when the text exceeds MaxCharacters; each draw therefore begins with ClearDraw.
 * Awake has to load the lists first, since GetWord gives empty text until then. With
 * preventRepeats set, GetGamertag and GetCountryBiasedGamertag pass their draws through
 * Remembered, which checks and extends usedGamertags.
 */
#include "src/online/gamertag_generator.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/culture/code_points.h"
#include "engine/culture/text_case.h"
#include "src/online/name_generator.h"
#include "src/online/text_list.h"

namespace slamvik {

namespace {
std::string TwoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

bool IsOneOf(std::string_view language, std::initializer_list<std::string_view> names) {
  return std::find(names.begin(), names.end(), language) != names.end();
}
}  // namespace

void GamertagGenerator::Awake() {
  if (!ClaimInstance()) return;  // a later copy, removing itself
  LoadLists();
}

void GamertagGenerator::LoadLists() {
  bool clean = true;
  auto load = [&clean](const std::string& path) {
    TextList list = LoadTextList(path);
    // One unclean list turns the result false for good, but the remaining lists are still loaded.
    clean = clean && list.clean;
    return std::move(list.entries);
  };
  abstracts = load(abstractPath);
  adjectives = load(adjectivesPath);
  animals = load(animalsPath);
  forenames = load(forenamesPath);
  gamertags = load(gamertagsPath);
  handles = load(handlesPath);
  places = load(placesPath);
  surnames = load(surnamesPath);
  // languageLists runs parallel to Languages: index k must mean the same language in both, because
  // ListsOf finds the lists by that index.
  for (size_t k = 0; k < Languages.size(); ++k) {
    const std::string suffix = std::string("_") + Languages[k].code;
    LanguageLists& lists = languageLists[k];
    lists.abstracts = load(abstractPath + suffix);
    lists.adjectives = load(adjectivesPath + suffix);
    lists.animals = load(animalsPath + suffix);
    lists.handles = load(handlesPath + suffix);
  }
  listsClean = clean;
  initialized = true;
}

// The comparison is exact, and the caller passes a lower-case name. Null tells it to use the lists
// without a language suffix.
const GamertagGenerator::LanguageLists* GamertagGenerator::ListsOf(std::string_view language) const {
  for (size_t k = 0; k < Languages.size(); ++k)
    if (language == Languages[k].name) return &languageLists[k];
  return nullptr;
}

std::string GamertagGenerator::GetWord(const std::vector<std::string>& list) {
  // An empty list must not reach the draw, which would have no valid index to return. The tag then
  // simply lacks that word.
  if (!initialized || list.empty()) return {};
  std::string word = list[random_.Below(list.size())];
  std::erase(word, '\r');
  std::erase(word, '\n');
  return word;
}

std::string GamertagGenerator::GetSeparator() { return separators[random_.Below(separators.size())]; }
std::string GamertagGenerator::GetPrepand() { return prepends[random_.Below(prepends.size())]; }
std::string GamertagGenerator::GetAppend() { return appends[random_.Below(appends.size())]; }

// Styles 0 and 5 give upper case, 1 and 6 lower case, 2 and 7 title case. Style 3 draws the case
// of each character, and style 4 alternates from a drawn start, so "tiger" becomes "TiGeR" or
// "tIgEr". Going by code points keeps multi-byte letters whole. Another style gives empty text.
std::string GamertagGenerator::RandomCapitalization(std::string_view input, int style) {
  switch (style) {
    case 0:
    case 5:
      return Culture::ToUpper(input);
    case 1:
    case 6:
      return Culture::ToLower(input);
    case 2:
    case 7:
      return Culture::ToTitleCase(input);
    case 3:
    case 4: {
      bool upper = style == 4 && random_.Range(0, 2) == 1;
      std::string out;
      for (std::string_view c : Culture::CodePoints(input)) {
        if (style == 3) upper = random_.Range(0, 2) == 1;
        out += upper ? Culture::ToUpper(c) : Culture::ToLower(c);
        if (style == 4) upper = !upper;
      }
      return out;
    }
    default:
      return {};
  }
}

// Replaces ASCII digits and copies the other bytes, so "13" becomes "۱۳". The bytes of multi-byte
// UTF-8 characters lie outside '0' to '9' and pass unchanged.
std::string GamertagGenerator::ToArabicNumber(std::string_view input) {
  static constexpr const char* Digits[] = {"۰", "۱", "۲", "۳", "۴", "۵", "۶", "۷", "۸", "۹"};
  std::string out;
  for (char c : input) {
    if (c >= '0' && c <= '9')
      out += Digits[c - '0'];
    else
      out += c;
  }
  return out;
}

// Some patterns fill only part of the fields; without this, a word from the previous draw could
// end up in the next tag.
void GamertagGenerator::ClearDraw() {
  for (std::string* part :
       {&tempPart1, &tempPart2, &tempPart3, &tempPart4, &tempAnimal, &tempAdjective, &tempAbstract, &tempHandle})
    part->clear();
}

// Replaces the first word, by its own first character for kind 4 and by a new prepend otherwise.
// With "Brave", "_", "Fox" and the suffix "X", kind 4 gives "B_FoxX".
std::string GamertagGenerator::Shortened(int suffixKind) {
  std::string head;
  if (suffixKind == 4) {
    const std::vector<std::string_view> first = Culture::CodePoints(tempPart1);
    if (!first.empty()) head = first.front();
  } else {
    head = GetPrepand();
  }
  return head + tempPart2 + tempPart3 + tempPart4;
}

std::string GamertagGenerator::GetRandomGamertag() {
  ClearDraw();
  const int pattern = Between(0, 8);
  auto restyled = [this](int style, const std::vector<std::string>& list) {
    return RandomCapitalization(GetWord(list), style);
  };
  // One style for both words of a pattern.
  auto pair = [&](const std::vector<std::string>& first, const std::vector<std::string>& second) {
    const int style = Between(0, 7);
    tempPart1 = restyled(style, first);
    tempPart2 = GetSeparator();
    tempPart3 = restyled(style, second);
  };
  auto prependThen = [&](const std::vector<std::string>& second) {
    const int style = Between(0, 7);
    tempPart1 = GetPrepand();
    tempPart2 = GetSeparator();
    tempPart3 = restyled(style, second);
  };
  switch (pattern) {
    case 0:
      tempPart1 = GetWord(gamertags);
      break;
    case 1:
      pair(adjectives, forenames);
      break;
    case 2:
      pair(adjectives, animals);
      break;
    case 3:
      pair(abstracts, handles);
      break;
    case 4:
      pair(adjectives, abstracts);
      break;
    case 5:
      tempPart1 = Culture::ToTitleCase(GetWord(forenames));
      tempPart2 = " ";
      tempPart3 = Culture::ToTitleCase(GetWord(surnames));
      break;
    case 6:
      pair(forenames, surnames);
      break;
    case 7:
      prependThen(surnames);
      break;
    default:
      prependThen(handles);
      break;
  }
  std::string text = tempPart1 + tempPart2 + tempPart3;
  int suffixKind = 0;
  // Pattern 5, a forename and surname joined by a space, takes no suffix. suffixKind stays 0 for
  // it, so if too long it becomes a prepend, the space and the surname.
  if (pattern != 5) {
    suffixKind = Between(0, 5);
    tempPart4 = NumberSuffix(suffixKind, 4);
    if (suffixKind == 4) {
      text = GetPrepand() + text;
      tempPart4 = GetAppend();  // kept for the shortened form only
    } else if (suffixKind == 5) {
      tempPart4 = GetAppend();
      tempPart4 += Year();
    }
    if (suffixKind != 4) text += tempPart4;
  }
  // The limit counts code points, not bytes, so accented or non-Latin letters do not use it up
  // faster.
  if (Culture::CodePointCount(text) > MaxCharacters) text = Shortened(suffixKind);
  return text;
}

// Kinds other than 1 to 3 give empty text: 0 means no suffix, and the callers handle 4 and 5
// themselves. twoDigitsUpTo bounds kind 3, where a draw of 4 gives "04".
std::string GamertagGenerator::NumberSuffix(int kind, int twoDigitsUpTo) {
  switch (kind) {
    case 1:
      return std::to_string(Between(1, 98));
    case 2:
      return std::to_string(Between(89, 98));
    case 3:
      return TwoDigits(Between(0, twoDigitsUpTo));
    default:
      return {};
  }
}

std::string GamertagGenerator::Year() { return std::to_string(Between(1970, 2019)); }

bool GamertagGenerator::IsUsed(const std::string& tag) const {
  return std::find(usedGamertags.begin(), usedGamertags.end(), tag) != usedGamertags.end();
}

// Redraws while the offer is already used, up to MaxRepeatDraws times. The bound ends the loop
// even when the lists allow few different tags; the last offer is then returned although it
// repeats. Whatever is returned is recorded, so a repeated tag is in usedGamertags more than once.
std::string GamertagGenerator::Remembered(std::string offer, const std::function<std::string()>& redraw) {
  int draws = 0;
  while (IsUsed(offer) && draws < MaxRepeatDraws) {
    offer = redraw();
    ++draws;
  }
  if (IsUsed(offer))
    Log::Warning(Log::Text("Gamertags: ", MaxRepeatDraws, " draws in a row were already handed out; '", offer,
                           "' is given again"));
  usedGamertags.push_back(offer);
  return offer;
}

std::string GamertagGenerator::GetGamertag() {
  if (!preventRepeats) return GetRandomGamertag();
  return Remembered(GetRandomGamertag(), [this] { return GetRandomGamertag(); });
}

std::string GamertagGenerator::GetCountryBiasedGamertag(std::string_view language) {
  if (!preventRepeats) return "user name";
  // The fixed text is the first offer, so it is returned as it stands until usedGamertags holds
  // it. From then on the tag is drawn for the language.
  return Remembered("user name", [this, language] { return GetRandomNonEnglishGamertag(language); });
}

std::string GamertagGenerator::GetRandomNonEnglishGamertag(std::string_view languageName) {
  ClearDraw();
  // The comparisons below are all with lower-case names, so "French" and "french" give the same
  // result.
  const std::string language = Culture::ToLower(languageName);
  const bool arabic = language == "arabic";
  const bool nounFirst = IsOneOf(language, {"french", "arabic", "spanish"});
  const int pattern = nounFirst ? Between(4, 6) : Between(1, 3);

  const LanguageLists* lists = ListsOf(language);
  tempAnimal = GetNonEnglishWord(lists ? lists->animals : animals);
  tempAdjective = GetNonEnglishWord(lists ? lists->adjectives : adjectives);
  tempAbstract = GetNonEnglishWord(lists ? lists->abstracts : abstracts);
  tempHandle = GetNonEnglishWord(lists ? lists->handles : handles);

  // The country whose people's names the language uses; none for Arabic and Korean.
  static constexpr std::pair<std::string_view, std::string_view> NameCountries[] = {
      {"russian", "Russia"}, {"chinese", "China"}, {"french", "France"},  {"japanese", "Japan"},
      {"german", "Germany"}, {"spanish", "Spain"}, {"turkish", "Turkey"}, {"hindi", "India"}};
  std::string_view country;
  if (!IsOneOf(language, {"arabic", "korean"})) {
    auto it = std::find_if(std::begin(NameCountries), std::end(NameCountries),
                           [&](const auto& entry) { return entry.first == language; });
    // A language missing from the table, English among them, gets one of these two countries by a
    // draw.
    country = it != std::end(NameCountries) ? it->second
              : random_.Range(0, 2) == 0    ? std::string_view("United-Kingdom")
                                            : std::string_view("United-States-Of-America");
  }
  // Without a country both names stay empty, and the condition further down then always takes the
  // branch with the list words.
  std::string firstName, surname;
  if (!country.empty()) {
    firstName = NameGenerator::GetFirstName(country, NameGenerator::Gender::Male);
    surname = NameGenerator::GetSurname(country);
  }

  const bool capitals = IsOneOf(language, {"arabic", "japanese", "korean", "chinese", "russian", "hindi"});
  const int style = capitals ? 5 : Between(1, 7);

  if (random_.value() < 0.5f && !firstName.empty() && !surname.empty()) {
    firstName = RandomCapitalization(firstName, style);
    surname = RandomCapitalization(surname, style);
    // Cases 0 and 3 leave tempPart3 empty, so the separator stands right before the suffix, or
    // ends the tag when there is none.
    switch (Between(0, 4)) {
      case 0:
        tempPart1 = firstName;
        tempPart2 = GetSeparator();
        break;
      case 2:
        tempPart1 = firstName;
        tempPart2 = GetSeparator();
        tempPart2 += GetSeparator();
        tempPart3 = surname;
        break;
      case 3:
        tempPart1 = surname;
        tempPart2 = GetSeparator();
        break;
      default:  // 1 and 4
        tempPart1 = firstName;
        tempPart2 = GetSeparator();
        tempPart3 = surname;
        break;
    }
  } else {
    const std::string animal = RandomCapitalization(tempAnimal, style);
    const std::string adjective = RandomCapitalization(tempAdjective, style);
    const std::string abstract = RandomCapitalization(tempAbstract, style);
    const std::string handle = RandomCapitalization(tempHandle, style);
    static constexpr int Adjective = 0, Animal = 1, Abstract = 2, Handle = 3;
    // Rows 4 to 6 are rows 1 to 3 with the words swapped, for the languages that put the noun
    // first. The numbers index words below, so both must keep the same order. Pattern 5 reads
    // index 4 and gives the handle, then the abstract.
    static constexpr std::pair<int, int> Pairs[] = {{Adjective, Animal}, {Abstract, Handle}, {Adjective, Abstract},
                                                    {Animal, Adjective}, {Handle, Abstract}, {Abstract, Adjective}};
    const std::string* words[] = {&adjective, &animal, &abstract, &handle};
    const auto [first, second] = Pairs[pattern - 1];
    tempPart1 = *words[first];
    tempPart2 = GetSeparator();
    tempPart3 = *words[second];
  }

  std::string text = tempPart1 + tempPart2 + tempPart3;
  const int suffixKind = Between(0, 5);
  tempPart4 = NumberSuffix(suffixKind, 13);
  if (suffixKind == 4) text = GetPrepand() + text;
  if (suffixKind == 5) tempPart4 = Year();
  // Has to follow the year and come before the joining, so that the numbers of kinds 1, 2, 3 and 5
  // are all converted.
  if (arabic) tempPart4 = ToArabicNumber(tempPart4);
  text += tempPart4;

  const size_t length = Culture::CodePointCount(text);
  if (arabic) {
    if (length > MaxCharacters) text += tempPart2 + (suffixKind == 4 ? tempPart3 : std::string()) + tempPart4;
  } else if (length > MaxCharacters) {
    text = Shortened(suffixKind);
  }
  return text;
}

}  // namespace slamvik
