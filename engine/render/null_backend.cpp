/*
 * Records requests under the target they were sent to instead of drawing them; the recording lasts
 * until the next BeginFrame.
 */
#include "engine/render/null_backend.h"

namespace engine {

void NullBackend::BeginFrame() { targets_.clear(); }

void NullBackend::BeginTarget(const std::shared_ptr<const RenderTexture>& target, const Rect& viewport,
                              std::optional<Color> clear) {
  targets_.push_back({target ? target->id() : 0, viewport, clear, {}});
}

void NullBackend::Draw(const DrawRequest& request) {
  // A request without a preceding BeginTarget goes into a default entry, whose texture id 0 reads
  // as the screen.
  if (targets_.empty()) targets_.push_back({});
  targets_.back().requests.push_back(request);
}

std::vector<DrawRequest> NullBackend::requests() const {
  std::vector<DrawRequest> all;
  for (auto& t : targets_) all.insert(all.end(), t.requests.begin(), t.requests.end());
  return all;
}

}  // namespace engine
