// The sound service on the silent backend: music tracks and their ends, named effects,
// temporary sources, collections and the stored volumes.

#include "src/shell/audio_manager.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/audio_system.h"
#include "engine/core/game_object.h"
#include "engine/storage/preference_store.h"
#include "src/shell/audio_output_channel.h"
#include "src/shell/play_sfx.h"
#include "src/shell/sfx_utilities.h"
#include "src/shell/ui/ui_sound.h"
#include "tests/engine/audio/audio_test_support.h"
#include "tests/support/runtime_fixture.h"

namespace slamvik::testing {
namespace {

// The silent backend records the name of each clip that starts, and the tests compare that record.
// It covers the whole runtime, not one service.
class AudioManagerTest : public RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    auto b = std::make_unique<SilentAudioBackend>();
    // The audio system takes ownership below. The pointer stays usable while the installed backend
    // lives, that is, for the length of the test.
    backend = b.get();
    AudioSystem::Install(*runtime, std::move(b));
  }
  // The service with three short tracks and two effects; Start runs in the first frame.
  AudioManager* Make(float trackSeconds = 0.5f) {
    AudioManager* audio = AudioManager::CreateWithChannels();
    for (const char* name : {"MusicMenu", "MusicMatch", "MusicWin"})
      audio->MusicClips.push_back(MakeClip(name, trackSeconds));
    // "Swish" has to be here because MenuSwish looks that effect up by name.
    audio->SFXClips = {MakeClip("Press", 0.1f), MakeClip("Swish", 0.2f)};
    audio->PlayerNames = {MakeClip("Ardent 1_1_P", 0.4f)};
    Step();
    return audio;
  }
  std::vector<std::string> Started() const { return backend->started(); }
  SilentAudioBackend* backend = nullptr;
};

TEST_F(AudioManagerTest, EffectsAndNameCallsAreFoundByTheirExactName) {
  AudioManager* audio = Make();
  // Three near misses: two names in the wrong case and one that does not exist.
  audio->PlaySFX("press");
  audio->PlayPlayerName("ardent 1_1_P");
  audio->PlaySFX("NoSuchEffect");
  EXPECT_TRUE(Started().empty()) << "names are case-sensitive; unknown names play nothing";
  audio->PlaySFX("Press");
  audio->PlayPlayerName("Ardent 1_1_P");
  audio->MenuSwish();
  EXPECT_EQ(Started(), (std::vector<std::string>{"Press", "Ardent 1_1_P", "Swish"}));
  EXPECT_TRUE(audio->sfxSource->isPlaying());
  // Effects and music must go to different mixer groups, or their volumes could not be set apart.
  EXPECT_EQ(audio->sfxSource->outputAudioMixerGroup(), audio->SFXChannel()->OutputGroup);
  EXPECT_EQ(audio->musicSource->outputAudioMixerGroup(), audio->MusicChannel()->OutputGroup);
}

// The widgets' effects ("PopDown" of every popup close, "Press" of the flags) and their
// clips (a coin's bounce) sound through the service; without one they play nothing.
TEST_F(AudioManagerTest, InterfaceSoundsPlayThroughTheService) {
  // Made before the service exists, so both calls must do nothing and must not be played later
  // either.
  ui_sound::Play("Press");
  ui_sound::PlayClip(MakeClip("Bounce", 0.1f));
  EXPECT_TRUE(Started().empty()) << "no service yet";
  AudioManager* audio = Make();
  ui_sound::Play("Press");
  ui_sound::Play("PopDown");  // not among this service's effects
  ui_sound::PlayClip(MakeClip("Bounce", 0.1f));
  EXPECT_EQ(Started(), (std::vector<std::string>{"Press", "Bounce"}));
  EXPECT_TRUE(audio->sfxSource->isPlaying());
}

// The end of a track that does not loop plays the track after the current index, and the
// index does not move: every later end plays that same track again.
TEST_F(AudioManagerTest, TheEndOfAnUnloopedTrackPlaysTheNextTrackWithoutMovingTheIndex) {
  struct Case {
    int first;
    std::vector<std::string> then;
  };
  // From index 1 the next track is 2, MusicWin. From index 2 it wraps to 0, MusicMenu. As the
  // index stays put, the second end gives the same name again.
  for (const Case& c : {Case{1, {"MusicWin", "MusicWin"}}, Case{2, {"MusicMenu", "MusicMenu"}}}) {
    SCOPED_TRACE(c.first);
    AudioManager* audio = Make();
    // The service's flag and the loop flag of its source are separate, so both are cleared.
    audio->LoopMusic = false;
    audio->musicSource->SetLoop(false);
    audio->PlayMusic(c.first);
    EXPECT_TRUE(audio->MusicIsPlaying());
    // The record also holds the starts of the case before and of PlayMusic itself, so only names
    // after this point are compared.
    size_t before = Started().size();
    // Tracks last 0.5 s, so each of the two steps passes exactly one end.
    StepSeconds(0.55f);
    StepSeconds(0.55f);
    std::vector<std::string> all = Started();
    std::vector<std::string> after(all.begin() + static_cast<std::ptrdiff_t>(before), all.end());
    EXPECT_EQ(after, c.then);
    EXPECT_EQ(audio->MusicTrackIndex, c.first);
    // The service must go before the next case makes its own, because a second one beside it would
    // remove itself.
    DestroyImmediate(&audio->gameObject());
  }
}

