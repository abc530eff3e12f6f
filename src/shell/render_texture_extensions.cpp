/*
 * Reads a render texture back and copies the part that fits into a new texture.
 */
#include "src/shell/render_texture_extensions.h"

#include <algorithm>

#include "engine/render/render_system.h"

namespace slamvik::RenderTextureExtensions {

std::shared_ptr<Texture> ToTexture2D(const std::shared_ptr<RenderTexture>& renderTexture, int width, int height) {
  RenderSystem* render = RenderSystem::Current();
  if (!renderTexture || !render || width <= 0 || height <= 0) return nullptr;
  std::optional<Image> pixels = render->ReadPixels(renderTexture);
  if (!pixels) return nullptr;
  Image copy(width, height);
  // The smaller size bounds each loop, so a 100 x 50 source asked for at 64 x 64 copies 64 columns
  // and 50 rows.
  for (int y = 0; y < std::min(height, pixels->height()); ++y)
    for (int x = 0; x < std::min(width, pixels->width()); ++x) copy.Set(x, y, pixels->At(x, y));
  return std::make_shared<Texture>(std::move(copy), renderTexture->name() + " (copy)");
}

}  // namespace slamvik::RenderTextureExtensions
