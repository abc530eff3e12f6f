#pragma once
// Timed presses of the user's buttons, read from a small text file, for headless runs and
// tests (`slamvik --headless --script FILE`). One step a line:
//
//   # a comment; blank lines and text after '#' are skipped
//   0.5   right down    # game seconds after the kick-off, a button, down or up
//   3.25  right up
//   kickoff             # later times count from the next kick-off (after a basket)
//
// Buttons are left, right and throw; they reach the match exactly as the on-screen buttons
// and the keys do. Times count from the first kick-off until the first "kickoff" line, and
// never go backwards within a play.

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace slamvik {

struct InputScript {
  enum class Button { Left, Right, Throw };
  struct Step {
    bool kickOff = false;  // wait for the next kick-off
    float at = 0;          // game seconds after the play's kick-off
    Button button = Button::Left;
    bool down = false;
    int line = 0;
  };

  // Nothing, with `error` naming the line, for a malformed script.
  static std::optional<InputScript> Parse(std::string_view text, std::string& error);
  static std::optional<InputScript> Load(const std::string& path, std::string& error);
  static const char* ButtonName(Button button);

  std::vector<Step> steps;
};

// Plays a script into the current match: call once before every frame. Each press is
// printed to `out` as it is made.
class ScriptedInput final {
 public:
  ScriptedInput(InputScript script, std::FILE* out) : script_(std::move(script)), out_(out) {}
  void BeforeFrame();
  bool finished() const { return next_ >= script_.steps.size(); }

 private:
  InputScript script_;
  std::FILE* out_;
  size_t next_ = 0;
  bool wasPlaying_ = false;
  std::vector<float> kickOffTimes_;  // game time of each kick-off seen
  size_t play_ = 0;                  // the kick-off the current times count from
};

}  // namespace slamvik
