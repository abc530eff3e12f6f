/*
 * Checks how gamertags are built: word styles, English patterns, shortening, repeats, and the
 * lists and names of each language. Most expected texts depend on the order in which the generator
 * draws random numbers, which the tests fix with a scripted source. A change in the number or
 * order of draws breaks them even if the results still look right. Tests without a script check
 * properties over hundreds of draws instead. The later tests swap the word lists for markers, so
 * that a finished tag shows where its parts came from.
 */
#include "src/online/gamertag_generator.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/culture/code_points.h"
#include "engine/culture/text_case.h"
#include "src/online/name_generator.h"
#include "tests/online/opponent_names_fixture.h"

namespace slamvik::testing {
namespace {

using engine::Culture::CodePointCount;
using engine::Culture::ToLower;
using engine::Culture::ToUpper;

// Works on the shared generator. Tests change its lists, flags and random source directly, and the
// base set-up runs before it is fetched.
class Gamertags : public OpponentNamesTest {
 protected:
  void SetUp() override {
    OpponentNamesTest::SetUp();
    gen = GamertagGenerator::Current();
  }
  GamertagGenerator* gen = nullptr;
};

TEST_F(Gamertags, StylesRestyleAWord) {
  struct Case {
    int style;
    const char* expected;
  };
  // Styles 5, 6 and 7 give the same results as 0, 1 and 2, while a style outside the range, 8 or
  // -1, gives an empty text. The umlaut shows that case changes reach beyond ASCII.
  for (const Case& c : {Case{0, "DUNK ÄRGER"}, Case{5, "DUNK ÄRGER"}, Case{1, "dunk ärger"}, Case{6, "dunk ärger"},
                        Case{2, "Dunk Ärger"}, Case{7, "Dunk Ärger"}, Case{8, ""}, Case{-1, ""}})
    EXPECT_EQ(gen->RandomCapitalization("dUnK äRGER", c.style), c.expected) << "style " << c.style;

  gen->random().SetSource(Script({1}));
  EXPECT_EQ(gen->RandomCapitalization("dunk", 3), "DUNK") << "a fresh draw per character, here all upper";
  // Style 3 draws for each character, 0 for lower and 1 for upper case: 0, 1, 0 gives "dUn", and
  // the "k" comes out lower as well.
  gen->random().SetSource(Script({0, 1, 0}));
  EXPECT_EQ(gen->RandomCapitalization("dunk", 3), "dUnk");
  // Style 4 draws once, for the case of the first character, and then alternates. The two-byte "ä"
  // counts as one character; counted in bytes, the pattern would shift.
  gen->random().SetSource(Script({0}));
  EXPECT_EQ(gen->RandomCapitalization("äbcde", 4), "äBcDe") << "alternating from lower case";
  gen->random().SetSource(Script({1}));
  EXPECT_EQ(gen->RandomCapitalization("äbcde", 4), "ÄbCdE") << "alternating from upper case";
}

TEST_F(Gamertags, EnglishPatternsKeepTwentyFourCharactersAndShortenLonger) {
  gen->forenames = {"anna", "bob"};
  gen->surnames = {"lee", "o'neil"};
  gen->random().SetSource(Script({5, 1, 1}));  // pattern 5, the second forename and surname
  EXPECT_EQ(gen->GetGamertag(), "Bob O'neil") << "pattern 5: two title-cased words, one space, no suffix";

  // Right at the limit in characters but twice that in bytes, so a limit counted in bytes would
  // shorten it and fail the test.
  const std::string exactly24 = "ÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ";  // 24 characters, 48 bytes
  const std::string long25 = "B234567890123456789012345";
  ASSERT_EQ(CodePointCount(exactly24), 24u);
  gen->gamertags = {exactly24, long25};
  gen->random().SetSource(Script({0, 0, 0}));  // a whole line, the first, no suffix
  EXPECT_EQ(gen->GetGamertag(), exactly24);

  // The second line, suffix 1 with the number 5: too long, so a prepend ("#") and part 4.
  gen->random().SetSource(Script({0, 1, 1, 4, 1}));
  EXPECT_EQ(gen->GetGamertag(), "#5");
  // Suffix 4: a prepend before the text, the append "xXx" kept aside; shortened, the first
  // character of part 1 and that append.
  gen->random().SetSource(Script({0, 1, 4, 0, 2}));
  EXPECT_EQ(gen->GetGamertag(), "BxXx");
  // Suffix 3 writes two digits; 5 an append and a year.
  gen->gamertags = {"ace", "duo"};
  // Suffix 3 counts from 0, unlike suffix 1: the draw of 4 is written "04" here but gave 5 above.
  gen->random().SetSource(Script({0, 0, 3, 4}));
  EXPECT_EQ(gen->GetGamertag(), "ace04");
  // The second line, suffix 5, the append "...", and then the year: 1970 + 49 = 2019.
  gen->random().SetSource(Script({0, 1, 5, 1, 49}));
  EXPECT_EQ(gen->GetGamertag(), "duo...2019");
}

TEST_F(Gamertags, SeededDrawsAreReproducibleAndNeverRepeatWhenAsked) {
  std::vector<std::string> first;
  for (int k = 0; k < 50; ++k) first.push_back(gen->GetGamertag());
  // Restarting the stream from its fixed salt has to give the same fifty tags, so the fixture's
  // generator starts from that same state.
  gen->random() = engine::RandomStream(GamertagGenerator::RandomSalt);
  for (int k = 0; k < 50; ++k) EXPECT_EQ(gen->GetGamertag(), first[static_cast<size_t>(k)]) << "draw " << k;

  gen->preventRepeats = true;
  std::set<std::string> seen;
  for (int k = 0; k < 300; ++k) EXPECT_TRUE(seen.insert(gen->GetGamertag()).second) << "draw " << k;
  // Exactly 300, so the hundred tags drawn while preventRepeats was off were not recorded as used.
  EXPECT_EQ(gen->usedGamertags.size(), 300u);
}

TEST_F(Gamertags, WhenEveryDrawIsUsedTheHundredthStands) {
  Log::SetEchoToStderr(false);
  gen->preventRepeats = true;
  gen->gamertags = {"solo", "only"};
  // With a constant 0 the generator can offer nothing but "solo". The first call records it; the
  // second finds it used, draws again up to the limit, and returns it all the same with a warning,
  // so the loop cannot run for ever.
  gen->random().SetSource(Script({0}));  // the same draw for ever
  EXPECT_EQ(gen->GetGamertag(), "solo");
  EXPECT_EQ(gen->GetGamertag(), "solo") << "the draw ends";
  EXPECT_TRUE(Logged(warnings, "100 draws"));
  // The first offer of this name uses it up, so the second call has to come back with some other,
  // non-empty tag. With preventRepeats off again, the name may be given once more.
  EXPECT_EQ(gen->GetCountryBiasedGamertag("german"), "user name");
  EXPECT_NE(gen->GetCountryBiasedGamertag("german"), "") << "offered again: a fresh gamertag";
  gen->preventRepeats = false;
  EXPECT_EQ(gen->GetCountryBiasedGamertag("german"), "user name");
}

TEST_F(Gamertags, ArabicNumbersAndEmptyLists) {
  // Only the digits are replaced; the "x" and the hyphen stay as they are.
  EXPECT_EQ(GamertagGenerator::ToArabicNumber("x1970-05"), "x۱۹۷۰-۰۵");
  EXPECT_EQ(GamertagGenerator::ToArabicNumber(""), "");
  // Clearing the flag makes words come back empty, so the tags below consist of decoration alone.
  // Any other letter would show that a word had slipped in.
  gen->initialized = false;
  EXPECT_EQ(gen->GetWord(gen->animals), "") << "lists not loaded: empty words";
  for (int k = 0; k < 50; ++k)
    for (char c : gen->GetGamertag())
      EXPECT_TRUE(std::string(" .#_-x@0123456789X").find(c) != std::string::npos)
          << "only separators, prepends, appends and numbers";
}

// Every language's lists hold one marker word each, and each name country one marker name,
// so a gamertag shows which lists and which country it was built from.
class LanguageGamertags : public Gamertags {
 protected:
  void SetUp() override {
    Gamertags::SetUp();
    // One marker per list, in the order abstracts, adjectives, animals, handles. The English lists
    // below get the same markers with an "e" in front, so "eabs" shows an English source, while a
    // search for "abs" still finds the kind in either.
    for (GamertagGenerator::LanguageLists& lists : gen->languageLists) lists = {{"abs"}, {"adj"}, {"ani"}, {"han"}};
    gen->abstracts = {"eabs"};
    gen->adjectives = {"eadj"};
    gen->animals = {"eani"};
    gen->handles = {"ehan"};
    NameGenerator* names = NameGenerator::Current();
    // The existing name data is removed first, so any name in a tag has to come from a marker.
    // Each country gets one row with an empty female column: for "ru" that is ",maleru,surru".
    names->countryAssets.clear();
    for (const auto& [country, code] : NameCodes)
      names->Register(country, std::string("female,male,surname\n,male") + code + ",sur" + code + "\n", "test");
  }

