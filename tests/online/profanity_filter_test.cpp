/*
 * Loads small pattern lists into ProfanityFilter and compares what ProfanityChecker makes of typed
 * text. Load replaces the earlier list, and its second argument names the source in logged errors.
 * The lines are then applied in order, each to the result of the one before. The last test calls
 * no Load and so relies on the list that Current comes with.
 */
#include "src/online/profanity_filter.h"

#include <gtest/gtest.h>

#include "tests/online/opponent_names_fixture.h"

namespace slamvik::testing {
namespace {

class Profanity : public OpponentNamesTest {
 protected:
  void SetUp() override {
    OpponentNamesTest::SetUp();
    filter = ProfanityFilter::Current();
  }
  ProfanityFilter* filter = nullptr;
};

// The length of the mask comes from the pattern line. For "ab" followed by "\*+", the first line
// gives two stars; the second matches both as one run and, being three characters long, writes
// three.
TEST_F(Profanity, EveryMatchBecomesAsManyStarsAsTheLineHasCharacters) {
  struct Case {
    std::vector<std::string> lines;
    const char* input;
    const char* expected;
  };
  const Case cases[] = {
      {{"bad"}, "BADminton", "***minton"},
      {{"bad"}, "Bad bAd", "*** ***"},
      {{"b.d"}, "bid bud", "*** ***"},
      {{"ärger"}, "ÄRGER", "*****"},                    // five characters, not seven bytes
      {{"f+u+c+k+"}, "fuuuck", "********"},             // as many as the line, not the match
      {{"ab", "\\*+"}, "ab", "***"},                    // one line's result is the next one's input
      {{"bad"}, "(.*) [a-z]+ b.d", "(.*) [a-z]+ b.d"},  // the typed text is only ever matched
      {{}, "anything", "anything"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    ASSERT_TRUE(filter->Load(c.lines, "test"));
    EXPECT_EQ(filter->ProfanityChecker(c.input), c.expected);
  }
}

TEST_F(Profanity, AFailedMatchMasksTheWholeInput) {
  Log::SetEchoToStderr(false);
  ASSERT_TRUE(filter->Load({"(a+)+$"}, "test"));
  const std::string runaway = std::string(40, 'a') + "!";  // backtracks past the match limit
  // Forty letters and the exclamation mark make 41 stars: when matching gives up, the whole input
  // is hidden and not let through.
  EXPECT_EQ(filter->ProfanityChecker(runaway), std::string(41, '*'));
  ASSERT_TRUE(filter->Load({"bad"}, "test"));
  // The literal is split because the letters b, a and d are hex digits and would be read as part
  // of the \xff escape.
  EXPECT_EQ(filter->ProfanityChecker("ok\xff"
                                     "bad"),
            "******")
      << "text that is not UTF-8; the stray byte counts";
}

TEST_F(Profanity, FaultyPatternsAreLoggedWithTheirLineAndLeftOut) {
  Log::SetEchoToStderr(false);
  // Load returns false for any faulty line yet keeps the good ones in use. Lines are numbered from
  // 1, and since "x*" is left out, "xx" stays readable below.
  EXPECT_FALSE(filter->Load({"bad", "(unclosed", "x*", "ok"}, "Data/Words/Profanity"));
  EXPECT_EQ(filter->profanity, (std::vector<std::string>{"bad", "ok"}));
  EXPECT_TRUE(Logged(errors, "Data/Words/Profanity line 2: the pattern does not compile"));
  EXPECT_TRUE(Logged(errors, "Data/Words/Profanity line 3: the pattern matches the empty text"));
  EXPECT_EQ(filter->ProfanityChecker("bad xx ok"), "*** xx **");
}

TEST_F(Profanity, TheAuthoredListMasksTypedNames) {
  EXPECT_EQ(filter->ProfanityChecker("DunkKing"), "DunkKing");
  EXPECT_NE(filter->ProfanityChecker("ShitHooper"), "ShitHooper");
  EXPECT_EQ(filter->ProfanityChecker("Classic Bassist"), "Classic Bassist") << "whole words only for short ones";
}

}  // namespace
}  // namespace slamvik::testing
