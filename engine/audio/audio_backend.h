#pragma once
// What makes sound. The engine keeps each voice's position itself, so the game behaves the
// same with any backend; a backend only renders. Voice ids are never reused; 0 means none.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace engine {

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual const char* name() const = 0;
  // gain in [0, 1] after the mixer; pitch > 0 (1: as recorded).
  virtual int64_t Start(const std::shared_ptr<const AudioClip>& clip, bool loop, float gain, float pitch) = 0;
  virtual void Stop(int64_t voice) = 0;
  virtual void SetPaused(int64_t voice, bool paused) = 0;
  virtual void SetGain(int64_t voice, float gain) = 0;
  virtual void StopAll() = 0;
};

// Headless runs and tests: no device; it records what would be heard.
class SilentAudioBackend final : public AudioBackend {
 public:
  struct Voice {
    std::string clip;
    bool loop = false;
    float gain = 0;
    float pitch = 1;
    bool paused = false;
  };
  const char* name() const override { return "silent"; }
  int64_t Start(const std::shared_ptr<const AudioClip>& clip, bool loop, float gain, float pitch) override;
  void Stop(int64_t voice) override { voices_.erase(voice); }
  void SetPaused(int64_t voice, bool paused) override;
  void SetGain(int64_t voice, float gain) override;
  void StopAll() override { voices_.clear(); }

  // The voices sounding now, by id.
  const std::map<int64_t, Voice>& voices() const { return voices_; }
  // Every clip started, in order.
  const std::vector<std::string>& started() const { return started_; }

 private:
  int64_t next_ = 1;
  std::map<int64_t, Voice> voices_;
  std::vector<std::string> started_;
};

// SDL2_mixer on the default output device; nothing (logged) when no device can be opened.
std::unique_ptr<AudioBackend> OpenSdlMixerBackend();

}  // namespace engine
