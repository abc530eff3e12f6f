/*
 * Checks how audio sources drive a backend: a source keeps the clip, the position and the play
 * state, while the backend holds a voice for each sound in progress. The source tests install a
 * silent backend and look at both sides. They mostly step in frames of 0.0625 s, which a float
 * holds exactly, so positions can be compared without a tolerance. The last test runs the SDL
 * backend directly, with no sources.
 */
#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/audio/audio_system.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "tests/engine/audio/audio_test_support.h"
#include "tests/support/runtime_fixture.h"

namespace slamvik {
namespace {

using namespace engine;
using testing::MakeClip;

class AudioSourceTest : public testing::RuntimeTest {
 protected:
  void SetUp() override {
    testing::RuntimeTest::SetUp();
    auto b = std::make_unique<SilentAudioBackend>();
    // The pointer is taken before ownership moves to the audio system, and is good for as long as
    // the runtime keeps the backend.
    backend = b.get();
    AudioSystem::Install(*runtime, std::move(b));
  }
  AudioSource* NewSource(const char* name = "speaker") { return GameObject::Create(name)->AddComponent<AudioSource>(); }
  SilentAudioBackend* backend = nullptr;
};

TEST_F(AudioSourceTest, AClipPlaysInRealTimeUntilItsEnd) {
  auto* s = NewSource();
  s->SetClip(MakeClip("PopDown", 0.5f));
  s->Play();
  EXPECT_TRUE(s->isPlaying());
  EXPECT_EQ(backend->voices().size(), 1u);
  Time::SetTimeScale(0.0f);  // a paused game still plays its sounds
  Step(4, 0.0625f);
  EXPECT_EQ(s->time(), 0.25f);
  EXPECT_TRUE(s->isPlaying());
  // Eight frames make exactly 0.5 s, so reaching the clip's length is enough to end it and drop
  // its voice.
  Step(4, 0.0625f);
  EXPECT_FALSE(s->isPlaying());
  EXPECT_TRUE(backend->voices().empty());
}

// An end-of-track check compares the position with the clip's length: a clip that played out
// unlooped keeps its length until it is played again or stopped.
TEST_F(AudioSourceTest, AClipThatEndedKeepsItsLengthUntilPlayOrStop) {
  auto* s = NewSource();
  s->SetClip(MakeClip("MusicWin", 0.5f));
  s->Play();
  Step(10, 0.0625f);
  EXPECT_FALSE(s->isPlaying());
  EXPECT_EQ(s->time(), 0.5f);
  Step(3, 0.0625f);
  EXPECT_EQ(s->time(), 0.5f) << "it stays at the end";
  s->Pause();
  s->Play();  // a paused end is not resumed: it plays again from the start
  EXPECT_TRUE(s->isPlaying());
  EXPECT_EQ(s->time(), 0.0f);
  Step(1, 0.0625f);
  EXPECT_EQ(s->time(), 0.0625f);
  Step(10, 0.0625f);
  EXPECT_EQ(s->time(), 0.5f);
  s->Stop();
  EXPECT_EQ(s->time(), 0.0f);
  // One start for each Play; neither Pause nor Stop starts a voice.
  EXPECT_EQ(backend->started().size(), 2u);
}

TEST_F(AudioSourceTest, LoopingWrapsAndPitchSetsTheSpeed) {
  auto* looped = NewSource();
  looped->SetClip(MakeClip("Music", 1.0f));
  looped->SetLoop(true);
  looped->Play();
  auto* fast = NewSource();
  fast->SetClip(MakeClip("Swish", 1.0f));
  fast->SetPitch(2.0f);
  fast->Play();
  // The looped clip has wrapped once and stands at 0.5 s. The other runs at double speed and ended
  // after half a second, so the one voice left belongs to the loop.
  Step(24, 0.0625f);  // 1.5 s
  EXPECT_TRUE(looped->isPlaying());
  EXPECT_EQ(looped->time(), 0.5f);
  EXPECT_FALSE(fast->isPlaying());
  EXPECT_FLOAT_EQ(backend->voices().begin()->second.pitch, 1.0f);
}

TEST_F(AudioSourceTest, OneShotsOverlapAndCountAsPlaying) {
  auto* s = NewSource();
  s->SetVolume(0.8f);
  auto grab = MakeClip("BallGrab1", 0.2f);
  s->PlayOneShot(grab, 0.5f);
  s->PlayOneShot(MakeClip("BallGrabHighlight", 0.4f));
  EXPECT_TRUE(s->isPlaying());
  ASSERT_EQ(backend->voices().size(), 2u);
  // The source's volume and the one-shot's own scale multiply: 0.8 times 0.5 is 0.4.
  EXPECT_FLOAT_EQ(backend->voices().begin()->second.gain, 0.4f);
  // After 0.25 s the 0.2 s clip is over and the 0.4 s clip still sounds, which is enough for the
  // source to count as playing.
  Step(4, 0.0625f);
  EXPECT_EQ(backend->voices().size(), 1u);
  EXPECT_TRUE(s->isPlaying());
  s->Stop();
  EXPECT_FALSE(s->isPlaying());
  EXPECT_TRUE(backend->voices().empty());
  // The backend's list of starts keeps its names after the voices are gone.
  EXPECT_EQ(backend->started(), (std::vector<std::string>{"BallGrab1", "BallGrabHighlight"}));
}

TEST_F(AudioSourceTest, PauseHoldsThePlaceAndPlayResumes) {
  auto* s = NewSource();
  s->SetClip(MakeClip("Track", 2.0f));
  s->Play();
  Step(8, 0.0625f);
  s->Pause();
  EXPECT_FALSE(s->isPlaying());
  EXPECT_TRUE(backend->voices().begin()->second.paused);
  // The same half second as before, but it must not move the position while paused.
  Step(8, 0.0625f);
  EXPECT_EQ(s->time(), 0.5f);
  s->Play();  // resumes a paused clip
  EXPECT_TRUE(s->isPlaying());
  Step(8, 0.0625f);
  EXPECT_EQ(s->time(), 1.0f);
  s->Play();  // restarts a playing one
  EXPECT_EQ(s->time(), 0.0f);
  // The restart replaced the old voice; a second one would mean the clip was heard twice.
  EXPECT_EQ(backend->voices().size(), 1u);
}

TEST_F(AudioSourceTest, TheMixerGroupSetsWhatIsHeard) {
  auto* sfx = NewSource("sfx");
  sfx->SetOutputAudioMixerGroup(Audio::mixer().FindGroup("SFX"));
  sfx->SetClip(MakeClip("Press", 5.0f));
  auto* unrouted = sfx->gameObject().AddComponent<AudioSource>();  // several sources on one object
  unrouted->SetClip(MakeClip("Crowd", 5.0f));
  Audio::mixer().SetFloat("sfxVolume", -6.0206f);
  sfx->Play();
  unrouted->Play();
  auto gains = [&] {
    std::vector<float> g;
    for (auto& [id, v] : backend->voices()) g.push_back(v.gain);
    return g;
  };
  // Indexing relies on the voices being listed in the order they were started: the routed source
  // first, then the one without a group, which sfxVolume leaves at full gain.
  EXPECT_NEAR(gains()[0], 0.5f, 1e-4f);
  EXPECT_NEAR(gains()[1], 1.0f, 1e-4f);
  Audio::mixer().SetFloat("masterVolume", -80.0f);  // mutes everything, routed or not
  // The voices are already playing, so a frame passes before their gains are read, which lets the
  // new master level reach them.
  Step();
  EXPECT_EQ(gains(), (std::vector<float>{0.0f, 0.0f}));
  Audio::mixer().SetFloat("masterVolume", 0.0f);
  Step();
  EXPECT_NEAR(gains()[0], 0.5f, 1e-4f);
}

TEST_F(AudioSourceTest, DisablingOrDestroyingStopsTheSound) {
  auto* a = NewSource("a");
  auto* b = NewSource("b");
  for (auto* s : {a, b}) {
    s->SetClip(MakeClip("Buzzer", 5.0f));
    s->Play();
  }
  a->SetEnabled(false);
  EXPECT_FALSE(a->isPlaying());
  Destroy(&b->gameObject());
  // Destroy is followed by a frame before the check, so that the removal has taken effect.
  Step();
  EXPECT_TRUE(backend->voices().empty());
  Log::SetEchoToStderr(false);
  a->Play();  // a disabled source refuses to play
  Log::SetEchoToStderr(true);
  EXPECT_FALSE(a->isPlaying());
  EXPECT_TRUE(backend->voices().empty());
}

TEST_F(AudioSourceTest, ATemporaryOneShotObjectGoesAwayWhenItsClipEnds) {
  GameObject* go = AudioSource::PlayClipAtPoint(MakeClip("BackboardSmash", 0.3f), Vector3(2, 1, 0), 0.7f);
  // The Ref turns false once the object is destroyed, whereas the raw pointer must not be used
  // after that.
  Ref<GameObject> ref(go);
  EXPECT_EQ(go->name(), "One shot audio");
  EXPECT_EQ(go->GetComponent<AudioSource>()->position(), Vector3(2, 1, 0));
  // Four frames are 0.25 s, short of the 0.3 s clip; the fifth passes its end and the object goes
  // with it.
  Step(4, 0.0625f);
  EXPECT_TRUE(ref);
  Step(1, 0.0625f);
  EXPECT_FALSE(ref);
  EXPECT_TRUE(backend->voices().empty());
}

// The device backend renders under SDL's dummy driver, so its voice bookkeeping and
// resampling run under the sanitizers too.
TEST(SdlMixerBackend, PlaysStopsAndResamplesWithoutADevice) {
  // Has to come before the backend opens, because SDL picks its driver when audio starts. The last
  // argument replaces a value already set in the environment.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  auto backend = OpenSdlMixerBackend();
  if (!backend) GTEST_SKIP() << "no SDL audio driver";
  std::shared_ptr<const AudioClip> clip = MakeClip("Swish", 0.2f);
  // The three pitches cover playing unchanged, sped up and slowed down, and the sped-up voice also
  // loops.
  int64_t plain = backend->Start(clip, false, 0.5f, 1.0f);
  int64_t fast = backend->Start(clip, true, 1.0f, 1.5f);
  int64_t slow = backend->Start(clip, false, 1.0f, 0.5f);
  EXPECT_NE(plain, 0);
  EXPECT_NE(fast, 0);
  EXPECT_NE(slow, 0);
  backend->SetGain(plain, 0.1f);
  backend->SetPaused(fast, true);
  backend->Stop(plain);
  backend->Stop(plain);  // twice is harmless
  backend->Stop(999);
  for (int i = 0; i < 40; ++i) backend->Start(clip, false, 0.2f, 1.0f);  // more voices than channels at first
  backend->StopAll();
  // Zero stands for a start that failed, which is why the three ids above are compared with it.
  EXPECT_EQ(backend->Start(nullptr, false, 1, 1), 0);
}

}  // namespace
}  // namespace slamvik
