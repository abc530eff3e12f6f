#pragma once
// The engine's log. Each line carries the local time as "HH:mm:ss.fff". The global switch
// mutes information and warnings; errors always get through, so failures stay visible.
// Components keep their own debug switch and call Log::Debug(switch, ...).

#include <functional>
#include <sstream>
#include <string>
#include <string_view>

#include "engine/core/event.h"

namespace engine {

enum class LogLevel { Info, Warning, Error };

namespace Log {
void Write(LogLevel level, std::string_view text);
inline void Info(std::string_view text) { Write(LogLevel::Info, text); }
inline void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
inline void Error(std::string_view text) { Write(LogLevel::Error, text); }
inline void Debug(bool componentSwitch, std::string_view text) {
  if (componentSwitch) Write(LogLevel::Info, text);
}

void SetEnabled(bool on);
bool enabled();
// Stops lines reaching standard error (tests that expect errors); the callback still fires.
void SetEchoToStderr(bool on);
// Every line that passes the switches, with its level and its text without the prefix.
Event<LogLevel, const std::string&>& OnMessage();
// "HH:mm:ss.fff" of the current local time.
std::string TimePrefix();

// A value for a log line, at most `maxLength` bytes and the size of the whole, so a huge value
// (a damaged file's text, a word of a script) never floods the log. Write cuts whole lines too.
inline constexpr size_t MaxValueLength = 300;
inline constexpr size_t MaxLineLength = 1000;
std::string Cut(std::string_view value, size_t maxLength = MaxValueLength);

// Builds a line from any streamable parts: Log::Info(Log::Text("score ", a, ":", b)).
template <class... Parts>
std::string Text(const Parts&... parts) {
  std::ostringstream out;
  (out << ... << parts);
  return out.str();
}
}  // namespace Log

}  // namespace engine
