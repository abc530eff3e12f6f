#pragma once
// A developer component that deletes the local profile files (record, owned players, jersey,
// pants, boots and emblem lists, team, pack slots), as a restart from scratch would need.

#include "engine/core/component.h"
#include "src/slamvik.h"

namespace slamvik {

class DeleteUserProfile final : public Component {
 public:
  DeleteUserProfile();

  // Deletes the files that exist, then logs the error line "PROFILE DELETED".
  void ForceDeleteUser();
  void Test() {}
};

}  // namespace slamvik
