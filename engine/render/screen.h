#pragma once
// The screen the game draws to: the window's drawable pixels, or the offscreen picture when
// headless. Screen points have their origin at the bottom-left, y up (as pointer positions).
//
// Reference resolution: the game is authored for 1920x1080. Drawing always uses the real
// pixel size; cameras keep their vertical extent (field of view or orthographic size) and
// widen or narrow with the aspect. `referenceScale()` is min(width / 1920, height / 1080):
// the factor by which authored pixel sizes are scaled so the reference frame fits the screen.

namespace engine {

namespace Screen {
inline constexpr int ReferenceWidth = 1920;
inline constexpr int ReferenceHeight = 1080;
// The size before a backend or a test sets one.
inline constexpr int DefaultWidth = 1280;
inline constexpr int DefaultHeight = 720;
int width();
int height();
float referenceScale();
// Set by the render system from its backend each frame (and by tests).
void SetSize(int width, int height);
}  // namespace Screen

}  // namespace engine
