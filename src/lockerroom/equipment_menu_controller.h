#pragma once
// The locker room: one screen controller behind the locker panel (items, alias "equipment")
// and the ballers panel (players, alias "teammenu"). It keeps one list of cards per kind,
// built one card per frame, the user's team as menu characters, the team cards, the two
// player detail cards and the statistics panel, and it makes every change of the user's team
// from the locker room, each saved at once.
//
// The controller sits on an object that stays active while the panels come and go, so the
// list routines run on while a panel is hidden.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "engine/ui/layout_types.h"
#include "src/lockerroom/item_list_sorting.h"
#include "src/lockerroom/locker_room_equipping.h"
#include "src/profile/item_type.h"
#include "src/profile/kit.h"
#include "src/profile/user_team.h"
#include "src/shell/single_instance.h"
#include "src/slamvik.h"

namespace engine {
class Camera;
class Template;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace engine

namespace slamvik {

class EquipmentDragController;
class ItemCardController;
class KitCardController;
class MenuPanelEvents;
class PlayerDetailCardController;
class PlayerItemCardController;
class TeamStatController;
class TeamView;
class UIBasketballController;

// It is also the locker room's equipping seam (LockerRoomEquipping), which the variant panel,
// the purchase cards and the drag and drop reach it through.
class EquipmentMenuController final : public SingleInstance<EquipmentMenuController>, public LockerRoomEquipping {
 public:
  using SingleInstance<EquipmentMenuController>::Current;
  using SortMode = EquipmentSortMode;
  static constexpr int NoTarget = -1;
  static constexpr int WholeTeam = LockerRoomEquipping::WholeTeam;
  static constexpr int SlotCount = 3;
  static constexpr int SneakersTab = 2;
  static constexpr int AccessoriesTab = 5;
  static constexpr float BurstScale = 70;
  static constexpr float BurstSeconds = 3;
  static constexpr float ListFadeSeconds = 0.3f;
  static constexpr float CloseAllDelay = 0.16f;
  static constexpr float TeamCardCloseFade = 0.15f;
  static constexpr float TeamCardCloseScale = 0.827f;
  static constexpr float ListCardCloseScale = 0.5f;
  static constexpr float TeamCardOpenScale = 0.5f;
  static constexpr float ListCardOpenScale = 0.525f;
  static constexpr Vector3 TeamCardOpenPosition{0, 300, 0};
  static constexpr Vector3 ListCardOpenPosition{0, 256, 0};
  static constexpr const char* EquipSound = "Special&Powerup36";
  // The tab titles by tab number; the equip target each tab sets.
  static constexpr std::array<const char*, 7> TabTitles{"Jerseys", "Shorts",      "Sneakers",   "Emblems",
                                                        "Kits",    "Accessories", "Basketballs"};
  static constexpr std::array<int, 7> TabTargets{WholeTeam, WholeTeam, 0, WholeTeam, WholeTeam, 0, WholeTeam};

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // ---- lists (equipment_menu_lists.cpp) ----
  // Stops the staged redraw and starts it again: the player list, then each item list one
  // frame end apart.
  void DrawItems();
  void DrawPlayerCards();
  void DrawJerseyCards();
  void DrawPantsCards();
  void DrawBootsCards();
  void DrawEmblemCards();
  void DrawKitCards();
  void DrawAccessoryCards();
  void DrawBasketballCards();
  // At once: team players lose their cards, the rest redraw, newly owned players get one.
  void RefreshPlayerCards();
  void RemoveDrawnPlayer(int id);
  // The list orders, with ownership and ratings from the profile.
  static void SortItems(ItemList& items, SortMode mode);
  static void SortPlayers(ItemList& players, SortMode mode);
  static void SortUnlockedFirst(ItemList& items);
  static std::vector<std::shared_ptr<Kit>> GetUnlockedKits(const std::vector<std::shared_ptr<Kit>>& kits);
  static bool Owns(const Item& item);

  // ---- tabs, sorting, highlights ----
  void TabIndexChanged(int tab);
  void SortPlayerButtonClicked();
  void ToggleAllItems();
  void ToggleAllItems(bool on);
  // Developer tool: grants everything, then redraws.
  void UnlockAllItems(bool on);
  void ForceHighlightActivePlayer(int index);
  // A list card pressed: the variant panel lists its family (or a kit card's colourways).
  void VS_ShowKitVariants(ItemCardController* card, ItemType kind);
  void VS_ShowKitVariants(KitCardController* kitCard);

  // ---- equipping (equipment_menu_equipping.cpp) ----
  void SelectActiveItem(ItemType kind, int itemId) override;
  void ChangeEquippedItem(ItemType kind, int itemId);
  void ChangePlayerItem(int slot, const std::shared_ptr<Item>& item, ItemType kind) override;
  void SwapPlayer(int highlighted, int dragged) override;
  void SwitchToTeamKit(bool on) override;
  void PlayParticleEffect(int slot) override;
  void UpdateUserTeamLevels();
  void VariantSelected(const std::shared_ptr<Item>& item) override;
  void KitVariantSelected(const KitVariant& variant) override;
  void OnPlayerUpgraded();
  void OnUserLeveledUp();
  bool CheckTeamIsValid() override;
  void ToggleVisiblePlayers();
  void HighlightActivePlayer(int index) override;
  void ForceHighlightTeam();
  void UnHighlightTeam();
  // Draws the three team cards from the team's slots.
  void DrawTeamCards();
  // The kind named by an item's class ("Jersey" 1 ... "AccessorySet" 9), or -1.
  static int KindOfClass(const std::string& className);

