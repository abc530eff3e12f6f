/*
 * Converts one clip from parsed JSON into channels of keys and a list of events, both sorted by
 * time. For each curve, ReadClip has ReadProperty set up the channel's target and shape, then
 * reads the keys, finding sprites through ReadSprite. The latest time seen in keys and events
 * becomes the length unless one is given. An unknown property costs only its channel, while a
 * missing field or wrong type throws and costs the whole clip.
 */
#include "engine/animation/clip_json.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/render/sprite_sheet.h"

namespace engine::animation_json {

namespace {
using Property = AnimationClip::Property;

// Splits the text at the first dot: "localPosition.y" gives component 1 and width 1, while plain
// "localPosition" keeps width 3. `ch` may already be partly changed when this returns false, so
// the caller must drop it.
bool ReadProperty(const std::string& text, AnimationClip::Channel& ch) {
  std::string base = text, axis;
  if (auto dot = text.find('.'); dot != std::string::npos) {
    base = text.substr(0, dot);
    axis = text.substr(dot + 1);
  }
  struct Named {
    const char* name;
    Property property;
    int width;
  };
  // The last number is how many values a key carries; sprites have 0 because their keys hold a
  // sprite instead.
  static const Named names[] = {{"localPosition", Property::LocalPosition, 3},
                                {"localScale", Property::LocalScale, 3},
                                {"localEulerAngles", Property::LocalEuler, 3},
                                {"color", Property::Color, 4},
                                {"active", Property::Active, 1},
                                {"enabled", Property::Enabled, 1},
                                {"sprite", Property::SpriteSwap, 0},
                                {"alpha", Property::Alpha, 1},
                                {"anchoredPosition", Property::AnchoredPosition, 2}};
  auto it = std::find_if(std::begin(names), std::end(names), [&](const Named& n) { return base == n.name; });
  if (it == std::end(names)) return false;
  ch.property = it->property;
  ch.width = it->width;
  if (!axis.empty()) {
    static const std::string xy = "xy", xyz = "xyz", rgba = "rgba";
    const std::string& letters = it->width == 4 ? rgba : it->width == 3 ? xyz : xy;
    // The width test is needed because single values fall through to the "xy" letters, so
    // "alpha.x" would otherwise pass.
    if (axis.size() != 1 || letters.find(axis[0]) == std::string::npos || it->width < 2) return false;
    ch.component = static_cast<int>(letters.find(axis[0]));
    ch.width = 1;
  }
  // On/off values and sprites have nothing in between to blend, so they start out stepped.
  if (ch.property == Property::Active || ch.property == Property::Enabled || ch.property == Property::SpriteSwap)
    ch.interpolation = AnimationClip::Interpolation::Step;
  return true;
}

// The part before the first '#' names the sheet and the rest the sprite: "icons#star" looks for
// "star" in "icons". Without a '#' there is no sprite.
std::shared_ptr<Sprite> ReadSprite(const std::string& ref) {
  auto hash = ref.find('#');
  if (hash == std::string::npos) return nullptr;
  return SpriteSheets::Find(ref.substr(0, hash), ref.substr(hash + 1));
}
}  // namespace

std::shared_ptr<AnimationClip> ReadClip(const nlohmann::json& j) {
  auto clip = std::make_shared<AnimationClip>();
  try {
    clip->name = j.value("name", std::string("Clip"));
    clip->loop = j.value("loop", false);
    float lastKey = 0;
    if (j.contains("curves")) {
      for (const auto& c : j.at("curves")) {
        AnimationClip::Channel ch;
        ch.path = c.value("path", std::string());
        std::string prop = c.at("property").get<std::string>();
        if (!ReadProperty(prop, ch)) {
          Log::Error("Animation clip '" + clip->name + "': unknown property '" + prop + "'; channel skipped");
          continue;
        }
        // Only "step" and "smooth" change the channel. "linear", like any other word, leaves what
        // ReadProperty chose, so an "active" curve stays stepped by default.
        std::string interp = c.value("interpolation", std::string("linear"));
        if (interp == "step")
          ch.interpolation = AnimationClip::Interpolation::Step;
        else if (interp == "smooth")
          ch.interpolation = AnimationClip::Interpolation::Smooth;
        for (const auto& k : c.at("keys")) {
          AnimationClip::Key key;
          key.time = k.at(0).get<float>();
          const auto& v = k.at(1);
          if (ch.property == Property::SpriteSwap) {
            key.sprite = ReadSprite(v.get<std::string>());
            if (!key.sprite)
              Log::Warning("Animation clip '" + clip->name + "': no sprite '" + v.get<std::string>() + "'");
          } else if (v.is_array()) {
            // Values past the fourth are ignored, and those not given keep the key's defaults.
            for (size_t n = 0; n < v.size() && n < 4; ++n) key.values[n] = v.at(n).get<float>();
            // A colour given as three numbers is taken as fully opaque.
            if (ch.property == Property::Color && v.size() == 3) key.values[3] = 1;
          } else {
            // A single number goes in slot 0 even for an axis such as "localPosition.y"; the axis
            // itself is held in ch.component.
            key.values[0] = v.is_boolean() ? (v.get<bool>() ? 1.0f : 0.0f) : v.get<float>();
          }
          lastKey = std::max(lastKey, key.time);
          ch.keys.push_back(key);
        }
        // Keys may be written in any order; those with equal times keep the order they were
        // written in.
        std::stable_sort(ch.keys.begin(), ch.keys.end(), [](auto& a, auto& b) { return a.time < b.time; });
        clip->channels.push_back(std::move(ch));
      }
    }
    if (j.contains("events")) {
      for (const auto& e : j.at("events")) {
        clip->events.push_back({e.at("time").get<float>(), e.at("function").get<std::string>()});
        lastKey = std::max(lastKey, clip->events.back().time);
      }
      std::stable_sort(clip->events.begin(), clip->events.end(), [](auto& a, auto& b) { return a.time < b.time; });
    }
    // With keys up to 0.5 and an event at 0.8 the length is 0.8. A given "length" wins even if it
    // is shorter, and a clip without keys or events gets 0.
    clip->length = j.value("length", lastKey);
  } catch (const nlohmann::json::exception& e) {
    Log::Error("Animation clip '" + clip->name + "' is broken: " + e.what());
    return nullptr;
  }
  return clip;
}

}  // namespace engine::animation_json
