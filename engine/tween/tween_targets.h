#pragma once
// What the interface and drawing classes implement to be tweened without the tween engines
// knowing them. Implement these on a component: a tween on a target ends quietly once that
// component is destroyed (the engines find its Object part by a cross cast).

#include "engine/core/math.h"

namespace engine {

// Anything with an opacity: canvas groups, images, sprites, text.
class FadeTarget {
 public:
  // 0 transparent .. 1 opaque.
  virtual float fadeAlpha() const = 0;
  virtual void SetFadeAlpha(float alpha) = 0;

 protected:
  ~FadeTarget() = default;
};

// An interface rectangle placed by an anchored position: its pivot's offset, in canvas
// units, from the reference point its anchors give in the parent's rectangle.
class AnchoredPositionTarget {
 public:
  virtual Vector2 anchoredPosition() const = 0;
  virtual void SetAnchoredPosition(Vector2 position) = 0;

 protected:
  ~AnchoredPositionTarget() = default;
};

// Text whose characters can be displaced one by one (rich text keeps its markup out of the
// count). Offsets are in the text's local units and add to the laid-out positions.
class CharacterOffsetsTarget {
 public:
  // Characters of the laid-out text; an index at or past it is skipped by a tween.
  virtual int characterCount() const = 0;
  // False for characters that draw nothing (spaces, line breaks).
  virtual bool characterVisible(int index) const = 0;
  virtual Vector3 characterOffset(int index) const = 0;
  virtual void SetCharacterOffset(int index, Vector3 offset) = 0;

 protected:
  ~CharacterOffsetsTarget() = default;
};

}  // namespace engine
