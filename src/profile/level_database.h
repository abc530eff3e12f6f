#pragma once
// The legacy list of levels the court select's scroller counts its items by: the catalogue's
// courts, in catalogue order, read when the list wakes.

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "src/profile/level.h"
#include "src/shell/single_instance.h"
#include "src/slamvik.h"

namespace slamvik {

class LevelDatabase final : public SingleInstance<LevelDatabase> {
 public:
  void Awake() override;
  void OnDestroy() override;

  std::vector<std::shared_ptr<Level>> AllLevels;
};

}  // namespace slamvik
