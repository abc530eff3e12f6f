#pragma once
// The in-game advertising SDK, which places adverts inside the match scene: a session with
// a description of the player, and the cameras it may draw through. Recorded only.

#include <string>
#include <vector>

#include "engine/sdk/sdk_stand_in.h"

namespace engine {

class InGameAds final : public SdkStandIn {
 public:
  static InGameAds& Current() { return Of<InGameAds>(); }

  struct Player {
    int age = -1;
    std::string gender;
    std::string language = "Unknown";
    std::string id;
  };

  void StartSession(const Player& player, const Object* camera);
  bool sessionStarted() const { return started_; }
  const Player& player() const { return player_; }
  void RegisterCamera(const Object* camera);
  void DeregisterCamera(const Object* camera);
  // Instance ids of the cameras registered now.
  const std::vector<uint64_t>& cameras() const { return cameras_; }

 private:
  bool started_ = false;
  Player player_;
  std::vector<uint64_t> cameras_;
};

}  // namespace engine
