/*
 * Checks the volume arithmetic: converting between gain and decibels, the default mixer's named
 * volumes, and how levels combine. Volumes are set in decibels and clamped to a fixed range, and a
 * group's effective gain also includes that of the groups above it.
 */
#include "engine/audio/audio_mixer.h"

#include <gtest/gtest.h>

#include <cmath>

namespace slamvik {
namespace {

using namespace engine;

TEST(AudioMixer, DecibelsAndGainConvertWithoutMinusInfinity) {
  EXPECT_FLOAT_EQ(Audio::GainToDecibels(1.0f), 0.0f);
  EXPECT_NEAR(Audio::GainToDecibels(0.5f), -6.0206f, 1e-4f);
  // A plain logarithm would give minus infinity for zero and NaN for a negative gain; these inputs
  // get the floor instead.
  for (float g : {0.0f, -1.0f, 1e-9f, std::nanf("")}) EXPECT_EQ(Audio::GainToDecibels(g), Audio::MinimumDecibels) << g;
  EXPECT_FLOAT_EQ(Audio::DecibelsToGain(0.0f), 1.0f);
  EXPECT_NEAR(Audio::DecibelsToGain(-6.0206f), 0.5f, 1e-5f);
  EXPECT_EQ(Audio::DecibelsToGain(-80.0f), 0.0f);
  EXPECT_EQ(Audio::DecibelsToGain(-INFINITY), 0.0f);
  // Starts just above -80, which already maps to a gain of zero and could not be told from lower
  // levels on the way back.
  for (float db = -79.0f; db <= 20.0f; db += 3.5f)
    EXPECT_NEAR(Audio::GainToDecibels(Audio::DecibelsToGain(db)), db, 1e-3f);
}

TEST(AudioMixer, TheFourChannelsAreExposedByName) {
  auto m = AudioMixer::CreateDefault();
  for (const char* p : {"masterVolume", "musicVolume", "sfxVolume", "commentaryVolume"}) {
    EXPECT_EQ(m->GetFloat(p), 0.0f) << p;
    EXPECT_TRUE(m->SetFloat(p, -12.0f)) << p;
    EXPECT_EQ(m->GetFloat(p), -12.0f) << p;
  }
  EXPECT_FALSE(m->SetFloat("SFXVol", -3.0f));
  EXPECT_EQ(m->GetFloat("SFXVol"), std::nullopt);
  EXPECT_EQ(m->FindGroup("SFX")->parent(), m->master());
}

TEST(AudioMixer, StoredLevelsAreClampedAndGainsMultiplyDownTheTree) {
  auto m = AudioMixer::CreateDefault();
  m->SetFloat("musicVolume", -INFINITY);
  EXPECT_EQ(m->GetFloat("musicVolume"), Audio::MinimumDecibels);
  m->SetFloat("musicVolume", std::nanf(""));
  EXPECT_EQ(m->GetFloat("musicVolume"), Audio::MinimumDecibels);
  m->SetFloat("musicVolume", 50.0f);
  EXPECT_EQ(m->GetFloat("musicVolume"), Audio::MaximumDecibels);
  m->SetFloat("musicVolume", -6.0206f);
  m->SetFloat("masterVolume", -6.0206f);
  // -6.0206 dB is a gain of one half, so Music at 0.5 below the master at 0.5 gives 0.25.
  EXPECT_NEAR(m->FindGroup("Music")->EffectiveGain(), 0.25f, 1e-4f);
  m->SetFloat("masterVolume", -80.0f);  // the connection monitor's mute
  EXPECT_EQ(m->FindGroup("SFX")->EffectiveGain(), 0.0f);
}

}  // namespace
}  // namespace slamvik
