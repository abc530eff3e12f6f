#pragma once
// Dust where a foot lands: on touching the ground, emitAmount ± 2 particles (3 to 6 by
// default) of the match's landing dust at the first contact point, spread along the floor.

#include "engine/core/component.h"
#include "engine/core/random_stream.h"
#include "src/slamvik.h"

namespace engine {
struct Collision2D;
}

namespace slamvik {

class LandParticle final : public Component {
 public:
  static constexpr uint64_t RandomSalt = 0x1A4D;

  void OnCollisionEnter2D(const Collision2D& collision) override;
  // A count in [emitAmount - 2, emitAmount + 2).
  int DrawCount();

  int emitAmount = 5;

 private:
  RandomStream random_{RandomSalt};
};

}  // namespace slamvik
