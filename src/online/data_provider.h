#pragma once
// Base of the data providers behind the data manager (the game-server client is the one
// concrete provider): the device id the user logs in with, and the numeric user id the
// server gives back.

#include <string>

#include "engine/core/component.h"
#include "src/slamvik.h"

namespace slamvik {

class DataProvider : public Component {
 public:
  // Takes the device id kept in the preference store (made once per install).
  void Awake() override;

  // The login identity; never logged in full.
  std::string playerPrefsDeviceID;
  // Given by the server at login; 0 until then.
  int userId = 0;
};

}  // namespace slamvik
