#pragma once
// Animation clips: channels that move, scale, rotate, tint or toggle objects over time, and
// events that call a component's operation by name at a clip time. Authored in data:
//
//   {"name": "Pop", "length": 0.5, "loop": false,
//    "curves": [{"path": "Icon", "property": "localScale", "keys": [[0, [1, 1, 1]], [0.25, [1.2, 1.2, 1]]]},
//               {"path": "", "property": "color.a", "interpolation": "smooth", "keys": [[0, 1], [0.5, 0]]},
//               {"path": "Glow", "property": "active", "keys": [[0, 0], [0.3, 1]]},
//               {"path": "Face", "property": "sprite", "keys": [[0, "Art/SpriteSheets/Faces#A_Happy"]]}],
//    "events": [{"time": 0.25, "function": "OnPop"}]}
//
// Paths are child paths below the animated object ("" is the object itself). Properties:
// localPosition, localScale, localEulerAngles (whole, or one axis with ".x", ".y", ".z"),
// color and color.r/g/b/a (the object's sprite renderer or world text, else its interface
// graphic), active and enabled (stepped at 0.5), sprite (stepped; "sheet path#sprite name"),
// alpha (a canvas group's, else the interface graphic's colour alpha) and anchoredPosition
// (whole or ".x", ".y"; an interface rectangle). Interface properties go through the handlers
// of animated_properties.h. Interpolation: linear (default), step or smooth. Unknown
// properties are logged once and skipped.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class GameObject;
class Sprite;

struct AnimationEvent {
  float time = 0;
  std::string functionName;
};

class AnimationClip final {
 public:
  enum class Interpolation { Linear, Step, Smooth };
  enum class Property {
    LocalPosition,
    LocalScale,
    LocalEuler,
    Color,
    Active,
    Enabled,
    SpriteSwap,
    Alpha,
    AnchoredPosition
  };
  struct Key {
    float time = 0;
    float values[4] = {0, 0, 0, 0};
    std::shared_ptr<Sprite> sprite;
  };
  struct Channel {
    std::string path;
    Property property = Property::LocalPosition;
    int component = -1;  // -1: whole vector; 0..3: one of x/y/z (r/g/b/a)
    int width = 3;       // values per key for whole-vector channels
    Interpolation interpolation = Interpolation::Linear;
    std::vector<Key> keys;
  };

  std::string name;
  float length = 1;
  bool loop = false;
  std::vector<Channel> channels;
  std::vector<AnimationEvent> events;  // sorted by time

  // Applies every channel at `time` seconds (clamped to the clip) to the object tree.
  void Sample(GameObject& root, float time) const;
  // A clip from its data text; broken text logs an error and gives nothing.
  static std::shared_ptr<AnimationClip> Parse(std::string_view json);
  // A clip file under the content roots by path without extension; cached. Unknown paths
  // give nothing.
  static std::shared_ptr<AnimationClip> Load(std::string_view path);
};

}  // namespace engine
