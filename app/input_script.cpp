/*
 * Turns script text into a list of steps, one for each line that holds any words. Load reads the
 * file with a size bound and passes its text to Parse, which splits a line into words, picks a
 * branch by the first word and fills one Step. The first malformed line ends the parse: error is
 * set and the steps gathered so far are dropped. The time of the latest button line is carried
 * from line to line, so the order of the lines matters. Nothing is run here; the steps are plain
 * data.
 */
#include "app/input_script.h"

#include <cstdlib>
#include <sstream>

#include "app/clock_option.h"
#include "app/command_line.h"
#include "app/script_drag_line.h"
#include "app/script_key_line.h"
#include "engine/storage/regular_file.h"
#include "src/slamvik.h"

namespace slamvik {

namespace {
std::optional<InputScript::Button> ButtonNamed(const std::string& word) {
  if (word == "left") return InputScript::Button::Left;
  if (word == "right") return InputScript::Button::Right;
  if (word == "throw") return InputScript::Button::Throw;
  return std::nullopt;
}

// Seconds are written plainly: no sign, no exponent tricks beyond what strtof reads, and
// nothing absurd (a day of waiting is a typing slip).
constexpr float LongestSeconds = 100000;

bool ParseSeconds(const std::string& word, float& out) {
  char* end = nullptr;
  float v = std::strtof(word.c_str(), &end);
  // strtof stops at the first character it cannot read, so a word passes only when the end is
  // reached: 1.5 does, 1.5s does not. An empty word would also look fully read, hence its own
  // test. !(v >= 0) refuses NaN too, which v < 0 would let through. out is written on success
  // only, so the caller keeps its default otherwise.
  if (word.empty() || *end != '\0' || !(v >= 0) || v > LongestSeconds) return false;
  out = v;
  return true;
}

// hold PATH SECONDS: a press held for a while (a charged throw, a long press).
bool ParseHoldLine(const std::vector<ScriptWord>& w, InputScript::Step& step, std::string& error, int number) {
  const std::string where = "script line " + std::to_string(number) + ": ";
  if (w.size() != 3) {
    error = where + "expected 'hold PATH SECONDS'";
    return false;
  }
  // The test also stores the time: step.seconds is the output of ParseSeconds. A quoted number is
  // refused as a text.
  if (w[2].quoted || !ParseSeconds(w[2].text, step.seconds)) {
    error = where + "'" + w[2].text + "' is not a time in seconds";
    return false;
  }
  step.verb = InputScript::Verb::Hold;
  step.path = w[1].text;
  return true;
}

std::string Trimmed(std::string_view s) {
  size_t a = s.find_first_not_of(" \t\r");
  // A blank string has to leave here, as substr throws for a start of npos.
  if (a == std::string_view::npos) return {};
  size_t b = s.find_last_not_of(" \t\r");
  return std::string(s.substr(a, b - a + 1));
}
}  // namespace

bool SplitScriptWords(std::string_view line, std::vector<ScriptWord>& words, std::string& error, size_t* end) {
  words.clear();
  if (end) *end = line.size();
  ScriptWord word;
  // Kept apart from word.text, so that an empty pair of quotes still makes a word: check PATH ""
  // gives three words, the last one empty and quoted.
  bool inWord = false;
  for (size_t i = 0; i < line.size(); ++i) {
    char c = line[i];
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
      if (inWord) words.push_back(std::move(word));
      // Clears the quoted flag along with the text; otherwise one quoted word would mark the words
      // after it as quoted.
      word = {};
      inWord = false;
    } else if (c == '#' && !inWord) {
      // Only a '#' that begins a word gets here; a#b stays one word.
      if (end) *end = i;
      break;
    } else if (c == '\\') {
      if (i + 1 >= line.size()) {
        error = "a backslash ends the line";
        return false;
      }
      word.text += line[++i];
      inWord = true;
    } else if (c == '"' || c == '\'') {
      size_t close = i + 1;
      std::string part;
      for (; close < line.size() && line[close] != c; ++close) {
        // A backslash escapes within double quotes only; within single quotes it is an ordinary
        // character. So "a\"b" reads a"b, while the escaped quote does not close the text.
        if (c == '"' && line[close] == '\\' && close + 1 < line.size()) ++close;
        part += line[close];
      }
      if (close >= line.size()) {
        error = std::string("an open ") + (c == '"' ? "double" : "single") + " quote";
        return false;
      }
      // Appended rather than pushed, so touching parts join: ab"c d" is the single word abc d, and
      // the whole of it counts as quoted.
      word.text += part;
      word.quoted = true;
      inWord = true;
      // Rests on the closing quote; the loop's own step then moves past it.
      i = close;
    } else {
      word.text += c;
      inWord = true;
    }
  }
  if (inWord) words.push_back(std::move(word));
  return true;
}

