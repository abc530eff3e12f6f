/*
 * Checks pattern search and replacement on UTF-8 text, from case folding through empty matches to
 * patterns and text that cannot be processed. Mask chains compile and replace over a list of
 * patterns, while the other tests call the compiled pattern directly. Tests that provoke a logged
 * failure switch off the log's echo to stderr and must switch it on again, because the setting
 * outlives the test.
 */
#include "engine/culture/regex.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"

namespace slamvik {
namespace {

using namespace engine;

// Counts every byte except UTF-8 continuation bytes (10xxxxxx). "ärger" has six bytes, but the
// second byte of "ä" is skipped, which gives 5.
size_t Characters(const std::string& s) {
  size_t n = 0;
  for (char c : s) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return n;
}

// The profanity mask: every case-insensitive match of a line becomes as many "*" as the line
// has characters.
std::string Mask(std::string text, const std::vector<std::string>& lines) {
  for (const std::string& line : lines) {
    auto r = Regex::Compile(line, RegexOptions::IgnoreCase);
    // A line that does not compile is left out, and the lines after it still apply.
    if (!r) continue;
    text = r->Replace(text, std::string(Characters(line), '*'));
  }
  return text;
}

TEST(Regex, CaseInsensitiveReplacementFollowsUnicode) {
  EXPECT_EQ(Mask("BadWord and badword", {"badword"}), "******* and *******");
  EXPECT_EQ(Mask("ÄRGER ärger", {"ärger"}), "***** *****");  // five characters, so five stars
  // The stars follow the length of the pattern, not of the match: "d[a4]rn" has seven characters,
  // so a four-letter word becomes seven stars.
  EXPECT_EQ(Mask("darn d4rn", {"d[a4]rn"}), "******* *******");
  auto exact = Regex::Compile("press");
  EXPECT_EQ(exact->Replace("Press press", "x"), "Press x");
}

TEST(Regex, PlainReplacementOfCharacterClasses) {
  auto notAlnum = Regex::Compile("[^a-zA-Z0-9 -]");
  EXPECT_EQ(notAlnum->Replace("Dunk_King! #1 - café", ""), "DunkKing 1 - caf");
  auto blanks = Regex::Compile("\\s+");
  EXPECT_EQ(blanks->Replace("a  b\t\nc", ""), "abc");
}

TEST(Regex, ReplacementTextIsLiteralAndEmptyMatchesCount) {
  auto digits = Regex::Compile("(\\d+)");
  EXPECT_EQ(digits->Replace("a1b22", "$1"), "a$1b$1");
  // The match of "x" gives one dash, then the empty matches before "a", before "b" and at the end
  // give one each.
  EXPECT_EQ(Regex::Compile("x*")->Replace("xab", "-"), "--a-b-");
  EXPECT_EQ(Regex::Compile("")->Replace("äb", "|"), "|ä|b|");
  EXPECT_EQ(digits->Replace("a1b22", [](std::string_view m) { return "<" + std::string(m) + ">"; }), "a<1>b<22>");
  EXPECT_TRUE(digits->IsMatch("x9"));
  EXPECT_FALSE(digits->IsMatch("xyz"));
}

TEST(Regex, BadPatternsAndBadTextNeverCrashOrLoop) {
  std::string error;
  EXPECT_FALSE(Regex::Compile("(unclosed", RegexOptions::None, &error));
  EXPECT_NE(error.find("offset"), std::string::npos);
  Log::SetEchoToStderr(false);
  EXPECT_EQ(Culture::RegexReplace("keep me", "[", "x"), "keep me");
  Log::SetEchoToStderr(true);
  // Text that is not valid UTF-8 is still searched around the broken bytes.
  EXPECT_EQ(Regex::Compile("b")->Replace(std::string("a\xff") + "b", "B"), std::string("a\xff") + "B");
  // A pattern that backtracks without end stops at the match limit instead of hanging.
  std::string text(40, 'a');
  // The "!" keeps "$" from matching after the letters, which forces the search through the many
  // ways to split 40 letters into ones and twos.
  text += '!';
  Log::SetEchoToStderr(false);
  EXPECT_EQ(Regex::Compile("(a|aa)+$")->Replace(text, "x"), text);
  Log::SetEchoToStderr(true);
}

TEST(Regex, ReplacementReportsWhatItCouldNotMatch) {
  // Starts as true so that the check below proves a clean run writes false.
  bool failed = true;
  EXPECT_EQ(Regex::Compile("b")->Replace("abc", "B", &failed), "aBc");
  EXPECT_FALSE(failed);
  EXPECT_EQ(Regex::Compile("b")->Replace(std::string("a\xff") + "b", "B", &failed), std::string("a\xff") + "B");
  EXPECT_TRUE(failed) << "not UTF-8";
  Log::SetEchoToStderr(false);
  std::string text(40, 'a');
  text += '!';
  failed = false;
  EXPECT_EQ(Regex::Compile("(a|aa)+$")->Replace(text, "x", &failed), text);
  EXPECT_TRUE(failed) << "the match limit";
  Log::SetEchoToStderr(true);
}

}  // namespace
}  // namespace slamvik
