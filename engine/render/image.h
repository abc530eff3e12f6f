#pragma once
// Pixels in memory: 8-bit RGBA, straight (not premultiplied) alpha, rows top to bottom.
// Screenshots, texture sources and mask composites all pass through this type.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct Rgba8 {
  uint8_t r = 0, g = 0, b = 0, a = 0;
  bool operator==(const Rgba8&) const = default;
  Color ToColor() const { return Color::FromBytes(r, g, b, a); }
  static Rgba8 FromColor(Color c);
};

class Image final {
 public:
  Image() = default;
  Image(int width, int height, Rgba8 fill = {});

  int width() const { return width_; }
  int height() const { return height_; }
  bool empty() const { return width_ == 0 || height_ == 0; }
  // (0, 0) is the top-left pixel. Reads outside give transparent black; writes outside do nothing.
  Rgba8 At(int x, int y) const;
  void Set(int x, int y, Rgba8 p);
  Rgba8* row(int y) { return pixels_.data() + static_cast<size_t>(y) * width_; }
  const Rgba8* row(int y) const { return pixels_.data() + static_cast<size_t>(y) * width_; }
  std::vector<Rgba8>& pixels() { return pixels_; }
  const std::vector<Rgba8>& pixels() const { return pixels_; }

  // A copy of a rectangle (clamped to the image).
  Image Crop(int x, int y, int w, int h) const;

  // PNG through SDL_image. Save writes a temporary file beside the target and renames it,
  // so a reader never sees half a picture. Both log a clear error on failure.
  static std::optional<Image> LoadPng(const std::filesystem::path& file);
  bool SavePng(const std::filesystem::path& file) const;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<Rgba8> pixels_;
};

}  // namespace engine
