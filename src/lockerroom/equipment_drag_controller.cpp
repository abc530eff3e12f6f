/*
 * Finds what a dragged card is over, applies the drop through the equipment menu and animates the
 * team cards. HighlightTargetPlayer leaves its result in playerHighlighted and
 * highlightedPlayerIndex, and OnEndDrag acts on those two fields instead of testing the pointer
 * again, so highlighting has to come first. Swaps, detail exchanges and ghosts raise animations_
 * while they run, and HideTeamMenu waits for it to fall to zero. Team data changes through the
 * menu; the cards are then redrawn from the profile's team.
 */
#include "src/lockerroom/equipment_drag_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/tween/motion_tweens.h"
#include "engine/tween/value_tweens.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/rect_transform.h"
#include "src/lockerroom/drag_card.h"
#include "src/lockerroom/locker_room_equipping.h"
#include "src/lockerroom/player_detail_card_controller.h"
#include "src/lockerroom/player_item_card_controller.h"
#include "src/lockerroom/ui_player_face_controller.h"
#include "src/profile/bundle.h"
#include "src/profile/main_game_data_holder.h"
#include "src/profile/user_team.h"
#include "src/shell/audio_manager.h"

namespace slamvik {

namespace {
// The offset tables hold one entry for each team size up to this, so both PlayersPerTeam and
// TeamCardX clamp to it before indexing.
constexpr int TeamCardCount = 3;

UserTeam* Team() {
  MainGameDataHolder* holder = MainGameDataHolder::Current();
  return holder ? holder->ProfileData->userTeam.get() : nullptr;
}

ui::RectTransform* RectOf(Component* c) { return c ? c->GetComponent<ui::RectTransform>() : nullptr; }
}  // namespace

void EquipmentDragController::Awake() {
  if (!rectTransform) rectTransform = GetComponent<ui::RectTransform>();
  if (MainGameDataHolder* holder = MainGameDataHolder::Current())
    Listen(holder->OnPlayersPerTeamUpdated, [this] { OnPlayersPerTeamUpdated(); });
}

void EquipmentDragController::OnDestroy() {
  // Stops the delayed hides that ShowCards tagged with this object; the card slides are tied to
  // their rectangles, so they are stopped one by one below.
  ValueTweens::Kill(this);
  for (const auto& card : teamCards)
    if (card)
      if (ui::RectTransform* rect = RectOf(card.get())) MotionTweens::Kill(rect);
}

int EquipmentDragController::PlayersPerTeam() {
  MainGameDataHolder* holder = MainGameDataHolder::Current();
  const int n = holder ? holder->gameSettings()->PlayersPerTeam() : 1;
  return std::clamp(n, 1, TeamCardCount);
}

float EquipmentDragController::TeamCardX(int index, int playersPerTeam) {
  // Team size 1..3 becomes table column 0..2. For two players, card 0 stands at 350 and card 1 at
  // -350; for three, card 1 moves out to -750.
  const int size = std::clamp(playersPerTeam, 1, TeamCardCount) - 1;
  switch (index) {
    case 0:
      return player1Offsets[static_cast<size_t>(size)];
    case 1:
      return player2Offsets[static_cast<size_t>(size)];
    case 2:
      return player3Offsets[static_cast<size_t>(size)];
    default:
      return 0;
  }
}

void EquipmentDragController::DragStarted() {
  draggingCard = true;
  OnDragStarted.Raise();
}

bool EquipmentDragController::WithinCardBound(const ui::PointerEventData& eventData, const ui::RectTransform& rt) {
  // The pointer is converted into the parent's space because localPosition is measured there.
  // Without a parent rectangle there is nothing to compare in, so the answer is false.
  const Transform* parent = rt.transform().parent();
  const ui::RectTransform* parentRect = parent ? parent->gameObject().GetComponent<ui::RectTransform>() : nullptr;
  Vector2 local;
  if (!parentRect || !ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(*parentRect, eventData.position,
                                                                                   eventData.enterEventCamera(), local))
    return false;
  const Vector3 at = rt.transform().localPosition();
  const Vector3 scale = rt.transform().localScale();
  const Rect r = rt.rect();
  // A card 200 wide at scale 0.5 is 100 wide on screen terms of its parent, and 0.75 * 200 * 0.5
  // accepts less than 75 to either side of its position.
  return std::fabs(local.x - at.x) < BoundFactor * r.width * scale.x &&
         std::fabs(local.y - at.y) < BoundFactor * r.height * scale.y;
}

// The drag card and the card controller are different components, so they are matched by the game
// object they share. A card from the list gives NoTarget, which is how OnEndDrag tells a swap from
// a replacement.
int EquipmentDragController::TeamCardIndex(const DragCard& card) const {
  for (size_t i = 0; i < teamCards.size(); ++i)
    if (teamCards[i] && &teamCards[i]->gameObject() == &card.gameObject()) return static_cast<int>(i);
  return NoTarget;
}

bool EquipmentDragController::ShowsPlayer(int teamCard) const {
  if (teamCard < 0 || static_cast<size_t>(teamCard) >= teamCards.size() || !teamCards[static_cast<size_t>(teamCard)])
    return false;
  return teamCards[static_cast<size_t>(teamCard)]->item != nullptr;
}

void EquipmentDragController::UnhighlightTeamCards() {
  for (const auto& card : teamCards)
    if (card) card->HighlightCard(false);
}

void EquipmentDragController::HighlightTargetPlayer(const ui::PointerEventData& eventData, DragCard& card) {
  LockerRoomEquipping* menu = LockerRoomEquipping::Current();
  // Clearing the flag makes OnEndDrag pass over both slot branches, so that a release with both
  // detail panels open reaches the detail exchange.
  if (menu && menu->ShowingDetailPanel(true)) {
    playerHighlighted = false;
    return;
  }
  if (card.playerCard || card.detailCard) {
    MainGameDataHolder* holder = MainGameDataHolder::Current();
    const int unlocked = holder ? holder->playersUnlocked : 1;
    int target = NoTarget;
    for (int i = 0; i < TeamCardCount && static_cast<size_t>(i) < teamCards.size(); ++i) {
      PlayerItemCardController* teamCard = teamCards[static_cast<size_t>(i)].get();
      // Bounds reach past the card's edges and may overlap, so the first match wins. The card
      // itself, inactive cards and slots not yet unlocked are never targets; without a profile
      // holder only slot 0 counts as unlocked.
      const bool isTarget = teamCard && target == NoTarget && i < unlocked &&
                            &teamCard->gameObject() != &card.gameObject() &&
                            teamCard->gameObject().activeInHierarchy() && WithinCardBound(eventData, *RectOf(teamCard));
      // The loop runs on after a hit so that the remaining cards lose a highlight from an earlier
      // pointer position.
      if (teamCard) teamCard->HighlightCard(isTarget);
      if (isTarget) target = i;
    }
    playerHighlighted = target != NoTarget;
    highlightedPlayerIndex = target;
    if (!menu) return;
    if (target == NoTarget) {
      menu->ShowTeamStats();
    } else if (!card.teamCard) {
      // Only a card from outside the team is compared with the slot's player; a team card over
      // another just highlights it.
      if (auto* player = dynamic_cast<const Player*>(card.item.get())) menu->ComparePlayer(target, *player);
    }
    return;
  }
  // Items go on the characters: boots and accessory sets on one, the rest on the whole team.
  int found = NoTarget;
  for (int i = 0; i < TeamCardCount && static_cast<size_t>(i) < playerBounds.size(); ++i)
    if (playerBounds[static_cast<size_t>(i)] && WithinCardBound(eventData, *playerBounds[static_cast<size_t>(i)])) {
      found = i;
      break;
    }
  // Read before HighlightActivePlayer below can change the menu's highlighted index.
  const bool wholeTeam = menu && menu->HighlightedPlayerIndex() == LockerRoomEquipping::WholeTeam;
  if (found != NoTarget) {
    const bool onePlayer = card.itemType == ItemType::Boots || card.itemType == ItemType::AccessorySet;
    if (onePlayer) {
      if (menu && menu->HighlightedPlayerIndex() != found) menu->HighlightActivePlayer(found);
      highlightedPlayerIndex = found;
    } else if (wholeTeam) {
      highlightedPlayerIndex = LockerRoomEquipping::WholeTeam;
    }
    playerHighlighted = true;
  } else {
    playerHighlighted = false;
    // Whole-team mode keeps its index while the pointer is off the characters; playerHighlighted
    // alone then stops the drop.
    if (!wholeTeam) highlightedPlayerIndex = NoTarget;
  }
}

void EquipmentDragController::PlayDropSound(const char* name) {
  lastDropSound = name;
  if (AudioManager* audio = AudioManager::Current()) audio->PlaySFX(name);
}

bool EquipmentDragController::OnEndDrag(const ui::PointerEventData&, DragCard& card, bool) {
  LockerRoomEquipping* menu = LockerRoomEquipping::Current();
  if (!menu) return false;
  const ItemType kind = card.itemType;
  const int id = card.item ? card.item->Id : 0;
  // The three outcomes are exclusive: an item for the whole team, a drop on one slot, or an
  // exchange of the two open detail cards. A release over nothing with fewer than two panels open
  // changes no equipment.
  if (playerHighlighted && highlightedPlayerIndex == LockerRoomEquipping::WholeTeam) {
    menu->SetHighlightedPlayerIndex(LockerRoomEquipping::WholeTeam);
    menu->SwitchToTeamKit(true);
    menu->SelectActiveItem(kind, id);
    menu->PlayParticleEffect(LockerRoomEquipping::WholeTeam);
    PlayDropSound(TeamDropSound);
  } else if (playerHighlighted && highlightedPlayerIndex >= 0 && highlightedPlayerIndex < TeamCardCount) {
    const int slot = highlightedPlayerIndex;
    const int dragged = TeamCardIndex(card);
    // Both slots need a player for a swap. A list card, or a team card where either side is empty,
    // takes the replacement path instead.
    if (dragged != NoTarget && ShowsPlayer(slot) && ShowsPlayer(dragged)) {
      SwitchTeamPlayers(dragged, std::dynamic_pointer_cast<Player>(card.item));
    } else {
      if (card.playerCard || card.detailCard) {
        // The ghost copies the slot's current player, so it must be made before ChangePlayerItem
        // puts the new one there.
        UserTeam* team = Team();
        if (static_cast<size_t>(slot) < teamCards.size() && teamCards[static_cast<size_t>(slot)])
          if (ui::RectTransform* target = RectOf(teamCards[static_cast<size_t>(slot)].get()))
            SpawnGhostCard(team ? &team->GetTeamPlayer(slot) : nullptr, *target);
      }
      if (menu->HighlightedPlayerIndex() == LockerRoomEquipping::WholeTeam)
        menu->SelectActiveItem(kind, id);
      else
        menu->ChangePlayerItem(slot, card.item, kind);
      if (card.playerCard || card.detailCard) {
        DrawCards();
        menu->CloseDetailPanels();
      }
    }
    UnhighlightTeamCards();
    PlayDropSound(SlotDropSound);
  } else if (menu->ShowingDetailPanel(true) && menu->ShowingDetailPanel(false)) {
    SwitchDetailCards();
  }
  menu->ShowTeamStats();
  // Spends the highlight, so another drop needs a fresh HighlightTargetPlayer call.
  playerHighlighted = false;
  return false;
}

void EquipmentDragController::SwitchDetailCards() {
  Ref<PlayerDetailCardController> list = playerDetailCard, team = teamDetailCard;
  if (!list || !team || !list->player || !team->player) return;
  Transform* listParent = list->transform().parent();
  Transform* teamParent = team->transform().parent();
  if (!listParent || !teamParent) return;
  // The holders are remembered here because both cards are moved out of them for the slide and
  // must find their way back.
  Ref<GameObject> listHolder = &listParent->gameObject(), teamHolder = &teamParent->gameObject();
  int slot = 0;  // the first slot when the team card shows none of the team
  if (UserTeam* userTeamData = Team())
    for (int k = 0; k < TeamCardCount; ++k) {
      const UserTeamPlayer& standing = userTeamData->GetTeamPlayer(k);
      // The id comes from the player object when there is one, otherwise from the slot's own
      // Player field.
      if ((standing.player ? standing.player->Id : standing.Player) == team->player->Id) slot = k;
    }
  ++animations_;
  // Each target is the resting place inside the other card's holder, turned into world space
  // because the cards slide under a common parent.
  const Vector3 listTo = teamParent->TransformPoint(ListDetailPosition);
  const Vector3 teamTo = listParent->TransformPoint(TeamDetailPosition);
  list->transform().SetParent(&transform());
  team->transform().SetParent(&transform());
  MotionTweens::Move(team->transform(), teamTo, switchSpeed);
  Ref<EquipmentDragController> self = this;
  // Both slides last switchSpeed, and this one alone carries the completion work, so the exchange
  // is applied once.
  MotionTweens::Move(list->transform(), listTo, switchSpeed)
      .OnComplete([self, list, team, listHolder, teamHolder, slot] {
        if (!self) return;
        if (list && team && listHolder && teamHolder) {
          LockerRoomEquipping* menu = LockerRoomEquipping::Current();
          // Has to run before the swap below, while list->player is still the player coming into
          // the team.
          if (menu) menu->ChangePlayerItem(slot, list->player, ItemType::Player);
          self->DrawCards();
          list->transform().SetParent(&listHolder->transform(), false);
          team->transform().SetParent(&teamHolder->transform(), false);
          // Each card returns to its own holder and only the players trade, so the cards look
          // exchanged while the objects keep their roles.
          std::swap(list->player, team->player);
          list->Draw();
          team->Draw();
          self->PlayDropSound(DetailSwitchSound);
          team->transform().SetLocalPosition(TeamDetailPosition);
          list->transform().SetLocalPosition(ListDetailPosition);
          if (menu) menu->CloseDetailPanels();
        }
        // Outside the check, so the count falls even when a card or holder has gone during the
        // slide.
        --self->animations_;
      });
}

void EquipmentDragController::SwitchTeamPlayers(int second, const std::shared_ptr<Player>&) {
  // The slot under the pointer is first and the dragged card's slot is second. Every early return
  // comes before animations_ is raised, so a refused swap leaves no count behind.
  const int first = highlightedPlayerIndex;
  if (first < 0 || second < 0 || static_cast<size_t>(std::max(first, second)) >= teamCards.size()) return;
  PlayerItemCardController* a = teamCards[static_cast<size_t>(first)].get();
  PlayerItemCardController* b = teamCards[static_cast<size_t>(second)].get();
  ui::RectTransform* ra = RectOf(a);
  ui::RectTransform* rb = RectOf(b);
  if (!ra || !rb) return;
  ++animations_;
  const int n = PlayersPerTeam();
  MotionTweens::MoveAnchored(*ra, {TeamCardX(second, n), 0}, switchSpeed);
  ra->transform().SetAsFirstSibling();
  // Neither card can be picked up during the slide; RefreshCards makes all team cards draggable
  // again.
  for (PlayerItemCardController* c : {a, b})
    if (auto* drag = c->GetComponent<DragCard>()) drag->draggable = false;
  Ref<EquipmentDragController> self = this;
  MotionTweens::MoveAnchored(*rb, {TeamCardX(first, n), 0}, switchSpeed).OnComplete([self, first, second] {
    if (self) self->RefreshCards(first, second);
  });
}

void EquipmentDragController::RefreshCards(int first, int second) {
  // Card objects stay bound to their slots. After sliding from 350 to -350, card 0 jumps back to
  // 350 and is redrawn with the other player, so the slide appears to have stuck.
  ShowCards(false);
  if (LockerRoomEquipping* menu = LockerRoomEquipping::Current()) menu->SwapPlayer(first, second);
  DrawCards();
  // Floored at zero because RefreshCards can also be called without a swap having raised the
  // count.
  animations_ = std::max(0, animations_ - 1);
  for (const auto& card : teamCards)
    if (card)
      if (auto* drag = card->GetComponent<DragCard>()) drag->draggable = true;
}

void EquipmentDragController::SpawnGhostCard(const UserTeamPlayer* slot, ui::RectTransform& target) {
  if (!slot || !slot->player || !playerCardPrefab || !target.transform().parent()) return;
  GameObject* go = Instantiate(*playerCardPrefab, target.transform().parent());
  auto* ghost = go ? go->GetComponent<PlayerItemCardController>() : nullptr;
  ui::RectTransform* rect = go ? go->GetComponent<ui::RectTransform>() : nullptr;
  if (!ghost || !rect) return;
  ++animations_;
  // Takes the target's position and sibling index, so the ghost starts exactly where the replaced
  // card stands.
  rect->SetAnchoredPosition(target.anchoredPosition());
  go->transform().SetSiblingIndex(target.transform().GetSiblingIndex());
  ghost->item = slot->player;
  ghost->jersey = slot->jersey;
  ghost->Draw();
  Ref<EquipmentDragController> self = this;
  Ref<GameObject> ghostRef = go;
  MotionTweens::MoveAnchoredX(*rect, GhostExitX, GhostSeconds).OnComplete([self, ghostRef] {
    // The ghost is destroyed even if the controller has gone; only the count needs the controller.
    if (ghostRef) Destroy(ghostRef.get());
    if (self) self->animations_ = std::max(0, self->animations_ - 1);
  });
}

void EquipmentDragController::DrawCards() {
  // Nothing is drawn while the object is inactive, so a later DrawCards call has to bring the
  // cards up to date.
  if (!gameObject().activeInHierarchy()) return;
  StartRoutine(DrawCardsRoutine());
}

Routine EquipmentDragController::DrawCardsRoutine() {
  if (!Team()) co_return;
  // The team is read again after the wait: the profile may have been replaced meanwhile.
  auto drawAll = [this](Player::Expression face) {
    UserTeam* team = Team();
    if (!team) return;
    for (int i = 0; i < TeamCardCount && static_cast<size_t>(i) < teamCards.size(); ++i) {
      PlayerItemCardController* card = teamCards[static_cast<size_t>(i)].get();
      if (!card) continue;
      const UserTeamPlayer& slot = team->GetTeamPlayer(i);
      card->item = slot.player;
      card->jersey = slot.jersey;
      if (card->faceController) card->faceController->expression = face;
      card->Draw();
    }
  };
  // Draws every team card twice, first with the happy face and then, after the wait, with the
  // normal one.
  drawAll(Player::Expression::Happy);
  co_await WaitForSeconds{HappyFaceSeconds};
  drawAll(Player::Expression::Normal);
}

void EquipmentDragController::ShowCards(bool smooth) {
  const int n = PlayersPerTeam();
  auto rectAt = [this](int i) -> ui::RectTransform* {
    return static_cast<size_t>(i) < teamCards.size() ? RectOf(teamCards[static_cast<size_t>(i)].get()) : nullptr;
  };
  for (int i = 0; i < TeamCardCount; ++i) {
    ui::RectTransform* rect = rectAt(i);
    if (!rect) continue;
    const Vector2 place{TeamCardX(i, n), 0};
    // Card 0 is shown at any size, card 1 from two players and card 2 only with three.
    const bool shown = i == 0 || (i == 1 && n > 1) || (i == 2 && n > 2);
    if (smooth) {
      // Shown during the slide, so a card leaving is seen going; hidden when it has gone.
      if (i == 1 && n >= 2) rect->gameObject().SetActive(true);
      if (i == 2 && n > 2) rect->gameObject().SetActive(true);
      Ref<GameObject> go = &rect->gameObject();
      MotionTweens::MoveAnchored(*rect, place, switchSpeed);
      // Waits twice the slide time, 0.7 s at the default 0.35, so the hide comes after the
      // movement has ended. Tagging the call with this object lets OnDestroy cancel it.
      ValueTweens::DelayedCall(2 * switchSpeed, [go, shown] {
        if (go) go->SetActive(shown);
      }).SetTarget(this);
    } else {
      rect->SetAnchoredPosition(place);
      rect->gameObject().SetActive(shown);
    }
    // A drag card returns to originalPos, so it must follow the layout or a cancelled drag would
    // land at the old team size's place.
    if (auto* drag = rect->GetComponent<DragCard>()) drag->originalPos = place;
  }
}

void EquipmentDragController::OnPlayersPerTeamUpdated() {
  // Slides only if the cards' parent is active in the scene; otherwise they are placed at once.
  const bool shown = !teamCards.empty() && teamCards[0] && teamCards[0]->transform().parent() &&
                     teamCards[0]->transform().parent()->gameObject().activeInHierarchy();
  ShowCards(shown);
  RefreshPlayerCards();
}

void EquipmentDragController::RefreshPlayerCards() {
  if (LockerRoomEquipping* menu = LockerRoomEquipping::Current()) menu->CheckTeamIsValid();
  DrawCards();
}

void EquipmentDragController::TeamCardsPressed(int index) {
  if (index < 0 || static_cast<size_t>(index) >= teamCards.size() || !teamCards[static_cast<size_t>(index)]) return;
  teamcardIndex = index;
  if (LockerRoomEquipping* menu = LockerRoomEquipping::Current())
    menu->OnPlayerCardPressed(teamCards[static_cast<size_t>(index)].get(), true);
}

void EquipmentDragController::SetPlayerCount(int playersPerTeam) {
  // Moves no card itself; the layout follows when the holder raises OnPlayersPerTeamUpdated.
  if (MainGameDataHolder* holder = MainGameDataHolder::Current()) holder->SetPlayersPerTeamGameSettings(playersPerTeam);
}

void EquipmentDragController::SetPlayerCardDraggable() {
  LockerRoomEquipping* menu = LockerRoomEquipping::Current();
  // Either detail panel blocks dragging from the list. The state is set only when this is called,
  // so it must be called again after a panel closes.
  const bool open = menu && (menu->ShowingDetailPanel(true) || menu->ShowingDetailPanel(false));
  if (!listPlayerCardsRight) return;
  for (DragCard* drag : listPlayerCardsRight->GetComponentsInChildren<DragCard>(true))
    if (drag->GetComponent<PlayerItemCardController>()) drag->SetEnabled(!open);
}

void EquipmentDragController::HideTeamMenu() { StartRoutine(HideTeamMenuRoutine()); }

// A swap reaches the team data only when its slide completes, so the menu is asked for after the
// running animations end, plus one more frame.
Routine EquipmentDragController::HideTeamMenuRoutine() {
  while (Animating()) co_await WaitForEndOfFrame{};
  co_await WaitForEndOfFrame{};
  MainGameDataHolder::OnMenuAsked.Raise("menu");
}

}  // namespace slamvik
