/*
 * Prints a flushed line whenever a reminder is scheduled or all are cancelled, and the quality and
 * haptics settings when asked; the subscriptions last as long as the object.
 */
#include "app/periphery_report.h"

#include "engine/culture/date_format.h"
#include "engine/device/quality_settings.h"
#include "engine/sdk/haptics.h"
#include "src/shell/mobile_notifications.h"

namespace slamvik {

PeripheryReport::PeripheryReport(std::FILE* out) : out_(out) {
  scheduled_ = MobileNotifications::Scheduled.Subscribe([this](const LocalNotification& n) {
    std::fprintf(out_, "reminder \"%s\" at %s\n", n.title.c_str(), Culture::FormatDateTime(n.fireTime, "G").c_str());
    std::fflush(out_);
  });
  cancelled_ = MobileNotifications::AllCancelled.Subscribe([this](int count) {
    std::fprintf(out_, "reminders cancelled: %d\n", count);
    std::fflush(out_);
  });
}

void PeripheryReport::PrintSettings() {
  const auto& names = QualitySettings::names();
  const int level = QualitySettings::level();
  // A level outside the list prints as "?" instead of reading past it. The pointer leads into
  // names, which has to stay alive until the line is printed.
  const char* name =
      level >= 0 && level < static_cast<int>(names.size()) ? names[static_cast<size_t>(level)].c_str() : "?";
  std::fprintf(out_, "settings: quality %s, haptics %s\n", name, Haptics::Current().enabled() ? "on" : "off");
  std::fflush(out_);
}

}  // namespace slamvik
