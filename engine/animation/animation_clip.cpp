/*
 * Turns clip data into object state at a given time. Load fetches text and hands it to Parse, and
 * the resulting clip is cached and shared. Sample then finds each channel's target and its
 * surrounding keys, blends the values and writes them to the object, going through the animated
 * property handlers where no render component fits. Sampling keeps no state of its own: the caller
 * tracks time and wraps it for loops.
 */
#include "engine/animation/animation_clip.h"

#include <map>
#include <nlohmann/json.hpp>

#include "engine/animation/animated_properties.h"
#include "engine/animation/clip_json.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/sprite_sheet.h"
#include "engine/render/text_mesh.h"

namespace engine {

namespace {
float Weight(AnimationClip::Interpolation mode, float u) {
  switch (mode) {
    case AnimationClip::Interpolation::Step:
      return 0;
    case AnimationClip::Interpolation::Smooth:
      // Eases in and out: u = 0.25 gives 0.0625 * 2.5 = 0.15625, while 0.5 stays 0.5.
      return u * u * (3 - 2 * u);
    default:
      return u;
  }
}

// Index of the key at or before t, and the blend towards the next one.
void Locate(const std::vector<AnimationClip::Key>& keys, float t, size_t& i, float& u) {
  // Keys must be non-empty and sorted by time. With keys at 0 and 0.25, t = 0.1 gives i = 0 and u
  // = 0.4; times outside the keys hold the first or last one.
  i = 0;
  u = 0;
  if (t <= keys.front().time) return;
  if (t >= keys.back().time) {
    i = keys.size() - 1;
    return;
  }
  while (i + 1 < keys.size() && keys[i + 1].time <= t) ++i;
  // The early returns guarantee that a next key exists here.
  float span = keys[i + 1].time - keys[i].time;
  u = span > 0 ? (t - keys[i].time) / span : 0;
}

Transform* Target(GameObject& root, const std::string& path) {
  return path.empty() ? &root.transform() : root.transform().Find(path);
}

void SetColor(GameObject& go, Color c, int component, float value) {
  auto apply = [&](Color current) {
    if (component < 0) return c;
    // Indexes r, g, b, a as four consecutive floats, so it depends on Color's member layout.
    float* f = &current.r;
    f[component] = value;
    return current;
  };
  if (auto* sr = go.GetComponent<SpriteRenderer>()) {
    sr->SetColor(apply(sr->color()));
  } else if (auto* tm = go.GetComponent<TextMesh>()) {
    tm->SetColor(apply(tm->color()));
  } else {
    Color current;
    // The current colour is read first so that a single-component channel keeps the other three;
    // if nothing can be read, nothing is written.
    if (AnimatedProperties::ReadColor(go, current)) AnimatedProperties::WriteColor(go, apply(current));
  }
}
}  // namespace

void AnimationClip::Sample(GameObject& root, float time) const {
  time = Mathf::Clamp(time, 0.0f, length);
  for (const Channel& ch : channels) {
    if (ch.keys.empty()) continue;
    Transform* t = Target(root, ch.path);
    if (!t) continue;
    size_t i;
    float u;
    Locate(ch.keys, time, i, u);
    const Key& a = ch.keys[i];
    // At the last key this is the same key as a, so the blend changes nothing.
    const Key& b = ch.keys[std::min(i + 1, ch.keys.size() - 1)];
    float w = Weight(ch.interpolation, u);
    float v[4];
    for (int k = 0; k < 4; ++k) v[k] = a.values[k] + (b.values[k] - a.values[k]) * w;
    GameObject& go = t->gameObject();
    auto vector3 = [&](Vector3 current) {
      // A whole-vector channel replaces all three values; a single-axis one carries its number in
      // v[0] and keeps the other two.
      if (ch.component < 0) return Vector3(v[0], v[1], v[2]);
      float* f = &current.x;
      f[ch.component] = v[0];
      return current;
    };
    switch (ch.property) {
      case Property::LocalPosition:
        t->SetLocalPosition(vector3(t->localPosition()));
        break;
      case Property::LocalScale:
        t->SetLocalScale(vector3(t->localScale()));
        break;
      case Property::LocalEuler:
        // Angles blend as plain numbers, not along the shortest arc: halfway from 350 to 10 is
        // 180.
        t->SetLocalEulerAngles(vector3(t->localEulerAngles()));
        break;
      case Property::Color:
        SetColor(go, Color(v[0], v[1], v[2], v[3]), ch.component, v[0]);
        break;
      case Property::Active: {
        // Uses the earlier key rather than the blend, so keys of 0 at 0 s and 1 at 0.3 s stay off
        // until 0.3 s.
        bool on = a.values[0] >= 0.5f;
        if (go.activeSelf() != on) go.SetActive(on);
        break;
      }
      case Property::Enabled:
        if (auto* r = go.GetComponent<Renderer>())
          r->SetEnabled(a.values[0] >= 0.5f);
        else
          AnimatedProperties::WriteEnabled(go, a.values[0] >= 0.5f);
        break;
      case Property::SpriteSwap:
        if (auto* sr = go.GetComponent<SpriteRenderer>()) {
          if (sr->sprite() != a.sprite) sr->SetSprite(a.sprite);
        } else {
          AnimatedProperties::WriteSprite(go, a.sprite);
        }
        break;
      case Property::Alpha:
        AnimatedProperties::WriteAlpha(go, v[0]);
        break;
      case Property::AnchoredPosition: {
        Vector2 p;
        if (!AnimatedProperties::ReadAnchoredPosition(go, p)) break;
        if (ch.component < 0)
          p = Vector2(v[0], v[1]);
        else
          (ch.component == 0 ? p.x : p.y) = v[0];
        AnimatedProperties::WriteAnchoredPosition(go, p);
        break;
      }
    }
  }
}

std::shared_ptr<AnimationClip> AnimationClip::Parse(std::string_view text) {
  // With exceptions turned off, malformed text comes back as a discarded value, which is tested
  // next.
  nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    Log::Error("Animation clip text is not a JSON object");
    return nullptr;
  }
  return animation_json::ReadClip(j);
}

std::shared_ptr<AnimationClip> AnimationClip::Load(std::string_view path) {
  // Callers of one path share the same clip object, so changing it affects them all. Failed loads
  // are not stored and are tried again on the next call.
  static std::map<std::string, std::shared_ptr<AnimationClip>, std::less<>> cache;
  if (auto it = cache.find(path); it != cache.end()) return it->second;
  auto text = Resources::LoadText(path);
  if (!text) return nullptr;
  auto clip = Parse(*text);
  if (clip) cache.emplace(std::string(path), clip);
  return clip;
}

}  // namespace engine
