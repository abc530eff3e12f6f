// SDL2_mixer rendering. Clips are converted once to the device's format; a voice with a
// pitch other than 1 plays a resampled copy made when it starts (pitch changes while a voice
// sounds are not heard until it is started again).
#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/core/log.h"

namespace engine {

namespace {
// The chunk points into `bytes` without copying them, so the buffer must not be resized once the
// chunk exists. The destructor body runs before the members go, so the chunk is freed while its
// samples are still there.
struct Sound {
  std::vector<Uint8> bytes;  // device format
  Mix_Chunk* chunk = nullptr;
  ~Sound() {
    if (chunk) Mix_FreeChunk(chunk);
  }
};

// Ids are handed out once and never reused, while channels are. A voice that ends by itself keeps
// its entries until Stop, StopAll or the next voice on its channel removes them, so owner_ tells
// whose channel it is now.
class SdlMixerBackend final : public AudioBackend {
 public:
  SdlMixerBackend(int frequency, Uint16 format, int channels)
      : frequency_(frequency), format_(format), channels_(channels) {
    Mix_AllocateChannels(32);
  }
  ~SdlMixerBackend() override {
    // Playback stops before the buffers go, and the chunks are freed before the library closes.
    Mix_HaltChannel(-1);
    voices_.clear();
    sounds_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  const char* name() const override { return "SDL2_mixer"; }

  int64_t Start(const std::shared_ptr<const AudioClip>& clip, bool loop, float gain, float pitch) override {
    Sound* base = SoundOf(clip);
    if (!base) return 0;
    auto voice = std::make_unique<Voice>();
    Mix_Chunk* chunk = base->chunk;
    // A pitch within 0.001 of 1 uses the shared sound, as does a pitch of 0, which Resample could
    // not divide by.
    if (std::fabs(pitch - 1.0f) > 0.001f && pitch > 0.0f) {
      voice->resampled = Resample(*base, pitch);
      // When resampling is not possible the voice plays at normal pitch instead of failing.
      if (voice->resampled) chunk = voice->resampled->chunk;
    }
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0) {
      // Asking for -1 channels only returns the present count, so a full mixer grows from 32 to 64
      // and the start is tried once more.
      Mix_AllocateChannels(Mix_AllocateChannels(-1) * 2);
      channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
      if (channel < 0) return 0;
    }
    Mix_Volume(channel, Volume(gain));
    int64_t id = next_++;
    voice->channel = channel;
    // This must come before the new owner is written: it frees the previous voice and erases the
    // channel's entry, which would otherwise be the new one.
    ReleaseChannel(channel);  // a voice that ended by itself left it
    owner_[channel] = id;
    voices_[id] = std::move(voice);
    return id;
  }

  void Stop(int64_t id) override {
    auto it = voices_.find(id);
    if (it == voices_.end()) return;
    int c = it->second->channel;
    if (Owns(c, id)) {
      // The channel is halted before the voice is erased, because erasing frees the resampled
      // samples it may be playing.
      Mix_HaltChannel(c);
      owner_.erase(c);
    }
    voices_.erase(it);
  }

  void SetPaused(int64_t id, bool paused) override {
    if (int c = ChannelOf(id); c >= 0) paused ? Mix_Pause(c) : Mix_Resume(c);
  }

  void SetGain(int64_t id, float gain) override {
    if (int c = ChannelOf(id); c >= 0) Mix_Volume(c, Volume(gain));
  }

  // Converted sounds stay cached, and next_ runs on so that old ids cannot match later voices.
  void StopAll() override {
    Mix_HaltChannel(-1);
    owner_.clear();
    voices_.clear();
  }

 private:
  struct Voice {
    int channel = -1;
    std::unique_ptr<Sound> resampled;
  };