  // Short marker names per country, so that even a long gamertag keeps them whole.
  static constexpr std::pair<const char*, const char*> NameCodes[] = {
      {"Russia", "ru"},         {"China", "cn"},
      {"France", "fr"},         {"Japan", "ja"},
      {"Germany", "de"},        {"Spain", "es"},
      {"Turkey", "tr"},         {"India", "in"},
      {"United-Kingdom", "uk"}, {"United-States-Of-America", "us"}};

  // The kind of the first word of a word-built gamertag, from its marker.
  static std::string FirstWordKind(const std::string& tag) {
    // The tag may have been restyled, so it is searched in lower case. The marker found furthest
    // left wins: in "Adj_Ani", "adj" is at 0 and "ani" at 4, which gives "adj". A marker that is
    // absent gives npos, which is never below the best so far, so a tag without words gives an
    // empty kind.
    const std::string lower = ToLower(tag);
    size_t best = std::string::npos;
    std::string kind;
    for (const char* k : {"abs", "adj", "ani", "han"}) {
      const size_t at = lower.find(k);
      if (at < best) best = at, kind = k;
    }
    return kind;
  }
};

TEST_F(LanguageGamertags, EachLanguageHasItsPatternsStylesAndNames) {
  // The expected sets are compared whole, so a kind or country that never turns up fails as surely
  // as one that should not.
  struct Case {
    const char* language;
    std::set<std::string> firstWords;  // the kinds a word-built gamertag starts with
    bool capitals;
    std::set<std::string> nameCodes;  // the countries whose names it may use
  };
  const Case cases[] = {
      {"french", {"ani", "han", "abs"}, false, {"fr"}}, {"spanish", {"ani", "han", "abs"}, false, {"es"}},
      {"arabic", {"ani", "han", "abs"}, true, {}},      {"korean", {"adj", "abs"}, true, {}},
      {"russian", {"adj", "abs"}, true, {"ru"}},        {"chinese", {"adj", "abs"}, true, {"cn"}},
      {"japanese", {"adj", "abs"}, true, {"ja"}},       {"hindi", {"adj", "abs"}, true, {"in"}},
      {"german", {"adj", "abs"}, false, {"de"}},        {"turkish", {"adj", "abs"}, false, {"tr"}},
      {"english", {"adj", "abs"}, false, {"uk", "us"}}, {"portuguese", {"adj", "abs"}, false, {"uk", "us"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    std::set<std::string> firstWords, countries;
    int named = 0, restyled = 0;
    // 400 draws make it very likely that each kind and country appears. If about half are built
    // from names, some 200 are expected, far above the 100 asked for below.
    for (int k = 0; k < 400; ++k) {
      const std::string tag = gen->GetRandomNonEnglishGamertag(c.language);
      const std::string lower = ToLower(tag);
      std::string letters = tag;
      // Without this, a correct tag such as "ADJxANI" would fail the capitals check.
      std::erase(letters, 'x');  // the separator "x" is never restyled
      if (c.capitals) {
        EXPECT_EQ(letters, ToUpper(letters)) << tag;
      }
      if (letters != ToUpper(letters)) ++restyled;
      // The "us" names mark the languages that use the English lists, English and Portuguese here;
      // for the others an English marker is an error.
      const bool english = c.nameCodes.contains("us");
      if (!english) {
        for (const char* word : {"eabs", "eadj", "eani", "ehan"})
          EXPECT_EQ(lower.find(word), std::string::npos) << "an English word: " << tag;
      }
      bool hasName = false;
      for (const auto& [country, code] : NameCodes)
        if (lower.find(std::string("male") + code) != std::string::npos ||
            lower.find(std::string("sur") + code) != std::string::npos) {
          hasName = true;
          countries.insert(code);
        }
      // A tag with a name is counted and left there; the check of the first word applies to tags
      // built from words alone.
      if (hasName) {
        ++named;
        continue;
      }
      EXPECT_FALSE(FirstWordKind(tag).empty()) << "built from words: " << tag;
      firstWords.insert(FirstWordKind(tag));
    }
    EXPECT_EQ(firstWords, c.firstWords) << "noun first for French, Arabic and Spanish";
    EXPECT_EQ(countries, c.nameCodes) << "names of the language's country only";
    if (!c.nameCodes.empty()) {
      EXPECT_GT(named, 100) << "about half are built from names";
    } else {
      EXPECT_EQ(named, 0);
    }
    if (!c.capitals) {
      EXPECT_GT(restyled, 0);
    }
  }
}

TEST_F(LanguageGamertags, ArabicSuffixesUseArabicDigits) {
  bool sawDigit = false;
  for (int k = 0; k < 300; ++k) {
    const std::string tag = gen->GetRandomNonEnglishGamertag("arabic");
    // Searching byte by byte is sound here: in UTF-8 no byte of a multi-byte character falls in
    // the ASCII range, so an Arabic digit cannot be taken for a Latin one.
    EXPECT_EQ(tag.find_first_of("0123456789"), std::string::npos) << tag;
    for (const char* d : {"۰", "۱", "۲", "۳", "۴", "۵", "۶", "۷", "۸", "۹"})
      sawDigit |= tag.find(d) != std::string::npos;
  }
  // Guards the loop above, which would also pass if no tag ever had a number.
  EXPECT_TRUE(sawDigit);
}

TEST_F(LanguageGamertags, LongGamertagsShortenExceptInArabic) {
  // The markers are doubled so that two words with a separator pass the 24-character limit.
  for (GamertagGenerator::LanguageLists& lists : gen->languageLists)
    lists = {{"abstractabstract"}, {"adjectiveadjective"}, {"animalanimal"}, {"handlehandle"}};
  // Pattern 1, words (a draw of 1 is not below 0.5), separator "_", suffix 1 with the number
  // 7, then the prepend "#".
  gen->random().SetSource(Script({0, UINT64_MAX, 3, 1, 6, 1}));
  EXPECT_EQ(gen->GetRandomNonEnglishGamertag("korean"), "#_ANIMALANIMAL7")
      << "26 characters: a prepend, part 2, part 3, part 4";
  // Arabic: pattern 4 (animal, adjective); kept whole, and parts 2 and 4 once more.
  gen->random().SetSource(Script({0, UINT64_MAX, 3, 1, 6}));
  EXPECT_EQ(gen->GetRandomNonEnglishGamertag("arabic"), "ANIMALANIMAL_ADJECTIVEADJECTIVE۷_۷");
}

}  // namespace
}  // namespace slamvik::testing
