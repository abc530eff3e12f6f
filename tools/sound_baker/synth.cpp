/*
 * Builds mono sound in memory as doubles and writes it as 16-bit WAV. Tone and Noise add to the
 * samples already there, so sounds layer, and Clicks is a scatter of short Noise bursts. Swell and
 * Normalize rescale what has been mixed so far, so they belong after the sounds they should
 * affect. Noise and Clicks draw from one random state kept in the track, so the order of calls
 * changes the result.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace sound_baker {

namespace {
constexpr double Pi = 3.14159265358979323846;

// The triangle climbs from -1 at phase 0 to 1 at 0.5 and falls back, passing 0 at 0.25 and 0.75.
// The square stops at 0.8 where the others reach 1.
double Shape(Wave w, double phase) {  // phase in [0, 1)
  switch (w) {
    case Wave::Sine:
      return std::sin(2 * Pi * phase);
    case Wave::Square:
      return phase < 0.5 ? 0.8 : -0.8;
    case Wave::Triangle:
      return phase < 0.5 ? 4 * phase - 1 : 3 - 4 * phase;
    case Wave::Saw:
      return 2 * phase - 1;
  }
  return 0;
}

double Level(const Envelope& e, double t, double duration) {
  double a = e.attack > 0 ? std::min(1.0, t / e.attack) : 1.0;
  double d = e.decay > 0 ? std::exp(-t / e.decay) : 1.0;
  double r = e.release > 0 && t > duration - e.release ? std::max(0.0, (duration - t) / e.release) : 1.0;
  return a * d * r;
}

// One-pole filter coefficient for a cut-off frequency.
double Coefficient(double cut, int rate) { return 1.0 - std::exp(-2 * Pi * std::max(cut, 1.0) / rate); }
}  // namespace

Track::Track(int rate, double seconds) : rate_(rate), samples_(static_cast<size_t>(seconds * rate)) {}

Track Track::FromPcm(int rate, const std::vector<int16_t>& pcm) {
  Track t(rate, 0);
  t.samples_.reserve(pcm.size());
  for (int16_t s : pcm) t.samples_.push_back(s / 32768.0);
  return t;
}

double Track::Random() {
  seed_ ^= seed_ << 13;
  seed_ ^= seed_ >> 7;
  seed_ ^= seed_ << 17;
  // With a 64-bit seed the top 53 bits divided by 2^52 give [0, 2), shifted to [-1, 1). The seed
  // must not be zero, since the shifts and xors would keep it zero.
  return static_cast<double>(seed_ >> 11) / static_cast<double>(1ull << 52) - 1.0;
}

void Track::Tone(double start, double duration, double from, double to, Wave wave, double amplitude, Envelope env,
                 double vibrato) {
  size_t first = static_cast<size_t>(start * rate_);
  size_t n = static_cast<size_t>(duration * rate_);
  double phase = 0;
  for (size_t i = 0; i < n && first + i < samples_.size(); ++i) {
    double t = static_cast<double>(i) / rate_;
    // The pitch glides by equal ratios: from 200 to 800 Hz it passes 400 halfway. Both ends must
    // therefore be above zero.
    double f = from * std::pow(to / from, t / duration);
    // Vibrato is a depth in semitones, swinging six times a second.
    if (vibrato > 0) f *= std::pow(2.0, vibrato / 12.0 * std::sin(2 * Pi * 6 * t));
    // Phase is summed step by step so that a changing frequency causes no jump in the wave, then
    // wrapped to the [0, 1) that Shape expects.
    phase += f / rate_;
    phase -= std::floor(phase);
    samples_[first + i] += amplitude * Level(env, t, duration) * Shape(wave, phase);
  }
}

void Track::Noise(double start, double duration, double amplitude, double cutFrom, double cutTo, Envelope env,
                  double highPass) {
  size_t first = static_cast<size_t>(start * rate_);
  size_t n = static_cast<size_t>(duration * rate_);
  double low = 0, slow = 0;
  double hp = highPass > 0 ? Coefficient(highPass, rate_) : 0;
  for (size_t i = 0; i < n && first + i < samples_.size(); ++i) {
    double t = static_cast<double>(i) / rate_;
    double cut = cutFrom * std::pow(cutTo / cutFrom, t / duration);
    low += Coefficient(cut, rate_) * (Random() - low);
    double v = low;
    if (highPass > 0) {
      // A second, slower low-pass follows the first; subtracting it leaves the band above
      // highPass.
      slow += hp * (low - slow);
      v = low - slow;
    }
    samples_[first + i] += amplitude * Level(env, t, duration) * v * 2.0;
  }
}

void Track::Clicks(double start, double duration, double perSecond, double amplitude, double cut) {
  int count = static_cast<int>(duration * perSecond);
  for (int k = 0; k < count; ++k) {
    // Random is mapped from [-1, 1) to [0, 1) for the position, and below for a loudness of 0.4 to
    // 1 times the amplitude.
    double at = start + (Random() * 0.5 + 0.5) * duration;
    double loud = amplitude * (0.4 + 0.6 * (Random() * 0.5 + 0.5));
    Noise(at, 0.012, loud, cut, cut * 0.5, {0.0005, 0.003, 0.002}, 400);
  }
}

// Scales by `from` at the edges and by 1 in the middle: with 0.2, a quarter of the way in gives
// about 0.77.
void Track::Swell(double start, double duration, double from) {
  size_t first = static_cast<size_t>(start * rate_);
  size_t n = static_cast<size_t>(duration * rate_);
  for (size_t i = 0; i < n && first + i < samples_.size(); ++i) {
    double x = static_cast<double>(i) / static_cast<double>(n);
    samples_[first + i] *= from + (1 - from) * std::sin(Pi * x);
  }
}

void Track::Normalize(double peak) {
  double top = 0;
  for (double s : samples_) top = std::max(top, std::fabs(s));
  // A silent or empty track stays as it is, which also avoids dividing by zero.
  if (top <= 0) return;
  for (double& s : samples_) s *= peak / top;
}

std::vector<int16_t> Track::Pcm() const {
  std::vector<int16_t> out(samples_.size());
  for (size_t i = 0; i < samples_.size(); ++i)
    out[i] = static_cast<int16_t>(std::lround(std::clamp(samples_[i], -1.0, 1.0) * 32767));
  return out;
}

bool WriteWav(const std::string& path, const Track& track, std::string* error) {
  std::vector<int16_t> pcm = track.Pcm();
  auto le32 = [](std::string& s, uint32_t v) {
    for (int i = 0; i < 4; ++i) s += static_cast<char>((v >> (8 * i)) & 0xff);
  };
  auto le16 = [](std::string& s, uint16_t v) {
    s += static_cast<char>(v & 0xff);
    s += static_cast<char>(v >> 8);
  };
  uint32_t dataBytes = static_cast<uint32_t>(pcm.size() * 2);
  std::string b = "RIFF";
  // Counts all that follows this field: 4 bytes of "WAVE", 24 of format chunk, 8 of data header,
  // then the samples.
  le32(b, 36 + dataBytes);
  b += "WAVEfmt ";
  le32(b, 16);
  le16(b, 1);  // PCM
  le16(b, 1);  // mono
  le32(b, static_cast<uint32_t>(track.rate()));
  // Bytes a second, two for each sample: 44100 at a rate of 22050.
  le32(b, static_cast<uint32_t>(track.rate() * 2));
  le16(b, 2);
  le16(b, 16);
  b += "data";
  le32(b, dataBytes);
  for (int16_t s : pcm) le16(b, static_cast<uint16_t>(s));
  std::string temp = path + ".tmp";
  FILE* f = std::fopen(temp.c_str(), "wb");
  bool ok = f && std::fwrite(b.data(), 1, b.size(), f) == b.size();
  // Closing flushes buffered bytes and can fail itself, so its result counts, and it runs even
  // after a short write.
  if (f) ok = std::fclose(f) == 0 && ok;
  if (!ok || std::rename(temp.c_str(), path.c_str()) != 0) {
    if (error) *error = "cannot write " + path;
    return false;
  }
  return true;
}

// Each 12 steps double the frequency: 69 gives 440 Hz, 81 gives 880.
double Note(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

}  // namespace sound_baker
