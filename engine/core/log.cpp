#include "engine/core/log.h"

#include <cstdio>

#include "engine/core/clock.h"

namespace engine {

namespace {
struct LogState {
  bool enabled = true;
  bool echo = true;
  Event<LogLevel, const std::string&> onMessage;
};
LogState& State() {
  static LogState s;
  return s;
}
}  // namespace

namespace Log {
void SetEnabled(bool on) { State().enabled = on; }
bool enabled() { return State().enabled; }
void SetEchoToStderr(bool on) { State().echo = on; }
Event<LogLevel, const std::string&>& OnMessage() { return State().onMessage; }

std::string TimePrefix() {
  DateTime now = Clock::Now();
  char buf[40];
  std::snprintf(buf, sizeof buf, "%02d:%02d:%02d.%03d", now.hour(), now.minute(), now.second(), now.millisecond());
  return buf;
}

void Write(LogLevel level, std::string_view text) {
  LogState& s = State();
  if (!s.enabled && level != LogLevel::Error) return;
  // A line built from outside data (a damaged file, a script) never floods the log.
  std::string line = Cut(text, MaxLineLength);
  if (s.echo) {
    const char* tag = level == LogLevel::Error ? " [error] " : level == LogLevel::Warning ? " [warning] " : " ";
    std::fprintf(stderr, "%s%s%s\n", TimePrefix().c_str(), tag, line.c_str());
  }
  s.onMessage.Raise(level, line);
}

std::string Cut(std::string_view value, size_t maxLength) {
  if (value.size() <= maxLength) return std::string(value);
  size_t keep = maxLength;
  // Never split a UTF-8 sequence: back up to the start of a character.
  while (keep > 0 && (static_cast<unsigned char>(value[keep]) & 0xC0) == 0x80) --keep;
  return std::string(value.substr(0, keep)) + "... (" + std::to_string(value.size()) + " bytes)";
}
}  // namespace Log

}  // namespace engine
