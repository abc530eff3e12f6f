#pragma once
// The drop side of the locker room's drag and drop: the three team cards (laid out by team
// size), the targets under a dragged card (a team card for players, a character for items),
// and the drop applied through the equipment menu (LockerRoomEquipping). A team card dropped
// on another swaps the two slots after a 0.35 s slide; a player dropped on a slot sends the
// slot's player off as a ghost card.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/resources.h"
#include "engine/core/routine.h"
#include "engine/ui/layout_types.h"
#include "src/profile/player.h"
#include "src/profile/user_team_player.h"
#include "src/slamvik.h"

namespace engine::ui {
class PointerEventData;
class RectTransform;
}  // namespace engine::ui

namespace slamvik {

class DragCard;
class PlayerDetailCardController;
class PlayerItemCardController;
class TeamView;

class EquipmentDragController final : public Component {
 public:
  // The sounds of a drop: on the whole team, on one slot.
  static constexpr const char* TeamDropSound = "Special&Powerup36";
  static constexpr const char* SlotDropSound = "PopDown";
  // The ghost of a replaced player slides off to this x over these seconds.
  static constexpr float GhostExitX = 2500;
  static constexpr float GhostSeconds = 0.95f;
  // Within this many times the scaled card's half size around its centre counts as on it.
  static constexpr float BoundFactor = 0.75f;
  // A new face is happy for this long before it turns normal again.
  static constexpr float HappyFaceSeconds = 1;
  // Where each detail card stands in its holder once open.
  static constexpr Vector3 TeamDetailPosition{0, 300, 0};
  static constexpr Vector3 ListDetailPosition{0, 256, 0};
  static constexpr const char* DetailSwitchSound = "PopUp";
  static constexpr int NoTarget = -1;

  // Listens to the team size while it lives; the tweens it runs stop when it goes.
  void Awake() override;
  void OnDestroy() override;

  void DragStarted();
  void HighlightTargetPlayer(const ui::PointerEventData& eventData, DragCard& card);
  // Whether the pointer is within 1.5 times the scaled card around its centre (strict).
  static bool WithinCardBound(const ui::PointerEventData& eventData, const ui::RectTransform& rt);
  // Applies the drop; always false (the card goes back to its place).
  bool OnEndDrag(const ui::PointerEventData& eventData, DragCard& card, bool hideOnCancelledDrag);
  void SwitchTeamPlayers(int second, const std::shared_ptr<Player>& player);
  void RefreshCards(int first, int second);
  void SpawnGhostCard(const UserTeamPlayer* slot, ui::RectTransform& target);
  // Both detail cards open: they slide to each other's place, the team slot of the team card
  // takes the list card's player, and the two cards exchange their players.
  void SwitchDetailCards();
  void DrawCards();
  void ShowCards(bool smooth);
  void OnPlayersPerTeamUpdated();
  void RefreshPlayerCards();
  // The x of team card `index` at a team size (clamped to 1..3).
  static float TeamCardX(int index, int playersPerTeam);
  bool Animating() const { return animations_ > 0; }

  // Bound in the screen.
  void TeamCardsPressed(int index);
  void SetPlayerCount(int playersPerTeam);
  void SetPlayerCardDraggable();
  void HideTeamMenu();

  Event<> OnDragStarted;
  Event<> OnSwitchedPlayer;  // never raised
  bool switched = false;
  float drawCardsDelay = 0;
  Color highlightColor{1, 1, 1, 1};
  Ref<TeamView> userTeam;
  std::vector<Ref<ui::RectTransform>> playerBounds;
  std::vector<Ref<PlayerItemCardController>> teamCards;
  std::shared_ptr<const Template> playerCardPrefab;
  Ref<PlayerDetailCardController> playerDetailCard, teamDetailCard;
  Ref<GameObject> playerDetailCardPanel, teamDetailCardPanel;
  Ref<GameObject> listPlayerCardsRight;
  // Not read: the equipment menu plays the drop bursts in its own holders.
  std::shared_ptr<const Template> particleEffectPrefab;
  Ref<GameObject> particleEffectHolder1, particleEffectHolder2, particleEffectHolder3;
  bool draggingCard = false;
  float switchSpeed = 0.35f;  // seconds
  Ref<ui::RectTransform> rectTransform;
  int highlightedPlayerIndex = NoTarget;
  bool playerHighlighted = false;
  int teamcardIndex = 0;
  // The sound the last drop played ("" before any), for the screen's tests and tools.
  std::string lastDropSound;
  static constexpr std::array<float, 3> player1Offsets{0, 350, 0};
  static constexpr std::array<float, 3> player2Offsets{0, -350, -750};
  static constexpr std::array<float, 3> player3Offsets{0, 350, 750};

  static constexpr auto JsonFields() {
    using C = EquipmentDragController;
    return std::tuple{JsonField{"drawCardsDelay", &C::drawCardsDelay}, JsonField{"highlightColor", &C::highlightColor},
                      JsonField{"switchSpeed", &C::switchSpeed}};
  }
  static auto LayoutRefs() {
    using C = EquipmentDragController;
    return std::tuple{ui::LayoutRef{"userTeam", &C::userTeam},
                      ui::LayoutRef{"playerBounds", &C::playerBounds},
                      ui::LayoutRef{"teamCards", &C::teamCards},
                      ui::LayoutRef{"playerCardPrefab", &C::playerCardPrefab},
                      ui::LayoutRef{"playerDetailCard", &C::playerDetailCard},
                      ui::LayoutRef{"teamDetailCard", &C::teamDetailCard},
                      ui::LayoutRef{"playerDetailCardPanel", &C::playerDetailCardPanel},
                      ui::LayoutRef{"teamDetailCardPanel", &C::teamDetailCardPanel},
                      ui::LayoutRef{"listPlayerCardsRight", &C::listPlayerCardsRight},
                      ui::LayoutRef{"rectTransform", &C::rectTransform},
                      ui::LayoutRef{"particleEffectPrefab", &C::particleEffectPrefab},
                      ui::LayoutRef{"particleEffectHolder1", &C::particleEffectHolder1},
                      ui::LayoutRef{"particleEffectHolder2", &C::particleEffectHolder2},
                      ui::LayoutRef{"particleEffectHolder3", &C::particleEffectHolder3}};
  }
  static auto LayoutCalls() {
    using C = EquipmentDragController;
    return std::tuple{ui::LayoutCall{"TeamCardsPressed", &C::TeamCardsPressed},
                      ui::LayoutCall{"SetPlayerCount", &C::SetPlayerCount},
                      ui::LayoutCall{"SetPlayerCardDraggable", &C::SetPlayerCardDraggable},
                      ui::LayoutCall{"HideTeamMenu", &C::HideTeamMenu}};
  }

 private:
  static int PlayersPerTeam();
  int TeamCardIndex(const DragCard& card) const;
  bool ShowsPlayer(int teamCard) const;
  void UnhighlightTeamCards();
  void PlayDropSound(const char* name);
  Routine DrawCardsRoutine();
  Routine HideTeamMenuRoutine();
  int animations_ = 0;  // swaps and ghosts running
};

}  // namespace slamvik
