#pragma once
// Transform helpers: replace one coordinate of a position, or get a component on a child.

#include "engine/core/game_object.h"
#include "src/slamvik.h"

namespace slamvik::TransformExtensions {

// The T on the component's object, added when there is none.
template <class T>
T* GetOrAddComponent(Component& child) {
  if (T* existing = child.GetComponent<T>()) return existing;
  return child.gameObject().AddComponent<T>();
}

namespace detail {
inline Vector3 WithAxis(Vector3 p, int axis, float value) {
  (axis == 0 ? p.x : axis == 1 ? p.y : p.z) = value;
  return p;
}
}  // namespace detail

inline void SetLocalPositionX(Transform& t, float x) { t.SetLocalPosition(detail::WithAxis(t.localPosition(), 0, x)); }
inline void SetLocalPositionY(Transform& t, float y) { t.SetLocalPosition(detail::WithAxis(t.localPosition(), 1, y)); }
inline void SetLocalPositionZ(Transform& t, float z) { t.SetLocalPosition(detail::WithAxis(t.localPosition(), 2, z)); }
inline void SetPositionX(Transform& t, float x) { t.SetPosition(detail::WithAxis(t.position(), 0, x)); }
inline void SetPositionY(Transform& t, float y) { t.SetPosition(detail::WithAxis(t.position(), 1, y)); }
inline void SetPositionZ(Transform& t, float z) { t.SetPosition(detail::WithAxis(t.position(), 2, z)); }

}  // namespace slamvik::TransformExtensions
