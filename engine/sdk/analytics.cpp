/*
 * Turns analytics calls into JSON lines in one shared data file. Both services build a line from
 * the same common fields, then add their own. The progression service appends each event at once,
 * provided Initialize has run; the event service holds serialised lines in memory until SendBuffer
 * writes them together.
 */
#include "engine/sdk/analytics.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/culture/date_format.h"
#include "engine/json/json_record.h"
#include "engine/storage/data_folder.h"

namespace engine {

namespace {
// Fields common to both services; the time is taken here, when the event is made.
JsonValue Line(const char* service, const char* event) {
  JsonValue line = JsonValue::object();
  line["service"] = service;
  line["event"] = event;
  line["time"] = Culture::FormatDateTime(Clock::UtcNow(), "o");
  return line;
}

void Append(const JsonValue& line) { DataFolder::AppendLine(Analytics::FileName, DumpJson(line)); }

// The mask keeps the index inside the four names, so a stray value of 5 reads as "Start" instead
// of running past the array.
const char* StatusName(ProgressionAnalytics::Status s) {
  static const char* names[] = {"Undefined", "Start", "Complete", "Fail"};
  return names[static_cast<int>(s) & 3];
}
const char* FlowName(ProgressionAnalytics::Flow f) {
  // Flow has three values; the fourth entry pads the table so that a masked index of 3 still finds
  // a name.
  static const char* names[] = {"Undefined", "Source", "Sink", "Undefined"};
  return names[static_cast<int>(f) & 3];
}
}  // namespace

void ProgressionAnalytics::RequestTrackingAuthorization(std::function<void(TrackingStatus)> answer, Component* owner) {
  Record("RequestTrackingAuthorization");
  // Copied now, so a later SetTrackingAnswer does not change an answer already on its way.
  TrackingStatus status = answer_;
  Later(
      0, [answer = std::move(answer), status] { answer(status); }, owner);
}

void ProgressionAnalytics::Initialize() {
  Record("Initialize");
  initialized_ = true;
}

void ProgressionAnalytics::AddProgressionEvent(Status status, const std::string& p1, const std::string& p2,
                                               const std::string& p3, int score) {
  // Recorded before the initialised check, so calls() also lists events that are then dropped.
  Record("AddProgressionEvent",
         std::string(StatusName(status)) + ":" + p1 + ":" + p2 + ":" + p3 + ":" + std::to_string(score));
  if (!initialized_) {
    Log::Warning("Progression analytics: not initialised; the event is dropped");
    return;
  }
  JsonValue line = Line("progression", "progression");
  line["status"] = StatusName(status);
  line["progression"] = JsonValue::array({p1, p2, p3});
  line["score"] = score;
  Append(line);
}

void ProgressionAnalytics::AddResourceEvent(Flow flow, const std::string& currency, float amount,
                                            const std::string& itemType, const std::string& itemId) {
  // The recorded detail leaves out the amount, which goes into the written line alone.
  Record("AddResourceEvent", std::string(FlowName(flow)) + ":" + currency + ":" + itemType + ":" + itemId);
  if (!initialized_) {
    Log::Warning("Progression analytics: not initialised; the event is dropped");
    return;
  }
  JsonValue line = Line("progression", "resource");
  line["flow"] = FlowName(flow);
  line["currency"] = currency;
  line["amount"] = detail::FloatForJson(amount);
  line["itemType"] = itemType;
  line["itemId"] = itemId;
  Append(line);
}

void EventAnalytics::RequestTrackingAuthorization(std::function<void(TrackingStatus)> answer, Component* owner) {
  Record("RequestTrackingAuthorization");
  // As in the progression service, the answer is fixed when asked, not when delivered.
  TrackingStatus status = answer_;
  Later(
      0, [answer = std::move(answer), status] { answer(status); }, owner);
}

bool EventAnalytics::LogEvent(const std::string& name, const std::string& parametersJson) {
  Record("LogEvent", name);
  std::string error;
  auto parameters = ParseJson(parametersJson, &error);
  // Text that parses is not enough: "[1]" is valid JSON but no object, so it is refused too.
  if (!parameters || !parameters->is_object()) {
    Log::Error("Event analytics: the parameters of '" + name + "' are not a JSON object; the event is dropped");
    return false;
  }
  JsonValue line = Line("events", "named");
  line["name"] = name;
  line["parameters"] = *parameters;
  // Serialised at once, so the line keeps the time of logging, not that of sending.
  buffer_.push_back(DumpJson(line));
  return true;
}

void EventAnalytics::SendBuffer() {
  // The count is recorded even when it is 0 and nothing gets written.
  Record("SendBuffer", std::to_string(buffer_.size()));
  if (buffer_.empty()) return;
  std::string lines;
  for (const std::string& line : buffer_) {
    // Newlines go between lines only: three events get two separators, and the end is left to
    // AppendLine.
    if (!lines.empty()) lines += '\n';
    lines += line;
  }
  DataFolder::AppendLine(Analytics::FileName, lines);  // one atomic rewrite for the whole buffer
  buffer_.clear();
}

}  // namespace engine
