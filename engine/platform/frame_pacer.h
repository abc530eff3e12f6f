#pragma once
// Keeps a windowed game at its target frame rate: Wait() sleeps out the rest of the frame's
// budget and returns the real seconds since the previous frame (clamped to 1/3 s, so a stall
// does not turn into one giant step). Reads time through engine::Clock.

namespace engine {

class FramePacer final {
 public:
  FramePacer();
  // fps <= 0: no waiting.
  double Wait(int targetFps);
  // Seconds that Wait would sleep now for this target.
  double Remaining(int targetFps) const;

 private:
  double last_;
};

}  // namespace engine
