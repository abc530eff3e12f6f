#pragma once
// A third analytics sender, kept as a stub: nothing calls it.

#include <string>

#include "src/shell/single_instance.h"

namespace slamvik {

class MyFirebaseAnalytics final : public SingleInstance<MyFirebaseAnalytics, InstanceKind::Service> {
 public:
  std::string UserUniqueId;  // never set or read
  static inline bool initialized = false;

  void InitializeFirebase();
  void FetchFireBase() {}
};

}  // namespace slamvik
