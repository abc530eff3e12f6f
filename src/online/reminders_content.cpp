/*
 * Reads the authored reminders and gathers their faults as readable messages. Load reads the
 * record and passes it to Check, which goes through all its tests instead of stopping at the first
 * fault.
 */
#include "src/online/reminders_content.h"

#include "src/shell/content_json.h"

namespace slamvik {

RemindersContent RemindersContent::Load(std::string_view path, std::vector<std::string>& errors) {
  RemindersContent content;
  if (!ReadContentJson(path, content)) {
    errors.push_back(std::string(path) + ".json is missing or unreadable");
    // A fresh record, so nothing half read reaches the caller.
    return RemindersContent{};
  }
  errors = content.Check();
  // A record with faults is still returned; the caller decides by `errors`.
  return content;
}

std::vector<std::string> RemindersContent::Check() const {
  std::vector<std::string> errors;
  auto needMessages = [&](const std::vector<std::string>& messages, const std::string& what) {
    if (messages.empty()) errors.push_back(what + ": no messages");
  };
  auto needTitle = [&](const std::string& title, const std::string& what) {
    if (title.empty()) errors.push_back(what + ": no title");
  };
  if (ChannelId.empty()) errors.push_back("no channel id");
  // Written as "not above 0" so that a NaN fails too, which "<= 0" would let through.
  if (!(unlockPackReminderTime > 0)) errors.push_back("unlock-a-pack reminder: its minutes are not above 0");
  needTitle(unlockPackReminderTitle, "unlock-a-pack reminder");
  needMessages(unlockPackReminderMessages, "unlock-a-pack reminder");
  needTitle(packReadyToUnlockTitle, "pack-ready reminder");
  needMessages(packReadyToUnlockMessages, "pack-ready reminder");
  if (noActivityNotifications.empty()) errors.push_back("no no-activity reminders");
  for (size_t i = 0; i < noActivityNotifications.size(); ++i) {
    const NoActivity& n = noActivityNotifications[i];
    // Numbered from 1, so the entry at index 0 is reported as "no-activity reminder 1".
    const std::string what = "no-activity reminder " + std::to_string(i + 1);
    if (!(n.Hours > 0)) errors.push_back(what + ": its hours are not above 0");
    needTitle(n.Title, what);
    needMessages(n.Messages, what);
  }
  return errors;
}

}  // namespace slamvik
