#pragma once
// Values of layout files read into engine types. Each reader returns an empty text on
// success, else why the value does not fit (the loader adds the file and JSON pointer).
//
//   bool, whole numbers, float    JSON booleans and numbers
//   text                          a JSON string
//   Color                         "#RRGGBB" or "#RRGGBBAA"
//   Vector2, Vector3, Vector4     arrays of 2, 3, 4 numbers (a Vector3 also takes 2: z 0)
//   sprites                       "Sheet#Sprite" (a sheet under Art/SpriteSheets/) or
//                                 "Path/To/Sheet#Sprite"
//   fonts                         a font name or content path
//   animator controllers          a content path
//   materials                     a material path ("Materials/UIGrey")
//   sound clips                   a clip name (content "Audio/<name>.wav")
//   object templates              a layout path (loaded as a layout) or a registered template
//   enums                         a name listed by LayoutEnumNames<E>, or its number
//   std::vector of these          an array

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/math.h"
#include "engine/json/json_record.h"

namespace engine {
class Sprite;
class Font;
class Template;
class AnimatorController;
class Material;
class AudioClip;
}  // namespace engine

namespace engine::ui {

// Specialise to let an enum be written by name: `static constexpr const char* names[] =
// {"Simple", "Sliced", ...};` in the order of the values from 0.
template <class E>
struct LayoutEnumNames;

std::string ReadLayoutValue(const JsonValue& j, bool& out);
std::string ReadLayoutValue(const JsonValue& j, int& out);
std::string ReadLayoutValue(const JsonValue& j, float& out);
std::string ReadLayoutValue(const JsonValue& j, std::string& out);
std::string ReadLayoutValue(const JsonValue& j, Color& out);
std::string ReadLayoutValue(const JsonValue& j, Vector2& out);
std::string ReadLayoutValue(const JsonValue& j, Vector3& out);
std::string ReadLayoutValue(const JsonValue& j, Vector4& out);
std::string ReadLayoutValue(const JsonValue& j, std::shared_ptr<const Sprite>& out);
// World renderers hold their sprite as changeable; the same text names it.
std::string ReadLayoutValue(const JsonValue& j, std::shared_ptr<Sprite>& out);
std::string ReadLayoutValue(const JsonValue& j, std::shared_ptr<Font>& out);
std::string ReadLayoutValue(const JsonValue& j, std::shared_ptr<const Template>& out);
std::string ReadLayoutValue(const JsonValue& j, std::shared_ptr<AnimatorController>& out);
std::string ReadLayoutValue(const JsonValue& j, std::shared_ptr<Material>& out);
std::string ReadLayoutValue(const JsonValue& j, std::shared_ptr<AudioClip>& out);

namespace detail {
template <class E, class = void>
struct HasEnumNames : std::false_type {};
template <class E>
struct HasEnumNames<E, std::void_t<decltype(LayoutEnumNames<E>::names)>> : std::true_type {};
std::string EnumFromName(const JsonValue& j, const char* const* names, size_t count, int& out);
}  // namespace detail

template <class E, class = std::enable_if_t<std::is_enum_v<E>>>
std::string ReadLayoutValue(const JsonValue& j, E& out) {
  int v = 0;
  std::string why;
  if constexpr (detail::HasEnumNames<E>::value) {
    constexpr auto& names = LayoutEnumNames<E>::names;
    why = detail::EnumFromName(j, names, std::size(names), v);
  } else {
    why = ReadLayoutValue(j, v);
  }
  if (why.empty()) out = static_cast<E>(v);
  return why;
}

template <class T>
std::string ReadLayoutValue(const JsonValue& j, std::vector<T>& out) {
  if (!j.is_array()) return "expected an array";
  std::vector<T> items;
  for (size_t i = 0; i < j.size(); ++i) {
    T item{};
    if (std::string why = ReadLayoutValue(j[i], item); !why.empty()) return "item " + std::to_string(i) + ": " + why;
    items.push_back(std::move(item));
  }
  out = std::move(items);
  return {};
}

// "the value" in messages: a short rendering of what was written.
std::string LayoutValueText(const JsonValue& j);

}  // namespace engine::ui
