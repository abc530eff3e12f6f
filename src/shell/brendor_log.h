#pragma once
// The support library's log line, optionally stamped with the local time "HH:mm:ss.fff ".
// It lives in its own namespace so it does not hide the engine's Log in game code.

#include <string_view>

namespace slamvik::Brendor {

enum class LogMessageType { Message = 0, Warning = 1, Error = 2 };

namespace Log {
void Message(std::string_view message, bool includeTimeStamp);
}  // namespace Log

}  // namespace slamvik::Brendor
