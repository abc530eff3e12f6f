#pragma once
// What every fuzz target shares: the input as text, the first byte choosing among a target's
// readers, and a runtime with the shipped catalogue for readers that look items up.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/runtime.h"

namespace slamvik::fuzz {

struct Input {
  unsigned choice = 0;
  std::string_view text;
};

inline Input Split(const uint8_t* data, size_t size) {
  if (size == 0) return {};
  return {data[0], std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1)};
}

// Once per process: logs muted (readers log what they skip), the catalogue's content root set.
inline void Prepare(bool withRuntime) {
  static bool prepared = false;
  static std::unique_ptr<engine::Runtime> runtime;
  if (prepared) return;
  prepared = true;
  engine::Log::SetEnabled(false);
  engine::Log::SetEchoToStderr(false);
  if (!withRuntime) return;
  engine::Resources::AddContentRoot(SLAMVIK_SOURCE_DIR "/content");
  runtime = std::make_unique<engine::Runtime>();
}

}  // namespace slamvik::fuzz
