#pragma once
// A basket's sounds. So far the one the match asks for: the backboard smashed.

#include "engine/core/component.h"
#include "engine/core/random_stream.h"
#include "src/slamvik.h"

namespace engine {
class AudioSource;
}

namespace slamvik {

class NetSFXController final : public Component {
 public:
  static constexpr const char* BoardCrackedClip = "BackboardSmash";
  static constexpr uint64_t RandomSalt = 0xB0A2D;

  void Awake() override;
  // Plays the backboard-smashed sound once (volume and pitch 1 ± 0.1), over whatever the
  // basket plays.
  void BoardTotalCracked();

  Ref<AudioSource> source;         // found on this object when not set
  int boardTotalCrackedCount = 0;  // times played, for tests

 private:
  RandomStream random_{RandomSalt};
};

}  // namespace slamvik