  // Gain 0.3 of 128 steps is 38.4, rounded to 38.
  static int Volume(float gain) { return static_cast<int>(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }
  bool Owns(int channel, int64_t id) const {
    auto it = owner_.find(channel);
    return it != owner_.end() && it->second == id;
  }
  // Gives -1 for an id that is unknown or no longer owns its channel, which SetPaused and SetGain
  // then ignore.
  int ChannelOf(int64_t id) const {
    auto it = voices_.find(id);
    return it != voices_.end() && Owns(it->second->channel, id) ? it->second->channel : -1;
  }
  void ReleaseChannel(int channel) {
    auto it = owner_.find(channel);
    if (it == owner_.end()) return;
    voices_.erase(it->second);
    owner_.erase(it);
  }

  // Returns the cached device-format sound, converting on first use; null for a missing or empty
  // clip or a failed conversion.
  Sound* SoundOf(const std::shared_ptr<const AudioClip>& clip) {
    if (!clip || clip->frames() == 0) return nullptr;
    auto it = sounds_.find(clip.get());
    if (it != sounds_.end()) return it->second.second.get();
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(clip->channels()), clip->frequency(), format_,
                          static_cast<Uint8>(channels_), frequency_) < 0) {
      Log::Error(Log::Text("Audio: cannot convert '", clip->name, "': ", SDL_GetError()));
      return nullptr;
    }
    auto sound = std::make_unique<Sound>();
    size_t inBytes = clip->samples().size() * sizeof(int16_t);
    // SDL converts in place, so the buffer needs room for the largest step. For example, 1000 mono
    // frames at 22050 Hz are 2000 bytes and become about 8000 as stereo at 44100 Hz.
    sound->bytes.resize(inBytes * static_cast<size_t>(std::max(cvt.len_mult, 1)));
    std::memcpy(sound->bytes.data(), clip->samples().data(), inBytes);
    cvt.buf = sound->bytes.data();
    cvt.len = static_cast<int>(inBytes);
    if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) return nullptr;
    // Cut to the converted length before the chunk is made, so no leftover working space is
    // played.
    sound->bytes.resize(static_cast<size_t>(cvt.needed ? cvt.len_cvt : cvt.len));
    sound->chunk = Mix_QuickLoad_RAW(sound->bytes.data(), static_cast<Uint32>(sound->bytes.size()));
    if (!sound->chunk) return nullptr;
    Sound* raw = sound.get();
    // The stored shared pointer keeps the clip alive, so its address, the key, cannot be taken by
    // another clip. Moving the unique_ptr does not move the Sound, so `raw` stays valid.
    sounds_[clip.get()] = {clip, std::move(sound)};
    return raw;
  }

  // Linear resampling of 16-bit device frames; a higher pitch plays faster and higher.
  std::unique_ptr<Sound> Resample(const Sound& base, float pitch) const {
    if (SDL_AUDIO_BITSIZE(format_) != 16) return nullptr;
    const auto* in = reinterpret_cast<const int16_t*>(base.bytes.data());
    size_t inFrames = base.bytes.size() / (2 * static_cast<size_t>(channels_));
    // 44100 frames at pitch 2 give 22050, at pitch 0.5 they give 88200.
    size_t outFrames = static_cast<size_t>(static_cast<double>(inFrames) / pitch);
    if (inFrames < 2 || outFrames == 0) return nullptr;
    auto sound = std::make_unique<Sound>();
    sound->bytes.resize(outFrames * 2 * static_cast<size_t>(channels_));
    auto* out = reinterpret_cast<int16_t*>(sound->bytes.data());
    for (size_t f = 0; f < outFrames; ++f) {
      double src = static_cast<double>(f) * pitch;
      // The limit keeps frame i + 1 inside the input. At pitch 1.5, output frame 3 reads position
      // 4.5, halfway between input frames 4 and 5.
      size_t i = std::min(static_cast<size_t>(src), inFrames - 2);
      double t = src - static_cast<double>(i);
      for (int c = 0; c < channels_; ++c) {
        double a = in[i * static_cast<size_t>(channels_) + static_cast<size_t>(c)];
        double b = in[(i + 1) * static_cast<size_t>(channels_) + static_cast<size_t>(c)];
        out[f * static_cast<size_t>(channels_) + static_cast<size_t>(c)] = static_cast<int16_t>(a + (b - a) * t);
      }
    }
    sound->chunk = Mix_QuickLoad_RAW(sound->bytes.data(), static_cast<Uint32>(sound->bytes.size()));
    if (!sound->chunk) return nullptr;
    return sound;
  }

  int frequency_;
  Uint16 format_;
  int channels_;
  // Starts at 1 because Start returns 0 for failure.
  int64_t next_ = 1;
  std::map<const AudioClip*, std::pair<std::shared_ptr<const AudioClip>, std::unique_ptr<Sound>>> sounds_;
  std::map<int64_t, std::unique_ptr<Voice>> voices_;
  std::map<int, int64_t> owner_;  // channel -> the voice last started on it
};
}  // namespace

std::unique_ptr<AudioBackend> OpenSdlMixerBackend() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Warning(Log::Text("Audio: no audio device (", SDL_GetError(), "); playing silently"));
    return nullptr;
  }
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    Log::Warning(Log::Text("Audio: cannot open the audio device (", Mix_GetError(), "); playing silently"));
    // Balances the SDL_InitSubSystem above; on success the backend's destructor does this.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  // The device may have opened with other values than those asked for, and clips must be converted
  // to the real ones.
  Mix_QuerySpec(&frequency, &format, &channels);
  return std::make_unique<SdlMixerBackend>(frequency, format, channels);
}

}  // namespace engine
