#include "engine/platform/frame_pacer.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/core/clock.h"

namespace engine {

FramePacer::FramePacer() : last_(Clock::MonotonicSeconds()) {}

double FramePacer::Remaining(int fps) const {
  if (fps <= 0) return 0;
  return std::max(0.0, 1.0 / fps - (Clock::MonotonicSeconds() - last_));
}

double FramePacer::Wait(int fps) {
  double rest = Remaining(fps);
  // Sleep a little short and spin the end: sleeps overshoot by up to a millisecond.
  if (rest > 0.002) std::this_thread::sleep_for(std::chrono::duration<double>(rest - 0.001));
  for (int spins = 0; spins < 100000 && Remaining(fps) > 0; ++spins) std::this_thread::yield();
  double now = Clock::MonotonicSeconds();
  double dt = std::clamp(now - last_, 0.0, 1.0 / 3.0);
  last_ = now;
  return dt;
}

}  // namespace engine
