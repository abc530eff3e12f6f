// Opening, closing and switching the two player detail cards: one for a team slot, one for a
// list card. Each opens over its panel (which fades out) and closes back onto its caller.
#include "engine/animation/animator.h"
#include "engine/tween/motion_tweens.h"
#include "engine/tween/value_tweens.h"
#include "engine/ui/canvas_group.h"
#include "src/lockerroom/equipment_drag_controller.h"
#include "src/lockerroom/equipment_menu_controller.h"
#include "src/lockerroom/player_detail_card_controller.h"
#include "src/lockerroom/player_item_card_controller.h"
#include "src/lockerroom/team_stat_controller.h"
#include "src/profile/main_game_data_holder.h"
#include "src/shell/audio_manager.h"
#include "src/shell/ui/ui_sound.h"

namespace slamvik {

namespace {
// Motion and value tweens are killed separately, as one object may be the target of both kinds.
void StopTweens(Object* target) {
  if (!target) return;
  MotionTweens::Kill(target);
  ValueTweens::Kill(target);
}
// A null result, from a missing panel or one without a canvas group, makes opening and closing
// switch at once instead of animating.
ui::CanvasGroup* FaderOf(GameObject* panel) { return panel ? panel->GetComponent<ui::CanvasGroup>() : nullptr; }
// The object a detail card opens and closes with: its parent, or the card itself.
GameObject& HolderOf(PlayerDetailCardController& detail) {
  Transform* parent = detail.transform().parent();
  return parent ? parent->gameObject() : detail.gameObject();
}
}  // namespace

void EquipmentMenuController::OnPlayerCardPressed(PlayerItemCardController* card, bool teamPlayer) {
  if (!card) return;
  // The cast also rejects a card with no item or with an item that is not a player.
  auto player = std::dynamic_pointer_cast<Player>(card->item);
  if (!player) return;
  PlayerDetailCardController* detail = teamPlayer ? teamDetailCard.get() : playerDetailCard.get();
  // The first child is recorded if there is one, otherwise the card itself. This happens before
  // the check for a detail card, so the pressed card is remembered even without one.
  Transform* first = card->transform().childCount() > 0 ? card->transform().GetChild(0) : &card->transform();
  (teamPlayer ? teamCardTransform : playerCardTransform) = &first->gameObject();
  if (!detail) return;
  // If the team has a slot for this player, the slot's own player object is shown in place of the
  // card's.
  std::shared_ptr<Player> shown = player;
  if (activeTeam)
    if (UserTeamPlayer* slot = activeTeam->GetTeamPlayer(player.get()); slot && slot->player) shown = slot->player;
  detail->player = shown;
  detail->jersey = activeTeam ? activeTeam->teamJersey : nullptr;
  detail->cardController = card;
  // The drag must carry the player now shown, not the one from the last press.
  SetUpDragCard(detail->gameObject(), detail, shown, ItemType::Player);
  detail->Draw();
  ui_sound::Play("PopUp");
  // Placed on the pressed card before the panel opens, because the opening move starts from
  // wherever the detail card stands.
  detail->transform().SetPosition(card->transform().position());
  ShowDetailPanel(teamPlayer, &card->transform());
  if (AudioManager* audio = AudioManager::Current()) audio->PlayPlayerName(player->SecondName + " 1_1_P");
}

// Runs before each animated open or close, so that leftovers of the previous one do not compete
// with the new tweens or hide what is being shown.
void EquipmentMenuController::StopDetailTweens(bool teamPanel) {
  GameObject* panel = teamPanel ? teamContainer.get() : tabBG.get();
  PlayerDetailCardController* detail = teamPanel ? teamDetailCard.get() : playerDetailCard.get();
  StopTweens(FaderOf(panel));
  if (panel) StopTweens(panel);
  if (detail) StopTweens(&detail->gameObject());
}

void EquipmentMenuController::ShowDetailPanel(bool teamPanel, Transform* caller) {
  PlayerDetailCardController* detail = teamPanel ? teamDetailCard.get() : playerDetailCard.get();
  GameObject* panel = teamPanel ? teamContainer.get() : tabBG.get();
  if (!detail) return;
  // Remembered so that CloseDetailPanel can send the card back there; with null it returns to its
  // local origin.
  detail->caller = caller ? &caller->gameObject() : nullptr;
  ui::CanvasGroup* fader = FaderOf(panel);
  if (fader) {
    StopDetailTweens(teamPanel);
    const float fade = teamPanel ? fadeInSpeed : ListFadeSeconds;
    Ref<GameObject> hidden = panel;
    // The panel is deactivated only once fully faded. The callback holds a Ref and checks it,
    // since the panel may be destroyed before the fade ends.
    ValueTweens::Fade(*fader, 0, fade).OnComplete([hidden] {
      if (hidden) hidden->SetActive(false);
    });
    HolderOf(*detail).SetActive(true);
    // The team card grows from 0.5 to 1 while moving to local (0, 300, 0); the list card grows
    // from 0.525 to 1 while moving to (0, 256, 0).
    const float start = teamPanel ? TeamCardOpenScale : ListCardOpenScale;
    Transform& t = detail->transform();
    t.SetLocalScale({start, start, 1});
    MotionTweens::MoveLocal(t, teamPanel ? TeamCardOpenPosition : ListCardOpenPosition, fadeInSpeed);
    MotionTweens::Scale(t, Vector3{1, 1, 1}, fadeInSpeed);
  } else {
    // With nothing to fade, the two are swapped at once and the card keeps its position and scale.
    HolderOf(*detail).SetActive(true);
    if (panel) panel->SetActive(false);
  }
  // The switch button appears only when both detail cards are open and both show owned players, as
  // an exchange needs two of them.
  PlayerDetailCardController* other = teamPanel ? playerDetailCard.get() : teamDetailCard.get();
  if (other && other->gameObject().activeInHierarchy() && detail->ShowsOwnedPlayer() && other->ShowsOwnedPlayer() &&
      switchButton) {
    Ref<GameObject> button = switchButton;
    // The delay equals the opening time, so the button appears as the card arrives.
    ValueTweens::DelayedCall(fadeInSpeed, [button] {
      if (button) button->SetActive(true);
    }).SetTarget(this);
  }
}

void EquipmentMenuController::CloseDetailPanel(bool teamPanel) {
  PlayerDetailCardController* detail = teamPanel ? teamDetailCard.get() : playerDetailCard.get();
  GameObject* panel = teamPanel ? teamContainer.get() : tabBG.get();
  if (detail) {
    // Read before anything changes, so that only a card actually on screen gets the Hide trigger.
    const bool shown = detail->gameObject().activeInHierarchy();
    ui::CanvasGroup* fader = FaderOf(panel);
    if (fader) {
      StopDetailTweens(teamPanel);
      // Opening left the panel inactive after its fade, so it must be active again for the fade in
      // to be seen.
      panel->SetActive(true);
      if (shown)
        if (Animator* a = detail->animator) a->SetTrigger("Hide");
      ValueTweens::Fade(*fader, 1, teamPanel ? TeamCardCloseFade : ListFadeSeconds);
      Transform& t = detail->transform();
      const float end = teamPanel ? TeamCardCloseScale : ListCardCloseScale;
      // The caller's place is taken in world space, as it need not share the detail card's parent.
      if (GameObject* c = detail->caller)
        MotionTweens::Move(t, c->transform().position(), fadeOutSpeed);
      else
        MotionTweens::MoveLocal(t, Vector3{0, 0, 0}, fadeOutSpeed);
      Ref<GameObject> holder = &HolderOf(*detail);
      // The holder is hidden when the shrink ends, to 0.827 for the team card or 0.5 for the list
      // card; hiding it sooner would cut the closing short.
      MotionTweens::Scale(t, Vector3{end, end, 1}, fadeOutSpeed).OnComplete([holder] {
        if (holder) holder->SetActive(false);
      });
    } else {
      detail->transform().SetLocalPosition({0, 0, 0});
      HolderOf(*detail).SetActive(false);
      if (panel) panel->SetActive(true);
    }
  }
  if (playerNumberToggleButton) playerNumberToggleButton->SetActive(true);
  if (switchButton) switchButton->SetActive(false);
  // Effects on both cards are removed, whichever one is closing.
  if (PlayerDetailCardController* d = teamDetailCard) d->DestroyParticleEffects();
  if (PlayerDetailCardController* d = playerDetailCard) d->DestroyParticleEffects();
}

// Closes both cards together without moving or scaling them: the buttons and effects change now,
// the cards and panels after 0.16 seconds.
void EquipmentMenuController::CloseDetailPanels() {
  if (playerNumberToggleButton) playerNumberToggleButton->SetActive(true);
  if (switchButton) switchButton->SetActive(false);
  if (PlayerDetailCardController* d = teamDetailCard) d->DestroyParticleEffects();
  if (PlayerDetailCardController* d = playerDetailCard) d->DestroyParticleEffects();
  // The cards and panels are looked up when the call fires, so any that is gone by then is
  // skipped.
  ValueTweens::DelayedCall(CloseAllDelay, [this] {
    if (PlayerDetailCardController* d = teamDetailCard) HolderOf(*d).SetActive(false);
    if (PlayerDetailCardController* d = playerDetailCard) HolderOf(*d).SetActive(false);
    if (teamContainer) teamContainer->SetActive(true);
    if (tabBG) tabBG->SetActive(true);
  }).SetTarget(this);
}

bool EquipmentMenuController::ShowingDetailPanel() const {
  return ShowingDetailPanel(true) || ShowingDetailPanel(false);
}

bool EquipmentMenuController::ShowingDetailPanel(bool teamPanel) const {
  const Ref<PlayerDetailCardController>& detail = teamPanel ? teamDetailCard : playerDetailCard;
  // Tests the whole hierarchy, so a card under a hidden holder counts as closed, while one still
  // shrinking counts as showing until its holder is hidden.
  return detail && detail->gameObject().activeInHierarchy();
}

// The exchange itself belongs to the drag and drop, which knows both cards' places.
void EquipmentMenuController::OnSwitchButtonPressed() {
  if (EquipmentDragController* drag = dragController) drag->SwitchDetailCards();
}

void EquipmentMenuController::ComparePlayer(int slot, const Player& player) {
  TeamStatController* stats = teamStatController;
  MainGameDataHolder* holder = MainGameDataHolder::Current();
  if (!stats || !holder) return;
  // The comparison reads the user's own record: an unowned player has no stats to compare.
  const auto& owned = holder->ProfileData->userPlayers;
  // A missing or null record leaves the statistics as they are. The owned record is passed on, not
  // the player given by the caller.
  if (auto found = owned.find(player.Id); found != owned.end() && found->second)
    stats->ComparePlayer(slot, found->second);
}

void EquipmentMenuController::ShowTeamStats() {
  if (TeamStatController* stats = teamStatController) {
    // Updated before being shown, so the team's current figures replace any comparison.
    stats->UpdateStats();
    stats->ShowStats();
  }
}

}  // namespace slamvik
