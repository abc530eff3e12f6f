#pragma once
// Properties that clips animate on components other engine modules own (interface graphics,
// canvas groups, rectangles). The animation module does not know those types: each module
// adds a handler once, and a clip asks the handlers in order until one takes the write. Every
// function returns false when the object holds nothing of its kind.

#include <functional>
#include <memory>

#include "engine/core/math.h"

namespace engine {

class GameObject;
class Sprite;

struct AnimatedPropertyHandler {
  std::function<bool(GameObject&, Color&)> readColor;
  std::function<bool(GameObject&, Color)> writeColor;
  std::function<bool(GameObject&, const std::shared_ptr<Sprite>&)> writeSprite;
  // A canvas group's alpha; an object without one fades its graphic's colour instead.
  std::function<bool(GameObject&, float)> writeAlpha;
  std::function<bool(GameObject&, Vector2&)> readAnchoredPosition;
  std::function<bool(GameObject&, Vector2)> writeAnchoredPosition;
  std::function<bool(GameObject&, bool)> writeEnabled;
};

namespace AnimatedProperties {
void Add(AnimatedPropertyHandler handler);
bool ReadColor(GameObject& go, Color& out);
bool WriteColor(GameObject& go, Color c);
bool WriteSprite(GameObject& go, const std::shared_ptr<Sprite>& sprite);
bool WriteAlpha(GameObject& go, float alpha);
bool ReadAnchoredPosition(GameObject& go, Vector2& out);
bool WriteAnchoredPosition(GameObject& go, Vector2 p);
bool WriteEnabled(GameObject& go, bool on);
}  // namespace AnimatedProperties

}  // namespace engine
