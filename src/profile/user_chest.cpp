/*
 * Runs an owned pack's timer and the ways to open it. The timer lives as text in UnlocksAt:
 * starting and speeding up write it, while pricing parses it and measures the time left against
 * the catalogue pack, looked up by PackId on each call. The paid, ready and starter paths set or
 * check Unlockable, hand over to the opening routines and then save the slots through the current
 * game-data holder.
 */
#include "src/profile/user_chest.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/culture/date_format.h"
#include "src/online/game_time.h"
#include "src/profile/item_collection.h"
#include "src/profile/main_game_data_holder.h"
#include "src/shell/maths.h"

namespace slamvik {

namespace {
// With no holder nothing is stored, and the change stays in this record alone.
void SaveSlots() {
  if (MainGameDataHolder* holder = MainGameDataHolder::Current()) holder->SaveUserChests();
}
// The unlock time and the price parse this text back, so its format has to stay one that
// ParseDateTime reads.
std::string TimeText(const DateTime& t) { return Culture::FormatDateTime(t, "G"); }
}  // namespace

std::shared_ptr<UserChest> UserChest::CreateUserChest(int id, std::string unlocksAt) {
  auto chest = std::make_shared<UserChest>();
  chest->PackId = id;
  // Tested before the next line moves the text away.
  chest->Unlocking = !unlocksAt.empty();
  chest->UnlocksAt = std::move(unlocksAt);
  return chest;
}

std::shared_ptr<Pack> UserChest::CataloguePack() const { return ItemCollection::Current()->GetPack(PackId); }

DateTime UserChest::GetUnlockTime() const { return Culture::ParseDateTime(UnlocksAt).value_or(GameTime::Now()); }

// The time left is clamped to the timer's length: with a 60-minute timer and an UnlockCost of 31,
// 30 minutes left cost 1 + 30 * 0.5 = 16, and an end already past costs 1.
int UserChest::CostWithEnd(const Pack& pack, const DateTime& end) const {
  if (pack.UnlockMinutes <= 0) return 1;  // no timer to buy off: the line's low end
  const float whole = static_cast<float>(pack.UnlockMinutes);
  const float left = std::clamp(static_cast<float>((end - GameTime::Now()).totalMinutes()), 0.0f, whole);
  const float cost = Maths::Normalize(0.0f, whole, 1.0f, static_cast<float>(pack.UnlockCost), left);
  return Maths::RoundToEven(static_cast<double>(cost));
}

int UserChest::GetUnlockCost() const {
  std::shared_ptr<Pack> pack = CataloguePack();
  if (!pack) return -1;
  // A timer that has not started (or a time that does not read) has the whole timer left.
  std::optional<DateTime> end = Culture::ParseDateTime(UnlocksAt);
  return CostWithEnd(*pack, end.value_or(GameTime::Now().AddMinutes(pack->UnlockMinutes)));
}

void UserChest::StartUnlocking() {
  if (ItemCollection::Current()->Packs.empty()) {
    Log::Warning("Pack Collection Is NUll");
    return;
  }
  std::shared_ptr<Pack> pack = CataloguePack();
  if (!pack) return;
  Unlocking = true;
  Unlockable = false;
  UnlocksAt = TimeText(GameTime::Now().AddMinutes(pack->UnlockMinutes));
  SaveSlots();
}

void UserChest::SpeedUp() {
  std::shared_ptr<Pack> pack = CataloguePack();
  if (!pack) return;
  SpedUp = true;
  const DateTime now = GameTime::Now();
  const DateTime end = GetUnlockTime();
  // With 30 speed-up minutes, 90 left become 60, while 20 left end the timer now rather than in
  // the past.
  UnlocksAt = TimeText((end - now).totalMinutes() > pack->SpeedUpMinutes ? end.AddMinutes(-pack->SpeedUpMinutes) : now);
  SaveSlots();
}

bool UserChest::PaidUnlock() {
  if (StarterPack) return UnlockStarterPack();
  std::shared_ptr<Pack> pack = CataloguePack();
  if (!pack) return false;
  // An unstarted timer is priced from an end time of its own and written only once paid, so a
  // refused payment leaves the record as it was.
  std::optional<DateTime> end = Culture::ParseDateTime(UnlocksAt);
  const bool started = end.has_value();
  const DateTime due = end.value_or(GameTime::Now().AddMinutes(pack->UnlockMinutes));
  const int cost = CostWithEnd(*pack, due);
  MainGameDataHolder* holder = MainGameDataHolder::Current();
  // The spend is tested last, so cash is taken only when there is a price and a holder, and the
  // record changes only after it succeeds.
  if (cost <= 0 || !holder || !holder->ProfileData->TrySpendCash(cost)) return false;
  if (!started) UnlocksAt = TimeText(due);
  Unlocking = false;
  Unlockable = true;
  Unlock();
  SaveSlots();
  return true;
}

bool UserChest::UnlockNow() {
  // Goes by the flag alone and does not read UnlocksAt, so the flag must be set before this call.
  if (!CataloguePack() || !Unlockable) return false;
  Unlock();
  SaveSlots();
  return true;
}

bool UserChest::UnlockStarterPack() {
  if (!CataloguePack()) return false;
  Unlockable = true;
  OpenStarterPack();
  SaveSlots();
  return true;
}

bool UserChest::Remove() {
  MainGameDataHolder* holder = MainGameDataHolder::Current();
  if (!holder || !holder->ProfileData->RemoveChest(this)) return false;
  holder->SaveUserChests();
  return true;
}

bool UserChest::Compare(const UserChest& a, const UserChest& b) {
  return a.PackId == b.PackId && a.UnlocksAt == b.UnlocksAt;
}

}  // namespace slamvik
