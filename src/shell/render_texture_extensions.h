#pragma once
// A render texture's pixels copied into a new plain texture of the size asked.

#include <memory>

#include "engine/render/texture.h"
#include "src/slamvik.h"

namespace slamvik::RenderTextureExtensions {

// The whole render texture read into a `width` x `height` texture from its top-left corner
// (what does not fit is cut, what it does not cover stays clear); nothing without drawing.
std::shared_ptr<Texture> ToTexture2D(const std::shared_ptr<RenderTexture>& renderTexture, int width, int height);

}  // namespace slamvik::RenderTextureExtensions
