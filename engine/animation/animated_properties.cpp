/*
 * Keeps one process-wide list of handlers and sends each read or write through it. A call tries
 * the handlers in the order they were added and stops at the first that returns true. False means
 * that none took it.
 */
#include "engine/animation/animated_properties.h"

#include <vector>

namespace engine::AnimatedProperties {

namespace {
// Built on first use, so a handler can be added even during static initialisation.
std::vector<AnimatedPropertyHandler>& Handlers() {
  static std::vector<AnimatedPropertyHandler> h;
  return h;
}

template <class F, class... A>
bool First(F AnimatedPropertyHandler::*f, A&&... args) {
  // An empty function is skipped, as calling it would throw. Arguments are not forwarded, so a
  // handler that declines leaves them intact for the next.
  for (const AnimatedPropertyHandler& h : Handlers())
    if (h.*f && (h.*f)(args...)) return true;
  return false;
}
}  // namespace

void Add(AnimatedPropertyHandler handler) { Handlers().push_back(std::move(handler)); }
bool ReadColor(GameObject& go, Color& out) { return First(&AnimatedPropertyHandler::readColor, go, out); }
bool WriteColor(GameObject& go, Color c) { return First(&AnimatedPropertyHandler::writeColor, go, c); }
bool WriteSprite(GameObject& go, const std::shared_ptr<Sprite>& sprite) {
  return First(&AnimatedPropertyHandler::writeSprite, go, sprite);
}
bool WriteAlpha(GameObject& go, float alpha) { return First(&AnimatedPropertyHandler::writeAlpha, go, alpha); }
bool ReadAnchoredPosition(GameObject& go, Vector2& out) {
  return First(&AnimatedPropertyHandler::readAnchoredPosition, go, out);
}
bool WriteAnchoredPosition(GameObject& go, Vector2 p) {
  return First(&AnimatedPropertyHandler::writeAnchoredPosition, go, p);
}
bool WriteEnabled(GameObject& go, bool on) { return First(&AnimatedPropertyHandler::writeEnabled, go, on); }

}  // namespace engine::AnimatedProperties
