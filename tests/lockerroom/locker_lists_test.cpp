// The locker room's list orders, families, staged lists, tabs, sorting cycle and badges.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/screen.h"
#include "engine/storage/preference_store.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_layout.h"
#include "src/lockerroom/equipment_menu_controller.h"
#include "src/lockerroom/item_list_sorting.h"
#include "src/lockerroom/item_notifications.h"
#include "src/lockerroom/lockerroom_layout_types.h"
#include "src/lockerroom/player_item_card_controller.h"
#include "src/profile/item_collection.h"
#include "src/profile/main_game_data_holder.h"
#include "src/shell/ui/panel_widgets.h"
#include "tests/lockerroom/locker_fixture.h"

namespace slamvik::testing {
namespace {

std::shared_ptr<Item> Named(int id, std::string first, std::string second, int rarity = 1) {
  auto item = std::make_shared<Item>();
  item->Id = id;
  item->FirstName = std::move(first);
  item->SecondName = std::move(second);
  item->Rarity = rarity;
  return item;
}
std::vector<int> Ids(const ItemList& items) {
  std::vector<int> ids;
  for (const auto& i : items) ids.push_back(i->Id);
  return ids;
}
// The lambda holds its own copy of the ids, because it is called after this parameter has gone.
// Only membership counts, not their order.
OwnsItem OwnedIds(std::vector<int> ids) {
  return [ids](const Item& i) { return std::find(ids.begin(), ids.end(), i.Id) != ids.end(); };
}

// Alphabetical compares no names: owned first, "DEFAULT" (any case) first, exactly "HOME"
// last; other modes end on rarity; ties keep their order.
TEST(LockerSortTest, ItemOrdersAreStableByTheirKeys) {
  // Ids follow input order, so a tie that kept its place is easy to see. Item 4's lower-case
  // "home" must not sink to the end, while item 3's lower-case "default" must still rise.
  const ItemList items{Named(1, "Zed", "HOME", 3),  Named(2, "Alpha", "Away", 2), Named(3, "default", "Away", 1),
                       Named(4, "Beta", "home", 1), Named(5, "Gamma", "Alt", 3),  Named(6, "Delta", "Away", 2)};
  struct Case {
    EquipmentSortMode mode;
    std::vector<int> owned;
    std::vector<int> expected;
  };
  for (const Case& c : {
           // With nothing owned, 3 rises as the default, 1 sinks as HOME, and 2, 4, 5, 6 stay as
           // given. Owning 1 and 5 puts both ahead of the default, with HOME still last inside the
           // pair: 5, 1, then 3. Rarity runs upwards from 1 to 3, and there HOME counts for
           // nothing, so 1 stays before 5. In the Rating row the owned 6 leads and the rest go by
           // rarity.
           Case{EquipmentSortMode::Alphabetical, {}, {3, 2, 4, 5, 6, 1}},
           Case{EquipmentSortMode::Alphabetical, {1, 5}, {5, 1, 3, 2, 4, 6}},
           Case{EquipmentSortMode::Rarity, {}, {3, 4, 2, 6, 1, 5}},
           Case{EquipmentSortMode::Rating, {6}, {6, 3, 4, 2, 1, 5}},
       }) {
    // The sort works in place, so each case needs a fresh copy; otherwise ties would inherit the
    // order of the case before.
    ItemList sorted = items;
    LockerSort::SortItems(sorted, c.mode, OwnedIds(c.owned));
    EXPECT_EQ(Ids(sorted), c.expected) << static_cast<int>(c.mode);
  }
}

TEST(LockerSortTest, PlayerOrdersByRarityNameAndRating) {
  const ItemList players{Named(1, "A", "oakes", 1), Named(2, "B", "Brand", 3), Named(3, "C", "Oakes", 2),
                         Named(4, "D", "avery", 3), Named(5, "E", "Cole", 1)};
  const PlayerRatingOf rating = [](const Item& p) { return p.Id == 5 ? 80 : p.Id == 3 ? 70 : 0; };
  struct Case {
    EquipmentSortMode mode;
    std::vector<int> expected;
  };
  // Rarity runs downwards here, the reverse of the items: 2 and 4 have 3, item 3 has 2, 1 and 5
  // have 1, and names do not break the ties. By second name the order is avery, Brand, Cole,
  // oakes, Oakes. By rating 80 and 70 lead, then the zeros 1, 2, 4 stay in input order.
  for (const Case& c :
       {Case{EquipmentSortMode::Rarity, {2, 4, 3, 1, 5}}, Case{EquipmentSortMode::Alphabetical, {4, 2, 5, 1, 3}},
        Case{EquipmentSortMode::Rating, {5, 3, 1, 2, 4}}}) {
    ItemList sorted = players;
    LockerSort::SortPlayers(sorted, c.mode, rating);
    EXPECT_EQ(Ids(sorted), c.expected) << static_cast<int>(c.mode);
  }
  ItemList sorted = players;
  // The ids are given as 5, 2 but come out as 2, 5: owned players move forward in list order, and
  // the others follow in theirs.
  LockerSort::SortUnlockedFirst(sorted, OwnedIds({5, 2}));
  EXPECT_EQ(Ids(sorted), (std::vector<int>{2, 5, 1, 3, 4}));
}

TEST(LockerSortTest, NamesCompareByLettersThenCase) {
  EXPECT_LT(LockerSort::CompareNames("apple", "Banana"), 0);
  EXPECT_LT(LockerSort::CompareNames("Banana", "cherry"), 0);
  // Case decides only between equal letters, and lower case goes first where the two differ.
  EXPECT_LT(LockerSort::CompareNames("ann", "Ann"), 0);
  EXPECT_LT(LockerSort::CompareNames("Ann", "ANN"), 0);
  EXPECT_EQ(LockerSort::CompareNames("Cole", "Cole"), 0);
  // The shorter name wins although its capital C would lose to c, so length is settled before
  // case.
  EXPECT_LT(LockerSort::CompareNames("Col", "cole"), 0);
}

// One card per family: the owned "HOME" variant, else the last owned one, else the first in
// sorted order; families keep the order of their first appearance.
TEST(LockerSortTest, FamiliesShowOneRepresentative) {
  const ItemList catalogue{Named(1, "Harbour", "Away"), Named(2, "Harbour", "HOME"), Named(3, "harbour", "Alt"),
                           Named(4, "Ridge", "Away"),   Named(5, "Ridge", "Alt"),    Named(6, "Vale", "Away")};
  struct Case {
    std::vector<int> owned;
    std::vector<int> expected;
  };
  // Family names match in any case, so item 3 belongs to Harbour. Owning 1 and 2 shows 2, the HOME
  // variant; owning nothing shows 1, 4 and 6. Owning 4, 5 and 1 shows 5 for Ridge, the later in
  // list order, and 1 for Harbour, whose HOME variant is not owned.
  for (const Case& c : {Case{{1, 2}, {2, 4, 6}}, Case{{}, {1, 4, 6}}, Case{{4, 5, 1}, {1, 5, 6}}}) {
    EXPECT_EQ(Ids(LockerSort::FamilyRepresentatives(catalogue, catalogue, OwnedIds(c.owned))), c.expected);
  }
}

class LockerListsTest : public LockerTest {};

// With every item listed, an exclusive one the user lacks gets no card; cards are named after
// their item's short code and arrive one per frame.
TEST_F(LockerListsTest, ListsSkipUnownedExclusivesAndBuildOneCardPerFrame) {
  auto* menu = Menu();
  menu->showAllItems = true;
  std::shared_ptr<Jersey> exclusive;
  for (const auto& j : catalogue->Jerseys)
    if (j->Exclusivity != 0) exclusive = j;
  if (!exclusive) {
    // With no exclusive jersey to find, the last one is marked as such. The pointer is shared, so
    // the mark lands on the catalogue's own object, and it must be there before the cards are
    // drawn.
    exclusive = catalogue->Jerseys.back();
    exclusive->Exclusivity = 1;
  }
  menu->DrawJerseyCards();
  // Two frames are too few for the whole list, so this count must lie below the settled one.
  Step(2);
  const int early = jerseys->transform().childCount();
  StepUntilListsSettle();
  const int all = jerseys->transform().childCount();
  EXPECT_LT(early, all) << "cards arrive frame by frame";
  EXPECT_GT(all, 0);
  for (int k = 0; k < all; ++k) EXPECT_NE(jerseys->transform().GetChild(k)->gameObject().name(), exclusive->ShortCode);
  EXPECT_NE(jerseys->transform().GetChild(0)->gameObject().GetComponent<ItemCardController>(), nullptr);
  EXPECT_EQ(jerseys->transform().GetChild(0)->gameObject().name(),
            jerseys->transform().GetChild(0)->gameObject().GetComponent<ItemCardController>()->item->ShortCode);
}

// A player in slot three is listed at 2 against 2 and not at 3 against 3.
TEST_F(LockerListsTest, TheThirdSlotIsListedOnlyWhileTheTeamPlaysTwo) {
  // Three of the four fill the slots; the fourth stands in none and so stays listed at either
  // size.
  auto owned = OwnPlayers(4);
  team->ChangePlayer(0, owned[0]);
  team->ChangePlayer(1, owned[1]);
  team->ChangePlayer(2, owned[2]);
  auto* menu = Menu();
  holder->playersUnlocked = 3;
  holder->SetPlayersPerTeamGameSettings(2);
  menu->DrawPlayerCards();
  StepUntilListsSettle();
  EXPECT_TRUE(Listed(owned[2]->Id));
  EXPECT_FALSE(Listed(owned[1]->Id));
  holder->SetPlayersPerTeamGameSettings(3);
  // A single step must do here. Listed skips cards that are being destroyed, so an old card on its
  // way out does not count.
  Step();
  EXPECT_FALSE(Listed(owned[2]->Id)) << "a team-size change refreshes the list at once";
  EXPECT_TRUE(Listed(owned[3]->Id));
}

TEST_F(LockerListsTest, TheSortButtonCyclesAlphabeticalRarityRating) {
  auto* menu = Menu();
  using M = EquipmentSortMode;
  struct Case {
    M mode;
    bool az, rarity, rating;
  };
  // The fourth click comes back to the first mode, which closes the cycle.
  for (const Case& c : {Case{M::Alphabetical, true, false, false}, Case{M::Rarity, false, true, false},
                        Case{M::Rating, false, false, true}, Case{M::Alphabetical, true, false, false}}) {
    menu->SortPlayerButtonClicked();
    EXPECT_EQ(menu->playerSortMode, c.mode);
    EXPECT_EQ(menu->azButton->activeSelf(), c.az);
    EXPECT_EQ(menu->rarityButton->activeSelf(), c.rarity);
    EXPECT_EQ(menu->ratingButton->activeSelf(), c.rating);
  }
}

TEST_F(LockerListsTest, TabsSetTheTitleAndTheTarget) {
  auto* menu = Menu();
  struct Case {
    int tab;
    const char* title;
    int target;
  };
  // Targets 0 to 2 are slots and 3 lies past them, for kinds that go on the whole team. The
  // sneaker and accessory tabs start on the first slot instead.
  for (const Case& c : {Case{0, "Jerseys", 3}, Case{1, "Shorts", 3}, Case{2, "Sneakers", 0}, Case{3, "Emblems", 3},
                        Case{4, "Kits", 3}, Case{5, "Accessories", 0}, Case{6, "Basketballs", 3}}) {
    // Reset each time, so a target left by the previous tab cannot pass for this one's.
    menu->highlightedPlayerIndex = -1;
    menu->TabIndexChanged(c.tab);
    EXPECT_EQ(menu->tabLabel->text(), c.title);
    EXPECT_EQ(menu->highlightedPlayerIndex, c.target) << c.title;
    EXPECT_EQ(menu->activeTab, c.tab);
  }
  menu->highlightedPlayerIndex = 1;
  menu->TabIndexChanged(9);
  EXPECT_EQ(menu->highlightedPlayerIndex, 1) << "an unknown tab changes no target";
  EXPECT_EQ(menu->tabLabel->text(), "Basketballs");
}

// A later profile notice builds nothing again; and once the menu is gone its events reach
// nothing of it.
TEST_F(LockerListsTest, ALaterProfileNoticeRebuildsNothingAndADestroyedMenuHearsNothing) {
  OwnPlayers(2);
  auto* menu = Menu();
  StepUntilListsSettle();
  ASSERT_TRUE(menu->initialised);
  // The object itself is remembered, not its name, because a rebuilt list would hold an equally
  // named card in a new object.
  GameObject* firstCard = &players->transform().GetChild(0)->gameObject();
  MainGameDataHolder::OnProfileDataLoaded.Raise();
  StepUntilListsSettle();
  EXPECT_EQ(&players->transform().GetChild(0)->gameObject(), firstCard);
  Destroy(&menu->gameObject());
  Step();
  // Raising these is itself the check: a handler still subscribed would run on the destroyed menu.
  MainGameDataHolder::OnProfileDataLoaded.Raise();
  MainGameDataHolder::OnItemUnlocked.Raise(1, catalogue->Jerseys.front()->Id);
  holder->SetPlayersPerTeamGameSettings(1);
  holder->OnTeamUpdated.Raise();
  holder->OnUserLeveledUp.Raise();
  Step(3);
  EXPECT_EQ(EquipmentMenuController::Current(), nullptr);
}

// Unlocks count on their kind's badge and the total (players on their own badge only);
// acknowledging one empties it and rebuilds the total from the seven item badges.
TEST_F(LockerListsTest, BadgesCountByKindAndRebuildTheTotal) {
  GameObject* root = GameObject::Create("Badges");
  auto* notifications = root->AddComponent<ItemNotifications>();
  // The order matters, since the cases below address badges by position, with the total at 8. Each
  // name is also the preference key its count is stored under.
  const char* names[] = {"BadgePlayers",     "BadgeJerseys",     "BadgeShorts", "BadgeSneakers", "BadgeEmblems",
                         "BadgeAccessories", "BadgeBasketballs", "BadgeKits",   "BadgeTotal"};
  for (const char* name : names) {
    GameObject* badge = GameObject::Create(name);
    badge->transform().SetParent(&root->transform(), false);
    notifications->itemNotifications.push_back(badge->AddComponent<NotificationIcon>());
  }
  Step();
  struct Case {
    ItemType type;
    int badge;
  };
  // Nine unlocks with the kit twice: the kit badge reaches 2, and the total is 9 less the one
  // player, 8. The coins raised afterwards have no badge and leave it at 8.
  for (const Case& c : {Case{ItemType::Player, 0}, Case{ItemType::Jersey, 1}, Case{ItemType::Pants, 2},
                        Case{ItemType::Boots, 3}, Case{ItemType::Emblem, 4}, Case{ItemType::AccessorySet, 5},
                        Case{ItemType::Basketball, 6}, Case{ItemType::Kit, 7}, Case{ItemType::Kit, 7}})
    MainGameDataHolder::OnItemUnlocked.Raise(static_cast<int>(c.type), 1);
  MainGameDataHolder::OnItemUnlocked.Raise(static_cast<int>(ItemType::Coins), 1);
  auto count = [&](int k) { return notifications->itemNotifications[k]->count; };
  EXPECT_EQ(count(0), 1);
  EXPECT_EQ(count(7), 2);
  EXPECT_EQ(count(8), 8) << "the total counts the item badges, not the players";
  EXPECT_EQ(Preferences::GetInt("BadgeKits", 0), 2);
  // Clearing the two kits leaves six item badges at 1 each, so the rebuilt total is 6.
  notifications->itemNotifications[7]->Acknowledged();
  EXPECT_EQ(count(7), 0);
  EXPECT_EQ(count(8), 6);
  EXPECT_EQ(count(1), 1) << "the other counts are kept";
  EXPECT_EQ(Preferences::GetInt("BadgeTotal", 0), 6);
  Destroy(root);
  Step();
  // A handler that outlived its object would raise the stored jersey count from 1 to 2.
  MainGameDataHolder::OnItemUnlocked.Raise(static_cast<int>(ItemType::Jersey), 2);  // reaches nothing destroyed
  EXPECT_EQ(Preferences::GetInt("BadgeJerseys", 0), 1);
}

}  // namespace
}  // namespace slamvik::testing
