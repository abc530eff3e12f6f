#pragma once
// Internal: reading clips from parsed data (used by clips and controllers).

#include <memory>
#include <nlohmann/json_fwd.hpp>

#include "engine/animation/animation_clip.h"

namespace engine::animation_json {
// Logs an error naming what is wrong and gives nothing for broken data.
std::shared_ptr<AnimationClip> ReadClip(const nlohmann::json& j);
}  // namespace engine::animation_json
