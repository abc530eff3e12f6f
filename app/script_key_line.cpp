/*
 * Looks a key up by its name, leaving the step untouched if there is none, and later queues its
 * press before its release.
 */
#include "app/script_key_line.h"

#include "engine/platform/key_names.h"

namespace slamvik {

bool ParseKeyLine(const std::string& name, InputScript::Step& step) {
  engine::KeyCode key = engine::KeyNamed(name);
  if (key == engine::KeyCode::None) return false;
  step.verb = InputScript::Verb::Key;
  step.key = key;
  return true;
}

void RunKeyLine(const InputScript::Step& step) {
  engine::Input::QueueKey(step.key, true);
  engine::Input::QueueKey(step.key, false);
}

}  // namespace slamvik
