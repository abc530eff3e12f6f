/*
 * Passes a line to the engine's info log, on request prefixed with its time text and a space.
 */
#include "src/shell/brendor_log.h"

#include <string>

#include "engine/core/log.h"

namespace slamvik::Brendor::Log {

void Message(std::string_view message, bool includeTimeStamp) {
  if (includeTimeStamp)
    engine::Log::Info(engine::Log::TimePrefix() + " " + std::string(message));
  else
    engine::Log::Info(message);
}

}  // namespace slamvik::Brendor::Log
