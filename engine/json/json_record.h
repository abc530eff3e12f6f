#pragma once
// Plain records read from and written to JSON text. A record declares its fields, in order,
// with their JSON keys; its member initialisers are the defaults:
//
//   struct ProfileData {
//     int UserId = 0;
//     std::string ProfileCSV;
//     static constexpr auto JsonFields() {
//       return std::tuple{JsonField{"UserId", &ProfileData::UserId},
//                         JsonField{"ProfileCSV", &ProfileData::ProfileCSV}};
//     }
//   };
//
// Reading: fields present in the text overwrite, absent ones keep their values, unknown keys
// are ignored. A field of the wrong type keeps its value and is named in the report. Text
// that is not a JSON object leaves the record untouched and is reported; nothing throws.
// Writing: one object with the fields in declared order. Field types: bool, whole numbers,
// float, double, std::string, enums (as their number), std::vector of these, nested records.

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

namespace engine {

using JsonValue = nlohmann::ordered_json;

template <class R, class T>
struct JsonField {
  const char* key;
  T R::*member;
};
// Spelled out for compilers without deduction for aggregates (clang 14, the fuzz build).
template <class R, class T>
JsonField(const char*, T R::*) -> JsonField<R, T>;

struct JsonReadReport {
  bool parsed = true;                // false: the text is not a JSON object
  std::string error;                 // why it did not parse
  std::vector<std::string> present;  // keys found, nested ones as "outer.inner"
  std::vector<std::string> invalid;  // keys present with a value of the wrong type
  bool ok() const { return parsed && invalid.empty(); }
  bool Has(std::string_view key) const;
};

// Parses any JSON text; nothing (with `error` filled) when it is malformed.
std::optional<JsonValue> ParseJson(std::string_view text, std::string* error = nullptr);
// Compact text; invalid UTF-8 in strings is replaced rather than failing.
std::string DumpJson(const JsonValue& value, int indent = -1);

namespace detail {
template <class T, class = void>
struct IsJsonRecord : std::false_type {};
template <class T>
struct IsJsonRecord<T, std::void_t<decltype(T::JsonFields())>> : std::true_type {};
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

// Floats are written by their shortest text so 0.1f stays "0.1".
double FloatForJson(float v);

template <class T>
bool FromJsonValue(const JsonValue& j, T& out, const std::string& path, JsonReadReport& report);

template <class R>
void ReadFields(const JsonValue& obj, R& record, const std::string& prefix, JsonReadReport& report) {
  std::apply(
      [&](const auto&... field) {
        auto one = [&](const auto& f) {
          auto it = obj.find(f.key);
          if (it == obj.end()) return;
          std::string path = prefix + f.key;
          report.present.push_back(path);
          auto value = record.*(f.member);
          if (FromJsonValue(*it, value, path, report))
            record.*(f.member) = std::move(value);
          else
            report.invalid.push_back(path);
        };
        (one(field), ...);
      },
      R::JsonFields());
}

template <class T>
bool FromJsonValue(const JsonValue& j, T& out, const std::string& path, JsonReadReport& report) {
  if constexpr (std::is_same_v<T, bool>) {
    if (!j.is_boolean()) return false;
    out = j.get<bool>();
    return true;
  } else if constexpr (std::is_enum_v<T>) {
    std::underlying_type_t<T> v{};
    if (!FromJsonValue(j, v, path, report)) return false;
    out = static_cast<T>(v);
    return true;
  } else if constexpr (std::is_integral_v<T>) {
    if (j.is_number_integer()) {
      if (j.is_number_unsigned()) {
        auto v = j.get<uint64_t>();
        if (v > static_cast<uint64_t>(std::numeric_limits<T>::max())) return false;
        out = static_cast<T>(v);
        return true;
      }
      auto v = j.get<int64_t>();
      if (v < static_cast<int64_t>(std::numeric_limits<T>::min()) ||
          (v > 0 && static_cast<uint64_t>(v) > static_cast<uint64_t>(std::numeric_limits<T>::max())))
        return false;
      out = static_cast<T>(v);
      return true;
    }
    if (j.is_number_float()) {  // 3.0 reads as 3; 3.5 does not read
      double d = j.get<double>();
      if (d != std::floor(d) || d < static_cast<double>(std::numeric_limits<T>::min()) ||
          d > static_cast<double>(std::numeric_limits<T>::max()))
        return false;
      out = static_cast<T>(d);
      return true;
    }
    return false;
  } else if constexpr (std::is_floating_point_v<T>) {
    if (!j.is_number()) return false;
    double d = j.get<double>();
    if (std::is_same_v<T, float> && std::isfinite(d) && std::fabs(d) > std::numeric_limits<float>::max()) return false;
    out = static_cast<T>(d);
    return true;
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (j.is_null()) {
      out.clear();
      return true;
    }
    if (!j.is_string()) return false;
    out = j.get<std::string>();
    return true;
  } else if constexpr (IsVector<T>::value) {
    if (!j.is_array()) return false;
    T items;
    for (const auto& e : j) {
      typename T::value_type item{};
      if (!FromJsonValue(e, item, path, report)) return false;
      items.push_back(std::move(item));
    }
    out = std::move(items);
    return true;
  } else if constexpr (IsJsonRecord<T>::value) {
    if (!j.is_object()) return false;
    ReadFields(j, out, path + ".", report);
    return true;
  } else {
    static_assert(sizeof(T) == 0, "unsupported JSON field type");
  }
}

template <class T>
JsonValue ToJsonValue(const T& v) {
  if constexpr (std::is_enum_v<T>) {
    return static_cast<std::underlying_type_t<T>>(v);
  } else if constexpr (std::is_same_v<T, float>) {
    return FloatForJson(v);
  } else if constexpr (IsVector<T>::value) {
    JsonValue a = JsonValue::array();
    for (const auto& e : v) a.push_back(ToJsonValue(e));
    return a;
  } else if constexpr (IsJsonRecord<T>::value) {
    JsonValue o = JsonValue::object();
    std::apply([&](const auto&... f) { ((o[f.key] = ToJsonValue(v.*(f.member))), ...); }, T::JsonFields());
    return o;
  } else {
    return JsonValue(v);
  }
}
}  // namespace detail

// Overwrites the fields present in `text`. False when the text is not a JSON object or a
// field had the wrong type (see the report).
template <class T>
bool ReadJsonInto(std::string_view text, T& record, JsonReadReport* report = nullptr) {
  static_assert(detail::IsJsonRecord<T>::value, "a JSON record declares JsonFields()");
  JsonReadReport local;
  JsonReadReport& r = report ? *report : local;
  r = JsonReadReport{};
  auto doc = ParseJson(text, &r.error);
  if (!doc || !doc->is_object()) {
    r.parsed = false;
    if (doc) r.error = "not a JSON object";
    return false;
  }
  detail::ReadFields(*doc, record, "", r);
  return r.ok();
}

// A record with its defaults, overwritten by the fields present in `text`.
template <class T>
T ReadJson(std::string_view text, JsonReadReport* report = nullptr) {
  T record{};
  ReadJsonInto(text, record, report);
  return record;
}

template <class T>
JsonValue ToJson(const T& record) {
  return detail::ToJsonValue(record);
}

template <class T>
std::string WriteJson(const T& record, int indent = -1) {
  return DumpJson(ToJson(record), indent);
}

}  // namespace engine
