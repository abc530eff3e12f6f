/*
 * Checks how InputScript turns text into steps and which message it gives for a line it cannot
 * read. Two kinds of line are covered: timed button presses with kick-offs, and interface lines
 * that name an object by path or control the run. Parse returns a script or fills the caller's
 * error string, so the tests assert on the script before indexing its steps. Load does the same
 * from a file. Error texts are part of the contract, as they lead the writer of a script to the
 * faulty line.
 */
#include "app/input_script.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace slamvik {
namespace {

TEST(InputScript, ReadsStepsCommentsAndKickOffs) {
  std::string error;
  // The carriage return at the end of the third line stands behind a comment, and the line must
  // still read as a plain button press.
  auto script = InputScript::Parse(
      "# a dunk\n\n0.5 right down  # go\r\n0.75 right up\nkickoff\n0.1 throw down\n0.1 throw up\n", error);
  ASSERT_TRUE(script) << error;
  // Seven lines give five steps: the comment line and the blank line leave none.
  ASSERT_EQ(script->steps.size(), 5u);
  const InputScript::Step& first = script->steps[0];
  EXPECT_FALSE(first.kickOff);
  EXPECT_FLOAT_EQ(first.at, 0.5f);
  EXPECT_EQ(first.button, InputScript::Button::Right);
  EXPECT_TRUE(first.down);
  // Steps keep the line number of the text, counting comments and blank lines, so that a later
  // report points at the right place.
  EXPECT_EQ(first.line, 3);
  EXPECT_FALSE(script->steps[1].down);
  EXPECT_TRUE(script->steps[2].kickOff);
  EXPECT_EQ(script->steps[3].button, InputScript::Button::Throw);
  // 0.1 comes after 0.75 in the text and would be refused as going backwards if the kick-off did
  // not stand between them.
  EXPECT_FLOAT_EQ(script->steps[3].at, 0.1f) << "times start again after a kick-off";
}

TEST(InputScript, RejectsMalformedLinesNamingThem) {
  struct Case {
    const char* text;
    const char* error;
  };
  const std::vector<Case> cases = {
      {"0.5 right\n", "script line 1: expected"},
      {"1 left down\n0.5 left up\n", "script line 2: the time goes backwards"},
      {"soon left down\n", "script line 1: 'soon' is not a time"},
      {"-1 left down\n", "script line 1: '-1' is not a time"},
      {"nan left down\n", "script line 1: 'nan' is not a time"},
      {"1 jump down\n", "script line 1: 'jump' is not a button"},
      {"1 left pressed\n", "script line 1: 'pressed' is neither down nor up"},
      {"kickoff now\n", "script line 1: expected"},
  };
  for (const Case& c : cases) {
    // A fresh string for each case, so a message left from the previous one cannot satisfy the
    // check.
    std::string error;
    EXPECT_FALSE(InputScript::Parse(c.text, error)) << c.text;
    // Only the start of the message is compared, so a row may stop early, as "expected" does.
    EXPECT_EQ(error.rfind(c.error, 0), 0u) << c.text << " gave: " << error;
  }
}

// Quotes group words and are then removed, but the parser still remembers that a word was quoted.
// That decides the verb: shown or hidden without quotes asks for the state of the object, while
// the same word in quotes is a text to compare.
TEST(InputScript, ReadsInterfaceLinesAsAShellSplitsThem) {
  std::string error;
  auto script = InputScript::Parse(
      "tap MenuCanvas/Panels/mainmenu/ShopButton\n"
      "wait 1.5  # a comment\n"
      "wait 'Menu Canvas/Panel'\n"
      "screenshot shots/menu.png\n"
      "check A/Title \"STORE # not a comment\"\n"
      "check A/Title \"shown\"\n"
      "check A/Panel hidden\n"
      "check A/Quote \"say \\\"hi\\\"\"\n"
      "wait A/Fee \"50\"\n"
      "wait MainUI/Score \"07  -  12\" 900\n"
      "autoplay on\n"
      "autoplay off\n",
      error);
  ASSERT_TRUE(script) << error;
  // One step for each line, so s[i] comes from line i + 1.
  ASSERT_EQ(script->steps.size(), 12u);
  using Verb = InputScript::Verb;
  const auto& s = script->steps;
  EXPECT_EQ(s[0].verb, Verb::Tap);
  EXPECT_EQ(s[0].path, "MenuCanvas/Panels/mainmenu/ShopButton");
  EXPECT_EQ(s[1].verb, Verb::WaitSeconds);
  EXPECT_FLOAT_EQ(s[1].seconds, 1.5f);
  EXPECT_EQ(s[1].text, "wait 1.5") << "the line as reported leaves out its comment";
  EXPECT_EQ(s[2].verb, Verb::WaitShown);
  // The space is part of the path because of the single quotes. A word after wait that is no
  // number is taken as a path to wait for.
  EXPECT_EQ(s[2].path, "Menu Canvas/Panel");
  EXPECT_EQ(s[3].verb, Verb::Screenshot);
  EXPECT_EQ(s[3].value, "shots/menu.png");
  EXPECT_EQ(s[4].verb, Verb::CheckText);
  // Inside quotes a # is an ordinary character and does not start a comment.
  EXPECT_EQ(s[4].value, "STORE # not a comment");
  EXPECT_EQ(s[5].verb, Verb::CheckText) << "a quoted word is a text";
  EXPECT_EQ(s[5].value, "shown");
  EXPECT_EQ(s[6].verb, Verb::CheckShown);
  // CheckShown serves both states; shown holds the one that is expected.
  EXPECT_FALSE(s[6].shown);
  // The C++ literal reaches the parser as \"hi\" within double quotes, where the backslash makes
  // the quote part of the text.
  EXPECT_EQ(s[7].value, "say \"hi\"");
  EXPECT_EQ(s[8].verb, Verb::WaitText) << "a quoted word after the path waits for a text";
  EXPECT_EQ(s[8].path, "A/Fee");
  EXPECT_EQ(s[8].value, "50");
  // Zero stands for a line without its own limit, for which the runner gives up after 30 s. A
  // written limit of 0 is refused, as the malformed cases show.
  EXPECT_FLOAT_EQ(s[8].seconds, 0) << "the usual limit";
  EXPECT_EQ(s[9].verb, Verb::WaitText);
  // The double spaces survive, since text within quotes is not split or squeezed.
  EXPECT_EQ(s[9].value, "07  -  12");
  EXPECT_FLOAT_EQ(s[9].seconds, 900);
  EXPECT_EQ(s[10].verb, Verb::Autoplay);
  EXPECT_TRUE(s[10].on);
  EXPECT_FALSE(s[11].on);
  EXPECT_TRUE(script->hasInterfaceLines());
  EXPECT_TRUE(script->hasScreenshots());

  // Presses and kick-offs do not count as interface lines, so a script made of these alone must
  // answer false.
  auto buttons = InputScript::Parse("0.5 right down\nkickoff\n", error);
  ASSERT_TRUE(buttons);
  EXPECT_FALSE(buttons->hasInterfaceLines()) << "a button script plays the quick match";
}

TEST(InputScript, RejectsMalformedInterfaceLines) {
  struct Case {
    const char* text;
    const char* error;
  };
  // An unknown first word is read as the time of a button line, which is why "dance" is reported
  // as not a time. A quoted number is a text, so "1" after hold and "-200" in a pull are refused,
  // and the message shows them without their quotes. A backslash at the end has nothing left to
  // escape and does not join the next line.
  const std::vector<Case> cases = {
      {"tap\n", "script line 1: expected 'tap PATH'"},
      {"tap A B\n", "script line 1: expected 'tap PATH'"},
      {"wait\n", "script line 1: expected 'wait SECONDS', 'wait PATH', 'wait PATH SECONDS' or 'wait PATH \"TEXT\""},
      {"wait A 0\n", "script line 1: '0' is not a limit in seconds"},
      {"wait A soon\n", "script line 1: 'soon' is not a limit in seconds"},
      {"wait A 1 2\n", "script line 1: expected 'wait SECONDS', 'wait PATH', 'wait PATH SECONDS'"},
      {"wait A \"50\" soon\n", "script line 1: 'soon' is not a limit in seconds"},
      {"wait A \"50\" 0\n", "script line 1: '0' is not a limit in seconds"},
      {"autoplay\n", "script line 1: expected 'autoplay on|off'"},
      {"autoplay maybe\n", "script line 1: 'maybe' is neither on nor off"},
      {"check A\n", "script line 1: expected 'check PATH"},
      {"check A visible\n", "script line 1: 'visible' is neither shown nor hidden"},
      {"check A \"open\n", "script line 1: an open double quote"},
      {"tap 'A\n", "script line 1: an open single quote"},
      {"tap A\\\n", "script line 1: a backslash ends the line"},
      {"screenshot\n", "script line 1: expected 'screenshot FILE'"},
      {"dance now please\n", "script line 1: 'dance' is not a time"},
      {"hold A\n", "script line 1: expected 'hold PATH SECONDS'"},
      {"hold A soon\n", "script line 1: 'soon' is not a time in seconds"},
      {"hold A \"1\"\n", "script line 1: '1' is not a time in seconds"},
      {"drag A\n", "script line 1: expected 'drag PATH to PATH' or 'drag PATH by DX DY'"},
      {"drag A onto B\n", "script line 1: expected 'drag PATH to PATH' or 'drag PATH by DX DY'"},
      {"drag A by 5\n", "script line 1: expected 'drag PATH to PATH' or 'drag PATH by DX DY'"},
      {"drag A by 5 up\n", "script line 1: '5 up' is not a pull in pixels (DX DY)"},
      {"drag A by 5 \"-200\"\n", "script line 1: '5 -200' is not a pull in pixels (DX DY)"},
      {"drag A by 1e9 0\n", "script line 1: '1e9 0' is not a pull in pixels (DX DY)"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(InputScript::Parse(c.text, error)) << c.text;
    EXPECT_EQ(error.rfind(c.error, 0), 0u) << c.text << " gave: " << error;
  }
}

TEST(InputScript, DragLinesNameTheirEndOrTheirPull) {
  std::string error;
  // The word after the first path selects the form: "to" expects another path, "by" expects two
  // numbers.
  auto script = InputScript::Parse("drag \"List/Card 3\" to Team/Card2\ndrag List by 0 -200.5\n", error);
  ASSERT_TRUE(script) << error;
  ASSERT_EQ(script->steps.size(), 2u);
  const auto& onto = script->steps[0];
  EXPECT_EQ(onto.verb, InputScript::Verb::Drag);
  EXPECT_EQ(onto.path, "List/Card 3");
  EXPECT_EQ(onto.targetPath, "Team/Card2");
  const auto& by = script->steps[1];
  EXPECT_EQ(by.path, "List");
  // An empty targetPath marks a drag by a distance, so a reader of the step can tell the two forms
  // apart.
  EXPECT_EQ(by.targetPath, "");
  EXPECT_FLOAT_EQ(by.by.x, 0);
  // The sign is kept: the runner adds the pull to the point of the press, so this drag ends at a y
  // that is 200.5 smaller.
  EXPECT_FLOAT_EQ(by.by.y, -200.5f);
  EXPECT_TRUE(script->hasInterfaceLines());
}

TEST(InputScript, AMissingFileIsAnError) {
  std::string error;
  EXPECT_FALSE(InputScript::Load("/nonexistent/dir/script.txt", error));
  // Searched for anywhere in the message, which has no script line to begin with when the file
  // cannot be read.
  EXPECT_NE(error.find("cannot read the script"), std::string::npos);
}

}  // namespace
}  // namespace slamvik

