// The shoot-out's side of the profile: the shot counters, the two reward sets (drawn from
// the catalogue's marked bundles, adjusted to what the user does not own, stored and read
// back) and the opponent-style memory the match reads.

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/culture/date_format.h"
#include "src/online/game_time.h"
#include "src/profile/item.h"
#include "src/profile/item_collection.h"
#include "src/profile/main_game_data_holder.h"
#include "src/profile/save_file_formats.h"

namespace slamvik {

namespace F = SaveFileFormats;

// ---- shots ----

bool MainGameDataHolder::UseMiniGameShot(bool golden) {
  UserProfile& profile = *ProfileData->userProfile;
  // The reference makes the decrement act on the profile's own counter; a copy would leave the
  // profile unchanged.
  int& shots = golden ? profile.goldenShotsAvailable : profile.freeShotsAvailable;
  // Keeps the counter from going below zero; a refused shot saves nothing.
  if (shots <= 0) return false;
  --shots;
  SaveProfileData(true);
  return true;
}

// Tops the counter up to one and does not accumulate: 0 becomes 1, while 2 stays 2. The date is
// stored and the event raised in both cases.
void MainGameDataHolder::ResetFreeShot() {
  UserProfile& profile = *ProfileData->userProfile;
  if (profile.freeShotsAvailable <= 0) {
    profile.freeShotsAvailable = 1;
    SaveProfileData(true);
  }
  Utility_PlayerPrefs::SaveStringMD5(Utility_PlayerPrefs::MINIGAME_REWARD_LAST_FREE_SHOT,
                                     Culture::FormatDateTime(GameTime::Now(), "D"));
  OnLuckyShootoutUpdated.Raise();
}

// Adds to what is left, unlike the free shot, and saves before raising the event, so listeners
// read the new count.
void MainGameDataHolder::GoldenShotPurchased() {
  ProfileData->userProfile->goldenShotsAvailable += GoldenShotsPerPurchase;
  SaveProfileData(true);
  OnLuckyShootoutUpdated.Raise();
}

// ---- reward sets ----

Bundle& MainGameDataHolder::GenerateRewardSet(Bundle& bundle, bool golden) {
  ItemCollection* catalogue = ItemCollection::Current();
  const MiniGameRewardSettings& settings = golden ? catalogue->goldenRewardSettings : catalogue->freeRewardSettings;
  for (size_t t = 0; t < bundle.Items.size(); ++t) {
    BundleItem& entry = bundle.Items[t];
    // An entry is drawn anew when its id is -1 or its item is already unlocked. One that resolves
    // to no item keeps its content.
    bool redraw = entry.ItemId == -1;
    if (!redraw)
      if (auto item = Bundle::GetItemFromBundleItem(entry)) redraw = CheckItemUnlocked(*item);
    // The entry's position is its tier, so the first entry draws from tier 0; positions past the
    // last tier are clamped by SetRandomBundleItem.
    if (redraw) settings.SetRandomBundleItem(entry, static_cast<int>(t));
  }
  return bundle;
}

// A set that is still null leaves its file alone, but the date is stored regardless. LoadRewardSet
// compares that date with the current time.
void MainGameDataHolder::SaveRewardSet() {
  ItemCollection* catalogue = ItemCollection::Current();
  if (catalogue->freeMiniGameRewardSet) Store(freeRewardSetPath, F::RewardSetToText(*catalogue->freeMiniGameRewardSet));
  if (catalogue->goldenMiniGameRewardSet)
    Store(goldenRewardSetPath, F::RewardSetToText(*catalogue->goldenMiniGameRewardSet));
  Utility_PlayerPrefs::SaveStringMD5(Utility_PlayerPrefs::MINIGAME_REWARD_SET_LAST_UPDATED,
                                     Culture::FormatDateTime(GameTime::Now(), "D"));
}

// The picked bundle is the catalogue's own object, so GenerateRewardSet changes it in place, and a
// later pick of the same bundle starts from the entries left in it. If no bundle carries a mark,
// that set stays as it was.
void MainGameDataHolder::GetNextRewardSets() {
  ItemCollection* catalogue = ItemCollection::Current();
  auto pick = [&](std::string_view mark) -> std::shared_ptr<Bundle> {
    std::vector<std::shared_ptr<Bundle>> marked;
    for (const auto& b : catalogue->MiniGameRewardBundles)
      if (b && b->Description.find(mark) != std::string::npos) marked.push_back(b);
    if (marked.empty()) return nullptr;
    // With three marked bundles the call is Range(0, 3) and must yield 0, 1 or 2, so this relies
    // on an exclusive upper bound.
    return marked[static_cast<size_t>(Random::Range(0, static_cast<int>(marked.size())))];
  };
  if (auto golden = pick("GoldenShotReward")) {
    GenerateRewardSet(*golden, true);
    catalogue->goldenMiniGameRewardSet = golden;
  }
  if (auto free = pick("FreeShotReward")) {
    GenerateRewardSet(*free, false);
    catalogue->freeMiniGameRewardSet = free;
  }
  SaveRewardSet();
}

void MainGameDataHolder::LoadRewardSet() {
  std::string last = Utility_PlayerPrefs::loadStringMD5(Utility_PlayerPrefs::MINIGAME_REWARD_SET_LAST_UPDATED);
  std::optional<DateTime> lastDrawn = Culture::ParseDateTime(last);
  DateTime now = GameTime::Now();
  // The stored text is a date only, so any moment after that midnight draws anew.
  if ((lastDrawn && (now - *lastDrawn).totalDays() > 0) || !Exists(freeRewardSetPath) || !Exists(goldenRewardSetPath)) {
    GetNextRewardSets();
    return;
  }
  ItemCollection* catalogue = ItemCollection::Current();
  // A stored set whose bundle the catalogue no longer has cannot be used; the sets are drawn anew.
  auto restore = [&](const std::string& path, std::shared_ptr<Bundle>& slot) {
    auto text = ReadSaveFile(path, SaveFileKind::Text);
    auto set = F::TextToRewardSet(text.value_or(std::string()));
    if (!set) {
      // ReadSaveFile has already marked a file it found damaged, so only text that was read but
      // does not parse is marked here.
      if (text) MarkDamaged(path, "it does not hold a reward set");
      return false;
    }
    auto bundle = ItemCollection::FindById(catalogue->MiniGameRewardBundles, set->bundleId);
    if (!bundle) {
      Log::Warning(Log::Text(path, ": bundle ", set->bundleId, " is not a shoot-out reward bundle; drawn anew"));
      return false;
    }
    // The stored entries overwrite those of the catalogue's bundle, because the slot shares that
    // object.
    bundle->Items = set->items;
    slot = bundle;
    return true;
  };
  // Both files are tried before the results are tested, so a damaged second file is marked even if
  // the first one fails. One failure is enough to draw both sets anew.
  bool freeRestored = restore(freeRewardSetPath, catalogue->freeMiniGameRewardSet);
  bool goldenRestored = restore(goldenRewardSetPath, catalogue->goldenMiniGameRewardSet);
  if (!freeRestored || !goldenRestored) GetNextRewardSets();
  OnLuckyShootoutUpdated.Raise();
}

// ---- opponent styles ----

void MainGameDataHolder::StoreOpponentEmoteStyle(int charStyle, int timeStyle) {
  // Held in memory only; the flag tells a reader that the two values were really set.
  opponentEmoteCharStyle = charStyle;
  opponentEmoteResponseTimeStyle = timeStyle;
  isOpponentEmoteStyleStored = true;
}

}  // namespace slamvik
