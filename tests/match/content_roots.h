#pragma once
// The content folders tests read: the authored sources and the baked sounds.

#include <filesystem>

#include "engine/core/resources.h"

namespace slamvik::testing {

inline void AddTestContentRoots() {
  engine::Resources::AddContentRoot(std::filesystem::path(SLAMVIK_SOURCE_DIR) / "content");
#ifdef SLAMVIK_CONTENT_BAKED_DIR
  engine::Resources::AddContentRoot(SLAMVIK_CONTENT_BAKED_DIR);
#endif
}

}  // namespace slamvik::testing