TEST_F(AudioManagerTest, LoopedMusicPlaysOnAndStopMusicEndsTheTracks) {
  AudioManager* audio = Make();
  audio->LoopMusic = true;
  audio->musicSource->SetLoop(true);
  audio->PlayMusic(0);
  // Long enough for three rounds of the half-second track.
  StepSeconds(1.6f);
  EXPECT_EQ(Started(), (std::vector<std::string>{"MusicMenu"})) << "a looping source never reaches its end";
  // Looping is switched off first, so that only StopMusic can be what keeps the next track from
  // starting.
  audio->LoopMusic = false;
  audio->musicSource->SetLoop(false);
  audio->StopMusic();
  EXPECT_FALSE(audio->MusicIsPlaying());
  StepSeconds(1.0f);
  EXPECT_EQ(Started().size(), 1u) << "nothing starts by itself after StopMusic";
  audio->PlayMusic(7);  // no such track: logged, nothing
  EXPECT_EQ(Started().size(), 1u);
  EXPECT_FALSE(audio->MusicIsPlaying());
}

TEST_F(AudioManagerTest, NextAndPreviousWrapAroundTheTrackList) {
  AudioManager* audio = Make(5);
  audio->PlayMusic(2);
  // Next after the last index 2 is 0, and previous before 0 is 2. Playing by name also moves the
  // index, which ends at 1.
  audio->NextMusicTrack();
  audio->PlayMusic(0);
  audio->PreviousMusicTrack();
  audio->PlayMusic("MusicMatch");
  EXPECT_EQ(Started(), (std::vector<std::string>{"MusicWin", "MusicMenu", "MusicMenu", "MusicWin", "MusicMatch"}));
  EXPECT_EQ(audio->MusicTrackIndex, 1);
}

TEST_F(AudioManagerTest, AMusicInstancePausesTheMusicAndResumesItAfterItsLengthAndTheDelay) {
  AudioManager* audio = Make(5);
  audio->PlayMusic(1);
  // Moves the position away from 0, so that a restart could be told from a resume.
  Step(6);
  float at = audio->musicSource->time();
  audio->PlayMusicInstance(MakeClip("LevelUp", 0.5f), 0.25f);
  EXPECT_FALSE(audio->musicSource->isPlaying());
  // The music is due back after 0.5 + 0.25 = 0.75 s: at 0.7 s it must still be paused, at 0.8 s it
  // must be playing.
  StepSeconds(0.7f);
  EXPECT_FALSE(audio->musicSource->isPlaying());
  EXPECT_EQ(audio->musicSource->time(), at) << "held where it paused";
  StepSeconds(0.1f);
  EXPECT_TRUE(audio->musicSource->isPlaying()) << "resumed after 0.5 + 0.25 s";
  EXPECT_EQ(Started(), (std::vector<std::string>{"MusicMatch", "LevelUp"})) << "resumed, not restarted";
}

TEST_F(AudioManagerTest, ATemporarySourceGoesOneSecondAfterItsClipAndNeedsTheEffectChannel) {
  AudioManager* audio = Make();
  // Each effect now gets a child source of its own in place of the shared one, so the child count
  // shows how long it lives.
  audio->UseInstancesForSFX = true;
  audio->PlaySFX("Swish");
  ASSERT_EQ(audio->transform().childCount(), 5);  // four channels and the temporary source
  // The source is due to go at 0.2 + 1 = 1.2 s, and the two checks fall at 1.15 s and 1.25 s.
  StepSeconds(1.15f);
  EXPECT_EQ(audio->transform().childCount(), 5);
  StepSeconds(0.1f);
  EXPECT_EQ(audio->transform().childCount(), 4) << "gone 0.2 + 1 s later";

  auto collection = std::make_shared<AudioClipCollection>();
  collection->name = "Cheers";
  collection->AudioClips = {MakeClip("CrowdCheer", 0.2f), MakeClip("CrowdApplause", 0.2f)};
  audio->ClipCollections = {collection};
  // Collection names are case-sensitive too, and an empty collection has nothing to pick from.
  // Neither call may add a start.
  audio->PlayFromCollection("cheers");
  audio->PlayFromCollection(AudioClipCollection{});
  EXPECT_EQ(Started(), (std::vector<std::string>{"Swish"}));
  audio->PlayFromCollection("Cheers");
  EXPECT_EQ(Started().size(), 2u);
  // The clip is picked from the collection, so either name is right.
  EXPECT_TRUE(Started().back() == "CrowdCheer" || Started().back() == "CrowdApplause");

  DestroyImmediate(&audio->SFXChannel()->gameObject());
  // The channel has just been destroyed, so the service's pointer to it must be cleared before it
  // plays again.
  audio->SetSFXChannel(nullptr);
  audio->PlaySFXInstance(MakeClip("Toggle", 0.1f));
  audio->PlayFromCollection("Cheers");
  EXPECT_EQ(Started().size(), 2u) << "without the effect channel nothing plays";
}

