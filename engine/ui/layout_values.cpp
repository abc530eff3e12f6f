/*
 * Turns JSON values from a layout into typed C++ values, with one overload of ReadLayoutValue for
 * each target type. An empty result means success; otherwise the returned text says what was
 * expected or which asset was not found. The overloads write `out` only on success, so a caller's
 * value survives a failed read. Vectors go through ReadFloats, which uses the float overload for
 * each element, while asset overloads check the text first and then ask the matching loader.
 */
#include "engine/ui/layout_values.h"

#include "engine/animation/animator_controller.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/resources.h"
#include "engine/render/font.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_sheet.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/ui_layout.h"

namespace engine::ui {

namespace {
// Where a sheet named without a folder lives, as the game's other sheets do.
constexpr std::string_view DefaultSheetFolder = "Art/SpriteSheets/";

// Accepts between `min` and `max` numbers, both included. Entries past the array's end keep what
// the caller put there, and a bad element leaves the earlier ones already written, so callers pass
// a zeroed local array and copy it only on success.
std::string ReadFloats(const JsonValue& j, float* out, size_t min, size_t max) {
  if (!j.is_array() || j.size() < min || j.size() > max)
    return min == max ? "expected an array of " + std::to_string(min) + " numbers"
                      : "expected an array of " + std::to_string(min) + " to " + std::to_string(max) + " numbers";
  for (size_t i = 0; i < j.size(); ++i)
    if (std::string why = ReadLayoutValue(j[i], out[i]); !why.empty()) return why;
  return {};
}
}  // namespace

// Quotes a value inside an error message. A dump of 80 characters is cut to its first 60 plus
// three dots, so a large object cannot swamp the message.
std::string LayoutValueText(const JsonValue& j) {
  std::string text = DumpJson(j);
  constexpr size_t Longest = 60;
  if (text.size() > Longest) text = text.substr(0, Longest) + "...";
  return text;
}

// Strict: the numbers 0 and 1 and the text "true" are refused.
std::string ReadLayoutValue(const JsonValue& j, bool& out) {
  if (!j.is_boolean()) return "expected true or false, not " + LayoutValueText(j);
  out = j.get<bool>();
  return {};
}

std::string ReadLayoutValue(const JsonValue& j, int& out) {
  if (!j.is_number()) return "expected a whole number, not " + LayoutValueText(j);
  double d = j.get<double>();
  // A whole value passes even when written with a fraction part, so 3.0 gives 3 while 3.5 is
  // refused. The range is tested while the value is still a double, because casting one that does
  // not fit an int is undefined behaviour.
  if (d != std::floor(d) || d < std::numeric_limits<int>::min() || d > std::numeric_limits<int>::max())
    return "expected a whole number, not " + LayoutValueText(j);
  out = static_cast<int>(d);
  return {};
}

std::string ReadLayoutValue(const JsonValue& j, float& out) {
  if (!j.is_number()) return "expected a number, not " + LayoutValueText(j);
  double d = j.get<double>();
  // Tested before narrowing: 1e39 is a valid double but exceeds the largest float, about 3.4e38.
  if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max())
    return "the number " + LayoutValueText(j) + " is out of range";
  out = static_cast<float>(d);
  return {};
}

std::string ReadLayoutValue(const JsonValue& j, std::string& out) {
  if (!j.is_string()) return "expected a text, not " + LayoutValueText(j);
  out = j.get<std::string>();
  return {};
}

std::string ReadLayoutValue(const JsonValue& j, Color& out) {
  if (!j.is_string()) return "expected a colour \"#RRGGBB[AA]\", not " + LayoutValueText(j);
  const std::string& text = j.get_ref<const std::string&>();
  Color c;
  // The length is 7 for "#" with six digits or 9 with eight. Checking it and the "#" first keeps
  // out any other form that TryParseHtmlColor might accept.
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#' || !TryParseHtmlColor(text, c))
    return "expected a colour \"#RRGGBB[AA]\", not " + LayoutValueText(j);
  out = c;
  return {};
}

std::string ReadLayoutValue(const JsonValue& j, Vector2& out) {
  float v[2]{};
  if (std::string why = ReadFloats(j, v, 2, 2); !why.empty()) return why;
  out = {v[0], v[1]};
  return {};
}

std::string ReadLayoutValue(const JsonValue& j, Vector3& out) {
  float v[3]{};
  // The third number is optional: [5, 7] gives (5, 7, 0), since v[2] keeps its zero.
  if (std::string why = ReadFloats(j, v, 2, 3); !why.empty()) return why;
  out = {v[0], v[1], v[2]};
  return {};
}

std::string ReadLayoutValue(const JsonValue& j, Vector4& out) {
  float v[4]{};
  if (std::string why = ReadFloats(j, v, 4, 4); !why.empty()) return why;
  out = {v[0], v[1], v[2], v[3]};
  return {};
}