namespace slamvik {
namespace {

// The shift is stored in seconds with its sign: -2h becomes -2 * 3600 = -7200 and +1d becomes 24 *
// 3600 = 86400.
TEST(InputScript, ClockLinesShiftByMinutesHoursOrDays) {
  std::string error;
  auto script = InputScript::Parse("clock +6m\nclock -2h\nclock +1d\n", error);
  ASSERT_TRUE(script) << error;
  ASSERT_EQ(script->steps.size(), 3u);
  EXPECT_EQ(script->steps[0].verb, InputScript::Verb::Clock);
  EXPECT_FLOAT_EQ(script->steps[0].seconds, 360);
  EXPECT_FLOAT_EQ(script->steps[1].seconds, -7200);
  EXPECT_FLOAT_EQ(script->steps[2].seconds, 86400);
  // A clock line names no object, yet it counts as an interface line.
  EXPECT_TRUE(script->hasInterfaceLines());
  // A shift needs a sign, digits and one of the units m, h or d, with nothing between or after
  // them. The rows break these rules in turn: no shift, no sign, no unit, no digits, seconds as
  // the unit, two shifts, and a stray letter after the sign.
  for (const char* bad : {"clock", "clock 6m", "clock +6", "clock +m", "clock +6s", "clock +6m +1h", "clock +x6m"})
    EXPECT_FALSE(InputScript::Parse(bad, error)) << bad;
}

}  // namespace
}  // namespace slamvik
