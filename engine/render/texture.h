#pragma once
// Textures: pictures the renderer draws from. A Texture keeps its pixels in memory (masks,
// grey and silhouette variants are made from them); a backend uploads it on first use and
// drops its copy when the texture is gone. A RenderTexture's pixels live in the backend: a
// camera draws into it and sprites or interface images draw it like any texture.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/image.h"

namespace engine {

enum class WrapMode { Clamp, Repeat };
enum class FilterMode { Point, Bilinear };

class Texture {
 public:
  explicit Texture(Image pixels, std::string name = {});
  virtual ~Texture() = default;
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  // Unique for the run; backends key their uploads by it.
  uint64_t id() const { return id_; }
  const std::string& name() const { return name_; }
  int width() const { return width_; }
  int height() const { return height_; }
  const Image& pixels() const { return pixels_; }
  // Bumped by SetPixels so backends upload again.
  uint64_t version() const { return version_; }
  void SetPixels(Image pixels);
  // Changes pixels in place; counts as a new version.
  Image& EditPixels() {
    ++version_;
    return pixels_;
  }

  WrapMode wrapMode = WrapMode::Clamp;
  FilterMode filterMode = FilterMode::Bilinear;

  virtual bool isRenderTarget() const { return false; }

 protected:
  Texture(int width, int height, std::string name);
  int width_ = 0, height_ = 0;

 private:
  uint64_t id_;
  std::string name_;
  Image pixels_;
  uint64_t version_ = 1;
};

// A texture a camera renders into (the picture-in-picture view). Its pixels are read back
// through the render system (RenderSystem::ReadPixels).
class RenderTexture final : public Texture {
 public:
  RenderTexture(int width, int height, std::string name = "RenderTexture");
  bool isRenderTarget() const override { return true; }
};

namespace Textures {
// A PNG under the content roots, by path without extension ("Art/Court/Floor"). Cached;
// an unknown path gives nothing (and logs nothing: callers probe for optional pictures).
std::shared_ptr<Texture> Load(std::string_view path);
std::shared_ptr<Texture> LoadFile(const std::filesystem::path& file, std::string name);
void ClearCache();
}  // namespace Textures

}  // namespace engine
