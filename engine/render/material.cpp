/*
 * Maps property names onto the fields of one MaterialEffects value and builds materials from
 * registered assets or JSON text. Setters and getters compare the name against a fixed set; an
 * unmatched name is passed to Unknown and changes nothing. Load sends file entries through the
 * same setters, so they get the same clamping and the same treatment of unknown names as values
 * set from code.
 */
#include "engine/render/material.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"

namespace engine {

Material::Material(std::string materialName, std::string shader) : shader_(std::move(shader)) {
  name = std::move(materialName);
}

// The effects are copied by value, so changing the copy leaves the original alone. The suffix is
// added on every call, so a clone of a clone carries it twice.
std::shared_ptr<Material> Material::Clone() const {
  auto m = std::make_shared<Material>(name + " (Instance)", shader_);
  m->effects_ = effects_;
  return m;
}

void Material::Unknown(std::string_view property, std::string_view what) const {
  Log::Debug(debugUnknownProperties,
             Log::Text("Material '", name, "' has no ", what, " property '", property, "'; ignored"));
}

// Covers properties of all kinds, so true does not mean every getter takes the name: "_Color" is
// listed, yet GetFloat treats it as unknown. Keep it in step with the setters.
bool Material::HasProperty(std::string_view p) const {
  return p == "_Color" || p == "_GrayscaleAmount" || p == "_MainTex" || p == "_FlashAmount" || p == "_FlashColor" ||
         p == "_OutlineColor" || p == "_OutlineThickness" || p == "_Additive" || p == "_StencilComp";
}

void Material::SetFloat(std::string_view p, float v) {
  if (p == "_GrayscaleAmount")
    effects_.grayscale = Mathf::Clamp01(v);
  else if (p == "_FlashAmount")
    effects_.flashAmount = Mathf::Clamp01(v);
  else if (p == "_OutlineThickness")
    effects_.outlineThickness = Mathf::Max(0.0f, v);
  else if (p == "_Additive")
    effects_.additive = v != 0.0f;
  else if (p == "_StencilComp")
    effects_.stencilComparison = static_cast<int>(v);
  else
    Unknown(p, "float");
}

float Material::GetFloat(std::string_view p) const {
  if (p == "_GrayscaleAmount") return effects_.grayscale;
  if (p == "_FlashAmount") return effects_.flashAmount;
  if (p == "_OutlineThickness") return effects_.outlineThickness;
  if (p == "_Additive") return effects_.additive ? 1.0f : 0.0f;
  if (p == "_StencilComp") return static_cast<float>(effects_.stencilComparison);
  Unknown(p, "float");
  return 0;
}

void Material::SetColor(std::string_view p, Color v) {
  if (p == "_Color")
    effects_.tint = v;
  else if (p == "_FlashColor")
    effects_.flashColor = v;
  else if (p == "_OutlineColor")
    effects_.outlineColor = v;
  else
    Unknown(p, "colour");
}

Color Material::GetColor(std::string_view p) const {
  if (p == "_Color") return effects_.tint;
  if (p == "_FlashColor") return effects_.flashColor;
  if (p == "_OutlineColor") return effects_.outlineColor;
  Unknown(p, "colour");
  // White matches the default tint, just as an unknown texture scale reads as {1, 1}.
  return Color::white();
}

void Material::SetTextureOffset(std::string_view p, Vector2 o) {
  if (p == "_MainTex")
    effects_.textureOffset = o;
  else
    Unknown(p, "texture");
}

Vector2 Material::GetTextureOffset(std::string_view p) const {
  if (p == "_MainTex") return effects_.textureOffset;
  Unknown(p, "texture");
  return {};
}

void Material::SetTextureScale(std::string_view p, Vector2 s) {
  if (p == "_MainTex")
    effects_.textureScale = s;
  else
    Unknown(p, "texture");
}

Vector2 Material::GetTextureScale(std::string_view p) const {
  if (p == "_MainTex") return effects_.textureScale;
  Unknown(p, "texture");
  return {1, 1};
}

std::shared_ptr<Material> Material::Load(std::string_view path) {
  if (auto registered = Resources::Load<Material>(path)) return registered;
  auto text = Resources::LoadText(path);
  if (!text) return nullptr;
  // With exceptions turned off here, malformed text yields a discarded value, which the next check
  // catches.
  nlohmann::json j = nlohmann::json::parse(*text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    Log::Error("Material '" + std::string(path) + "' is not a JSON object; not loaded");
    return nullptr;
  }
  // The name is what follows the last slash: "Effects/Glow" gives "Glow", and a path without a
  // slash is kept whole.
  std::string shortName(path.substr(path.find_last_of('/') == std::string_view::npos ? 0 : path.find_last_of('/') + 1));
  auto m = std::make_shared<Material>(shortName, j.value("shader", std::string("Sprites/Default")));
  // A value of the wrong type or an array that is too short throws, and one such entry rejects the
  // whole material.
  try {
    if (j.contains("floats"))
      for (auto& [k, v] : j["floats"].items()) m->SetFloat(k, v.get<float>());
    // The fourth component is optional: [1, 0, 0] is opaque red.
    if (j.contains("colors"))
      for (auto& [k, v] : j["colors"].items())
        m->SetColor(k, Color(v.at(0).get<float>(), v.at(1).get<float>(), v.at(2).get<float>(),
                             v.size() > 3 ? v.at(3).get<float>() : 1.0f));
    if (j.contains("offsets"))
      for (auto& [k, v] : j["offsets"].items()) m->SetTextureOffset(k, {v.at(0).get<float>(), v.at(1).get<float>()});
  } catch (const nlohmann::json::exception& e) {
    Log::Error("Material '" + std::string(path) + "' is broken: " + e.what());
    return nullptr;
  }
  // Done only after every entry was applied, so a broken file never leaves a half-filled material
  // registered.
  Resources::RegisterAsset(std::string(path), m);
  return m;
}

}  // namespace engine
