/*
 * Checks the word, name and country lists behind the generated opponents, first as authored and
 * then with small faulty texts made on the spot. Names come from per-country lists, gamertags from
 * per-language ones, and the country table links a flag to its language and bias. Loaders report
 * faults to the log as well as by a clean flag, so the tests read both. Where a draw matters, a
 * script replaces the random source. The last tests swap the content roots to see what is left
 * without a country table or with a wrong one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "engine/culture/text_case.h"
#include "src/online/gamertag_generator.h"
#include "src/online/name_generator.h"
#include "src/online/profanity_filter.h"
#include "src/online/regional_bias_controller.h"
#include "src/online/text_list.h"
#include "src/profile/main_game_data_holder.h"
#include "src/shell/sprite_manager.h"
#include "tests/online/opponent_names_fixture.h"

namespace slamvik::testing {
namespace {

using Gender = NameGenerator::Gender;

// Adds nothing to the shared fixture but gives these tests a suite name of their own.
class NameLists : public OpponentNamesTest {};

// Sizes are checked as minimums, so lists can grow without a change here, while one that loads cut
// short or empty is noticed.
TEST_F(NameLists, TheAuthoredListsLoadCleanAndFull) {
  GamertagGenerator* gen = GamertagGenerator::Current();
  EXPECT_TRUE(gen->listsClean);
  EXPECT_TRUE(gen->initialized);
  for (const auto* list :
       {&gen->abstracts, &gen->adjectives, &gen->animals, &gen->forenames, &gen->handles, &gen->places, &gen->surnames})
    EXPECT_GE(list->size(), 100u);
  EXPECT_GE(gen->gamertags.size(), 200u);
  // The language lists run parallel to Languages: the same index gives the lists and the code that
  // names them.
  for (size_t k = 0; k < GamertagGenerator::Languages.size(); ++k) {
    const GamertagGenerator::LanguageLists& lists = gen->languageLists[k];
    for (const auto* list : {&lists.abstracts, &lists.adjectives, &lists.animals, &lists.handles})
      EXPECT_GE(list->size(), 40u) << GamertagGenerator::Languages[k].code;
    // In the language's own script: the Arabic lists hold no Latin letter.
    if (std::string_view(GamertagGenerator::Languages[k].code) == "ar") {
      for (const std::string& word : lists.animals)
        EXPECT_EQ(word.find_first_of("abcdefghijklmnopqrstuvwxyz"), std::string::npos);
    }
  }

  NameGenerator* names = NameGenerator::Current();
  EXPECT_TRUE(names->listsClean);
  for (std::string_view country : NameGenerator::CountryFiles) {
    EXPECT_TRUE(NameGenerator::CanGenerateName(country)) << country;
    // Lists are filed under the lower-case country name, so the name has to be lowered before the
    // lookup; at() throws if the key is absent.
    const NameGenerator::CountryNames& list = names->countryAssets.at(engine::Culture::ToLower(country));
    EXPECT_GE(list.male.size(), 40u) << country;
    EXPECT_GE(list.surname.size(), 40u) << country;
  }

  ProfanityFilter* filter = ProfanityFilter::Current();
  EXPECT_TRUE(filter->listClean);
  EXPECT_GE(filter->profanity.size(), 120u);

  RegionalBiasController* bias = RegionalBiasController::Current();
  for (const std::string& language : bias->countryDatabase.language)
    EXPECT_EQ(language, engine::Culture::ToLower(language));
  // The first error is read only when the check fails, and then the list is not empty.
  EXPECT_TRUE(errors.empty()) << errors.front();

  // Every language draws a gamertag of real words.
  for (const auto& language : GamertagGenerator::Languages)
    for (int k = 0; k < 50; ++k) EXPECT_GE(gen->GetRandomNonEnglishGamertag(language.name).size(), 2u);
}

TEST_F(NameLists, NamesAreTitleCasedAndFoundWhateverTheCountrysCase) {
  NameGenerator* names = NameGenerator::Current();
  // The scripted draws are used up by a call, so the source is set again before the second one.
  // Both calls then pick the same entries, and a difference could come only from the spelling of
  // the country.
  names->random().SetSource(Script({3, 5}));
  const std::string lower = NameGenerator::GetName("united-states-of-america", Gender::Male);
  names->random().SetSource(Script({3, 5}));
  EXPECT_EQ(NameGenerator::GetName("United-States-Of-America", Gender::Male), lower) << "the same list";
  EXPECT_EQ(lower, "Michael Garcia");
  EXPECT_FALSE(NameGenerator::CanGenerateName("Atlantis"));
  EXPECT_EQ(NameGenerator::GetName("Atlantis", Gender::Male), "");
  EXPECT_EQ(NameGenerator::GetSurname("atlantis"), "");

  // The first row is a header, and the columns are female, male and surname. The empty cells leave
  // one entry in each column, so the results do not depend on the draw: "bob mcdonald" and
  // "o'neil" give "Bob Mcdonald O'neil", with the letter after the apostrophe left small.
  ASSERT_TRUE(names->Register("Testland", "f,m,s\nANNA,bob mcdonald,\n,,o'neil\n", "test"));
  EXPECT_EQ(NameGenerator::GetName("testland", Gender::Male), "Bob Mcdonald O'neil") << "empty cells are skipped";
  EXPECT_EQ(NameGenerator::GetFirstName("testland", Gender::Female), "ANNA") << "written in capitals: kept";
}

TEST_F(NameLists, AUserProfileIsANameOrAGamertagOfTheUsersCountry) {
  auto* holder = GameObject::Create("Holder")->AddComponent<MainGameDataHolder>();
  holder->ProfileData->userProfile->userFlag = "germany";
  const NameGenerator::CountryNames& german = NameGenerator::Current()->countryAssets.at("germany");
  // A chance of 1 asks for a real name, whose first word must then stand in the German male list.
  const NameGenerator::ProfileFlagName real = NameGenerator::GetUserProfile(1.0f);
  EXPECT_EQ(real.flag, SpriteManager::Current()->GetUserFlagSprite("germany"));
  const std::string first = real.name.substr(0, real.name.find(' '));
  EXPECT_NE(std::find(german.male.begin(), german.male.end(), first), german.male.end()) << real.name;
  const NameGenerator::ProfileFlagName tag = NameGenerator::GetUserProfile(-1.0f);  // never a real name
  EXPECT_FALSE(tag.name.empty());

  // Even a chance of 1 yields a gamertag here, as there is no list to draw a name from.
  holder->ProfileData->userProfile->userFlag = "south-korea";  // no name list: a Korean gamertag
  const std::string korean = NameGenerator::GetUserProfile(1.0f).name;
  // Hangul has no case, so this concerns Latin letters in the tag, which must be capitals.
  EXPECT_EQ(korean, engine::Culture::ToUpper(korean));
  // Hangul syllables in UTF-8 start with a byte from EA to ED, and these values never occur as
  // continuation bytes, so finding one means a character starts there.
  EXPECT_NE(korean.find_first_of("\xEA\xEB\xEC\xED"), std::string::npos) << "Hangul: " << korean;
}

// A fault in one row is logged, yet the list still registers as long as a male first name and a
// surname remain. Without either of them the whole list is refused.
TEST_F(NameLists, AFaultyNameListIsLoggedWithItsLine) {
  // The errors are expected here, so they are kept off the test output while the fixture still
  // collects them.
  Log::SetEchoToStderr(false);
  NameGenerator* names = NameGenerator::Current();
  struct Case {
    const char* text;
    bool registered;
    const char* logged;
  };
  const Case cases[] = {
      {"h\nanna,bob\nann,bo,lee\n", true, "bad line 2: a row needs three cells"},
      {"h\nanna,bob,lee", true, ""},  // the last line need not end in LF
      {"h\nanna,bob,lee\n\nx,y,z\n", true, "bad line 3"},
      {"h\nanna,bob,lee,extra\nx,y,z\n", true, "bad line 2"},
      {"h\nanna,bob,lee\r\nx,y,z\n", true, "bad line 2: holds a \"\\r\""},
      {"h\nanna,,lee\nzoe,,kim\n", false, "bad: no row has a male first name"},
      {"h\nanna,bob,\n", false, "bad: no row has a surname"},
      {"header only\n", false, "bad: no row has a male first name"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    errors.clear();
    // Registering "Bad" files it under "bad". Removing that entry keeps a list from an earlier
    // case from answering for one that is refused.
    names->countryAssets.erase("bad");
    const bool clean = names->Register("Bad", c.text, "bad");
    EXPECT_EQ(clean, *c.logged == 0);
    EXPECT_EQ(NameGenerator::CanGenerateName("bad"), c.registered);
    if (*c.logged) {
      EXPECT_TRUE(Logged(errors, c.logged)) << (errors.empty() ? "" : errors.front());
    }
    if (c.registered) {
      // A name that began with a space would mean an empty first name had been drawn, so twenty
      // draws look for a blank cell that slipped into the list.
      for (int k = 0; k < 20; ++k) EXPECT_FALSE(NameGenerator::GetName("bad", Gender::Male).starts_with(" "));
    }
  }
  // A missing female column does not stop the registration, unlike a missing male one, so that
  // draw must cope with an empty list.
  names->countryAssets.erase("bad");
  names->Register("Bad", "h\n,bob,lee\n", "bad");
  EXPECT_EQ(NameGenerator::GetFirstName("bad", Gender::Female), "") << "a column without names draws nothing";
  EXPECT_EQ(NameGenerator::GetName("bad", Gender::Male), "Bob Lee");
}

TEST_F(NameLists, AFaultyWordListIsLoggedWithItsLine) {
  Log::SetEchoToStderr(false);
  const std::filesystem::path root = dataDir / "content";
  std::filesystem::create_directories(root / "Data/Words");
  Resources::AddContentRoot(root);
  // Binary mode keeps "\r\n" and "\n" just as given on any platform. The stream is a temporary
  // that closes at the end of its statement, so the file is complete before it is loaded. The
  // returned path leaves out ".txt".
  auto write = [&](const char* name, const std::string& text) {
    std::ofstream(root / "Data/Words" / (std::string(name) + ".txt"), std::ios::binary) << text;
    return std::string("Data/Words/") + name;
  };
  struct Case {
    const char* file;
    std::string text;
    std::vector<std::string> entries;
    const char* logged;
  };
  // A fault costs the clean flag but not the entries: the blank line is left out and the "\r" is
  // cut off, so both lists still hold "one" and "two".
  const Case cases[] = {
      {"Good", "one\ntwo\n", {"one", "two"}, ""},
      {"NoLastLf", "one\ntwo", {"one", "two"}, ""},
      {"Blank", "one\n\ntwo\n", {"one", "two"}, "Data/Words/Blank line 2: blank line"},
      {"Crlf", "one\r\ntwo\n", {"one", "two"}, "Data/Words/Crlf line 1: holds a"},
      {"Empty", "", {}, "Data/Words/Empty: holds no entry"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    errors.clear();
    TextList list = LoadTextList(write(c.file, c.text));
    EXPECT_EQ(list.entries, c.entries);
    EXPECT_EQ(list.clean, *c.logged == 0);
    if (*c.logged) {
      EXPECT_TRUE(Logged(errors, c.logged)) << (errors.empty() ? "" : errors.front());
    }
  }
  errors.clear();
  EXPECT_FALSE(LoadTextList("Data/Words/Missing").clean);
  EXPECT_TRUE(Logged(errors, "Data/Words/Missing: missing"));
}

// Unknown countries and indexes outside the table, -1 as well as 100000, give English, a bias of
// 0.5 and the United States, while known ones give their own values.
TEST_F(NameLists, CountryQuestionsHaveTheirFallbacks) {
  RegionalBiasController* bias = RegionalBiasController::Current();
  EXPECT_EQ(bias->GetBiasedOppenentLanguage("france"), "french");
  EXPECT_EQ(bias->GetBiasedOppenentLanguage("south-korea"), "korean");
  EXPECT_EQ(bias->GetBiasedOppenentLanguage("atlantis"), "english");
  EXPECT_EQ(bias->GetRandomCountryLanguage(bias->GetCountryIndex("japan")), "japanese");
  EXPECT_EQ(bias->GetRandomCountryLanguage(-1), "english");
  EXPECT_EQ(bias->GetRandomCountryLanguage(100000), "english");
  EXPECT_FLOAT_EQ(bias->GetRegionalBias(0), 1.0f);
  EXPECT_FLOAT_EQ(bias->GetRegionalBias(-1), 0.5f);
  EXPECT_FLOAT_EQ(bias->GetRegionalBiasWithCountry("canada"), 0.4f);
  EXPECT_FLOAT_EQ(bias->GetRegionalBiasWithCountry("atlantis"), 0.5f);
  EXPECT_EQ(bias->GetRandomCountry(-1), "united-states-of-america");
}

TEST_F(NameLists, WithoutACountryTableEveryQuestionFallsBack) {
  Log::SetEchoToStderr(false);
  // The roots are cleared before the controller is fetched, so even index 0 and "france", which
  // are valid with the authored table, get the fallbacks.
  Resources::ClearContentRoots();
  RegionalBiasController* bias = RegionalBiasController::Current();
  EXPECT_EQ(bias->GetBiasedOppenentLanguage("france"), "english");
  EXPECT_EQ(bias->GetRandomCountryLanguage(0), "english");
  EXPECT_FLOAT_EQ(bias->GetRegionalBias(0), 0.5f);
  EXPECT_FLOAT_EQ(bias->GetRegionalBiasWithCountry("france"), 0.5f);
  EXPECT_EQ(bias->GetRandomCountry(3), "united-states-of-america");
}

TEST_F(NameLists, ACountryLanguageNotInLowerCaseIsLoggedAndLowered) {
  Log::SetEchoToStderr(false);
  const std::filesystem::path root = dataDir / "content";
  std::filesystem::create_directories(root / "Data");
  std::ofstream(root / "Data/Countries.json")
      << R"({"Countries": [{"Flag": "france", "Language": "French", "Name": "France", "RegionalBias": 0.5}]})";
  // Leaves the new folder as the only root, so the authored country table cannot be found in its
  // place.
  Resources::ClearContentRoots();
  Resources::AddContentRoot(root);
  // The entry is used in spite of the logged error: "French" is lowered to "french" and not
  // replaced by the English fallback.
  EXPECT_EQ(RegionalBiasController::Current()->GetBiasedOppenentLanguage("france"), "french");
  EXPECT_TRUE(Logged(errors, "the language of 'france' must be a lower-case name"));
}

}  // namespace
}  // namespace slamvik::testing
