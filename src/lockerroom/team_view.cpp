/*
 * Draws the characters of a UserTeam into the holders p1 to p3 and moves those holders to the
 * positions for the team size. A slot index from 0 to 2 leads to a holder and to a drawer in
 * `uiPlayers`, and FillEmptyHolders has to supply the drawers before anything can be drawn.
 * DrawTeam builds the whole picture from `team`, while the kit and refresh methods redraw parts of
 * it through the same drawers. Visibility works on two levels: the holder is switched by the
 * player count, the character's own object by what its slot contains.
 */
#include "src/lockerroom/team_view.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/tween/motion_tweens.h"
#include "engine/ui/text.h"
#include "src/match/player_character_sprite_controller.h"
#include "src/match/player_look_rig.h"
#include "src/profile/main_game_data_holder.h"

namespace slamvik {

namespace {
std::string UnlockLevelText(int level) {
  std::string text = TeamView::UnlockText;
  // UnlockText has to keep its {0}: replace throws when find comes back empty-handed. Level 5
  // makes the second line read "Level 5".
  text.replace(text.find("{0}"), 3, std::to_string(level));
  return text;
}
void Show(const Ref<GameObject>& go, bool on) {
  if (go) go->SetActive(on);
}
}  // namespace

void TeamView::Awake() {
  // The holders are filled first so that characters created here also get the layer and colour
  // settings below.
  FillEmptyHolders();
  for (auto& ref : uiPlayers)
    if (PlayerCharacterSpriteController* look = ref) {
      if (!layerName.empty()) look->SortingLayerName = layerName;
      // The offset is added to the drawer's own, so a second pass over the same drawer would shift
      // it twice.
      look->SortingOrderOffset += layerOffset;
      look->outlineColor = outlineColor;
      look->highlightColor = highlightColor;
    }
}

GameObject* TeamView::Holder(int slot) const {
  switch (slot) {
    case 0:
      return p1;
    case 1:
      return p2;
    case 2:
      return p3;
    default:
      return nullptr;
  }
}

PlayerCharacterSpriteController* TeamView::Drawer(int slot) {
  // A slot out of range gives null, so callers need only one check for a bad index and a missing
  // drawer.
  return slot >= 0 && slot < SlotCount ? uiPlayers[static_cast<size_t>(slot)].get() : nullptr;
}

void TeamView::FillEmptyHolders() {
  for (int k = 0; k < SlotCount; ++k) {
    auto& ref = uiPlayers[static_cast<size_t>(k)];
    GameObject* holder = Holder(k);
    // Slots that already have a drawer are passed over, which lets DrawTeam call this each time
    // without creating a second character.
    if (ref || !holder) continue;
    if (auto* found = holder->GetComponentInChildren<PlayerCharacterSpriteController>(true)) {
      ref = found;
      continue;
    }
    // The template is loaded only when the holder has no character of its own; if that fails, the
    // slot stays without a drawer and DrawTeam draws nothing.
    auto character = Resources::LoadTemplate(DisplayTemplatePath);
    if (!character) {
      Log::Error(Log::Text("TeamView: no template \"", DisplayTemplatePath, "\" for slot ", k + 1));
      continue;
    }
    if (GameObject* go = Instantiate(*character, &holder->transform()))
      ref = go->GetComponent<PlayerCharacterSpriteController>();
  }
}

int TeamView::PlayersPerTeamInForce() {
  MainGameDataHolder* holder = MainGameDataHolder::Current();
  // Without game settings the full three players count.
  return holder && holder->gameSettings() ? holder->gameSettings()->PlayersPerTeam() : SlotCount;
}

void TeamView::DrawTeam() {
  // A view drawn while still hidden (the end panel is filled before it shows) has not woken.
  FillEmptyHolders();
  // One missing drawer stops the whole drawing before any slot is touched, and the loop below
  // relies on this when it dereferences Drawer(k).
  for (int k = 0; k < SlotCount; ++k)
    if (!Drawer(k)) return;
  if (!team) return;
  useTeamKit = team->UseTeamKit == 1;
  const int shown = PlayersPerTeamInForce();
  team->AssignAllItems();
  for (int k = 0; k < SlotCount; ++k) {
    PlayerCharacterSpriteController& look = *Drawer(k);
    look.DrawFlipped = drawFlipped || (k == 2 && drawP3Flipped);
    const UserTeamPlayer& slot = team->GetTeamPlayer(k);
    look.SetFromUserTeamPlayer(&slot, team.get());
    // A locked or empty slot ends here with its label written, before its character is drawn or
    // its silhouette hidden.
    if (!CheckPlayerUnlocked(k, slot.player != nullptr)) continue;
    // An assigned character beyond the team size is switched off: with two players per team, slot
    // 2 stays inactive.
    look.gameObject().SetActive(k < shown);
    if (k == 2) Show(silhouetteP3, false);
    if (k == 1) Show(silhouetteP2, false);
    look.DrawCharacter(0);
    // The placeholder goes once a first real character has been drawn, so a team without any
    // leaves it standing.
    if (placeHolderMenuCharacters && placeHolderMenuCharacters->activeSelf())
      placeHolderMenuCharacters->SetActive(false);
  }
}

bool TeamView::CheckPlayerUnlocked(int index, bool playerSet) {
  // The first slot has neither a level to reach nor a label, so only its player matters.
  if (index != 1 && index != 2) return playerSet;
  ui::Text* label = index == 1 ? p2UnlockLabel.get() : p3UnlockLabel.get();
  MainGameDataHolder* holder = MainGameDataHolder::Current();
  if (holder) {
    const int needed = index == 1 ? holder->min2v2Level : holder->min3v3Level;
    const OfflineProfileData* profile = holder->ProfileData.get();
    // A missing profile counts as level 1. Without a holder the level test is skipped altogether
    // and only the assignment decides.
    const int level = profile && profile->userProfile ? profile->userProfile->userLevel : 1;
    // The level comes before the assignment, so a slot that holds a player is still refused while
    // locked. With min2v2Level at 3 and a user at level 2, slot 1 asks for level 3.
    if (level < needed) {
      if (label) label->SetText(UnlockLevelText(needed));
      return false;
    }
  }
  if (playerSet) return true;
  if (label) label->SetText(AssignText);
  return false;
}

void TeamView::ForEachDrawer(const std::function<void(PlayerCharacterSpriteController&)>& draw) {
  // The callbacks dereference `team` without a check of their own and depend on this one.
  if (!team) return;
  for (auto& ref : uiPlayers)
    if (PlayerCharacterSpriteController* look = ref) draw(*look);
}

void TeamView::DrawTeamJerseys() {
  ForEachDrawer([this](PlayerCharacterSpriteController& look) {
    look.jersey = team->teamJersey;
    look.DrawJersey();
  });
}

void TeamView::DrawTeamPants() {
  ForEachDrawer([this](PlayerCharacterSpriteController& look) {
    look.pants = team->teamPants;
    look.DrawPants();
  });
}

void TeamView::DrawTeamBoots() {
  ForEachDrawer([this](PlayerCharacterSpriteController& look) {
    look.boots = team->teamBoots;
    look.DrawBoots();
  });
}

void TeamView::DrawTeamEmblems() {
  // The emblem is part of the jersey's layers.
  ForEachDrawer([this](PlayerCharacterSpriteController& look) {
    look.emblem = team->teamEmblem;
    look.DrawJersey();
  });
}

void TeamView::RefreshPlayers() {
  if (!team) return;
  for (int k = 0; k < SlotCount; ++k)
    if (PlayerCharacterSpriteController* look = Drawer(k))
      if (look->RefreshPlayerItems(&team->GetTeamPlayer(k))) look->DrawCharacter(0);
}

void TeamView::RefreshPlayerKits(ItemType type) {
  if (!team) return;
  for (int k = 0; k < SlotCount; ++k) {
    PlayerCharacterSpriteController* look = Drawer(k);
    // The slot's items are taken over whatever the type is; the type only selects which layers are
    // drawn again, and one outside the four cases below redraws nothing.
    if (!look || !look->RefreshPlayerItems(&team->GetTeamPlayer(k))) continue;
    switch (type) {
      case ItemType::Pants:
        look->DrawPants();
        break;
      case ItemType::Boots:
        look->DrawBoots();
        break;
      case ItemType::Jersey:
      case ItemType::Emblem:
        look->DrawJersey();
        break;
      default:
        break;
    }
  }
}

void TeamView::DrawTeamFaceExpressions(Player::Expression expression) {
  for (auto& ref : uiPlayers)
    if (PlayerCharacterSpriteController* look = ref) {
      look->SetExpression(expression);
      look->SetGameEndedToStopExpressionChange(true);
    }
}

void TeamView::DrawPlayer(int playerNumber, std::shared_ptr<Player> player, std::shared_ptr<Jersey> jersey,
                          std::shared_ptr<Pants> pants) {
  PlayerCharacterSpriteController* look = Drawer(playerNumber);
  if (!look) return;
  look->DrawFlipped = drawFlipped;
  // Noted before the move below, which leaves `player` null.
  const bool hasPlayer = player != nullptr;
  if (player) look->player = std::move(player);
  // A null argument keeps what the drawer already has, so a caller can change the jersey alone.
  // Only a call that brings a player switches the character on.
  if (jersey) look->jersey = std::move(jersey);
  if (pants) look->pants = std::move(pants);
  if (hasPlayer) look->gameObject().SetActive(true);
  look->DrawCharacter(0);
}

// The team size in the game settings decides, whatever number the caller passes.
void TeamView::ToggleVisiblePlayers(int, bool smooth) { SwitchVisiblePlayers(PlayersPerTeamInForce(), smooth); }

void TeamView::Place(GameObject* holder, Vector2 position) {
  if (!holder) return;
  // Only x and y come from the position lists; z is kept so that the holder stays at its depth.
  const Vector3 at{position.x, position.y, holder->transform().localPosition().z};
  holder->transform().SetLocalPosition(at);
}

void TeamView::ApplyVisibility(int count) {
  Show(p1, true);
  Show(p2, count > 1);
  Show(p3, count > 2);
}

// Holders that join are shown before the slide and those that leave are hidden after it, so both
// are seen moving. Going from three players to one, p2 and p3 stay visible on the way, and
// ApplyVisibility(1) hides them at the end.
void TeamView::SwitchVisiblePlayers(int count, bool smooth) {
  Show(p1, true);
  if (showSilhouettes) {
    for (int k = 1; k < SlotCount; ++k) {
      PlayerCharacterSpriteController* look = Drawer(k);
      // With silhouettes on, slots 1 and 2 show either the character or its silhouette, never
      // both.
      const bool holdsPlayer = look && look->player;
      if (look) look->gameObject().SetActive(holdsPlayer);
      Show(k == 1 ? silhouetteP2 : silhouetteP3, !holdsPlayer);
    }
  }
  if (count > 1) Show(p2, true);
  if (count > 2) Show(p3, true);
  // The lists are indexed by team size minus one, so two players read entry 1, which by default
  // puts p2 at x -300. The clamp turns a count of 0 into entry 0 and one of 5 into entry 2.
  const auto index = static_cast<size_t>(std::clamp(count, 1, SlotCount) - 1);
  // A list too short for the team size, as the layout may supply, gives the origin instead of a
  // read past its end.
  auto target = [index](const Positions& list) { return index < list.size() ? list[index] : Vector2{}; };
  if (smooth) {
    const std::array<std::pair<GameObject*, Vector2>, SlotCount> moves{
        {{p1, target(p1Positions)}, {p2, target(p2Positions)}, {p3, target(p3Positions)}}};
    // The slides share one duration, so the completion on p3 alone can settle the visibility of
    // all three holders.
    for (const auto& [holder, to] : moves) {
      if (!holder) continue;
      const Vector3 at{to.x, to.y, holder->transform().localPosition().z};
      auto move = MotionTweens::MoveLocal(holder->transform(), at, lerpSpeed);
      // The view may be gone when the slide ends.
      if (holder == p3.get())
        move.OnComplete([self = Ref<TeamView>(this), count] {
          if (TeamView* view = self) view->ApplyVisibility(count);
        });
    }
  } else {
    Place(p1, target(p1Positions));
    Place(p2, target(p2Positions));
    Place(p3, target(p3Positions));
    ApplyVisibility(count);
  }
  playersShown = count;
}

}  // namespace slamvik