const char* InputScript::ButtonName(Button button) {
  switch (button) {
    case Button::Left:
      return "left";
    case Button::Right:
      return "right";
    case Button::Throw:
      return "throw";
  }
  return "?";
}

bool InputScript::hasInterfaceLines() const {
  // Anything but a button or kickoff line counts, so a script with just a wait or a clock line
  // also answers true.
  for (const Step& s : steps)
    if (s.verb != Verb::Button && s.verb != Verb::KickOff) return true;
  return false;
}

bool InputScript::hasScreenshots() const {
  for (const Step& s : steps)
    if (s.verb == Verb::Screenshot) return true;
  return false;
}

std::optional<InputScript> InputScript::Parse(std::string_view text, std::string& error) {
  InputScript script;
  std::istringstream in{std::string(text)};
  std::string raw;
  // The lowest time the next button line may have. Equal times pass, so 0.5 may follow 0.5, but
  // 0.4 may not.
  float last = 0;
  // Blank and comment lines are counted as well, so the number in a message is the line's place in
  // the text.
  for (int number = 1; std::getline(in, raw); ++number) {
    auto fail = [&](const std::string& why) {
      error = "script line " + std::to_string(number) + ": " + why;
      return std::nullopt;
    };
    std::vector<ScriptWord> w;
    std::string splitError;
    if (!SplitScriptWords(raw, w, splitError)) return fail(splitError);
    if (w.empty()) continue;
    Step step;
    step.line = number;
    size_t end = raw.size();
    // The same line has just been split without error, so this pass is there for end, which cuts
    // the comment off step.text. It clears and refills w, so the reference verb below must be
    // taken after it.
    SplitScriptWords(raw, w, splitError, &end);
    step.text = Trimmed(std::string_view(raw).substr(0, end));
    const std::string& verb = w[0].text;
    // Sets error itself, so callers return at once without fail. The form is put between single
    // quotes, which is why some forms hold inner quotes that close one alternative and open the
    // next.
    auto words = [&](size_t n, const char* form) -> bool {
      if (w.size() == n) return true;
      error = "script line " + std::to_string(number) + ": expected '" + form + "'";
      return false;
    };
    if (verb == "kickoff" && !w[0].quoted) {
      if (!words(1, "kickoff")) return std::nullopt;
      step.verb = Verb::KickOff;
      step.kickOff = true;
      // A new play starts its times afresh: 5.0, kickoff, 0.5 is in order.
      last = 0;
    } else if (verb == "tap") {
      if (!words(2, "tap PATH")) return std::nullopt;
      step.verb = Verb::Tap;
      step.path = w[1].text;
    } else if (verb == "wait") {
      float seconds = 0;
      // The forms are told apart by word count and quoting. A quoted third word means a text to
      // wait for, a plain one a limit. With two words, wait 2 is a pause of 2 seconds, while wait
      // "2" and wait Menu wait for an object.
      if ((w.size() == 3 || w.size() == 4) && w[2].quoted) {
        step.verb = Verb::WaitText;
        step.path = w[1].text;
        step.value = w[2].text;
        // A limit of 0 is refused, so seconds left at 0 means that no limit was written.
        if (w.size() == 4 && (w[3].quoted || !ParseSeconds(w[3].text, step.seconds) || step.seconds <= 0))
          return fail("'" + w[3].text + "' is not a limit in seconds");
      } else if (w.size() == 3) {
        step.verb = Verb::WaitShown;
        step.path = w[1].text;
        if (w[2].quoted || !ParseSeconds(w[2].text, step.seconds) || step.seconds <= 0)
          return fail("'" + w[2].text + "' is not a limit in seconds");
      } else if (!words(2, "wait SECONDS', 'wait PATH', 'wait PATH SECONDS' or 'wait PATH \"TEXT\" [SECONDS]")) {
        return std::nullopt;
      } else if (!w[1].quoted && ParseSeconds(w[1].text, seconds)) {
        step.verb = Verb::WaitSeconds;
        step.seconds = seconds;
      } else {
        step.verb = Verb::WaitShown;
        step.path = w[1].text;
      }
    } else if (verb == "key") {
      if (!words(2, "key NAME")) return std::nullopt;
      if (!ParseKeyLine(w[1].text, step))
        return fail("'" + w[1].text + "' is not a key (F2, A, 0, Space, LeftArrow, ...)");
    } else if (verb == "screenshot") {
      if (!words(2, "screenshot FILE")) return std::nullopt;
      step.verb = Verb::Screenshot;
      step.value = w[1].text;
    } else if (verb == "clock") {
      if (!words(2, "clock +N<m|h|d>")) return std::nullopt;
      std::optional<double> shift = ParseClockShift(w[1].text);
      if (!shift) return fail("'" + w[1].text + "' is not a clock shift (+6m, -2h, +1d)");
      step.verb = Verb::Clock;
      step.seconds = static_cast<float>(*shift);
    } else if (verb == "autoplay") {
      if (!words(2, "autoplay on|off")) return std::nullopt;
      if (w[1].quoted || (w[1].text != "on" && w[1].text != "off"))
        return fail("'" + w[1].text + "' is neither on nor off");
      step.verb = Verb::Autoplay;
      step.on = w[1].text == "on";
    } else if (verb == "check") {
      if (!words(3, "check PATH \"TEXT\"' or 'check PATH shown|hidden")) return std::nullopt;
      step.path = w[1].text;
      if (w[2].quoted) {
        step.verb = Verb::CheckText;
        step.value = w[2].text;
      } else if (w[2].text == "shown" || w[2].text == "hidden") {
        step.verb = Verb::CheckShown;
        step.shown = w[2].text == "shown";
      } else {
        return fail("'" + w[2].text + "' is neither shown nor hidden (a text is quoted)");
      }
    } else if (verb == "hold") {
      if (!ParseHoldLine(w, step, error, number)) return std::nullopt;
    } else if (verb == "drag") {
      std::string why;
      // ParseDragLine gives the bare reason and fail adds the line number, unlike ParseHoldLine,
      // which writes the whole message itself.
      if (!ParseDragLine(w, step, why)) return fail(why);
    } else {
      // Button lines start with a time, not a verb, so an unknown verb ends up here too and the
      // message lists every form. step.verb keeps its default, Button.
      if (w.size() != 3)
        return fail(
            "expected '<seconds> <left|right|throw> <down|up>', 'kickoff' or a verb (tap, wait, screenshot, check, "
            "clock, key, autoplay, hold, drag)");
      if (!ParseSeconds(w[0].text, step.at)) return fail("'" + w[0].text + "' is not a time in seconds");
      if (step.at < last) return fail("the time goes backwards");
      auto button = ButtonNamed(w[1].text);
      if (!button) return fail("'" + w[1].text + "' is not a button (left, right, throw)");
      step.button = *button;
      if (w[2].text != "down" && w[2].text != "up") return fail("'" + w[2].text + "' is neither down nor up");
      step.down = w[2].text == "down";
      last = step.at;
    }
    script.steps.push_back(std::move(step));
  }
  return script;
}

std::optional<InputScript> InputScript::Load(const std::string& path, std::string& error) {
  // Bounded and regular files only: a FIFO or a device never blocks or floods the run.
  RegularFile::ReadResult file = RegularFile::Read(path, MaxScriptBytes);
  if (!file.ok()) {
    error = "cannot read the script '" + path + "': " + (file.reason.empty() ? "no such file" : file.reason);
    return std::nullopt;
  }
  return Parse(file.text, error);
}

}  // namespace slamvik
