/*
 * Logs a line and sets a flag shared by the whole class.
 */
#include "src/shell/my_firebase_analytics.h"

#include "engine/core/log.h"

namespace slamvik {

void MyFirebaseAnalytics::InitializeFirebase() {
  Log::Info("Firebase analytics initialised");
  initialized = true;
}

}  // namespace slamvik