std::string ReadLayoutValue(const JsonValue& j, std::shared_ptr<const Sprite>& out) {
  // Null is a valid value here and clears the sprite; the sound, font, template, controller and
  // material overloads refuse it.
  if (j.is_null()) {
    out = nullptr;
    return {};
  }
  if (!j.is_string()) return "expected a sprite \"Sheet#Sprite\", not " + LayoutValueText(j);
  const std::string& text = j.get_ref<const std::string&>();
  size_t hash = text.find('#');
  // Both sides of the "#" must have text: position 0 means no sheet name, and a "#" at the very
  // end means no sprite name.
  if (hash == std::string::npos || hash == 0 || hash + 1 == text.size())
    return "expected a sprite \"Sheet#Sprite\", not " + LayoutValueText(j);
  std::string sheet = text.substr(0, hash);
  // "Icons#coin" looks for "coin" in "Art/SpriteSheets/Icons", while a sheet name containing a
  // slash is used as written. Only the first "#" splits, so a later one belongs to the sprite's
  // name.
  if (sheet.find('/') == std::string::npos) sheet = std::string(DefaultSheetFolder) + sheet;
  auto sprite = SpriteSheets::Find(sheet, std::string_view(text).substr(hash + 1));
  if (!sprite) return "no sprite " + LayoutValueText(j);
  out = std::move(sprite);
  return {};
}

// Reuses the const overload, so the two accept the same values. A JSON null succeeds with `found`
// empty and therefore clears `out` as well.
std::string ReadLayoutValue(const JsonValue& j, std::shared_ptr<Sprite>& out) {
  std::shared_ptr<const Sprite> found;
  std::string why = ReadLayoutValue(j, found);
  // Sheets hand out changeable sprites; the const form only keeps layouts from editing them.
  if (why.empty()) out = std::const_pointer_cast<Sprite>(found);
  return why;
}

std::string ReadLayoutValue(const JsonValue& j, std::shared_ptr<AudioClip>& out) {
  // An empty name is refused before loading, so the message says what kind of value was expected
  // instead of reporting a missing clip. Fonts, templates, controllers and materials follow the
  // same pattern.
  if (!j.is_string() || j.get_ref<const std::string&>().empty())
    return "expected a sound clip name, not " + LayoutValueText(j);
  auto clip = AudioClip::Load(j.get_ref<const std::string&>());
  if (!clip) return "no sound clip " + LayoutValueText(j);
  out = std::move(clip);
  return {};
}

std::string ReadLayoutValue(const JsonValue& j, std::shared_ptr<Font>& out) {
  if (!j.is_string() || j.get_ref<const std::string&>().empty())
    return "expected a font name, not " + LayoutValueText(j);
  auto font = Font::Load(j.get_ref<const std::string&>());
  if (!font) return "no font " + LayoutValueText(j);
  out = std::move(font);
  return {};
}

std::string ReadLayoutValue(const JsonValue& j, std::shared_ptr<const Template>& out) {
  if (!j.is_string() || j.get_ref<const std::string&>().empty())
    return "expected a template path, not " + LayoutValueText(j);
  const std::string& path = j.get_ref<const std::string&>();
  std::shared_ptr<const Template> t = Resources::LoadTemplate(path);
  // A template from Resources wins over a layout with the same path. The layout is loaded only if
  // it exists, so an unknown path ends in the message below.
  if (!t && UiLayout::Exists(path)) t = UiLayout::Load(path);
  if (!t) return "no template " + LayoutValueText(j);
  out = std::move(t);
  return {};
}

std::string ReadLayoutValue(const JsonValue& j, std::shared_ptr<AnimatorController>& out) {
  if (!j.is_string() || j.get_ref<const std::string&>().empty())
    return "expected an animator controller path, not " + LayoutValueText(j);
  auto controller = AnimatorController::Load(j.get_ref<const std::string&>());
  if (!controller) return "no animator controller " + LayoutValueText(j);
  out = std::move(controller);
  return {};
}

std::string ReadLayoutValue(const JsonValue& j, std::shared_ptr<Material>& out) {
  if (!j.is_string() || j.get_ref<const std::string&>().empty())
    return "expected a material path, not " + LayoutValueText(j);
  auto material = Material::Load(j.get_ref<const std::string&>());
  if (!material) return "no material " + LayoutValueText(j);
  out = std::move(material);
  return {};
}

namespace detail {
// Accepts a name, matched exactly including case, or its index. The result is the position in
// `names`, so that array must follow the enum's order, with values counting up from 0. With three
// names, 2 is accepted and 3 falls through to the error.
std::string EnumFromName(const JsonValue& j, const char* const* names, size_t count, int& out) {
  if (j.is_string()) {
    for (size_t i = 0; i < count; ++i)
      if (j.get_ref<const std::string&>() == names[i]) {
        out = static_cast<int>(i);
        return {};
      }
  } else if (j.is_number_integer()) {
    int v = j.get<int>();
    if (v >= 0 && static_cast<size_t>(v) < count) {
      out = v;
      return {};
    }
  }
  // Reached by an unknown name, an index out of range or a value of another kind; the message
  // lists the valid names, separated by commas.
  std::string list;
  for (size_t i = 0; i < count; ++i) list += (i ? ", " : "") + std::string(names[i]);
  return "expected one of " + list + ", not " + LayoutValueText(j);
}
}  // namespace detail

}  // namespace engine::ui
