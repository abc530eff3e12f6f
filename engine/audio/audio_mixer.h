#pragma once
// The mixer: a tree of groups, each with a volume in decibels, some exposed under a name
// that code sets and reads ("masterVolume"). A source routed to a group is heard at its own
// volume times the gain of its group and of every group above it.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

namespace Audio {
// The quietest level kept; silence and anything below read as this, never minus infinity.
inline constexpr float MinimumDecibels = -80.0f;
inline constexpr float MaximumDecibels = 20.0f;
// gain = 10^(dB/20); at MinimumDecibels or below the gain is 0.
float DecibelsToGain(float decibels);
// dB = 20·log10(gain), at least MinimumDecibels (also for 0, negative and NaN gains).
float GainToDecibels(float gain);
}  // namespace Audio

class AudioMixerGroup final {
 public:
  AudioMixerGroup(std::string name, std::shared_ptr<AudioMixerGroup> parent)
      : name_(std::move(name)), parent_(std::move(parent)) {}
  const std::string& name() const { return name_; }
  const std::shared_ptr<AudioMixerGroup>& parent() const { return parent_; }
  float volumeDecibels() const { return volume_; }
  // Clamped to [MinimumDecibels, MaximumDecibels]; NaN reads as MinimumDecibels.
  void SetVolumeDecibels(float decibels);
  // This group's gain times that of every group above it.
  float EffectiveGain() const;

 private:
  std::string name_;
  std::shared_ptr<AudioMixerGroup> parent_;
  float volume_ = 0.0f;
};

class AudioMixer final {
 public:
  explicit AudioMixer(std::string name) : name_(std::move(name)) {}
  // "Master" with "Music", "SFX" and "Commentary" under it, their volumes exposed as
  // "masterVolume", "musicVolume", "sfxVolume" and "commentaryVolume".
  static std::shared_ptr<AudioMixer> CreateDefault();

  const std::string& name() const { return name_; }
  // The first group added is the root; a group without a parent goes under it.
  std::shared_ptr<AudioMixerGroup> AddGroup(std::string name, std::shared_ptr<AudioMixerGroup> parent = nullptr);
  void ExposeVolume(std::string parameter, std::shared_ptr<AudioMixerGroup> group);
  std::shared_ptr<AudioMixerGroup> FindGroup(std::string_view name) const;
  const std::shared_ptr<AudioMixerGroup>& master() const;

  // False for a parameter that is not exposed. Values are clamped as the group clamps them.
  bool SetFloat(std::string_view parameter, float decibels);
  std::optional<float> GetFloat(std::string_view parameter) const;

 private:
  std::string name_;
  std::vector<std::shared_ptr<AudioMixerGroup>> groups_;
  std::vector<std::pair<std::string, std::shared_ptr<AudioMixerGroup>>> exposed_;
};

}  // namespace engine
