/*
 * Feeds the device's local notifications from two sources: the authored texts and times, copied in
 * once by Apply, and the profile's pack slots, copied again on each chest update and at the start
 * of each scheduling pass. A pass runs the three schedulers one after another. Each gives up
 * quietly when there is no MobileNotifications to schedule through, and draws its message at
 * random. The no-activity step goes by what is already pending, so it has to come before the pack
 * reminders.
 */
#include "src/online/local_notifications_manager.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/culture/date_format.h"
#include "engine/sdk/local_notifications.h"
#include "src/online/game_time.h"
#include "src/profile/item_collection.h"
#include "src/profile/main_game_data_holder.h"
#include "src/profile/pack.h"
#include "src/profile/user_chest.h"
#include "src/shell/mobile_notifications.h"

namespace slamvik {

namespace {
// A slot without a pack holds a record with pack id 0.
bool HoldsPack(const std::shared_ptr<UserChest>& slot) { return slot && slot->PackId != 0; }
}  // namespace

// Content errors are logged but do not stop the creation: the manager and its MobileNotifications
// go on one new object with whatever was loaded.
LocalNotificationsManager* LocalNotificationsManager::CreateFromContent() {
  std::vector<std::string> errors;
  RemindersContent content = RemindersContent::Load(RemindersContent::ContentPath, errors);
  for (const std::string& e : errors) Log::Error("Reminders: " + e);
  GameObject* go = GameObject::Create("LocalNotificationsManager");
  auto* manager = go->AddComponent<LocalNotificationsManager>();
  auto* notifications = go->AddComponent<MobileNotifications>();
  // The channel's id, name and description are replaced together or not at all; with no authored
  // id the component keeps its own three values.
  if (!content.ChannelId.empty()) {
    notifications->ChannelId = content.ChannelId;
    notifications->ChannelName = content.ChannelName;
    notifications->ChannelDescription = content.ChannelDescription;
  }
  manager->Apply(content);
  return manager;
}

// Later passes use the new texts and times; a reminder already scheduled keeps the ones it was
// given. The pack slots are left alone.
void LocalNotificationsManager::Apply(const RemindersContent& content) {
  unlockPackReminderTime = content.unlockPackReminderTime;
  unlockPackReminderTitle = content.unlockPackReminderTitle;
  unlockPackReminderMessages = content.unlockPackReminderMessages;
  packReadyToUnlockTitle = content.packReadyToUnlockTitle;
  packReadyToUnlockMessages = content.packReadyToUnlockMessages;
  noActivityNotifications = content.noActivityNotifications;
}

void LocalNotificationsManager::Awake() {
  // An instance that fails the claim stops here, so it neither asks to outlive its scene nor
  // listens for chest updates.
  if (!ClaimInstance()) return;
  DontDestroyOnLoad(&gameObject());
  Listen(MainGameDataHolder::OnUserChestsUpdated, [this] { MainGameDataHolder_OnUserChestsUpdated(); });
}

void LocalNotificationsManager::OnApplicationPause(bool paused) {
  if (paused)
    ScheduleAllLocalNotifications();
  else
    CancelAllLocalNotifications();
}

// Runs the same pass as a pause, so the reminders do not depend on a pause having come before the
// quit.
void LocalNotificationsManager::OnApplicationQuit() { ScheduleAllLocalNotifications(); }

void LocalNotificationsManager::ScheduleAllLocalNotifications() {
  // The slots as they stand now: a load that raised no update still counts.
  MainGameDataHolder_OnUserChestsUpdated();
  // First, because it reads the pending list as an earlier pass left it; after the pack reminders,
  // their entries could pass for older ones.
  ScheduleNoActivityMessages();
  ScheduleUnlockPackNotification();
  SchedulePackReadyToUnlockNotification();
}

void LocalNotificationsManager::CancelAllLocalNotifications() {
  if (MobileNotifications* notifications = MobileNotifications::Current()) notifications->CancelAllNotifications();
}

void LocalNotificationsManager::MainGameDataHolder_OnUserChestsUpdated() {
  MainGameDataHolder* holder = MainGameDataHolder::Current();
  // Without a profile, or with an empty slot list, the previous copy is kept instead of being
  // cleared.
  if (!holder || !holder->ProfileData || holder->ProfileData->userChests.empty()) return;
  userChests = holder->ProfileData->userChests;
}

// Gives nothing for an empty list, which callers take as a reason to schedule nothing. The index
// relies on the upper bound being excluded: three messages give 0, 1 or 2.
std::optional<std::string> LocalNotificationsManager::Draw(const std::vector<std::string>& messages) {
  if (messages.empty()) return std::nullopt;
  return messages[static_cast<size_t>(Random::Range(0, static_cast<int>(messages.size())))];
}

std::string LocalNotificationsManager::WithPackName(std::string body, const std::string& packName) {
  const std::string placeholder = PackTypePlaceholder;
  // The search resumes behind the inserted name, so a name that itself contained the placeholder
  // could not loop for ever. With "Open [PACK_TYPE]!" and "Gold", the match at 5 gives "Open
  // Gold!" and the search goes on from 9.
  for (size_t at = body.find(placeholder); at != std::string::npos; at = body.find(placeholder, at + packName.size()))
    body.replace(at, placeholder.size(), packName);
  return body;
}

void LocalNotificationsManager::ScheduleNoActivityMessages() {
  MobileNotifications* notifications = MobileNotifications::Current();
  if (!notifications) return;
  LocalNotifications& device = LocalNotifications::Current();
  // A copy of the list, so the cancelling below cannot disturb the loop that walks it.
  const std::vector<LocalNotification> pending = device.pending();
  // Nothing pending is a first trip away since the start: no no-activity reminder yet.
  if (pending.empty()) return;
  // Matches by the fixed NoActivityTitle, not by the authored titles; pending entries with another
  // title stay.
  for (const LocalNotification& n : pending)
    if (n.title == NoActivityTitle && n.id > 0) device.Cancel(n.id);
  // Each reminder is timed from now, not from the one before it: entries of 24 and 72 hours fire
  // one and three days after this pass.
  for (const NoActivityNotification& reminder : noActivityNotifications) {
    auto body = Draw(reminder.Messages);
    if (!body || !(reminder.Hours > 0)) continue;  // refused by the content check
    notifications->ScheduleNotification(reminder.Title, *body, GameTime::Now().AddHours(reminder.Hours));
  }
}

void LocalNotificationsManager::ScheduleUnlockPackNotification() {
  MobileNotifications* notifications = MobileNotifications::Current();
  if (!notifications) return;
  bool anyPack = false;
  for (const auto& slot : userChests) {
    if (!HoldsPack(slot)) continue;
    // One unlocking pack rules the reminder out for all slots, hence a return and not a continue.
    // An idle pack in the first slot and an unlocking one in the second schedule nothing.
    if (slot->Unlocking) return;
    anyPack = true;
  }
  if (!anyPack) return;
  auto body = Draw(unlockPackReminderMessages);
  // Written as a negated comparison so that NaN is turned away along with zero and negative times.
  if (!body || !(unlockPackReminderTime > 0)) return;
  notifications->ScheduleNotification(unlockPackReminderTitle, *body,
                                      GameTime::Now().AddMinutes(unlockPackReminderTime));
}

void LocalNotificationsManager::SchedulePackReadyToUnlockNotification() {
  MobileNotifications* notifications = MobileNotifications::Current();
  if (!notifications) return;
  if (std::none_of(userChests.begin(), userChests.end(), HoldsPack)) return;
  // A pending pack-ready reminder is left as it is, with its old time and text, and no second one
  // is added.
  for (const LocalNotification& n : LocalNotifications::Current().pending())
    if (n.title == packReadyToUnlockTitle) return;
  // Slots are tried in their stored order, not by unlock time. One without a pack, a readable time
  // or a catalogue entry passes the turn to the next.
  for (const auto& slot : userChests) {
    if (!HoldsPack(slot) || slot->UnlocksAt.empty()) continue;
    std::optional<DateTime> readyAt = Culture::ParseDateTime(slot->UnlocksAt);
    if (!readyAt || *readyAt <= DateTime::MinValue()) continue;
    std::shared_ptr<Pack> pack = ItemCollection::Current()->GetPack(slot->PackId);
    if (!pack) {
      // The profile's packs are all in the catalogue; one that is not is skipped.
      Log::Warning("Reminders: pack " + std::to_string(slot->PackId) + " is not in the catalogue");
      continue;
    }
    auto body = Draw(packReadyToUnlockMessages);
    // Ends the whole search, since the other slots would draw from the same empty list.
    if (!body) return;
    // The time is used as it stands, whether it has passed or not.
    notifications->ScheduleNotification(packReadyToUnlockTitle, WithPackName(*body, pack->Name), *readyAt);
    return;
  }
}

}  // namespace slamvik