  // ---- detail cards (equipment_menu_detail_panels.cpp) ----
  void OnPlayerCardPressed(PlayerItemCardController* card, bool teamPlayer) override;
  void ShowDetailPanel(bool teamPanel, Transform* caller);
  void CloseDetailPanel(bool teamPanel);
  void CloseDetailPanels() override;
  bool ShowingDetailPanel() const;
  bool ShowingDetailPanel(bool teamPanel) const override;
  // The drag and drop exchanges the two open detail cards.
  void OnSwitchButtonPressed();

  // ---- the seam's target and statistics ----
  int HighlightedPlayerIndex() const override { return highlightedPlayerIndex; }
  void SetHighlightedPlayerIndex(int index) override { highlightedPlayerIndex = index; }
  // The statistics with `player` in `slot`'s place; the team's own again.
  void ComparePlayer(int slot, const Player& player) override;
  void ShowTeamStats() override;

  // ---- state ----
  std::shared_ptr<UserTeam> activeTeam;
  int unlockedPlayers = 1;  // not read
  Ref<Camera> mainCamera;
  std::vector<Ref<TeamView>> teamViews;
  Ref<GameObject> variantSelector;          // the variant panel, hidden with each tab change
  std::vector<Ref<GameObject>> tabPages;    // the list each tab shows, by tab number
  std::vector<Ref<ui::Button>> tabButtons;  // by tab number
  Ref<ui::Text> tabLabel;
  std::vector<Ref<GameObject>> playerNumberToggles;
  Ref<GameObject> switchButton;
  Ref<TeamStatController> teamStatController;
  Ref<EquipmentDragController> dragController;
  Ref<MenuPanelEvents> lockerMenu, ballerMenu;
  std::vector<Ref<UIBasketballController>> uiBasketballs;
  std::vector<Ref<GameObject>> playerIndicators;
  std::shared_ptr<const Template> itemCardPrefab, playerCardPrefab, kitCardPrefab;
  Ref<GameObject> playerContainer, jerseyContainer, pantsContainer, bootsContainer, emblemContainer, accessoryContainer,
      basketballContainer, kitContainer;
  Ref<GameObject> playerTab, jerseyTab;
  Ref<PlayerDetailCardController> playerDetailCard, teamDetailCard;
  Ref<GameObject> teamContainer, tabBG, playerNumberToggleButton;
  float transitionSpeed = 0.5f;  // not read
  int highlightedPlayerIndex = WholeTeam;
  bool showAllItems = false;
  Ref<GameObject> azButton, rarityButton, ratingButton;
  bool initialised = false;
  SortMode playerSortMode = SortMode::Alphabetical, jerseySortMode = SortMode::Alphabetical,
           pantsSortMode = SortMode::Alphabetical, bootsSortMode = SortMode::Alphabetical,
           emblemSortMode = SortMode::Alphabetical, accessorySortMode = SortMode::Alphabetical,
           basketballSortMode = SortMode::Alphabetical, kitSortMode = SortMode::Alphabetical;
  std::vector<int> drawnPlayers, drawnJerseys, drawnPants, drawnBoots, drawnEmblems, drawnAccessories, drawnBasketballs,
      drawnKits;
  std::vector<Ref<PlayerItemCardController>> teamCards;
  Ref<GameObject> teamCardTransform, playerCardTransform;  // the cards pressed to open the detail cards
  std::shared_ptr<const Template> particleEffectPrefab;
  Ref<GameObject> particleEffectHolder1, particleEffectHolder2, particleEffectHolder3;
  int sortButtonIndex = -1;
  float fadeInSpeed = 0.3f;
  float fadeOutSpeed = 0.3f;
  int activeTab = 0;

