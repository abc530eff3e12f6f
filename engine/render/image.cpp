/*
 * Gives bounds-checked pixel access, cropping, and PNG reading and writing for a picture held in
 * memory. Loading converts whatever SDL_image decoded to RGBA and copies it into an Image; saving
 * wraps the existing pixels in an SDL surface and moves the finished file into place. SDL surfaces
 * live only inside these two calls and are freed on their failure paths too.
 */
#include "engine/render/image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <system_error>

#include "engine/core/log.h"
#include "engine/render/sdl_support.h"

namespace engine {

Rgba8 Rgba8::FromColor(Color c) {
  // Clamping comes first so that bright colours saturate instead of wrapping in a byte: 1.5
  // becomes 255, 0.2 becomes 51.
  auto b = [](float v) { return static_cast<uint8_t>(Mathf::RoundToInt(Mathf::Clamp01(v) * 255.0f)); };
  return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

// The pixel count uses the clamped members, not the parameters, which works because width_ and
// height_ are declared before pixels_.
Image::Image(int width, int height, Rgba8 fill)
    : width_(std::max(0, width)), height_(std::max(0, height)), pixels_(static_cast<size_t>(width_) * height_, fill) {}

Rgba8 Image::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
  return pixels_[static_cast<size_t>(y) * width_ + x];
}

void Image::Set(int x, int y, Rgba8 p) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  pixels_[static_cast<size_t>(y) * width_ + x] = p;
}

Image Image::Crop(int x, int y, int w, int h) const {
  // The two corners are clamped separately, so a rectangle hanging over an edge shrinks: in an
  // image 10 wide, x = -2 and w = 5 give columns 0 to 2.
  int x0 = std::clamp(x, 0, width_), y0 = std::clamp(y, 0, height_);
  int x1 = std::clamp(x + w, 0, width_), y1 = std::clamp(y + h, 0, height_);
  Image out(x1 - x0, y1 - y0);
  for (int yy = y0; yy < y1; ++yy)
    std::memcpy(out.row(yy - y0), row(yy) + x0, static_cast<size_t>(x1 - x0) * sizeof(Rgba8));
  return out;
}

std::optional<Image> Image::LoadPng(const std::filesystem::path& file) {
  sdl::EnsureImageLibrary();
  SDL_Surface* loaded = IMG_Load(file.string().c_str());
  if (!loaded) {
    Log::Error("Cannot read the picture '" + file.string() + "': " + IMG_GetError());
    return std::nullopt;
  }
  // RGBA32 means the bytes r, g, b, a in memory on any endianness, matching the field order of
  // Rgba8, so rows can be copied as raw bytes.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) {
    Log::Error("Cannot convert the picture '" + file.string() + "': " + SDL_GetError());
    return std::nullopt;
  }
  Image img(rgba->w, rgba->h);
  SDL_LockSurface(rgba);
  // SDL may pad rows, making pitch larger than w * 4, so each row is copied separately.
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(img.row(y), static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
                static_cast<size_t>(rgba->w) * 4);
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return img;
}

bool Image::SavePng(const std::filesystem::path& file) const {
  if (empty()) {
    Log::Error("Cannot write an empty picture to '" + file.string() + "'");
    return false;
  }
  sdl::EnsureImageLibrary();
  // The surface borrows pixels_ without copying, so it must not outlive this image, and freeing it
  // leaves the pixels alone.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Rgba8*>(pixels_.data()), width_, height_, 32,
                                                      width_ * 4, SDL_PIXELFORMAT_RGBA32);
  if (!s) {
    Log::Error(std::string("Cannot prepare the picture: ") + SDL_GetError());
    return false;
  }
  std::error_code ec;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  std::filesystem::path temp = file;
  // Appended to the whole name: "shot.png" is first written as "shot.png.tmp" in the same folder.
  temp += ".tmp";
  int rc = IMG_SavePNG(s, temp.string().c_str());
  SDL_FreeSurface(s);
  if (rc != 0) {
    Log::Error("Cannot write the picture '" + file.string() + "': " + IMG_GetError());
    std::filesystem::remove(temp, ec);
    return false;
  }
  std::filesystem::rename(temp, file, ec);
  if (ec) {
    Log::Error("Cannot write the picture '" + file.string() + "': " + ec.message());
    std::filesystem::remove(temp, ec);
    return false;
  }
  return true;
}

}  // namespace engine
