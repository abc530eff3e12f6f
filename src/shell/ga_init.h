#pragma once
// Initialises the progression analytics service: the first copy becomes the instance, is kept
// across scene loads and initialises it (at once on a desktop, where no tracking
// authorisation is asked); a later copy removes itself and initialises nothing.

#include "src/shell/single_instance.h"
#include "src/slamvik.h"

namespace slamvik {

class GAInit final : public SingleInstance<GAInit, InstanceKind::Service> {
 public:
  void Awake() override;

  // The service's tracking-answer listener; each answer initialises the service.
  void GameAnalyticsATTListenerNotDetermined();
  void GameAnalyticsATTListenerRestricted();
  void GameAnalyticsATTListenerDenied();
  void GameAnalyticsATTListenerAuthorized();
};

}  // namespace slamvik
