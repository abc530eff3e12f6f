#include "app/input_script.h"

#include <cstdlib>
#include <sstream>

#include "app/command_line.h"
#include "engine/core/time.h"
#include "engine/storage/regular_file.h"
#include "src/match/gameplay_controller.h"
#include "src/match/ui_player_controller.h"

namespace slamvik {

namespace {
std::optional<InputScript::Button> ButtonNamed(const std::string& word) {
  if (word == "left") return InputScript::Button::Left;
  if (word == "right") return InputScript::Button::Right;
  if (word == "throw") return InputScript::Button::Throw;
  return std::nullopt;
}

bool ParseSeconds(const std::string& word, float& out) {
  char* end = nullptr;
  float v = std::strtof(word.c_str(), &end);
  if (word.empty() || *end != '\0' || !(v >= 0) || v > 100000) return false;
  out = v;
  return true;
}
}  // namespace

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

std::optional<InputScript> InputScript::Parse(std::string_view text, std::string& error) {
  InputScript script;
  std::istringstream in{std::string(text)};
  std::string raw;
  float last = 0;
  for (int number = 1; std::getline(in, raw); ++number) {
    if (auto hash = raw.find('#'); hash != std::string::npos) raw.erase(hash);
    std::istringstream words(raw);
    std::vector<std::string> w;
    for (std::string word; words >> word;) w.push_back(word);
    if (w.empty()) continue;
    auto fail = [&](const std::string& why) {
      error = "script line " + std::to_string(number) + ": " + why;
      return std::nullopt;
    };
    Step step;
    step.line = number;
    if (w.size() == 1 && w[0] == "kickoff") {
      step.kickOff = true;
      last = 0;
      script.steps.push_back(step);
      continue;
    }
    if (w.size() != 3) return fail("expected '<seconds> <left|right|throw> <down|up>' or 'kickoff'");
    if (!ParseSeconds(w[0], step.at)) return fail("'" + w[0] + "' is not a time in seconds");
    if (step.at < last) return fail("the time goes backwards");
    auto button = ButtonNamed(w[1]);
    if (!button) return fail("'" + w[1] + "' is not a button (left, right, throw)");
    step.button = *button;
    if (w[2] != "down" && w[2] != "up") return fail("'" + w[2] + "' is neither down nor up");
    step.down = w[2] == "down";
    last = step.at;
    script.steps.push_back(step);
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

void ScriptedInput::BeforeFrame() {
  GameplayController* gc = GameplayController::i;
  if (!gc) return;
  bool playing = gc->gameState == GameState::Playing;
  if (playing && !wasPlaying_) kickOffTimes_.push_back(Time::time());
  wasPlaying_ = playing;
  while (!finished()) {
    const InputScript::Step& step = script_.steps[next_];
    if (step.kickOff) {
      ++play_;
      ++next_;
      continue;
    }
    if (play_ >= kickOffTimes_.size() || Time::time() - kickOffTimes_[play_] < step.at) return;
    UIPlayerController* input = UIPlayerController::Instance();
    switch (step.button) {
      case InputScript::Button::Left:
        step.down ? input->LeftDown() : input->LeftUp();
        break;
      case InputScript::Button::Right:
        step.down ? input->RightDown() : input->RightUp();
        break;
      case InputScript::Button::Throw:
        step.down ? input->ThrowDown() : input->ThrowUp();
        break;
    }
    std::fprintf(out_, "script: %s %s at %.3f s of play %zu\n", InputScript::ButtonName(step.button),
                 step.down ? "down" : "up", static_cast<double>(Time::time() - kickOffTimes_[play_]), play_ + 1);
    std::fflush(out_);
    ++next_;
  }
}

}  // namespace slamvik
