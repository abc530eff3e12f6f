#pragma once
// Sprite sheets: a PNG atlas and an index of named rectangles and pivots, baked from the art
// sources by tools/spritebake. A sheet loads by its content path without extension
// ("Art/SpriteSheets/Players1"): the index is that path + ".json", the atlas sits beside it.
//
// Index form:
//   {"version": 1, "texture": "Players1.png", "pixelsPerUnit": 100,
//    "sprites": [{"name": "A_Normal", "x": 0, "y": 0, "w": 64, "h": 64, "pivot": [0.5, 0.5]}]}
// x, y: top-left in atlas pixels; pivot: fraction of the rectangle from its bottom-left;
// a sprite may carry its own "pixelsPerUnit".

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/sprite.h"

namespace engine {

class SpriteSheet final {
 public:
  SpriteSheet(std::string path, std::vector<std::shared_ptr<Sprite>> sprites);

  const std::string& path() const { return path_; }
  // In index order (the baker writes them sorted by name).
  const std::vector<std::shared_ptr<Sprite>>& sprites() const { return sprites_; }
  // A name that is not in the sheet gives nothing.
  std::shared_ptr<Sprite> Find(std::string_view name) const;

  // Reads an index text; the atlas is given. Malformed text logs an error and gives nothing.
  static std::shared_ptr<SpriteSheet> Parse(std::string path, std::string_view indexText,
                                            std::shared_ptr<const Texture> atlas);

 private:
  std::string path_;
  std::vector<std::shared_ptr<Sprite>> sprites_;
  std::unordered_map<std::string, size_t> byName_;
};

namespace SpriteSheets {
// Loaded once and cached. A missing sheet gives nothing and logs nothing (the catalogue probes
// numbered sheets until one is missing); a broken one logs an error and gives nothing.
std::shared_ptr<SpriteSheet> Load(std::string_view path);
// Every sprite of the sheet at `path`, in index order; empty when there is none.
std::vector<std::shared_ptr<Sprite>> LoadAll(std::string_view path);
// A sprite by sheet path and name; nothing when either is unknown.
std::shared_ptr<Sprite> Find(std::string_view sheetPath, std::string_view spriteName);
void ClearCache();
}  // namespace SpriteSheets

}  // namespace engine
