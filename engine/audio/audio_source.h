#pragma once
// A sound player on an object. Several may sit on one object. It plays one clip (looped or
// not) and any number of one-shots over it; all of it is heard through its output group of
// the mixer (the master group when none is set). Playback runs in real time: time scale does
// not slow it. Disabling or destroying the source stops it.

#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class GameObject;

class AudioSource final : public Component {
 public:
  const std::shared_ptr<AudioClip>& clip() const { return clip_; }
  void SetClip(std::shared_ptr<AudioClip> clip) { clip_ = std::move(clip); }
  // [0, 1].
  float volume() const { return volume_; }
  void SetVolume(float v);
  // [-3, 3]; playback speed and pitch together; a negative pitch plays at its size.
  float pitch() const { return pitch_; }
  void SetPitch(float p);
  bool loop() const { return loop_; }
  void SetLoop(bool on);
  const std::shared_ptr<AudioMixerGroup>& outputAudioMixerGroup() const { return group_; }
  void SetOutputAudioMixerGroup(std::shared_ptr<AudioMixerGroup> group) { group_ = std::move(group); }

  // Plays the clip from the start, or resumes it when paused. Nothing without a clip; a
  // warning on a source that is not active and enabled.
  void Play();
  void Stop();  // the clip and every one-shot
  void Pause();
  void UnPause();
  // Plays `clip` once over whatever plays, at volume() * volumeScale and the current pitch.
  void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.0f);
  // The clip or a one-shot is sounding (not paused).
  bool isPlaying() const;
  // Seconds into the clip: 0 when nothing was played or after Stop; a clip that played to
  // its end unlooped keeps its length until Play or Stop, so an end-of-track check sees it.
  float time() const;
  void SetTime(float seconds);
  // Where the source is, in world space.
  Vector3 position() const;

  // A temporary object "One shot audio" at `position` with a source playing `clip` once; the
  // object is destroyed when the clip ends (real time).
  static GameObject* PlayClipAtPoint(std::shared_ptr<AudioClip> clip, Vector3 position, float volume = 1.0f);

  void OnDisable() override;

 private:
  friend class AudioSystem;
  struct Voice {
    std::shared_ptr<AudioClip> clip;
    double position = 0;  // seconds into the clip
    float volumeScale = 1;
    float pitch = 1;
    bool loop = false;
    bool paused = false;
    bool ended = false;  // the main clip played out unlooped; kept for time()
    int64_t backend = 0;
    float sentGain = -1;
  };
  // Moves voices on by `dt` real seconds; false once nothing is left to play.
  bool Advance(double dt);
  float GainOf(const Voice& v) const;
  bool CanPlay() const;  // warns when not
  void StartVoice(Voice& v);
  void StopVoice(Voice& v);

  std::shared_ptr<AudioClip> clip_;
  float volume_ = 1;
  float pitch_ = 1;
  bool loop_ = false;
  std::shared_ptr<AudioMixerGroup> group_;
  std::optional<Voice> main_;
  std::vector<Voice> oneShots_;
  bool destroyWhenDone_ = false;
};

}  // namespace engine
