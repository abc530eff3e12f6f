#pragma once
// Online identities for simulated opponents and ranking rows: gamertags built from word lists
// in English and ten other languages ("Data/Words/<List>" and "Data/Words/<List>_<code>").

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/random_stream.h"
#include "src/shell/single_instance.h"

namespace slamvik {

class GamertagGenerator final : public SingleInstance<GamertagGenerator, InstanceKind::Service> {
 public:
  // The ten other languages: the suffix of their lists' paths and the language name of the
  // country table that selects them.
  struct Language {
    const char* code;
    const char* name;
  };
  static constexpr std::array<Language, 10> Languages{{{"ar", "arabic"},
                                                       {"de", "german"},
                                                       {"es", "spanish"},
                                                       {"fr", "french"},
                                                       {"hi", "hindi"},
                                                       {"ja", "japanese"},
                                                       {"ko", "korean"},
                                                       {"ru", "russian"},
                                                       {"tr", "turkish"},
                                                       {"cn", "chinese"}}};
  static constexpr size_t MaxCharacters = 24;  // longer gamertags are shortened
  // With repeats prevented, a draw taken after this many used ones stands: the lists may
  // hold fewer gamertags than a long run asks for.
  static constexpr int MaxRepeatDraws = 100;
  static constexpr uint64_t RandomSalt = 0x74616773ULL;

  // The four lists of one other language.
  struct LanguageLists {
    std::vector<std::string> abstracts, adjectives, animals, handles;
  };

  std::string abstractPath = "Data/Words/Abstract";
  std::string adjectivesPath = "Data/Words/Adjectives";
  std::string animalsPath = "Data/Words/Animals";
  std::string forenamesPath = "Data/Words/Forenames";
  std::string gamertagsPath = "Data/Words/Gamertags";
  std::string handlesPath = "Data/Words/Handles";
  std::string placesPath = "Data/Words/Places";
  std::string surnamesPath = "Data/Words/Surnames";

  void Awake() override;
  // Reads every list; a faulty line is logged and left out (`listsClean` then false).
  void LoadLists();

  // One English gamertag; with `preventRepeats` one not handed out before in this run.
  std::string GetGamertag();
  // One gamertag in a language of the country table ("french"); English for any other.
  std::string GetRandomNonEnglishGamertag(std::string_view language);
  // "user name" while repeats are allowed or it is unused, else a fresh gamertag.
  std::string GetCountryBiasedGamertag(std::string_view language);

  std::string GetWord(const std::vector<std::string>& list);
  std::string GetNonEnglishWord(const std::vector<std::string>& list) { return GetWord(list); }
  std::string GetSeparator();
  std::string GetPrepand();
  std::string GetAppend();
  // Styles 0 and 5 upper case, 1 and 6 lower, 2 and 7 title case, 3 each character at random,
  // 4 alternating from a random start; any other style gives "".
  std::string RandomCapitalization(std::string_view input, int style);
  // Every digit 0-9 as the Extended Arabic-Indic digit of the same value.
  static std::string ToArabicNumber(std::string_view input);

  // The lists of a language name, null for English and unknown ones.
  const LanguageLists* ListsOf(std::string_view language) const;

  engine::RandomStream& random() { return random_; }

  std::vector<std::string> abstracts, adjectives, animals, forenames, gamertags, handles, places, surnames;
  std::array<LanguageLists, Languages.size()> languageLists;  // in the order of Languages

  static constexpr std::array<const char*, 6> separators{" ", ".", "#", "_", "-", "x"};
  static constexpr std::array<const char*, 2> prepends{"@", "#"};
  static constexpr std::array<const char*, 3> appends{".", "...", "xXx"};

  bool preventRepeats = false;
  std::vector<std::string> usedGamertags;
  bool initialized = false;
  bool listsClean = false;

  // The draw in progress: first part, separator, second part, suffix.
  std::string tempPart1, tempPart2, tempPart3, tempPart4;
  std::string tempAnimal, tempAdjective, tempAbstract, tempHandle;

 private:
  std::string GetRandomGamertag();
  void ClearDraw();
  // The suffix kind 4 keeps only the first character of part 1; any other a random prepend.
  std::string Shortened(int suffixKind);
  // Suffix kinds 1 to 3: a number from 1 to 98, from 89 to 98, or two digits up to the given
  // one; nothing for the other kinds.
  std::string NumberSuffix(int kind, int twoDigitsUpTo);
  std::string Year();
  bool IsUsed(const std::string& tag) const;
  // The offer, or while it is used a redraw (at most MaxRepeatDraws), remembered as used.
  std::string Remembered(std::string offer, const std::function<std::string()>& redraw);
  int Between(int lowest, int highest) { return random_.Range(lowest, highest + 1); }

  engine::RandomStream random_{RandomSalt};
};

}  // namespace slamvik
