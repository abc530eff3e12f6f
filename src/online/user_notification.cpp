/*
 * Stamps a notification with the day from GameTime, dropping the time of day.
 */
#include "src/online/user_notification.h"

#include "engine/culture/date_format.h"
#include "src/online/game_time.h"

namespace slamvik {

void UserNotification::SetCreatedAt() { CreatedAt = Culture::FormatDateTime(GameTime::Now().date(), "d"); }

}  // namespace slamvik
