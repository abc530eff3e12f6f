/*
 * Keeps colour and alpha as two independent tracks of timed keys and blends each one on its own
 * when evaluated. The lookup relies on keys being in time order, which SetKeys establishes.
 */
#include "engine/render/gradient.h"

#include <algorithm>

namespace engine {

namespace {
template <class K, class V, class Get>
V Piecewise(const std::vector<K>& keys, float t, V fallback, Get get) {
  if (keys.empty()) return fallback;
  if (t <= keys.front().time) return get(keys.front());
  if (t >= keys.back().time) return get(keys.back());
  for (size_t i = 1; i < keys.size(); ++i) {
    // The first key at or after t closes the segment: with keys at 0, 0.5 and 1, t = 0.75 blends
    // the last two with u = (0.75 - 0.5) / 0.5 = 0.5.
    if (t <= keys[i].time) {
      const K& a = keys[i - 1];
      const K& b = keys[i];
      float span = b.time - a.time;
      float u = span > 0 ? (t - a.time) / span : 1.0f;
      return get(a) + (get(b) - get(a)) * u;
    }
  }
  // Reached when t is NaN, for which every comparison above is false.
  return get(keys.back());
}
}  // namespace

Gradient::Gradient(Color a, Color b) { SetKeys({{a, 0}, {b, 1}}, {{a.a, 0}, {b.a, 1}}); }

void Gradient::SetKeys(std::vector<ColorKey> colors, std::vector<AlphaKey> alphas) {
  colors_ = std::move(colors);
  alphas_ = std::move(alphas);
  // Stable, so keys sharing a time keep the caller's order and form a hard step: the earlier one
  // applies at that time, the later one just after it.
  std::stable_sort(colors_.begin(), colors_.end(), [](auto& a, auto& b) { return a.time < b.time; });
  std::stable_sort(alphas_.begin(), alphas_.end(), [](auto& a, auto& b) { return a.time < b.time; });
}

Color Gradient::Evaluate(float t) const {
  Color c = Piecewise(colors_, t, Color::white(),
                      [](const ColorKey& k) { return Color(k.color.r, k.color.g, k.color.b, 1); });
  c.a = Piecewise(alphas_, t, 1.0f, [](const AlphaKey& k) { return k.alpha; });
  return c;
}

}  // namespace engine
