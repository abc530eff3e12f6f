#pragma once
// TextAnchor by name in layout files, for interface text and 3D text alike.

#include "engine/render/text_mesh.h"
#include "engine/ui/layout_values.h"

namespace engine::ui {

template <>
struct LayoutEnumNames<TextAnchor> {
  static constexpr const char* names[] = {"UpperLeft",   "UpperCenter", "UpperRight",  "MiddleLeft", "MiddleCenter",
                                          "MiddleRight", "LowerLeft",   "LowerCenter", "LowerRight"};
};

}  // namespace engine::ui
