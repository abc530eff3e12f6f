#include "app/input_script.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace slamvik {
namespace {

TEST(InputScript, ReadsStepsCommentsAndKickOffs) {
  std::string error;
  auto script = InputScript::Parse("# a dunk\n\n0.5 right down  # go\r\n0.75 right up\nkickoff\n0.1 throw down\n0.1 throw up\n",
                                   error);
  ASSERT_TRUE(script) << error;
  ASSERT_EQ(script->steps.size(), 5u);
  const InputScript::Step& first = script->steps[0];
  EXPECT_FALSE(first.kickOff);
  EXPECT_FLOAT_EQ(first.at, 0.5f);
  EXPECT_EQ(first.button, InputScript::Button::Right);
  EXPECT_TRUE(first.down);
  EXPECT_EQ(first.line, 3);
  EXPECT_FALSE(script->steps[1].down);
  EXPECT_TRUE(script->steps[2].kickOff);
  EXPECT_EQ(script->steps[3].button, InputScript::Button::Throw);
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
    std::string error;
    EXPECT_FALSE(InputScript::Parse(c.text, error)) << c.text;
    EXPECT_EQ(error.rfind(c.error, 0), 0u) << c.text << " gave: " << error;
  }
}

TEST(InputScript, AMissingFileIsAnError) {
  std::string error;
  EXPECT_FALSE(InputScript::Load("/nonexistent/dir/script.txt", error));
  EXPECT_NE(error.find("cannot read the script"), std::string::npos);
}

}  // namespace
}  // namespace slamvik
