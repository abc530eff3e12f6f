/*
 * Gives each texture its own id and loads PNG files through a cache keyed by content path. Failed
 * loads are not cached, so they are tried again.
 */
#include "engine/render/texture.h"

#include <atomic>
#include <map>

#include "engine/core/resources.h"

namespace engine {

namespace {
// Atomic, so textures made on different threads still get distinct ids.
std::atomic<uint64_t> g_nextTextureId{1};
}

// Members initialise in the class's declaration order, so width_ and height_ must be declared
// before pixels_, which takes over the image they are read from.
Texture::Texture(Image pixels, std::string name)
    : width_(pixels.width()),
      height_(pixels.height()),
      id_(g_nextTextureId++),
      name_(std::move(name)),
      pixels_(std::move(pixels)) {}

Texture::Texture(int width, int height, std::string name)
    : width_(width), height_(height), id_(g_nextTextureId++), name_(std::move(name)) {}

void Texture::SetPixels(Image pixels) {
  width_ = pixels.width();
  height_ = pixels.height();
  pixels_ = std::move(pixels);
  // The id stays the same when pixels change, so the version is what tells a holder of an uploaded
  // copy that it is out of date.
  ++version_;
}

// Sizes are raised to at least 1, so 0 by 200 becomes 1 by 200.
RenderTexture::RenderTexture(int width, int height, std::string name)
    : Texture(std::max(1, width), std::max(1, height), std::move(name)) {}

namespace Textures {
namespace {
std::map<std::string, std::shared_ptr<Texture>, std::less<>>& Cache() {
  static std::map<std::string, std::shared_ptr<Texture>, std::less<>> c;
  return c;
}
}  // namespace

// Leaves the cache alone: each successful call makes a new texture with a new id.
std::shared_ptr<Texture> LoadFile(const std::filesystem::path& file, std::string name) {
  auto img = Image::LoadPng(file);
  if (!img) return nullptr;
  return std::make_shared<Texture>(std::move(*img), std::move(name));
}

std::shared_ptr<Texture> Load(std::string_view path) {
  auto& cache = Cache();
  if (auto it = cache.find(path); it != cache.end()) return it->second;
  auto file = Resources::Locate(std::string(path) + ".png");
  if (!file) return nullptr;
  auto tex = LoadFile(*file, std::string(path));
  if (tex) cache.emplace(std::string(path), tex);
  return tex;
}

// Textures still held elsewhere stay alive; loading the same path again makes a separate one.
void ClearCache() { Cache().clear(); }
}  // namespace Textures

}  // namespace engine
