/*
 * Loads sprite sheets by content path and caches them. Load finds the index, reads the atlas name
 * from it, loads that picture and gives the same text to Parse, which builds sprites that share
 * the atlas. Only finished sheets enter the cache, so a missing or failed one is looked for again
 * on the next call. LoadAll and Find both go through Load.
 */
#include "engine/render/sprite_sheet.h"

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/log.h"
#include "engine/core/resources.h"

namespace engine {

SpriteSheet::SpriteSheet(std::string path, std::vector<std::shared_ptr<Sprite>> sprites)
    : path_(std::move(path)), sprites_(std::move(sprites)) {
  // emplace keeps the first of two equal names; the later sprite can be reached only through
  // sprites().
  for (size_t i = 0; i < sprites_.size(); ++i) byName_.emplace(sprites_[i]->name(), i);
}

std::shared_ptr<Sprite> SpriteSheet::Find(std::string_view name) const {
  auto it = byName_.find(std::string(name));
  return it == byName_.end() ? nullptr : sprites_[it->second];
}

std::shared_ptr<SpriteSheet> SpriteSheet::Parse(std::string path, std::string_view indexText,
                                                std::shared_ptr<const Texture> atlas) {
  auto fail = [&](const std::string& why) -> std::shared_ptr<SpriteSheet> {
    Log::Error("Sprite sheet '" + path + "' is broken: " + why);
    return nullptr;
  };
  // The false turns off parse exceptions, so bad text comes back as a discarded value, tested
  // next.
  nlohmann::json j = nlohmann::json::parse(indexText, nullptr, false);
  if (j.is_discarded() || !j.is_object()) return fail("the index is not a JSON object");
  if (!j.contains("sprites") || !j["sprites"].is_array()) return fail("no \"sprites\" list");
  float sheetPpu = j.value("pixelsPerUnit", 100.0f);
  // Without an atlas both limits are 0, so the bounds check below skips every sprite.
  const float aw = atlas ? static_cast<float>(atlas->width()) : 0.0f;
  const float ah = atlas ? static_cast<float>(atlas->height()) : 0.0f;
  std::vector<std::shared_ptr<Sprite>> sprites;
  // A missing or mistyped field throws and fails the whole sheet, whereas a rectangle outside the
  // atlas costs only that sprite.
  try {
    for (const auto& s : j["sprites"]) {
      std::string name = s.at("name").get<std::string>();
      Rect r(s.at("x").get<float>(), s.at("y").get<float>(), s.at("w").get<float>(), s.at("h").get<float>());
      // The far edges may touch the atlas edge: in an atlas 128 wide, x 64 with w 64 is kept and x
      // 65 with w 64 is skipped.
      if (r.x < 0 || r.y < 0 || r.width <= 0 || r.height <= 0 || r.xMax() > aw || r.yMax() > ah) {
        Log::Error("Sprite sheet '" + path + "': sprite '" + name + "' lies outside its atlas; skipped");
        continue;
      }
      Vector2 pivot{0.5f, 0.5f};
      // A pivot that is not a list of two leaves the centre in place; two entries that are not
      // numbers throw to the catch below.
      if (s.contains("pivot") && s["pivot"].is_array() && s["pivot"].size() == 2)
        pivot = {s["pivot"][0].get<float>(), s["pivot"][1].get<float>()};
      // The sprite's own scale wins over the sheet's, and Sprite's constructor replaces one that
      // is not positive.
      float ppu = s.value("pixelsPerUnit", sheetPpu);
      sprites.push_back(std::make_shared<Sprite>(std::move(name), atlas, r, pivot, ppu));
    }
  } catch (const nlohmann::json::exception& e) {
    return fail(e.what());
  }
  return std::make_shared<SpriteSheet>(std::move(path), std::move(sprites));
}

namespace SpriteSheets {
namespace {
std::map<std::string, std::shared_ptr<SpriteSheet>, std::less<>>& Cache() {
  static std::map<std::string, std::shared_ptr<SpriteSheet>, std::less<>> c;
  return c;
}
}  // namespace

std::shared_ptr<SpriteSheet> Load(std::string_view path) {
  auto& cache = Cache();
  if (auto it = cache.find(path); it != cache.end()) return it->second;
  auto indexFile = Resources::Locate(std::string(path) + ".json");
  if (!indexFile) return nullptr;
  std::ifstream in(*indexFile, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  // Parsed here only for the atlas name. Text that fails to parse is not an object, so it leaves
  // the name empty and ends in the error below.
  nlohmann::json head = nlohmann::json::parse(text.str(), nullptr, false);
  std::string atlasName = head.is_object() ? head.value("texture", std::string()) : std::string();
  // The name is joined to the index's own folder, so "Players1.png" passes while "../Players1.png"
  // is refused.
  if (atlasName.empty() || atlasName.find("..") != std::string::npos || atlasName.find('/') != std::string::npos) {
    Log::Error("Sprite sheet '" + std::string(path) + "' is broken: no usable \"texture\" name");
    return nullptr;
  }
  // LoadFile bypasses the texture cache, so the atlas is kept alive by the sprites that hold it.
  auto atlas = Textures::LoadFile(indexFile->parent_path() / atlasName, std::string(path));
  if (!atlas) return nullptr;
  auto sheet = SpriteSheet::Parse(std::string(path), text.str(), atlas);
  if (sheet) cache.emplace(std::string(path), sheet);
  return sheet;
}

std::vector<std::shared_ptr<Sprite>> LoadAll(std::string_view path) {
  auto sheet = Load(path);
  return sheet ? sheet->sprites() : std::vector<std::shared_ptr<Sprite>>{};
}

std::shared_ptr<Sprite> Find(std::string_view sheetPath, std::string_view spriteName) {
  auto sheet = Load(sheetPath);
  return sheet ? sheet->Find(spriteName) : nullptr;
}

// Sheets still held elsewhere live on, but the next Load builds new sprite objects that do not
// compare equal to the old pointers.
void ClearCache() { Cache().clear(); }
}  // namespace SpriteSheets

}  // namespace engine
