#pragma once
// The two product-analytics services. Both write what they would send as JSON lines to
// "analytics.jsonl" in the data folder (one object a line, with the service, the event and
// the UTC time) instead of sending it anywhere.
//
// Progression analytics takes progression events (status, three labels, a score) and
// resource events, and only once initialised: earlier events are dropped with a warning, as
// the service itself drops them. Event analytics takes named events with JSON parameter
// text into a buffer, written out when asked to send it.

#include <functional>
#include <string>
#include <vector>

#include "engine/sdk/sdk_stand_in.h"

namespace engine {

// The device's answer to the tracking-authorisation request.
enum class TrackingStatus { Unavailable = -1, NotDetermined = 0, Restricted = 1, Denied = 2, Authorized = 3 };

namespace Analytics {
inline constexpr const char* FileName = "analytics.jsonl";
}

class ProgressionAnalytics final : public SdkStandIn {
 public:
  enum class Status { Undefined = 0, Start = 1, Complete = 2, Fail = 3 };
  enum class Flow { Undefined = 0, Source = 1, Sink = 2 };
  static ProgressionAnalytics& Current() { return Of<ProgressionAnalytics>(); }

  // The answer comes on a later frame (the owner's death drops it).
  void RequestTrackingAuthorization(std::function<void(TrackingStatus)> answer, Component* owner = nullptr);
  void SetTrackingAnswer(TrackingStatus s) { answer_ = s; }
  void Initialize();
  bool initialized() const { return initialized_; }
  void AddProgressionEvent(Status status, const std::string& progression1, const std::string& progression2,
                           const std::string& progression3, int score);
  void AddResourceEvent(Flow flow, const std::string& currency, float amount, const std::string& itemType,
                        const std::string& itemId);

 private:
  bool initialized_ = false;
  TrackingStatus answer_ = TrackingStatus::Unavailable;
};

class EventAnalytics final : public SdkStandIn {
 public:
  static EventAnalytics& Current() { return Of<EventAnalytics>(); }

  void RequestTrackingAuthorization(std::function<void(TrackingStatus)> answer, Component* owner = nullptr);
  void SetTrackingAnswer(TrackingStatus s) { answer_ = s; }
  // `parametersJson` must be a JSON object's text; anything else is refused (logged).
  bool LogEvent(const std::string& name, const std::string& parametersJson);
  // Writes the buffer out and empties it.
  void SendBuffer();
  size_t buffered() const { return buffer_.size(); }

 private:
  TrackingStatus answer_ = TrackingStatus::Unavailable;
  std::vector<std::string> buffer_;
};

}  // namespace engine
