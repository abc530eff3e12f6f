// The clips the game asks for by name exist in the baked content and load as sounds.
#include <gtest/gtest.h>

#include "engine/audio/audio_clip.h"
#include "engine/core/resources.h"

namespace slamvik {
namespace {

using namespace engine;

TEST(SoundContent, EveryClipTheGameNamesIsBaked) {
  // Both the roots and the clip cache are emptied first, so a clip left over from an earlier test
  // cannot stand in for one that is absent from the baked folder.
  Resources::ClearContentRoots();
  AudioClip::ClearCache();
  Resources::AddContentRoot(SLAMVIK_CONTENT_BAKED_DIR);
  const char* names[] = {
      // effects played by name
      "PopUp", "PopDown", "Press", "Toggle", "Swish", "CashRegister", "SoftErrorNoFunds", "SmallSuccess", "FireImpact",
      "LevelUp", "Special&Powerup35", "Special&Powerup36", "MessagePop", "8bitCoin", "CrystalRewardTick", "ShortWhoosh",
      "ElectroShockLightning3", "Thunderstorm", "Cartoon fast happy shout-full",
      // match sounds
      "BallGrab1", "BallGrab2", "BallGrabHighlight", "BallDunked", "BallHitDunker", "BallBounceGround1",
      "BallBounceGround2", "BallBounceBackboard", "BallBounceRing", "PlayerJump", "PlayerLand", "PlayerThrow",
      "PlayerHeadHitRing", "PlayerHeadHitGround", "PlayerDunkerHitDunker", "Buzzer", "BackboardSmash", "ButtonClick",
      "ButtonBack", "ShotMade", "StageFailed", "OpponentCandidate", "OpponentConfirmed", "CrowdAmbience", "CrowdCheer",
      "CrowdBoo", "CrowdApplause", "CrowdLaughter", "CrowdIncident",
      // music tracks 0 to 4
      "MusicMenu", "MusicMatch", "MusicWin", "MusicLose", "MusicRematch"};
  for (const char* name : names) {
    // Puts the clip name into each failure message below, which would otherwise show only the line
    // inside the loop.
    SCOPED_TRACE(name);
    auto clip = AudioClip::Load(name);
    // Fatal rather than EXPECT, because the next checks dereference the clip; the names after a
    // failed one are not tried.
    ASSERT_TRUE(clip);
    EXPECT_GT(clip->length(), 0.03f);
    EXPECT_LT(clip->length(), 30.0f);
    // Peak is the largest sample magnitude found. Samples are 16-bit, so the 8000 threshold is
    // roughly a quarter of full scale (32767).
    int16_t peak = 0;
    for (int16_t s : clip->samples()) peak = std::max<int16_t>(peak, static_cast<int16_t>(std::abs(s)));
    EXPECT_GT(peak, 8000);  // audible
  }
  EXPECT_EQ(AudioClip::Load("press"), nullptr);  // names are case-sensitive
  Resources::ClearContentRoots();
  AudioClip::ClearCache();
}

}  // namespace
}  // namespace slamvik
