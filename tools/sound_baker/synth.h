#pragma once
// A small offline synthesizer for the game's sounds: tones with pitch sweeps, filtered
// noise, envelopes and a note sequencer, mixed into one mono buffer and written as 16-bit
// PCM WAV. Everything is deterministic, so every build bakes the same bytes.

#include <cstdint>
#include <string>
#include <vector>

namespace sound_baker {

enum class Wave { Sine, Square, Triangle, Saw };

// Attack (s) rises linearly; decay (s) is an exponential fall's time constant (0: none);
// release (s) fades linearly to zero at the end.
struct Envelope {
  double attack = 0.005;
  double decay = 0;
  double release = 0.01;
};

class Track {
 public:
  Track(int rate, double seconds);
  // Recorded samples (a spoken line) as a track.
  static Track FromPcm(int rate, const std::vector<int16_t>& pcm);
  int rate() const { return rate_; }
  double seconds() const { return static_cast<double>(samples_.size()) / rate_; }

  // A tone from `start` for `duration` s whose pitch moves from `from` to `to` Hz
  // (exponentially); `vibrato` adds a wobble of that many semitones at 6 Hz.
  void Tone(double start, double duration, double from, double to, Wave wave, double amplitude, Envelope env,
            double vibrato = 0);
  // Noise through a low-pass whose cut-off moves from `cutFrom` to `cutTo` Hz, and a
  // high-pass at `highPass` Hz (0: none).
  void Noise(double start, double duration, double amplitude, double cutFrom, double cutTo, Envelope env,
             double highPass = 0);
  // Sparse random clicks (applause, crackle): `rate` clicks a second.
  void Clicks(double start, double duration, double perSecond, double amplitude, double cut);
  // A slow swell: multiplies [start, start + duration) by a curve rising from `from` to 1
  // and back.
  void Swell(double start, double duration, double from);

  // Scales so the loudest sample is `peak` (of full scale).
  void Normalize(double peak);
  std::vector<int16_t> Pcm() const;

 private:
  double Random();  // [-1, 1]
  int rate_;
  std::vector<double> samples_;
  uint64_t seed_ = 0x9E3779B97F4A7C15ull;
};

bool WriteWav(const std::string& path, const Track& track, std::string* error);

// Frequency of a MIDI note number (69 = A4 = 440 Hz).
double Note(int midi);

}  // namespace sound_baker
