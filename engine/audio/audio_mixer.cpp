/*
 * Works out how loud each mixer group plays, from volumes kept in decibels and multiplied as gains
 * up the chain of parents. The first group added is the root, and exposed parameter names let
 * callers set a group's volume without holding the group.
 */
#include "engine/audio/audio_mixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace Audio {
float DecibelsToGain(float decibels) {
  // Written as a negation so that NaN also gives silence. Above the minimum, -20 dB gives 0.1.
  if (!(decibels > MinimumDecibels)) return 0.0f;
  return std::pow(10.0f, std::min(decibels, MaximumDecibels) / 20.0f);
}

float GainToDecibels(float gain) {
  // Zero, negative and NaN gains have no usable logarithm, so they map to the minimum.
  if (!(gain > 0.0f)) return MinimumDecibels;
  float db = 20.0f * std::log10(gain);
  return std::max(db, MinimumDecibels);
}
}  // namespace Audio

void AudioMixerGroup::SetVolumeDecibels(float decibels) {
  // NaN is tested first because clamp would let it through.
  volume_ = std::isnan(decibels) ? Audio::MinimumDecibels
                                 : std::clamp(decibels, Audio::MinimumDecibels, Audio::MaximumDecibels);
}

float AudioMixerGroup::EffectiveGain() const {
  float gain = Audio::DecibelsToGain(volume_);
  // Multiplying gains adds decibels: -6 dB under a -6 dB parent plays at -12 dB, about 0.25. One
  // silent ancestor silences everything below it.
  for (const AudioMixerGroup* g = parent_.get(); g; g = g->parent_.get()) gain *= Audio::DecibelsToGain(g->volume_);
  return gain;
}

std::shared_ptr<AudioMixer> AudioMixer::CreateDefault() {
  auto m = std::make_shared<AudioMixer>("Mixer");
  // Master must be added first, since master() and AddGroup take the front group as the root.
  auto master = m->AddGroup("Master");
  m->ExposeVolume("masterVolume", master);
  m->ExposeVolume("musicVolume", m->AddGroup("Music", master));
  m->ExposeVolume("sfxVolume", m->AddGroup("SFX", master));
  m->ExposeVolume("commentaryVolume", m->AddGroup("Commentary", master));
  return m;
}

std::shared_ptr<AudioMixerGroup> AudioMixer::AddGroup(std::string name, std::shared_ptr<AudioMixerGroup> parent) {
  if (!parent && !groups_.empty()) parent = groups_.front();
  groups_.push_back(std::make_shared<AudioMixerGroup>(std::move(name), std::move(parent)));
  return groups_.back();
}

void AudioMixer::ExposeVolume(std::string parameter, std::shared_ptr<AudioMixerGroup> group) {
  exposed_.emplace_back(std::move(parameter), std::move(group));
}

std::shared_ptr<AudioMixerGroup> AudioMixer::FindGroup(std::string_view name) const {
  for (auto& g : groups_)
    if (g->name() == name) return g;
  return nullptr;
}

// The static empty pointer gives the returned reference something to refer to when there are no
// groups.
const std::shared_ptr<AudioMixerGroup>& AudioMixer::master() const {
  static const std::shared_ptr<AudioMixerGroup> none;
  return groups_.empty() ? none : groups_.front();
}

bool AudioMixer::SetFloat(std::string_view parameter, float decibels) {
  for (auto& [name, group] : exposed_)
    if (name == parameter) {
      // The group clamps the value, so GetFloat may return a different number from the one set.
      group->SetVolumeDecibels(decibels);
      return true;
    }
  return false;
}

std::optional<float> AudioMixer::GetFloat(std::string_view parameter) const {
  for (auto& [name, group] : exposed_)
    if (name == parameter) return group->volumeDecibels();
  return std::nullopt;
}

}  // namespace engine
