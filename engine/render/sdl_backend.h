#pragma once
// Draws through SDL2's renderer: the window's (hardware when the machine has it) or SDL's
// software renderer into a picture in memory (headless runs, tests, benchmarks).
//
// A quad whose projection is a rectangle up to rotation is drawn as one rotated, scaled copy
// (SDL_RenderCopyEx); any other quad as geometry (SDL_RenderGeometry), which costs about
// three times as much in the software renderer. Grey, flash and outline effects draw from
// grey and silhouette copies of the texture made once; masked quads are cut by their masks'
// alpha on the CPU into a per-renderer texture.

#include <memory>
#include <unordered_map>

#include "engine/render/render_backend.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace engine {

class SdlBackend final : public RenderBackend {
 public:
  static std::unique_ptr<SdlBackend> CreateOffscreen(int width, int height);
  // Hardware renderer when available, else the software one; nothing (error logged) when
  // the window has no renderer at all.
  static std::unique_ptr<SdlBackend> CreateForWindow(SDL_Window* window, bool vsync);
  ~SdlBackend() override;

  std::string_view name() const override;
  PixelSize outputSize() const override;
  void BeginFrame() override;
  void BeginTarget(const std::shared_ptr<const RenderTexture>& target, const Rect& viewport,
                   std::optional<Color> clear) override;
  void Draw(const DrawRequest& request) override;
  void EndTarget() override;
  void Present() override;
  std::optional<Image> ReadPixels(const std::shared_ptr<const RenderTexture>& target) override;
  bool keepsPicture() const override { return surface_ != nullptr; }

  // Offscreen only: a new picture size (contents are lost).
  void ResizeOffscreen(int width, int height);
  SDL_Renderer* renderer() const { return renderer_; }
  bool isSoftware() const { return software_; }

 private:
  enum Variant { Normal = 0, Grey = 1, Silhouette = 2 };
  struct Uploaded {
    std::weak_ptr<const Texture> source;
    SDL_Texture* texture = nullptr;
    uint64_t version = 0;
  };
  struct Scratch {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    int lastFrame = 0;
  };

  SdlBackend() = default;
  SDL_Texture* TextureFor(const std::shared_ptr<const Texture>& t, Variant v);
  SDL_Texture* TargetTextureFor(const std::shared_ptr<const Texture>& t);
  void DrawQuad(const DrawRequest& r);
  void DrawMaskedQuad(const DrawRequest& r);
  void CopyQuad(SDL_Texture* tex, const Rect& source, int texW, int texH, const DrawRequest& r, Color color,
                Vector2 offset);
  void DrawLines(const DrawRequest& r);
  void DrawTriangles(const DrawRequest& r);
  void Sweep();

  SDL_Renderer* renderer_ = nullptr;
  SDL_Surface* surface_ = nullptr;
  SDL_Window* window_ = nullptr;
  bool software_ = false;
  int frame_ = 0;
  std::unordered_map<uint64_t, Uploaded> uploads_;  // key: texture id * 4 + variant
  std::unordered_map<uint64_t, Uploaded> targets_;
  std::unordered_map<uint64_t, Scratch> scratch_;  // masked composites, by renderer
};

}  // namespace engine
