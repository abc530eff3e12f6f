#pragma once
// The persistent sound service: one music source playing numbered tracks, one effect source
// for named effects and the players' name calls, random clips from named collections on
// temporary sources, and four volume channels on the engine's mixer whose levels (decibels)
// are remembered in the preference store. Callers test `instance` for presence.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "src/shell/audio_clip_collection.h"
#include "src/shell/single_instance.h"
#include "src/slamvik.h"

namespace slamvik {

class AudioOutputChannel;

// Music tracks by index in MusicClips.
namespace MusicTrack {
inline constexpr int Menu = 0, Match = 1, Win = 2, Lose = 3, Rematch = 4;
}

class AudioManager final : public SingleInstance<AudioManager> {
 public:
  // The authored set-up: content/Audio/AudioManager.json (clip names per list).
  static constexpr const char* ContentPath = "Audio/AudioManager";
  // Seconds a temporary source outlives its clip.
  static constexpr float TemporarySourceGrace = 1.0f;

  // The persistent object "AudioManager" with both sources and the four channels (without
  // sliders) on the engine's default mixer groups, set up from the content file. A second
  // call while one lives makes a duplicate that removes itself.
  static AudioManager* CreateFromContent();
  // The same object with no clips.
  static AudioManager* CreateWithChannels();

  std::vector<std::shared_ptr<AudioClip>> PlayerNames;
  std::vector<std::shared_ptr<AudioClip>> SFXClips;
  bool UseInstancesForSFX = false;
  std::vector<std::shared_ptr<AudioClip>> MusicClips;
  std::vector<std::shared_ptr<AudioClipCollection>> ClipCollections;
  bool PlayMusicAtStart = false;
  bool LoopMusic = false;
  bool RandomiseMusic = false;  // authored; nothing reads it
  int MusicTrackIndex = 0;
  Ref<AudioSource> musicSource;
  Ref<AudioSource> sfxSource;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // Found on first use among every channel, inactive ones too, by exposed parameter.
  AudioOutputChannel* MasterChannel();
  AudioOutputChannel* MusicChannel();
  AudioOutputChannel* SFXChannel();
  AudioOutputChannel* CommentaryChannel();
  void SetMasterChannel(AudioOutputChannel* c);
  void SetMusicChannel(AudioOutputChannel* c);
  void SetSFXChannel(AudioOutputChannel* c);
  void SetCommentaryChannel(AudioOutputChannel* c);

  bool MusicIsPlaying() const { return musicIsPlaying_; }
  void SetMusicIsPlaying(bool on) { musicIsPlaying_ = on; }

  // A track index outside MusicClips is logged and plays nothing.
  void PlayMusic(int trackIndex);
  void PlayMusic(std::shared_ptr<AudioClip> clip);
  void PlayMusic(std::string_view name);
  void NextMusicTrack();
  void PreviousMusicTrack();
  void StopMusic();
  // Pauses the music, plays `clip` on the effect source and resumes the music `clip`'s
  // length + `delay` seconds later.
  void PlayMusicInstance(std::shared_ptr<AudioClip> clip, float delay);
  void ResumeMusic();

  // Decibels on that channel's mixer parameter; the stored preference is unchanged.
  void SetMasterChannelVolume(float vol);
  void SetMusicChannelVolume(float vol);

  // By exact (case-sensitive) clip name; no match plays nothing.
  void PlaySFX(std::string_view name);
  void PlayPlayerName(std::string_view name);
  void PlayClip(std::shared_ptr<AudioClip> clip);
  void PlaySFXInstance(std::shared_ptr<AudioClip> clip);
  void PlayFromCollection(std::string_view name);
  void PlayFromCollection(const AudioClipCollection& clips);
  void MenuSwish() { PlaySFX("Swish"); }
  void ButtonPress() { PlaySFX("Press"); }
  void ButtonToggle() { PlaySFX("Toggle"); }

  // Removes a temporary source's object after its clip and the grace second.
  Routine DestroyDelay(Ref<GameObject> object);

  AudioMixer& mixer() const;

 private:
  AudioOutputChannel* Channel(Ref<AudioOutputChannel>& field, const char* parameter);
  void PlayNamed(const std::vector<std::shared_ptr<AudioClip>>& clips, std::string_view name);
  void PlayAsMusic(const std::shared_ptr<AudioClip>& clip);
  // A child object with a source routed to the effect channel's group.
  AudioSource* TemporarySource(const std::shared_ptr<AudioClip>& clip);
  void ApplyStoredVolumes();
  void CheckEndOfTrack();

  Ref<AudioOutputChannel> masterChannel_, musicChannel_, sfxChannel_, commentaryChannel_;
  bool musicIsPlaying_ = false;
};

}  // namespace slamvik
