#pragma once
// The script line `key NAME`: a press and release of one key, both in the coming frame, as a
// developer's keyboard gives them (the tester panel's F2).

#include <string>

#include "app/input_script.h"

namespace slamvik {

// Fills the step's verb and key; false for a name that is no key.
bool ParseKeyLine(const std::string& name, InputScript::Step& step);
// Queues the press and the release for the next input stage.
void RunKeyLine(const InputScript::Step& step);

}  // namespace slamvik
