#pragma once
// The physics as plain shapes in world coordinates, for a debug overlay and for tests. The
// drawing layer turns the list into lines; nothing here draws.

#include <vector>

#include "engine/core/math.h"

namespace engine {

struct DebugShape2D {
  enum class Kind { Polygon, Circle, Segment, Point };
  enum class Source { Collider, Trigger, Joint, Contact, Body3D, Cloth };
  Kind kind = Kind::Point;
  Source source = Source::Collider;
  std::vector<Vector2> points;  // polygon outline, segment ends, or the one point / centre
  float radius = 0;             // circles
  Color color = Color::white();
};

}  // namespace engine
