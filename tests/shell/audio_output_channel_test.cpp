// Volume channels: decibels and gain, the stored value on a slider's first and later starts,
// and registration with the sound service.

#include "src/shell/audio_output_channel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/audio/audio_system.h"
#include "engine/core/game_object.h"
#include "engine/storage/preference_store.h"
#include "engine/ui/rect_transform.h"
#include "src/shell/audio_manager.h"
#include "tests/support/runtime_fixture.h"

namespace slamvik::testing {
namespace {

using AudioOutputChannelTest = RuntimeTest;

// These conversions are pure functions and need no runtime, hence the plain test.
TEST(AudioVolumesTest, GainAndDecibelsStayInTheStoredRange) {
  struct Case {
    float gain;
    float decibels;
  };
  // Decibels are 20 * log10(gain), kept within -80 to 0. A gain of 0.5 gives -6.0206 and 0.1 gives
  // -20; 1e-9 would give -180 and stops at -80, and 2 would give about 6 and stops at 0. Zero,
  // negative and NaN have no usable logarithm and read as -80.
  for (Case c : {Case{1, 0}, Case{0.5f, -6.0206f}, Case{0.1f, -20}, Case{0, -80}, Case{-1, -80}, Case{1e-9f, -80},
                 Case{2, 0}, Case{std::numeric_limits<float>::quiet_NaN(), -80}}) {
    SCOPED_TRACE(c.gain);
    EXPECT_NEAR(AudioVolumes::GainToDecibels(c.gain), c.decibels, 1e-3f);
  }
  EXPECT_EQ(AudioVolumes::DecibelsToGain(0), 1.0f);
  EXPECT_NEAR(AudioVolumes::DecibelsToGain(-6.0206f), 0.5f, 1e-4f);
  // The formula alone would give 0.0001 here. The lowest level is exactly 0, so a muted channel is
  // really silent.
  EXPECT_EQ(AudioVolumes::DecibelsToGain(-80), 0.0f);
  EXPECT_EQ(AudioVolumes::DecibelsToGain(-1000), 0.0f) << "below the range reads as silence";
  EXPECT_EQ(AudioVolumes::DecibelsToGain(std::numeric_limits<float>::quiet_NaN()), 0.0f);
  EXPECT_EQ(AudioVolumes::DecibelsToGain(6), 1.0f) << "above the range reads as full";
}

// The service is created but no frame is run, so a test's first Step starts its channels along
// with the one under test.
class ChannelFixture : public RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    AudioSystem::Install(*runtime, std::make_unique<SilentAudioBackend>());
    audio = AudioManager::CreateWithChannels();
  }
  // A settings screen's channel with a slider at `value`, started in the next frame.
  AudioOutputChannel* Channel(const char* parameter, float value, bool normalized = true) {
    auto& rect = ui::RectTransform::Create(std::string(parameter) + "Slider");
    auto* slider = rect.gameObject().AddComponent<ui::Slider>();
    // The range is set before the value, so that a decibel value such as -10 already lies within
    // it.
    slider->SetMinValue(normalized ? 0.0f : -80.0f);
    slider->SetMaxValue(normalized ? 1.0f : 0.0f);
    // Set without notifying, so moving the slider here cannot store anything before the channel
    // starts.
    slider->SetValueWithoutNotify(value);
    auto* channel = rect.gameObject().AddComponent<AudioOutputChannel>();
    // The fields must be filled before the next frame, when the channel starts and reads them.
    channel->ExposedParameter = parameter;
    channel->NormalizedSlider = normalized;
    channel->Slider = slider;
    return channel;
  }
  AudioManager* audio = nullptr;
};

// A slider's first value is stored in decibels like every later one, so the next start reads
// the same gain back (stored raw, 0.5 would come back as 0.5 dB, nearly full volume).
TEST_F(ChannelFixture, AGainSliderStoresDecibelsFromItsFirstStartAndReadsThemBack) {
  struct Case {
    float gain;
    float stored;
  };
  for (Case c : {Case{1, 0}, Case{0.5f, -6.0206f}, Case{0, -80}}) {
    SCOPED_TRACE(c.gain);
    // With nothing stored, the first channel of each case meets a true first start.
    Preferences::DeleteAll();
    AudioOutputChannel* first = Channel(AudioVolumes::Music, c.gain);
    Step();
    ASSERT_TRUE(Preferences::HasKey(AudioVolumes::Music));
    EXPECT_NEAR(Preferences::GetFloat(AudioVolumes::Music), c.stored, 1e-3f);
    // The logarithm of a gain of 0 is minus infinity, which must not reach the store.
    EXPECT_TRUE(std::isfinite(Preferences::GetFloat(AudioVolumes::Music)));
    EXPECT_EQ(audio->MusicChannel(), first) << "registered as the music channel";
    DestroyImmediate(&first->gameObject());

    // None of the cases uses 0.9, so the slider can show the case's gain only by reading the
    // store.
    AudioOutputChannel* next = Channel(AudioVolumes::Music, 0.9f);
    Step();
    EXPECT_NEAR(next->Slider->value(), c.gain, 1e-4f);
    EXPECT_NEAR(*Audio::mixer().GetFloat(AudioVolumes::Music), c.stored, 1e-3f);
    DestroyImmediate(&next->gameObject());
  }
}

TEST_F(ChannelFixture, SetExposedParameterStoresAndSetsTheMixer) {
  AudioOutputChannel* sfx = Channel(AudioVolumes::SFX, 1);
  // This slider works in decibels, so its value is stored as it is, without conversion.
  AudioOutputChannel* master = Channel(AudioVolumes::Master, -10, false);
  Step();
  sfx->SetExposedParameter(0.25f);
  // 20 * log10(0.25) is -12.041.
  EXPECT_NEAR(Preferences::GetFloat(AudioVolumes::SFX), -12.041f, 1e-3f);
  EXPECT_NEAR(*Audio::mixer().GetFloat(AudioVolumes::SFX), -12.041f, 1e-3f);
  master->SetExposedParameter(-30);
  EXPECT_EQ(Preferences::GetFloat(AudioVolumes::Master), -30.0f) << "a decibel slider stores its value";
  Preferences::Reload();
  EXPECT_EQ(Preferences::GetFloat(AudioVolumes::Master), -30.0f) << "saved";

  // Moved off the stored value first, so that -30 can come only from the preference.
  master->Slider->SetValueWithoutNotify(-5);
  master->LoadSliderValue();
  EXPECT_EQ(master->Slider->value(), -30.0f);
  // With the key gone, loading works the other way round: the slider's 0.5 is converted and
  // stored.
  Preferences::DeleteKey(AudioVolumes::SFX);
  sfx->Slider->SetValueWithoutNotify(0.5f);
  sfx->LoadSliderValue();
  EXPECT_NEAR(Preferences::GetFloat(AudioVolumes::SFX), -6.0206f, 1e-3f) << "stored in decibels";
}

TEST_F(ChannelFixture, OnlyTheFourParametersRegisterAChannel) {
  AudioOutputChannel* other = Channel("crowdVolume", 1);
  Step();
  EXPECT_NE(audio->MasterChannel(), other);
  EXPECT_NE(audio->MusicChannel(), other);
  EXPECT_NE(audio->SFXChannel(), other);
  EXPECT_NE(audio->CommentaryChannel(), other);
  // The commentary channel made with the service is still in place, so the unknown parameter has
  // replaced nothing.
  EXPECT_EQ(audio->CommentaryChannel()->ExposedParameter, AudioVolumes::Commentary);
}

}  // namespace
}  // namespace slamvik::testing
