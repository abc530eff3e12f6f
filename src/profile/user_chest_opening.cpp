// Opening a pack: the pack's draws turned into rewards for the pack-opening popup, and the
// fixed starter contents.

#include <algorithm>
#include <optional>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/culture/text_case.h"
#include "src/profile/item_collection.h"
#include "src/profile/main_game_data_holder.h"
#include "src/profile/user_chest.h"
#include "src/shell/chance.h"
#include "src/shell/ilist_extensions.h"

namespace slamvik {

namespace {

// Unlock casts the index from OutcomeWeights().Pick() to this type, so the first nine values must
// keep the order of the weights. Player stands last because it has no weight: only the
// playerChance test in Unlock can select it.
enum class Outcome { Jersey, Pants, Boots, Emblem, AccessorySet, Basketball, Coins, Cash, DraftPoints, Player };

// The weights of one draw, in the order of Outcome (players come from playerChance instead).
const Chance::WeightedTable& OutcomeWeights() {
  static const Chance::WeightedTable weights({0.2f, 0.2f, 0.2f, 0.2f, 0.2f, 0.1f, 0.25f, 0.25f, 0.25f});
  return weights;
}

constexpr int StarterPackCoins = 200;
constexpr const char* StarterPackEmblem = "default";

// An amount of a reward table. A pack of a rarity without tables (not 1 to 3) has none, and
// its currency draws give nothing.
std::optional<int> AmountOf(const std::vector<int>& table) {
  if (table.empty()) return std::nullopt;
  return Chance::FairChance(table);
}

bool Drawn(const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

}  // namespace

// An amount above zero is used as given; zero or less asks for a random one from 20 to 199, since
// Range leaves out its upper bound. The sum travels in the prize record, so the reward's third
// argument stays 1.
Reward UserChest::GetCoinPrize(int amount) {
  auto prize = std::make_shared<CurrencyPrize>();
  prize->Coins = amount > 0 ? amount : Random::Range(20, 200);
  return Reward(ItemType::Coins, prize, 1, 0);
}

Reward UserChest::GetGemPrize(int amount) {
  auto prize = std::make_shared<CurrencyPrize>();
  prize->Gems = amount > 0 ? amount : Random::Range(20, 200);
  return Reward(ItemType::Gems, prize, 1, 0);
}

// Turns ItemCount draws into items and hands them to the popup. Both early returns come before
// anything is cleared, so a failed opening keeps the previous items and id lists. A draw can yield
// nothing, so items may end up shorter than ItemCount.
void UserChest::Unlock() {
  std::shared_ptr<Pack> pack = CataloguePack();
  if (!pack) return;
  MainGameDataHolder* holder = MainGameDataHolder::Current();
  if (!holder) {
    Log::Error(Log::Text("Pack ", PackId, " cannot be opened without the game-data holder"));
    return;
  }
  items.clear();
  // These lists hold what this opening has drawn so far; ids left from an earlier opening would
  // still be shut out of the new one.
  for (auto* ids : {&playerIDs, &jerseyIDs, &pantIDs, &bootIDs, &emblemIDs, &accessoryIDs, &basketballIDs})
    ids->clear();
  switch (pack->Rarity) {
    case 2:
      coinRewards = proCoinRewards, gemRewards = proGemRewards, draftTicketRewards = proDraftTicketsRewards;
      break;
    case 3:
      coinRewards = allStarCoinRewards, gemRewards = allStarGemRewards, draftTicketRewards = allStarDraftTicketsRewards;
      break;
    case 1:
      coinRewards = ballerCoinRewards, gemRewards = ballerGemRewards, draftTicketRewards = ballerDraftTicketsRewards;
      break;
    default:
      coinRewards.clear(), gemRewards.clear(), draftTicketRewards.clear();
      break;
  }
  const int rarity = pack->Rarity;
  int playersGiven = 0;
  auto coins = [&] {
    if (auto amount = AmountOf(coinRewards)) items.push_back(GetCoinPrize(*amount));
  };
  // An item of that kind not owned and not drawn yet in this opening; coins when none is left.
  auto item = [&](ItemType kind, std::shared_ptr<Item> found, std::vector<int>& ids) {
    if (!found) return coins();
    // The id is noted before found is moved into the reward, because the pointer is empty after
    // that.
    ids.push_back(found->Id);
    items.emplace_back(kind, std::move(found), 1, 1);
  };
  for (int k = 0; k < pack->ItemCount; ++k) {
    auto outcome = static_cast<Outcome>(OutcomeWeights().Pick());
    // GuaranteedPlayers works as an upper limit: with 1, the first player given ends the chance
    // for the remaining draws, and nothing here forces a player when no draw hits. A hit replaces
    // the outcome already picked.
    if (playersGiven < pack->GuaranteedPlayers && Random::value() < playerChance) outcome = Outcome::Player;
    switch (outcome) {
      case Outcome::Jersey:
        item(ItemType::Jersey, holder->GetRandomLockedJersey(rarity, 0, &jerseyIDs), jerseyIDs);
        break;
      case Outcome::Pants:
        item(ItemType::Pants, holder->GetRandomLockedPants(rarity, 0, &pantIDs), pantIDs);
        break;
      case Outcome::Boots:
        item(ItemType::Boots, holder->GetRandomLockedBoots(rarity, 0, &bootIDs), bootIDs);
        break;
      case Outcome::Emblem:
        item(ItemType::Emblem, holder->GetRandomLockedEmblem(rarity, 0, &emblemIDs), emblemIDs);
        break;
      case Outcome::AccessorySet:
        item(ItemType::AccessorySet, holder->GetRandomLockedAccessorySet(rarity, 0, &accessoryIDs), accessoryIDs);
        break;
      case Outcome::Basketball:
        item(ItemType::Basketball, holder->GetRandomLockedBasketball(rarity, 0, &basketballIDs), basketballIDs);
        break;
      case Outcome::Coins:
        coins();
        break;
      case Outcome::Cash:
        if (auto amount = AmountOf(gemRewards)) items.push_back(GetGemPrize(*amount));
        break;
      case Outcome::DraftPoints:
        // Draft tickets have no prize record: the amount goes into the third argument, unlike
        // coins and gems.
        if (auto amount = AmountOf(draftTicketRewards)) items.emplace_back(ItemType::DraftTickets, nullptr, *amount, 0);
        break;
      case Outcome::Player: {
        auto [player, cards] = holder->GetPlayer(rarity);
        // GetPlayer takes no list of drawn ids, so repeats are caught here. The coin fallback does
        // not raise playersGiven, so a later draw can still give a player.
        if (!player || Drawn(playerIDs, player->Id)) {
          coins();
          break;
        }
        auto owned = holder->ProfileData->userPlayers.find(player->Id);
        // The number of cards owned before this pack; a missing or null record counts as 0.
        int held = owned != holder->ProfileData->userPlayers.end() && owned->second ? owned->second->Quantity : 0;
        playerIDs.push_back(player->Id);
        items.emplace_back(ItemType::Player, std::move(player), cards, held);
        ++playersGiven;
        break;
      }
    }
  }
  IListExtensions::Shuffle(items);
  ShowInPopup(*pack, false);
}

// Makes no weighted draws and does not shuffle: the order is player, jersey, pants, boots, emblem,
// coins. A kind for which nothing is found is left out, while the coins are added regardless.
void UserChest::OpenStarterPack() {
  std::shared_ptr<Pack> pack = CataloguePack();
  if (!pack) return;
  MainGameDataHolder* holder = MainGameDataHolder::Current();
  if (!holder) {
    Log::Error(Log::Text("The starter pack ", PackId, " cannot be opened without the game-data holder"));
    return;
  }
  items.clear();
  const int rarity = pack->Rarity;
  if (auto p = holder->GetRandomLockedStarterPlayer(rarity)) items.emplace_back(ItemType::Player, p, 1, 0);
  if (auto r = holder->GetRandomLockedStarterJersey(rarity)) items.emplace_back(ItemType::Jersey, r, 1, 0);
  if (auto r = holder->GetRandomLockedStarterPants(rarity)) items.emplace_back(ItemType::Pants, r, 1, 0);
  if (auto r = holder->GetRandomLockedStarterBoots(rarity)) items.emplace_back(ItemType::Boots, r, 1, 0);
  // The comparison ignores case, so a ShortCode of "Default" matches too; the break keeps a second
  // match from adding another emblem.
  for (const auto& e : ItemCollection::Current()->Emblems)
    if (e && Culture::ToLower(e->ShortCode) == StarterPackEmblem) {
      items.emplace_back(ItemType::Emblem, e, 1, 0);
      break;
    }
  items.push_back(GetCoinPrize(StarterPackCoins));
  ShowInPopup(*pack, true);
}

// The callback is optional: while it is unset, items stays filled but no popup opens.
void UserChest::ShowInPopup(const Pack& pack, bool starterPack) {
  if (MainGameDataHolder::ShowRewardsInPackPopup)
    MainGameDataHolder::ShowRewardsInPackPopup(items, pack.Id, pack.Rarity, this, starterPack, false);
}

}  // namespace slamvik
