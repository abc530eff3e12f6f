#pragma once
// The script language of headless runs and tests (`slamvik --headless --script FILE`): one
// verb a line, its words split as a shell does ('single' or "double" quotes, a backslash
// escapes the next character), '#' outside quotes starts a comment. docs/scripts.md lists
// every line; in short:
//
//   0.5 right down        a button of the user's side (left, right, throw), down or up, at
//                         game seconds after the kick-off of the current play
//   kickoff               later times count from the next kick-off
//   tap PATH              a press and release at the centre of an interface object
//   wait SECONDS          real seconds
//   wait PATH             until the object is shown (at most 30 s)
//   wait PATH SECONDS     the same, at most that many real seconds
//   wait PATH "TEXT" [SECONDS]  until its Text reads TEXT (at most 30 s, or SECONDS)
//   autoplay on|off       the computer plays the user's side of the matches that start later
//   screenshot FILE       the last drawn frame as a PNG
//   check PATH "TEXT"     its Text reads exactly TEXT
//   check PATH shown      active and not faded (or: hidden)
//   clock +6m             moves the run's --clock (m, h, d; + or -)
//   key NAME              a press and release of a key (F2, A, LeftArrow, ...)
//   hold PATH SECONDS     a press on an interface object, let go after real seconds
//   drag PATH to PATH     a press on the first object, pulled 40 px sideways, then onto the
//                         second's centre, released there
//   drag PATH by DX DY    a press on the object, pulled straight by screen pixels
//
// PATH is "/"-separated names from a scene root, inactive objects too. Button times never go
// backwards within a play.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/platform/input.h"

namespace slamvik {

// One word of a line, and whether any of it was quoted ("shown" is a text, shown a state).
struct ScriptWord {
  std::string text;
  bool quoted = false;
};

// Splits a line as a shell does, dropping a comment. False, with `error`, for an open quote
// or a backslash at the end. `end`, when given, is where the comment starts (else the length).
bool SplitScriptWords(std::string_view line, std::vector<ScriptWord>& words, std::string& error, size_t* end = nullptr);

struct InputScript {
  enum class Button { Left, Right, Throw };
  enum class Verb {
    Button,
    KickOff,
    Tap,
    WaitSeconds,
    WaitShown,
    Screenshot,
    CheckText,
    CheckShown,
    Clock,
    Key,
    WaitText,
    Autoplay,
    Hold,
    Drag
  };
  struct Step {
    Verb verb = Verb::Button;
    bool kickOff = false;  // wait for the next kick-off
    float at = 0;          // button: game seconds after the play's kick-off
    Button button = Button::Left;
    bool down = false;
    int line = 0;
    std::string text;                             // the line as written, without its comment
    std::string path;                             // tap, wait, check, hold
    std::string value;                            // check, wait for a text: the text; screenshot: the file
    bool shown = false;                           // check: shown (true) or hidden
    float seconds = 0;                            // wait; wait PATH SECONDS: its limit; clock: the shift; hold
    engine::KeyCode key = engine::KeyCode::None;  // key
    bool on = false;                              // autoplay
    std::string targetPath;                       // drag to: where it is released
    engine::Vector2 by;                           // drag by: the pull in screen pixels (y up)
  };

  // Nothing, with `error` naming the line, for a malformed script.
  static std::optional<InputScript> Parse(std::string_view text, std::string& error);
  static std::optional<InputScript> Load(const std::string& path, std::string& error);
  static const char* ButtonName(Button button);

  // Whether any line works the interface (the run then starts at the menu).
  bool hasInterfaceLines() const;
  bool hasScreenshots() const;

  std::vector<Step> steps;
};

}  // namespace slamvik
