// What the user owns and earns through the holder: players, items, currencies, experience,
// statistics, the stored notifications, and the grants that arrive from the server and from
// adverts.

#include <algorithm>

#include "engine/core/log.h"
#include "src/profile/item_collection.h"
#include "src/profile/main_game_data_holder.h"
#include "src/profile/save_file_formats.h"
#include "src/shell/ad_manager.h"
#include "src/shell/ui/waiting_panel_controller.h"

namespace slamvik {

// ---- players and items ----

void MainGameDataHolder::AddPlayerQuantity(const std::shared_ptr<Player>& player, int quantity) {
  // Adding copies of a player already owned only raises the count: with Quantity 2, a call with 3
  // leaves 5 and raises no unlock event. The event is kept for the first entry under that player
  // id.
  if (!player) return;
  auto& owned = ProfileData->userPlayers;
  bool isNew = false;
  if (auto it = owned.find(player->Id); it != owned.end()) {
    it->second->Quantity += quantity;
  } else {
    owned[player->Id] = UserPlayer::CreateInstance(player, quantity, 1);
    isNew = true;
  }
  // Runs on both paths, since a changed count has to be stored as much as a new entry. It also
  // comes before the event, so listeners react to a change that has already gone through the save
  // step.
  SaveUserPlayers();
  if (isNew) OnItemUnlocked.Raise(static_cast<int>(ItemType::Player), player->Id);
}

// Shared path for the kinds that are owned or not owned, with no count. The caller pairs the id
// list with the member function that saves that same list; a mismatched pair would compile and
// leave the new id unsaved. Returns false for an id already in the list, in which case nothing is
// saved or raised.
bool MainGameDataHolder::Unlock(std::vector<int>& unlocked, ItemType kind, int id, void (MainGameDataHolder::*save)()) {
  if (std::find(unlocked.begin(), unlocked.end(), id) != unlocked.end()) return false;
  unlocked.push_back(id);
  (this->*save)();
  OnItemUnlocked.Raise(static_cast<int>(kind), id);
  return true;
}

bool MainGameDataHolder::UnlockJersey(const Jersey& r) {
  return Unlock(ProfileData->unlockedJerseys, ItemType::Jersey, r.Id, &MainGameDataHolder::SaveUserJerseys);
}
bool MainGameDataHolder::UnlockPants(const Pants& r) {
  return Unlock(ProfileData->unlockedPants, ItemType::Pants, r.Id, &MainGameDataHolder::SaveUserPants);
}
bool MainGameDataHolder::UnlockBoots(const Boots& r) {
  return Unlock(ProfileData->unlockedBoots, ItemType::Boots, r.Id, &MainGameDataHolder::SaveUserBoots);
}
bool MainGameDataHolder::UnlockEmblem(const Emblem& r) {
  return Unlock(ProfileData->unlockedEmblems, ItemType::Emblem, r.Id, &MainGameDataHolder::SaveUserEmblems);
}
bool MainGameDataHolder::UnlockAccessory(const AccessorySet& r) {
  return Unlock(ProfileData->unlockedAccessories, ItemType::AccessorySet, r.Id,
                &MainGameDataHolder::SaveUserAcccesories);
}
bool MainGameDataHolder::UnlockBasketball(const Basketball& r) {
  return Unlock(ProfileData->unlockedBasketballs, ItemType::Basketball, r.Id, &MainGameDataHolder::SaveUserBasketballs);
}
bool MainGameDataHolder::UnlockKit(const Kit& r) {
  return Unlock(ProfileData->unlockedKits, ItemType::Kit, r.Id, &MainGameDataHolder::SaveUserKits);
}

// Returns true when the item was granted or taken over by the popup, and false for a null item, an
// unhandled type or a cosmetic that is already owned. Players differ from cosmetics here: a repeat
// adds to their quantity and still returns true.
bool MainGameDataHolder::UnlockItem(const std::shared_ptr<Item>& item, int quantity, bool skipPackPopup) {
  if (!item) return false;
  // A true answer from the popup callback ends the call, so nothing below grants the item. Callers
  // that need the grant to happen right here pass skipPackPopup as true.
  if (!skipPackPopup && ShowInPackPopup && ShowInPackPopup({item})) return true;
  // Cast as a shared_ptr, unlike the raw casts below, because AddPlayerQuantity takes shared
  // ownership of the player. The quantity matters only on this branch.
  if (auto player = std::dynamic_pointer_cast<Player>(item)) {
    AddPlayerQuantity(player, quantity);
    return true;
  }
  if (auto* r = dynamic_cast<const Jersey*>(item.get())) return UnlockJersey(*r);
  if (auto* r = dynamic_cast<const Pants*>(item.get())) return UnlockPants(*r);
  if (auto* r = dynamic_cast<const Boots*>(item.get())) return UnlockBoots(*r);
  if (auto* r = dynamic_cast<const Emblem*>(item.get())) return UnlockEmblem(*r);
  if (auto* r = dynamic_cast<const AccessorySet*>(item.get())) return UnlockAccessory(*r);
  if (auto* r = dynamic_cast<const Basketball*>(item.get())) return UnlockBasketball(*r);
  return false;
}

// ---- currencies, experience, statistics ----

// The bar's arrival effect counts up from the balance before the amount is added.
void MainGameDataHolder::AddCoins(int coins, Transform* effectOrigin, bool showEffect) {
  // Zero raises no effect but is still passed on to the profile. The test is for non-zero, not
  // positive, so a negative amount raises the event too.
  if (coins != 0 && showEffect) CoinsArriving.Raise(coins, effectOrigin);
  ProfileData->AddCoins(coins);
}
void MainGameDataHolder::AddCash(int cash, Transform* effectOrigin, bool showEffect) {
  if (cash != 0 && showEffect) CashArriving.Raise(cash, effectOrigin);
  ProfileData->AddCash(cash);
}
// The origin and the effect flag are ignored, so points arrive without an event like the ones for
// coins and cash.
void MainGameDataHolder::AddDraftPoints(int points, Transform*, bool) { ProfileData->CreditDraftPoints(points); }
void MainGameDataHolder::AddXP(int xp, Transform*) { ProfileData->AddExperiece(xp); }
void MainGameDataHolder::AddBallSteal(int steals) { ProfileData->AddBallSteal(steals); }
void MainGameDataHolder::AddPointScored(int points) { ProfileData->AddPointScored(points); }
void MainGameDataHolder::AddGamesPlayed(int played) { ProfileData->AddGamesPlayed(played); }
void MainGameDataHolder::AddGamesWon(int won) { ProfileData->AddGamesWon(won); }

// ---- notifications ----

void MainGameDataHolder::LoadNotifications() {
  if (!Notifications) Notifications = std::make_unique<NotificationCollection>();
  // Read into a separate collection, so a missing file or a failed read leaves the current list
  // untouched instead of half filled. The update event is raised in either case.
  auto stored = std::make_unique<NotificationCollection>();
  if (Exists(notificationsFilePath) && ReadRecord(notificationsFilePath, *stored, SaveFileKind::Notifications))
    Notifications = std::move(stored);
  OnNotificationsUpdated.Raise();
}

void MainGameDataHolder::SaveNotifications() {
  if (!Notifications) Notifications = std::make_unique<NotificationCollection>();
  Store(notificationsFilePath, WriteJson(*Notifications));
}

void MainGameDataHolder::AddNotification(UserNotification notification) {
  if (!Notifications) Notifications = std::make_unique<NotificationCollection>();
  Notifications->UserNotifications.push_back(std::move(notification));
  SaveNotifications();
}

// Matches by address, not by id or content, so the pointer must refer to an element inside the
// stored list; a copy is never found. Adding, deleting or reloading can move or destroy the
// elements, so a pointer kept across such a call must be fetched again. The list is saved even
// when nothing matched.
void MainGameDataHolder::DeleteNotification(const UserNotification* notification) {
  if (Notifications) {
    auto& list = Notifications->UserNotifications;
    auto it = std::find_if(list.begin(), list.end(), [&](const UserNotification& n) { return &n == notification; });
    if (it != list.end()) list.erase(it);
  }
  SaveNotifications();
}

void MainGameDataHolder::AddLevelUpNotification(int userLevel) {
  UpdatePlayersUnlocked();
  UserNotification n;
  n.Type = static_cast<int>(UserNotification::NotificationType::UserLevelUp);
  // The level travels as decimal text, so level 7 is stored as "7".
  n.Data = std::to_string(userLevel);
  n.SetCreatedAt();
  AddNotification(std::move(n));
}

void MainGameDataHolder::DataManager_OnUserNotificationsReceived(
    const std::vector<std::shared_ptr<UserNotification>>& userNotifications) {
  // Loads instead of starting empty, because the save at the end writes the whole list and would
  // otherwise replace earlier records on disk with just this batch.
  if (!Notifications) LoadNotifications();
  auto& list = Notifications->UserNotifications;
  // The server sends a record again until the menus have dealt with it, so a server id that
  // is stored already is that same record (a leaderboard reward must not pay twice). Local
  // records carry id 0 and are never taken for one another.
  auto stored = [&list](int id) {
    // The list is captured by reference, so records appended earlier in the same batch count too:
    // of two new records with id 12, the second is dropped.
    return id != 0 && std::any_of(list.begin(), list.end(), [id](const UserNotification& n) { return n.Id == id; });
  };
  // Catches the same object appearing twice in one batch. Only id 0 records depend on it, since
  // the id check lets those through.
  std::vector<const UserNotification*> seen;
  for (const auto& n : userNotifications) {
    if (!n || std::find(seen.begin(), seen.end(), n.get()) != seen.end() || stored(n->Id)) continue;
    seen.push_back(n.get());
    list.push_back(*n);
  }
  // Written at once, so a restart does not lose what the server sent.
  SaveNotifications();
  OnNotificationsUpdated.Raise();
}

// ---- grants from the server and from adverts ----

void MainGameDataHolder::DataManager_OnPromoBundleReceived(const PromoBundle& b) {
  // Rejects the whole bundle before anything is granted, so there is never a partial grant from an
  // invalid one.
  if (b.Invalid != 0) return;
  if (b.Coins > 0) AddCoins(b.Coins, nullptr, true);
  if (b.Cash > 0) AddCash(b.Cash, nullptr, true);
  ItemCollection* catalogue = ItemCollection::Current();
  // Walks a comma-separated id list and skips any piece that does not parse, without dropping the
  // rest. For "4,x,9" the grant runs for 4 and 9. Ids the catalogue does not know are passed over
  // in the callbacks.
  auto each = [](const std::string& ids, auto grant) {
    for (const std::string& piece : SaveFileFormats::Split(ids, ","))
      if (auto id = SaveFileFormats::ParseNumber(piece)) grant(*id);
  };
  each(b.Players, [&](int id) {
    // A repeated id counts each time here: "3,3" adds two copies of player 3, while the cosmetic
    // lists below unlock an id once and ignore the repeat.
    if (auto p = catalogue->GetPlayer(id)) AddPlayerQuantity(p, 1);
  });
  each(b.Jerseys, [&](int id) {
    if (auto r = catalogue->GetJersey(id)) UnlockJersey(*r);
  });
  each(b.Pants, [&](int id) {
    if (auto r = catalogue->GetPants(id)) UnlockPants(*r);
  });
  each(b.Boots, [&](int id) {
    if (auto r = catalogue->GetBoots(id)) UnlockBoots(*r);
  });
  each(b.Emblems, [&](int id) {
    if (auto r = catalogue->GetEmblem(id)) UnlockEmblem(*r);
  });
  each(b.Balls, [&](int id) {
    if (auto r = catalogue->GetBasketball(id)) UnlockBasketball(*r);
  });
  // Unlocked like the other kinds: a code that lists them and granted nothing would read as lost.
  each(b.AccessorySets, [&](int id) {
    if (auto r = catalogue->GetAccessorySet(id)) UnlockAccessory(*r);
  });
  if (b.XP > 0) AddXP(b.XP);
}

namespace {
// The screen that asked for the advert put the waiting overlay up; its answer takes it down.
void StopWaitingOverlay() {
  if (WaitingPanelController* waiting = WaitingPanelController::Current()) waiting->StopWaiting();
}
}  // namespace

void MainGameDataHolder::AdManager_OnRewardAdCompleted(int adType) {
  // The flag ties the answer to a request made through this holder. Completions for other advert
  // types, or a second one for the same request, stop here and leave the promise and the overlay
  // alone.
  if (adType != static_cast<int>(AdManager::RewardAdType::Item) || !rewardAdRequested) return;
  // Cleared before the unlock, which can run the popup callback and event listeners; a completion
  // arriving from inside them then finds no open request.
  rewardAdRequested = false;
  // Granted once: a later advert must not hand out the same promise again.
  std::shared_ptr<Item> item = std::move(rewardItem);
  rewardItem.reset();
  // The popup may take the item over. The result is not checked, so the overlay comes down even if
  // the item was null or already owned.
  UnlockItem(item, 1, false);
  StopWaitingOverlay();
}

// Closes the request without granting. The promised item stays in rewardItem, and the cleared flag
// is what makes a late completion for this request do nothing.
void MainGameDataHolder::AdManager_OnRewardAdFailed(int adType) {
  if (adType != static_cast<int>(AdManager::RewardAdType::Item) || !rewardAdRequested) return;
  rewardAdRequested = false;
  StopWaitingOverlay();
}

}  // namespace slamvik
