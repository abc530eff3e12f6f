#pragma once
// The profile's scalar record. Only the fields the match reads so far; the profile work adds
// the rest (level, XP, currencies, statistics, ...).

#include <string>

namespace slamvik {

class UserProfile final {
 public:
  std::string userName;  // empty in a blank profile
  int userLevel = 1;
  int userStage = 0;  // a NewUserStage value; 0 in a blank profile
};

}  // namespace slamvik