  static constexpr auto JsonFields() {
    using E = EquipmentMenuController;
    return std::tuple{JsonField{"fadeInSpeed", &E::fadeInSpeed}, JsonField{"fadeOutSpeed", &E::fadeOutSpeed}};
  }
  static auto LayoutRefs() {
    using E = EquipmentMenuController;
    return std::tuple{ui::LayoutRef{"teamViews", &E::teamViews},
                      ui::LayoutRef{"variantSelector", &E::variantSelector},
                      ui::LayoutRef{"tabPages", &E::tabPages},
                      ui::LayoutRef{"tabButtons", &E::tabButtons},
                      ui::LayoutRef{"tabLabel", &E::tabLabel},
                      ui::LayoutRef{"playerNumberToggles", &E::playerNumberToggles},
                      ui::LayoutRef{"switchButton", &E::switchButton},
                      ui::LayoutRef{"teamStatController", &E::teamStatController},
                      ui::LayoutRef{"dragController", &E::dragController},
                      ui::LayoutRef{"lockerMenu", &E::lockerMenu},
                      ui::LayoutRef{"ballerMenu", &E::ballerMenu},
                      ui::LayoutRef{"uiBasketballs", &E::uiBasketballs},
                      ui::LayoutRef{"playerIndicators", &E::playerIndicators},
                      ui::LayoutRef{"itemCardPrefab", &E::itemCardPrefab},
                      ui::LayoutRef{"playerCardPrefab", &E::playerCardPrefab},
                      ui::LayoutRef{"kitCardPrefab", &E::kitCardPrefab},
                      ui::LayoutRef{"playerContainer", &E::playerContainer},
                      ui::LayoutRef{"jerseyContainer", &E::jerseyContainer},
                      ui::LayoutRef{"pantsContainer", &E::pantsContainer},
                      ui::LayoutRef{"bootsContainer", &E::bootsContainer},
                      ui::LayoutRef{"emblemContainer", &E::emblemContainer},
                      ui::LayoutRef{"accessoryContainer", &E::accessoryContainer},
                      ui::LayoutRef{"basketballContainer", &E::basketballContainer},
                      ui::LayoutRef{"kitContainer", &E::kitContainer},
                      ui::LayoutRef{"playerTab", &E::playerTab},
                      ui::LayoutRef{"jerseyTab", &E::jerseyTab},
                      ui::LayoutRef{"playerDetailCard", &E::playerDetailCard},
                      ui::LayoutRef{"teamDetailCard", &E::teamDetailCard},
                      ui::LayoutRef{"teamContainer", &E::teamContainer},
                      ui::LayoutRef{"tabBG", &E::tabBG},
                      ui::LayoutRef{"playerNumberToggleButton", &E::playerNumberToggleButton},
                      ui::LayoutRef{"azButton", &E::azButton},
                      ui::LayoutRef{"rarityButton", &E::rarityButton},
                      ui::LayoutRef{"ratingButton", &E::ratingButton},
                      ui::LayoutRef{"teamCards", &E::teamCards},
                      ui::LayoutRef{"particleEffectPrefab", &E::particleEffectPrefab},
                      ui::LayoutRef{"particleEffectHolder1", &E::particleEffectHolder1},
                      ui::LayoutRef{"particleEffectHolder2", &E::particleEffectHolder2},
                      ui::LayoutRef{"particleEffectHolder3", &E::particleEffectHolder3}};
  }
  static auto LayoutCalls() {
    using E = EquipmentMenuController;
    return std::tuple{ui::LayoutCall{"TabIndexChanged", &E::TabIndexChanged},
                      ui::LayoutCall{"SortPlayerButtonClicked", &E::SortPlayerButtonClicked},
                      ui::LayoutCall{"ToggleVisiblePlayers", &E::ToggleVisiblePlayers},
                      ui::LayoutCall{"OnSwitchButtonPressed", &E::OnSwitchButtonPressed},
                      ui::LayoutCall{"CloseDetailPanels", &E::CloseDetailPanels}};
  }

 private:
  enum class ListKind { Players, Jerseys, Pants, Boots, Emblems, Kits, Accessories, Basketballs, Count };

  // The first full draw, once a holder with a profile and rules exists.
  Routine InitialiseWhenReady();
  void FirstFullDraw();
  void TeamSizeChanged();
  void TeamChangedElsewhere();
  void ItemUnlocked(int itemType, int itemId);
  void LockerPanelOpened();
  void BallerPanelOpened();
  void PanelClosed();
  void RedrawTeamViews();
  void ShowTeamBasketball();
  // The screen's buttons, found by name in the panels built before the controller.
  void WireButtons();

  Routine StagedDraw();
  void StartList(ListKind kind, Routine routine);
  Routine DrawItemList(ListKind kind, ItemList items, ItemType type, SortMode mode, GameObject* container,
                       std::vector<int>* drawn);
  Routine DrawPlayerList(ItemList players);
  Routine DrawKitList();
  void SetUpPlayerCard(PlayerItemCardController& card, const std::shared_ptr<Player>& player);
  GameObject* MakeCard(const std::shared_ptr<const Template>& templ, GameObject& container);
  // A card's drag: what it carries, and the drop side it reports to.
  void SetUpDragCard(GameObject& go, Component* card, const std::shared_ptr<Item>& item, ItemType type);
  static void ClearContainer(GameObject& container);
  static void HandStagedEnabler(GameObject* container);
  static int PlayersPerTeam();
  bool InActiveSlots(const Player& player) const;

  void RefreshKits(ItemType kind);
  void RedrawTeamCardsAndPlayers();

  void ShowDetailHolder(bool teamPanel);
  void StopDetailTweens(bool teamPanel);

  RoutineHandle stagedDraw_;
  RoutineHandle initialise_;
  std::array<RoutineHandle, static_cast<std::size_t>(ListKind::Count)> lists_;
};

}  // namespace slamvik
