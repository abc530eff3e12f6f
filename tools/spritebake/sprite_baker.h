#pragma once
// Bakes one sprite sheet from a folder of SVG sources: every "<Name>.svg" becomes the sprite
// "Name", rasterised with librsvg at its own size times the sheet's scale, packed into one
// PNG atlas with an index of rectangles and pivots (the form engine::SpriteSheets reads).
//
// Optional per sheet, "sheet.json": {"scale": 1, "pixelsPerUnit": 100, "padding": 2,
// "pivot": [0.5, 0.5]}. Optional per sprite, on the root <svg> element:
// data-pivot="x y" (fraction of the picture from its bottom-left) and data-ppu="N".

#include <filesystem>
#include <string>
#include <vector>

namespace spritebake {

struct SheetSettings {
  double scale = 1;
  double pixelsPerUnit = 100;
  int padding = 2;
  double pivotX = 0.5, pivotY = 0.5;
};

struct Placement {
  std::string name;
  int width = 0, height = 0;
  int x = 0, y = 0;
};

// Shelf packing, tallest first; returns the atlas size. Placements keep their order.
void Pack(std::vector<Placement>& items, int padding, int& atlasWidth, int& atlasHeight);

struct BakeResult {
  bool ok = false;
  int sprites = 0;
  int width = 0, height = 0;
  std::string error;
};

// Writes <outDir>/<sheet>.png and <sheet>.json (each through a temporary file and a rename).
BakeResult BakeSheet(const std::filesystem::path& sourceDir, const std::string& sheet,
                     const std::filesystem::path& outDir);

}  // namespace spritebake
