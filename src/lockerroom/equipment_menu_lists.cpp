// The locker room's lists: built one card per frame, filtered, sorted and grouped.
#include <algorithm>

#include "engine/core/resources.h"
#include "engine/ui/button.h"
#include "src/lockerroom/drag_card.h"
#include "src/lockerroom/equipment_menu_controller.h"
#include "src/lockerroom/item_card_controller.h"
#include "src/lockerroom/kit_card_controller.h"
#include "src/lockerroom/player_item_card_controller.h"
#include "src/profile/item_collection.h"
#include "src/profile/main_game_data_holder.h"
#include "src/shell/ui/paging.h"

namespace slamvik {

namespace {
// Makes a new list of base-class pointers to the same records, so the routines can filter and sort
// it without disturbing the catalogue's own order.
template <class T>
ItemList AsItems(const std::vector<std::shared_ptr<T>>& records) {
  return ItemList(records.begin(), records.end());
}
int RatingOf(const Item& player) {
  MainGameDataHolder* holder = MainGameDataHolder::Current();
  return holder ? holder->ProfileData->GetUserPlayerRating(player.Id) : 0;
}
}  // namespace

bool EquipmentMenuController::Owns(const Item& item) { return ItemCardController::IsUnlocked(item); }

void EquipmentMenuController::SortItems(ItemList& items, SortMode mode) { LockerSort::SortItems(items, mode, Owns); }

void EquipmentMenuController::SortPlayers(ItemList& players, SortMode mode) {
  LockerSort::SortPlayers(players, mode, RatingOf);
}

void EquipmentMenuController::SortUnlockedFirst(ItemList& items) { LockerSort::SortUnlockedFirst(items, Owns); }

std::vector<std::shared_ptr<Kit>> EquipmentMenuController::GetUnlockedKits(
    const std::vector<std::shared_ptr<Kit>>& kits) {
  return LockerSort::GetUnlockedKits(kits, Owns);
}

// Decides who gets no card in the player list: both DrawPlayerList and RefreshPlayerCards leave
// these players out.
bool EquipmentMenuController::InActiveSlots(const Player& player) const {
  return activeTeam && activeTeam->CheckTeamPlayer(player.Id, PlayersPerTeam());
}

// Stops a staged draw still under way, so a second call doesn't leave two of them starting the
// same lists.
void EquipmentMenuController::DrawItems() {
  StopRoutine(stagedDraw_);
  stagedDraw_ = StartRoutine(StagedDraw());
}

// Starts one list per frame, players first. Each call just launches that list's own routine, so
// the lists go on filling side by side over later frames.
Routine EquipmentMenuController::StagedDraw() {
  co_await WaitForEndOfFrame{};
  DrawPlayerCards();
  for (void (EquipmentMenuController::*draw)() :
       {&EquipmentMenuController::DrawJerseyCards, &EquipmentMenuController::DrawPantsCards,
        &EquipmentMenuController::DrawBootsCards, &EquipmentMenuController::DrawEmblemCards,
        &EquipmentMenuController::DrawKitCards, &EquipmentMenuController::DrawAccessoryCards,
        &EquipmentMenuController::DrawBasketballCards}) {
    co_await WaitForEndOfFrame{};
    (this->*draw)();
  }
}

// Keeps one running routine per kind. The old one is stopped first because it would otherwise go
// on adding cards to a container the new one has cleared.
void EquipmentMenuController::StartList(ListKind kind, Routine routine) {
  RoutineHandle& running = lists_[static_cast<std::size_t>(kind)];
  StopRoutine(running);
  running = StartRoutine(std::move(routine));
}

void EquipmentMenuController::DrawPlayerCards() {
  // DrawPlayerList dereferences the container before its first wait, so a missing one has to be
  // caught here.
  if (!playerContainer) return;
  StartList(ListKind::Players, DrawPlayerList(AsItems(ItemCollection::Current()->Players)));
}

void EquipmentMenuController::DrawJerseyCards() {
  if (!jerseyContainer) return;
  StartList(ListKind::Jerseys, DrawItemList(ListKind::Jerseys, AsItems(ItemCollection::Current()->Jerseys),
                                            ItemType::Jersey, jerseySortMode, jerseyContainer.get(), &drawnJerseys));
}

void EquipmentMenuController::DrawPantsCards() {
  if (!pantsContainer) return;
  StartList(ListKind::Pants, DrawItemList(ListKind::Pants, AsItems(ItemCollection::Current()->Pants), ItemType::Pants,
                                          pantsSortMode, pantsContainer.get(), &drawnPants));
}

void EquipmentMenuController::DrawBootsCards() {
  if (!bootsContainer) return;
  StartList(ListKind::Boots, DrawItemList(ListKind::Boots, AsItems(ItemCollection::Current()->Boots), ItemType::Boots,
                                          bootsSortMode, bootsContainer.get(), &drawnBoots));
}

void EquipmentMenuController::DrawEmblemCards() {
  if (!emblemContainer) return;
  StartList(ListKind::Emblems, DrawItemList(ListKind::Emblems, AsItems(ItemCollection::Current()->Emblems),
                                            ItemType::Emblem, emblemSortMode, emblemContainer.get(), &drawnEmblems));
}

void EquipmentMenuController::DrawAccessoryCards() {
  if (!accessoryContainer) return;
  StartList(ListKind::Accessories,
            DrawItemList(ListKind::Accessories, AsItems(ItemCollection::Current()->AccessorySets),
                         ItemType::AccessorySet, accessorySortMode, accessoryContainer.get(), &drawnAccessories));
}

void EquipmentMenuController::DrawBasketballCards() {
  if (!basketballContainer) return;
  StartList(ListKind::Basketballs,
            DrawItemList(ListKind::Basketballs, AsItems(ItemCollection::Current()->Basketballs), ItemType::Basketball,
                         basketballSortMode, basketballContainer.get(), &drawnBasketballs));
}

void EquipmentMenuController::DrawKitCards() {
  if (!kitContainer) return;
  StartList(ListKind::Kits, DrawKitList());
}

void EquipmentMenuController::ClearContainer(GameObject& container) {
  Transform& t = container.transform();
  // Counting down keeps the remaining indices valid even if a child leaves the container at once.
  for (int k = t.childCount() - 1; k >= 0; --k) {
    GameObject& child = t.GetChild(k)->gameObject();
    // Off at once, so a list being rebuilt never shows the old cards beside the new.
    child.SetActive(false);
    Destroy(&child);
  }
}

void EquipmentMenuController::HandStagedEnabler(GameObject* container) {
  if (!container) return;
  if (auto* enabler = container->GetComponent<DynamicEnabler>()) enabler->SetObjects();
}

// Tells the drag part what it will carry; a card without one is left alone. The item may be null,
// as for an empty team slot, and then replaces the one from an earlier draw.
void EquipmentMenuController::SetUpDragCard(GameObject& go, Component* card, const std::shared_ptr<Item>& item,
                                            ItemType type) {
  // List cards are set up while their list is still hidden.
  auto* drag = go.GetComponentInChildren<DragCard>(/*includeInactive=*/true);
  if (!drag) return;
  drag->card = card;
  drag->item = item;
  drag->itemType = type;
  drag->dragController = dragController;
}

GameObject* EquipmentMenuController::MakeCard(const std::shared_ptr<const Template>& templ, GameObject& container) {
  if (!templ) return nullptr;
  return Instantiate(*templ, &container.transform());
}

// Builds one list over many frames: clear, wait, filter, sort, then one card a frame. The items
// are taken by value because the routine outlives the call that started it. The container is held
// by Ref and tested again after a wait, since it may be destroyed in between.
Routine EquipmentMenuController::DrawItemList(ListKind, ItemList items, ItemType type, SortMode mode,
                                              GameObject* container, std::vector<int>* drawn) {
  Ref<GameObject> list = container;
  ClearContainer(*container);
  drawn->clear();
  co_await WaitForEndOfFrame{};
  if (items.empty() || !list) co_return;
  // Copied before the filter, so FamilyRepresentatives still sees a family's unowned members when
  // showAllItems is off.
  const ItemList catalogue = items;
  if (!showAllItems) std::erase_if(items, [](const auto& i) { return !Owns(*i); });
  SortItems(items, mode);
  // Ownership is applied last so that it outranks the chosen sort; the other way round, SortItems
  // could mix locked and owned items again.
  SortUnlockedFirst(items);
  for (const auto& item : LockerSort::FamilyRepresentatives(items, catalogue, Owns)) {
    // An exclusive item the user doesn't own gets no card, even with showAllItems on.
    if (item->Exclusivity != 0 && !Owns(*item)) continue;  // costs no frame
    if (!list) co_return;
    GameObject* go = MakeCard(itemCardPrefab, *list);
    if (!go) co_return;
    go->SetName(item->ShortCode);
    auto* card = go->GetComponent<ItemCardController>();
    if (card) {
      card->mainCamera = mainCamera;
      card->item = item;
      // With dynamicCulling off the card's Update returns early, so onlyCullItem matters once
      // something turns culling on.
      card->dynamicCulling = false;
      card->onlyCullItem = true;
      if (ui::Button* b = card->button) {
        // The press handler keeps a Ref instead of the bare pointer, since a rebuild of the list
        // destroys the card.
        Ref<ItemCardController> pressed = card;
        card->Listen(b->onClick, [this, pressed, type] { VS_ShowKitVariants(pressed.get(), type); });
      }
      // A card draws itself when it starts, which is when its list is first shown: a drawer
      // finds no parts while its panel is hidden.
      card->ReloadOnStart = true;
    }
    SetUpDragCard(*go, card, item, type);
    drawn->push_back(item->Id);
    co_await WaitForEndOfFrame{};
  }
  co_await WaitForEndOfFrame{};
  HandStagedEnabler(list.get());
}

// Shared by the full build and RefreshPlayerCards. Recording the id in drawnPlayers is what stops
// a refresh from making a second card for the same player.
void EquipmentMenuController::SetUpPlayerCard(PlayerItemCardController& card, const std::shared_ptr<Player>& player) {
  card.mainCamera = mainCamera;
  card.item = player;
  // A listed card takes the player's own jersey, while DrawTeamCards gives the team's cards the
  // team jersey.
  card.jersey = player->jersey;
  card.dynamicCulling = false;
  card.onlyCullItem = false;
  card.gameObject().SetName(player->ShortCode);
  if (ui::Button* b = card.button) {
    Ref<PlayerItemCardController> pressed = &card;
    card.Listen(b->onClick, [this, pressed] { OnPlayerCardPressed(pressed.get(), false); });
  }
  SetUpDragCard(card.gameObject(), &card, player, ItemType::Player);
  drawnPlayers.push_back(player->Id);
  card.ReloadOnStart = true;  // drawn when it starts, as the item cards
}

Routine EquipmentMenuController::DrawPlayerList(ItemList players) {
  Ref<GameObject> list = playerContainer;
  ClearContainer(*list);
  drawnPlayers.clear();
  co_await WaitForEndOfFrame{};
  if (!showAllItems) std::erase_if(players, [](const auto& p) { return !Owns(*p); });
  SortPlayers(players, playerSortMode);
  if (players.empty() || !list) co_return;
  SortUnlockedFirst(players);
  for (const auto& item : players) {
    auto player = std::static_pointer_cast<Player>(item);
    // Tested as each card's turn comes, so a player who joined the team earlier in the build is
    // left out. Skipped players cost no frame.
    if (InActiveSlots(*player) || (player->Exclusivity != 0 && !Owns(*player))) continue;
    if (!list) co_return;
    GameObject* go = MakeCard(playerCardPrefab, *list);
    auto* card = go ? go->GetComponent<PlayerItemCardController>() : nullptr;
    if (!card) co_return;
    SetUpPlayerCard(*card, player);
    co_await WaitForEndOfFrame{};
  }
  co_await WaitForEndOfFrame{};
  HandStagedEnabler(list.get());
}

// Unlike the item and player lists, this one ignores showAllItems and the sort modes, and draws
// each card at once instead of when it starts.
Routine EquipmentMenuController::DrawKitList() {
  Ref<GameObject> list = kitContainer;
  ClearContainer(*list);
  drawnKits.clear();
  co_await WaitForEndOfFrame{};
  for (const auto& kit : GetUnlockedKits(ItemCollection::Current()->Kits)) {
    // Pressing a kit card opens its variants, so a kit without them gets no card.
    if (kit->Variants.empty()) continue;
    if (!list) co_return;
    GameObject* go = MakeCard(kitCardPrefab, *list);
    auto* card = go ? go->GetComponent<KitCardController>() : nullptr;
    if (!card) co_return;
    go->SetName(kit->ShortCode);
    card->kit = kit;
    if (ui::Button* b = card->button) {
      Ref<KitCardController> pressed = card;
      card->Listen(b->onClick, [this, pressed] { VS_ShowKitVariants(pressed.get()); });
    }
    card->Draw();
    drawnKits.push_back(kit->Id);
    co_await WaitForEndOfFrame{};
  }
}

// Brings the list in line with the team without rebuilding it. The first pass drops the cards of
// players now in active slots and redraws the rest; the second adds cards for owned players who
// have none. If player 7 replaces player 4, card 7 goes and card 4 comes back.
void EquipmentMenuController::RefreshPlayerCards() {
  GameObject* list = playerContainer;
  if (!list) return;
  Transform& t = list->transform();
  for (int k = t.childCount() - 1; k >= 0; --k) {
    GameObject& go = t.GetChild(k)->gameObject();
    if (go.isBeingDestroyed()) continue;
    auto* card = go.GetComponent<PlayerItemCardController>();
    auto player = card ? std::dynamic_pointer_cast<Player>(card->item) : nullptr;
    if (!player) continue;
    if (InActiveSlots(*player)) {
      // The id has to go along with the card; otherwise a later refresh would take the player as
      // drawn and not bring the card back.
      std::erase(drawnPlayers, player->Id);
      go.SetActive(false);
      Destroy(&go);
    } else {
      card->Draw();
    }
  }
  for (const auto& player : ItemCollection::Current()->Players) {
    if (!Owns(*player) || InActiveSlots(*player)) continue;
    if (std::find(drawnPlayers.begin(), drawnPlayers.end(), player->Id) != drawnPlayers.end()) continue;
    GameObject* go = MakeCard(playerCardPrefab, *list);
    auto* card = go ? go->GetComponent<PlayerItemCardController>() : nullptr;
    if (!card) return;
    // New cards go to the front. With several, the last one made ends up first, and the chosen
    // sort returns at the next full draw.
    go->transform().SetSiblingIndex(0);
    SetUpPlayerCard(*card, player);
  }
  HandStagedEnabler(list);
}

// Goes by drawnPlayers: an id not recorded there returns at once. A recorded id is dropped even
// when the list object is gone.
void EquipmentMenuController::RemoveDrawnPlayer(int id) {
  auto it = std::find(drawnPlayers.begin(), drawnPlayers.end(), id);
  if (it == drawnPlayers.end()) return;
  drawnPlayers.erase(it);
  GameObject* list = playerContainer;
  if (!list) return;
  Transform& t = list->transform();
  for (int k = 0; k < t.childCount(); ++k) {
    GameObject& go = t.GetChild(k)->gameObject();
    auto* card = go.GetComponent<PlayerItemCardController>();
    // After a rebuild an old card with the same id can still be a child, so cards being destroyed
    // are passed over and the live one is removed.
    if (!go.isBeingDestroyed() && card && card->item && card->item->Id == id) {
      go.SetActive(false);
      Destroy(&go);
      return;
    }
  }
}

}  // namespace slamvik
