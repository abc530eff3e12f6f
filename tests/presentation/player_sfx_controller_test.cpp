// A player's sounds: the quiet pause after a sound and the share of calls that sound.

#include "src/presentation/player_sfx_controller.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "tests/support/runtime_fixture.h"

namespace slamvik::testing {
namespace {

// The baked content root is added before the component is made, so anything the controller loads
// from its creation on can find that content.
class PlayerSounds : public RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    Resources::AddContentRoot(SLAMVIK_CONTENT_BAKED_DIR);
    sfx = GameObject::Create("Player")->AddComponent<PlayerSFXController>();
  }
  PlayerSFXController* sfx = nullptr;
};

TEST_F(PlayerSounds, QuietForAPauseAfterEachSound) {
  sfx->OnThrow();
  EXPECT_EQ(sfx->soundsPlayed, 1);
  EXPECT_EQ(sfx->lastClip, "PlayerThrow");
  sfx->onHeadHitRing();
  // No time has been stepped since the throw, so this second call falls inside the pause and
  // leaves the count at 1.
  EXPECT_EQ(sfx->soundsPlayed, 1) << "within the pause";
  // The extra 0.05 s puts the next call clearly past the end of the pause instead of on its edge.
  StepSeconds(sfx->pauseAfterSound + 0.05f);
  sfx->onHeadHitRing();
  EXPECT_EQ(sfx->soundsPlayed, 2);
  EXPECT_EQ(sfx->lastClip, "PlayerHeadHitRing");
}

struct ShareCase {
  const char* name;
  std::function<void(PlayerSFXController&)> call;
  double share;
};

class PlayerSoundShares : public PlayerSounds, public ::testing::WithParamInterface<ShareCase> {};

TEST_P(PlayerSoundShares, PlayOnTheirShareOfCalls) {
  // The loop below steps no time, so with any pause the first sound would silence all the later
  // calls.
  sfx->pauseAfterSound = 0;
  const int calls = 4000;
  for (int i = 0; i < calls; ++i) GetParam().call(*sfx);
  // Chance decides each call, so the share is compared with a margin. For a share of 0.39 over
  // 4000 calls the standard deviation is about 0.008, which makes 0.03 nearly four of them.
  EXPECT_NEAR(static_cast<double>(sfx->soundsPlayed) / calls, GetParam().share, 0.03);
}

INSTANTIATE_TEST_SUITE_P(Sounds, PlayerSoundShares,
                         ::testing::Values(ShareCase{"jump", [](PlayerSFXController& s) { s.OnJump(); }, 0.39},
                                           ShareCase{"land", [](PlayerSFXController& s) { s.OnLand(); }, 0.19},
                                           ShareCase{"hit", [](PlayerSFXController& s) { s.onHitDunker(); }, 0.39},
                                           ShareCase{"ground", [](PlayerSFXController& s) { s.onHeadHitGround(); },
                                                     1.0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace slamvik::testing
