/*
 * Keeps a list of scheduled notifications in step with a JSON file. The constructor loads the
 * file, and each change to the list writes it whole again. Delivery is not driven by a timer:
 * entries whose time has passed are removed when pending() is called. The channel is not stored,
 * so Initialize is needed in each run.
 */
#include "engine/sdk/local_notifications.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/culture/date_format.h"
#include "engine/json/json_record.h"
#include "engine/storage/data_folder.h"

namespace engine {

namespace {
struct StoredNotification {
  int id = 0;
  std::string title;
  std::string body;
  int64_t fireTicks = 0;
  static constexpr auto JsonFields() {
    return std::tuple{JsonField{"id", &StoredNotification::id}, JsonField{"title", &StoredNotification::title},
                      JsonField{"body", &StoredNotification::body},
                      JsonField{"fireTicks", &StoredNotification::fireTicks}};
  }
};
// The next id is saved beside the list, so ids carry on after a restart even when nothing is
// pending.
struct StoredNotifications {
  int nextId = 1;
  std::vector<StoredNotification> pending;
  static constexpr auto JsonFields() {
    return std::tuple{JsonField{"nextId", &StoredNotifications::nextId},
                      JsonField{"pending", &StoredNotifications::pending}};
  }
};
}  // namespace

LocalNotifications::LocalNotifications() { Load(); }

void LocalNotifications::Load() {
  auto text = DataFolder::Read(FileName);
  // No file means a first run: the list stays empty and ids start at 1.
  if (!text) return;
  JsonReadReport report;
  auto stored = ReadJson<StoredNotifications>(*text, &report);
  if (!report.ok()) Log::Error("Notifications: '" + std::string(FileName) + "' is unreadable; starting with none");
  // Keeps ids positive whatever number the file holds.
  nextId_ = std::max(1, stored.nextId);
  // Entries with ticks outside the DateTime range are skipped. Overdue ones are still loaded, and
  // go at the next pending().
  for (auto& n : stored.pending)
    if (n.fireTicks >= 0 && n.fireTicks <= DateTime::MaxTicks)
      scheduled_.push_back({n.id, n.title, n.body, DateTime(n.fireTicks, DateTimeKind::Local)});
}

void LocalNotifications::Store() {
  StoredNotifications s;
  s.nextId = nextId_;
  for (auto& n : scheduled_) s.pending.push_back({n.id, n.title, n.body, n.fireTime.ticks()});
  DataFolder::Write(FileName, WriteJson(s, 1));
}

// A time equal to now counts as delivered. The file is written only if something was removed.
void LocalNotifications::DropDelivered() {
  DateTime now = Clock::Now();
  auto gone = std::remove_if(scheduled_.begin(), scheduled_.end(),
                             [&](const LocalNotification& n) { return n.fireTime <= now; });
  if (gone == scheduled_.end()) return;
  scheduled_.erase(gone, scheduled_.end());
  Store();
}

void LocalNotifications::Initialize(const NotificationChannel& channel) {
  Record("Initialize", channel.id);
  channel_ = channel;
  initialized_ = true;
}

int LocalNotifications::Schedule(const std::string& title, const std::string& body, DateTime fireTime) {
  Record("Schedule", title + " @ " + Culture::FormatDateTime(fireTime, "G"));
  // This is a warning only; the notification is still scheduled and stored.
  if (!initialized_) Log::Warning("Notifications: scheduled before the channel was set up");
  int id = nextId_++;
  // Only the kind is set to Local and the ticks are kept: 18:00 passed in stays 18:00, with no
  // zone conversion.
  scheduled_.push_back({id, title, body, DateTime(fireTime.ticks(), DateTimeKind::Local)});
  Store();
  return id;
}

void LocalNotifications::Cancel(int id) {
  Record("Cancel", std::to_string(id));
  auto gone =
      std::remove_if(scheduled_.begin(), scheduled_.end(), [&](const LocalNotification& n) { return n.id == id; });
  // An unknown or already removed id changes nothing, so the file is not rewritten.
  if (gone == scheduled_.end()) return;
  scheduled_.erase(gone, scheduled_.end());
  Store();
}

// nextId_ is left alone, so ids of cancelled notifications are not given out again.
void LocalNotifications::CancelAll() {
  Record("CancelAll");
  scheduled_.clear();
  Store();
}

// Not a plain getter: it may shrink the list and write the file before returning a copy.
std::vector<LocalNotification> LocalNotifications::pending() {
  DropDelivered();
  return scheduled_;
}

}  // namespace engine
