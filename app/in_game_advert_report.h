#pragma once
// Puts the in-game advert session into each match scene as it loads, and prints what the
// session did with the match's camera:
//   in-game adverts: session started (English); camera deregistered

#include <cstdio>

#include "engine/core/event.h"

namespace slamvik {

class InGameAdvertReport final {
 public:
  explicit InGameAdvertReport(std::FILE* out);
  void Print() const;

 private:
  std::FILE* out_;
  engine::ScopedConnection loaded_;
};

}  // namespace slamvik
