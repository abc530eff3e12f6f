/*
 * Holds the drawing size in two process-wide integers.
 */
#include "engine/render/screen.h"

#include <algorithm>

namespace engine {

namespace Screen {
namespace {
int g_width = DefaultWidth;
int g_height = DefaultHeight;
}  // namespace
int width() { return g_width; }
int height() { return g_height; }
float referenceScale() {
  return std::min(static_cast<float>(g_width) / ReferenceWidth, static_cast<float>(g_height) / ReferenceHeight);
}
void SetSize(int w, int h) {
  // At least 1 pixel, so a zero or negative size never gets stored.
  g_width = std::max(1, w);
  g_height = std::max(1, h);
}
}  // namespace Screen

}  // namespace engine