TEST_F(AudioManagerTest, StoredVolumesAreAppliedAtStartAndAnAbsentOneIsZeroDecibels) {
  // Stored before Make, because the service reads the volumes in its first frame.
  Preferences::SetFloat(AudioVolumes::Music, -12.5f);
  Preferences::SetFloat(AudioVolumes::SFX, -400.0f);  // out of range
  AudioMixer& mixer = Audio::mixer();
  // A value other than 0 shows that a missing preference really sets the channel to 0 dB and does
  // not just leave it alone.
  mixer.SetFloat(AudioVolumes::Master, -30);
  AudioManager* audio = Make();
  EXPECT_EQ(*mixer.GetFloat(AudioVolumes::Music), -12.5f);
  // The stored -400 is limited to the lowest level, -80 dB.
  EXPECT_EQ(*mixer.GetFloat(AudioVolumes::SFX), -80.0f);
  EXPECT_EQ(*mixer.GetFloat(AudioVolumes::Master), 0.0f);
  EXPECT_EQ(*mixer.GetFloat(AudioVolumes::Commentary), 0.0f);
  audio->SetMasterChannelVolume(-80);
  EXPECT_EQ(*mixer.GetFloat(AudioVolumes::Master), -80.0f);
  EXPECT_FALSE(Preferences::HasKey(AudioVolumes::Master)) << "the preference is not changed";
}

TEST_F(AudioManagerTest, ASecondServiceRemovesItselfAndPlaySFXGoesThroughTheFirst) {
  AudioManager* first = Make();
  AudioManager::CreateWithChannels();
  // The second service removes itself by the end of this frame, and the first stays current.
  Step();
  EXPECT_EQ(AudioManager::Current(), first);
  EXPECT_EQ(FindObjectsOfType<AudioManager>().size(), 1u);
  auto* button = GameObject::Create("Button")->AddComponent<PlaySFX>();
  // PlaySFXClip finds an effect of the service by name, whereas Play uses the component's own
  // clip, which need not be in the service's list.
  button->PlaySFXClip("Press");
  button->clip = MakeClip("Toggle", 0.1f);
  button->Play();
  auto* shown = GameObject::Create("Shown");
  // Switched off before the component is added, so it is not enabled until playOnEnable and the
  // clip are set. Switching the object on afterwards plays the clip once.
  shown->SetActive(false);
  auto* onShow = shown->AddComponent<PlaySFX>();
  onShow->playOnEnable = true;
  onShow->clip = MakeClip("PopUp", 0.1f);
  shown->SetActive(true);
  EXPECT_EQ(Started(), (std::vector<std::string>{"Press", "Toggle", "PopUp"}));
}

TEST_F(AudioManagerTest, PlayAudioSpreadsVolumeAndPitchWithinTheVariants) {
  auto* source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
  // The spread is random, so many draws are checked against base plus and minus variant: 0.6 and
  // 0.1 give 0.5 to 0.7, 1.0 and 0.2 give 0.8 to 1.2.
  for (int k = 0; k < 50; ++k) {
    SFX_Utilities::PlayAudio(*source, MakeClip("BallBounceGround1", 0.1f), 0.6f, 0.1f, 1.0f, 0.2f);
    EXPECT_GE(source->volume(), 0.5f);
    EXPECT_LE(source->volume(), 0.7f);
    EXPECT_GE(source->pitch(), 0.8f);
    EXPECT_LE(source->pitch(), 1.2f);
  }
  EXPECT_EQ(backend->started().size(), 50u);
  Preferences::SetInt("Anything", 1);
  SFX_Utilities::ClearPlayerPrefs();
  Preferences::Reload();
  EXPECT_FALSE(Preferences::HasKey("Anything"));
}

}  // namespace
}  // namespace slamvik::testing
