/*
 * Ties the locker room screen to profile events, panel events and buttons, and answers each with
 * redraws or a new equip target. Awake subscribes. Start and the profile-loaded event each launch
 * a routine that waits for the profile, team and rules, then makes the first full draw once. Later
 * handlers work on the shared activeTeam, highlightedPlayerIndex and activeTab; team and team-size
 * changes are ignored until initialised is set, because the first draw covers them.
 */
#include "src/lockerroom/equipment_menu_controller.h"

#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "src/lockerroom/equipment_drag_controller.h"
#include "src/lockerroom/item_card_controller.h"
#include "src/lockerroom/kit_card_controller.h"
#include "src/lockerroom/menu_panel_events.h"
#include "src/lockerroom/player_detail_card_controller.h"
#include "src/lockerroom/player_item_card_controller.h"
#include "src/lockerroom/team_stat_controller.h"
#include "src/lockerroom/team_view.h"
#include "src/lockerroom/ui_basketball_controller.h"
#include "src/lockerroom/variant_selector.h"
#include "src/profile/item_collection.h"
#include "src/profile/main_game_data_holder.h"

namespace slamvik {

// Every subscription is owned by the controller and ends with it: the holder outlives the
// menu scene, and a handler left behind would call into a destroyed screen.
void EquipmentMenuController::Awake() {
  // An object that fails to claim the instance subscribes to nothing, so events are not handled
  // twice.
  if (!ClaimInstance()) return;
  ClaimEquipping();
  Listen(MainGameDataHolder::OnProfileDataLoaded, [this] { initialise_ = StartRoutine(InitialiseWhenReady()); });
  Listen(MainGameDataHolder::OnItemUnlocked, [this](int type, int id) { ItemUnlocked(type, id); });
  Listen(MainGameDataHolder::OnToggleAllItems, [this](bool on) { ToggleAllItems(on); });
  Listen(MainGameDataHolder::OnUnlockAllItems, [this](bool on) { UnlockAllItems(on); });
  // The four events above belong to the class, but these belong to the holder object, so a holder
  // must already exist here for them to be heard.
  if (MainGameDataHolder* holder = MainGameDataHolder::Current()) {
    Listen(holder->OnPlayersPerTeamUpdated, [this] { TeamSizeChanged(); });
    Listen(holder->OnUserLeveledUp, [this] { OnUserLeveledUp(); });
    Listen(holder->OnTeamUpdated, [this] { TeamChangedElsewhere(); });
    Listen(holder->OnPlayerUpgraded, [this] { OnPlayerUpgraded(); });
  }
  if (MenuPanelEvents* panel = lockerMenu) {
    Listen(panel->Opened, [this] { LockerPanelOpened(); });
    Listen(panel->Closed, [this] { PanelClosed(); });
  }
  if (MenuPanelEvents* panel = ballerMenu) {
    Listen(panel->Opened, [this] { BallerPanelOpened(); });
    Listen(panel->Closed, [this] { PanelClosed(); });
  }
  WireButtons();
  showAllItems = !ItemCardController::CardCollectionMode();
}

void EquipmentMenuController::WireButtons() {
  // The handler copies k, since the loop variable is gone by the time a button is pressed. A null
  // entry is skipped without shifting the tab numbers after it.
  for (int k = 0; k < static_cast<int>(tabButtons.size()); ++k)
    if (ui::Button* b = tabButtons[k]) Listen(b->onClick, [this, k] { TabIndexChanged(k); });
  // All three share one handler: a press means "next mode" whichever button is showing.
  for (GameObject* go : {azButton.get(), rarityButton.get(), ratingButton.get()})
    if (ui::Button* b = go ? go->GetComponent<ui::Button>() : nullptr)
      Listen(b->onClick, [this] { SortPlayerButtonClicked(); });
  if (ui::Button* b = playerNumberToggleButton ? playerNumberToggleButton->GetComponent<ui::Button>() : nullptr)
    Listen(b->onClick, [this] { ToggleVisiblePlayers(); });
  if (ui::Button* b = switchButton ? switchButton->GetComponent<ui::Button>() : nullptr)
    Listen(b->onClick, [this] { OnSwitchButtonPressed(); });
  for (auto& ref : teamCards)
    if (PlayerItemCardController* card = ref)
      if (ui::Button* b = card->button) Listen(b->onClick, [this, ref] { OnPlayerCardPressed(ref.get(), true); });
  // Before the cards start: a card learns then whether it is a team card and where it drags.
  for (auto& ref : teamCards)
    if (PlayerItemCardController* card = ref) SetUpDragCard(card->gameObject(), card, card->item, ItemType::Player);
  // This uses whatever player the detail card holds now; OnPlayerCardPressed repeats the set-up
  // for the player it shows.
  for (PlayerDetailCardController* detail : {playerDetailCard.get(), teamDetailCard.get()})
    if (detail) SetUpDragCard(detail->gameObject(), detail, detail->player, ItemType::Player);
}

void EquipmentMenuController::OnDestroy() {
  ReleaseEquipping();  // only its own claim: a second menu never took the first one's
  SingleInstance<EquipmentMenuController>::OnDestroy();
}

void EquipmentMenuController::Start() {
  // Covers a profile that finished loading before Awake subscribed to the event.
  if (!initialised) initialise_ = StartRoutine(InitialiseWhenReady());
}

// Checks once per frame end. It gives up if the holder is gone; a later profile-loaded event
// starts a new wait.
Routine EquipmentMenuController::InitialiseWhenReady() {
  while (true) {
    MainGameDataHolder* holder = MainGameDataHolder::Current();
    if (!holder) co_return;
    if (holder->ProfileData && holder->ProfileData->userTeam && holder->gameSettings()) break;
    co_await WaitForEndOfFrame{};
  }
  // Start and the event can each leave a routine waiting; the second to get here finds the flag
  // set and draws nothing.
  if (!initialised) FirstFullDraw();
}

int EquipmentMenuController::PlayersPerTeam() {
  MainGameDataHolder* holder = MainGameDataHolder::Current();
  // Falls back to a team of one while there is no holder or no rules.
  return holder && holder->gameSettings() ? holder->gameSettings()->PlayersPerTeam() : 1;
}

void EquipmentMenuController::FirstFullDraw() {
  // Set before the draws because TeamSizeChanged, called below, returns at once while it is false.
  initialised = true;
  activeTeam = MainGameDataHolder::Current()->ProfileData->userTeam;
  DrawItems();
  DrawTeamCards();
  RedrawTeamViews();
  ShowTeamBasketball();
  TeamSizeChanged();
  if (TeamStatController* stats = teamStatController) stats->TeamUpdated();
}

void EquipmentMenuController::RedrawTeamViews() {
  for (auto& ref : teamViews)
    if (TeamView* view = ref) {
      // Handed over on every redraw, since TeamChangedElsewhere may have replaced the team object.
      view->team = activeTeam;
      view->DrawTeam();
    }
}

void EquipmentMenuController::ShowTeamBasketball() {
  if (!activeTeam) return;
  // Must come before teamBasketball is read below, so the balls are drawn from the team's items as
  // just assigned.
  activeTeam->AssignAllItems();
  for (auto& ref : uiBasketballs)
    if (UIBasketballController* ball = ref) {
      ball->item = activeTeam->teamBasketball;
      ball->Draw();
    }
}

void EquipmentMenuController::TeamSizeChanged() {
  if (!initialised) return;
  RefreshPlayerCards();
  for (auto& ref : teamViews)
    if (TeamView* view = ref) view->ToggleVisiblePlayers(SlotCount, true);
  DrawTeamCards();
}

void EquipmentMenuController::TeamChangedElsewhere() {
  MainGameDataHolder* holder = MainGameDataHolder::Current();
  if (!holder || !initialised) return;
  // The pointer is fetched again because the profile may now hold a different team object; the
  // draws below all read activeTeam.
  activeTeam = holder->ProfileData->userTeam;
  DrawTeamCards();
  RedrawTeamViews();
  ShowTeamBasketball();
}

// Redraws only the list of the unlocked kind. The item id is not used, and a kind without a case
// here is ignored.
void EquipmentMenuController::ItemUnlocked(int itemType, int) {
  switch (static_cast<ItemType>(itemType)) {
    case ItemType::Player:
      return DrawPlayerCards();
    case ItemType::Jersey:
      return DrawJerseyCards();
    case ItemType::Pants:
      return DrawPantsCards();
    case ItemType::Boots:
      return DrawBootsCards();
    case ItemType::Emblem:
      return DrawEmblemCards();
    case ItemType::Kit:
      return DrawKitCards();
    case ItemType::AccessorySet:
      return DrawAccessoryCards();
    case ItemType::Basketball:
      return DrawBasketballCards();
    default:
      return;
  }
}

void EquipmentMenuController::LockerPanelOpened() {
  ShowTeamBasketball();  // drawn first while the panel was hidden, where the drawer finds no parts
  // These two tabs equip a single slot (their entry in TabTargets is 0), so the current target is
  // kept. The other tabs go back to the whole team in its kit.
  if (activeTab == SneakersTab || activeTab == AccessoriesTab) return;
  highlightedPlayerIndex = WholeTeam;
  if (activeTeam) SwitchToTeamKit(true);
}

void EquipmentMenuController::BallerPanelOpened() {
  // NoTarget is -1, which matches no indicator, so all of them go dark and no slot stays targeted.
  ForceHighlightActivePlayer(NoTarget);
  // The team cards were drawn while the panel was hidden, where their drawers find no parts.
  DrawTeamCards();
  // They stand by the team size, which may have changed since the screen was built.
  if (EquipmentDragController* drag = dragController) drag->ShowCards(false);
}

// Serves both panels. Both detail cards are closed whether or not they are open, which also brings
// back the panels behind them, and then the profile is saved.
void EquipmentMenuController::PanelClosed() {
  RedrawTeamViews();
  CloseDetailPanel(true);
  CloseDetailPanel(false);
  if (MainGameDataHolder* holder = MainGameDataHolder::Current()) holder->SaveProfileData(false);
}

void EquipmentMenuController::TabIndexChanged(int tab) {
  activeTab = tab;
  if (variantSelector) {
    // Closed with its state, so the next press lists its family afresh.
    if (auto* panel = variantSelector->GetComponent<VariantSelector>()) panel->HidePanel();
    variantSelector->SetActive(false);
  }
  // TabTitles and TabTargets have seven entries each, so tabs 0 to 6 pass and the two lookups
  // below stay in bounds.
  if (tab < 0 || tab >= static_cast<int>(TabTitles.size())) return;
  for (int k = 0; k < static_cast<int>(tabPages.size()); ++k)
    if (tabPages[k]) tabPages[k]->SetActive(k == tab);
  if (ui::Text* t = tabLabel) t->SetText(TabTitles[tab]);
  // For example, tab 2 (Sneakers) targets slot 0, while tab 0 (Jerseys) targets the whole team.
  highlightedPlayerIndex = TabTargets[tab];
}

void EquipmentMenuController::SortPlayerButtonClicked() {
  // Starts at -1, so successive presses give 0, 1, 2 and then 0 again: alphabetical, rarity,
  // rating, alphabetical.
  sortButtonIndex = sortButtonIndex >= 2 ? 0 : sortButtonIndex + 1;
  static constexpr std::array<SortMode, 3> Cycle{SortMode::Alphabetical, SortMode::Rarity, SortMode::Rating};
  playerSortMode = Cycle[sortButtonIndex];
  // Only the button of the mode now in force stays visible.
  if (azButton) azButton->SetActive(sortButtonIndex == 0);
  if (rarityButton) rarityButton->SetActive(sortButtonIndex == 1);
  if (ratingButton) ratingButton->SetActive(sortButtonIndex == 2);
  DrawPlayerCards();
}

void EquipmentMenuController::ToggleAllItems() {
  showAllItems = !showAllItems;
  DrawItems();
}

// Sets the state the event carries instead of flipping it, so a repeated event changes nothing.
void EquipmentMenuController::ToggleAllItems(bool on) {
  showAllItems = on;
  DrawItems();
}

void EquipmentMenuController::UnlockAllItems(bool) {
  MainGameDataHolder* holder = MainGameDataHolder::Current();
  if (!holder) {
    Log::Error("EquipmentMenuController: nothing unlocked without the game-data holder");
    return;
  }
  ItemCollection* c = ItemCollection::Current();
  // Players are counted, so each run adds one more of every player; the other kinds are simply
  // unlocked.
  for (const auto& p : c->Players) holder->AddPlayerQuantity(p, 1);
  for (const auto& j : c->Jerseys) holder->UnlockJersey(*j);
  for (const auto& p : c->Pants) holder->UnlockPants(*p);
  for (const auto& b : c->Boots) holder->UnlockBoots(*b);
  for (const auto& e : c->Emblems) holder->UnlockEmblem(*e);
  for (const auto& a : c->AccessorySets) holder->UnlockAccessory(*a);
  for (const auto& b : c->Basketballs) holder->UnlockBasketball(*b);
  // One redraw after all the grants, so the lists are rebuilt from the final ownership.
  DrawItems();
}

void EquipmentMenuController::ForceHighlightActivePlayer(int index) {
  // An index outside the list switches every indicator off but is still stored as the target.
  for (int k = 0; k < static_cast<int>(playerIndicators.size()); ++k)
    if (playerIndicators[k]) playerIndicators[k]->SetActive(k == index);
  highlightedPlayerIndex = index;
}

namespace {
// The panel, shown: a tab change hides it, and it fills itself from the pressed card.
VariantSelector* ShownPanel(GameObject* panel) {
  auto* selector = panel ? panel->GetComponent<VariantSelector>() : nullptr;
  if (!selector) {
    Log::Warning("EquipmentMenuController: no variant panel to show the variants in");
    return nullptr;
  }
  // Activated before it is returned, so the caller fills a panel that is already active.
  panel->SetActive(true);
  return selector;
}
}  // namespace

void EquipmentMenuController::VS_ShowKitVariants(ItemCardController* card, ItemType kind) {
  if (VariantSelector* panel = ShownPanel(variantSelector)) panel->ShowKitVariants(card, kind);
}

void EquipmentMenuController::VS_ShowKitVariants(KitCardController* kitCard) {
  if (VariantSelector* panel = ShownPanel(variantSelector)) panel->ShowKitVariants(kitCard);
}

}  // namespace slamvik
