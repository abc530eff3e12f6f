// Every change of the user's team the locker room makes: each ends with the team saved.
#include <algorithm>

#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "engine/ui/text.h"
#include "src/lockerroom/equipment_menu_controller.h"
#include "src/lockerroom/item_card_controller.h"
#include "src/lockerroom/player_item_card_controller.h"
#include "src/lockerroom/team_stat_controller.h"
#include "src/lockerroom/team_view.h"
#include "src/lockerroom/ui_basketball_controller.h"
#include "src/match/player_character_sprite_controller.h"
#include "src/profile/item_collection.h"
#include "src/profile/main_game_data_holder.h"
#include "src/shell/ui/ui_sound.h"

namespace slamvik {

namespace {
// Does nothing when no data holder is current; a team change made then stays in memory, unsaved.
void SaveTeam() {
  if (MainGameDataHolder* holder = MainGameDataHolder::Current()) holder->SaveUserTeam();
}
// WholeTeam has to fail this test, because ChangeEquippedItem treats a target that isn't a slot as
// the whole team.
bool IsSlot(int index) { return index >= 0 && index < EquipmentMenuController::SlotCount; }
}  // namespace

// The strings have to match those of ItemCardController::ItemClassName, whose result
// VariantSelected passes in. "Player" and "Kit" have no entry and give -1, so VariantSelected
// ignores them.
int EquipmentMenuController::KindOfClass(const std::string& className) {
  if (className == "Jersey") return static_cast<int>(ItemType::Jersey);
  if (className == "Pants") return static_cast<int>(ItemType::Pants);
  if (className == "Boots") return static_cast<int>(ItemType::Boots);
  if (className == "Emblem") return static_cast<int>(ItemType::Emblem);
  if (className == "Basketball") return static_cast<int>(ItemType::Basketball);
  if (className == "AccessorySet") return static_cast<int>(ItemType::AccessorySet);
  return -1;
}

void EquipmentMenuController::SelectActiveItem(ItemType kind, int itemId) {
  ui_sound::Play(EquipSound);
  ChangeEquippedItem(kind, itemId);
}

void EquipmentMenuController::RefreshKits(ItemType kind) {
  if (!teamViews.empty())
    if (TeamView* view = teamViews.front()) view->RefreshPlayerKits(kind);
}

// The target comes from highlightedPlayerIndex: a slot number changes that one player, and a value
// that isn't a slot goes to the team-wide setters. The team data is changed first and the views
// are redrawn from it. If the lookup returns no item, nothing changes, yet the team is still saved
// at the end.
void EquipmentMenuController::ChangeEquippedItem(ItemType kind, int itemId) {
  const int t = highlightedPlayerIndex;
  if (t == NoTarget || !activeTeam) return;  // no target: nothing changes, nothing is saved
  // The static casts below depend on this lookup by kind and id together: the record has to be of
  // the class that kind names.
  auto item = ItemCollection::Current()->GetItem(static_cast<int>(kind), itemId);
  TeamView* view = teamViews.empty() ? nullptr : teamViews.front().get();
  const bool slot = IsSlot(t);
  if (item) {
    switch (kind) {
      case ItemType::Player:
        // A player fills one slot, so with the whole team as target the roster stays as it is.
        if (!slot) break;
        activeTeam->ChangePlayer(t, std::static_pointer_cast<Player>(item));
        if (view) view->team = activeTeam;
        UpdateUserTeamLevels();
        RemoveDrawnPlayer(itemId);
        if (view) view->RefreshPlayers();
        if (TeamStatController* stats = teamStatController) stats->TeamUpdated();
        break;
      case ItemType::Jersey:
        if (slot) {
          activeTeam->ChangeJersey(t, std::static_pointer_cast<Jersey>(item));
          RefreshKits(ItemType::Jersey);
        } else {
          activeTeam->ChangeTeamJersey(std::static_pointer_cast<Jersey>(item));
          if (view) view->DrawTeamJerseys();
        }
        // When t is WholeTeam, this runs the burst at every slot.
        PlayParticleEffect(t);
        // The cards carry a jersey, so a jersey change redraws the listed and the team cards; the
        // other kit parts don't need that.
        RefreshPlayerCards();
        DrawTeamCards();
        break;
      case ItemType::Pants:
        if (slot) {
          activeTeam->ChangePants(t, std::static_pointer_cast<Pants>(item));
          RefreshKits(ItemType::Pants);
        } else {
          activeTeam->ChangeTeamPants(std::static_pointer_cast<Pants>(item));
          if (view) view->DrawTeamPants();
        }
        PlayParticleEffect(t);
        break;
      case ItemType::Boots:
        if (slot) {
          activeTeam->ChangeBoots(t, std::static_pointer_cast<Boots>(item));
          RefreshKits(ItemType::Boots);
        } else {
          activeTeam->ChangeTeamBoots(std::static_pointer_cast<Boots>(item));
          if (view) view->DrawTeamBoots();
        }
        PlayParticleEffect(t);
        break;
      case ItemType::Emblem:
        if (slot) {
          activeTeam->ChangeEmblem(t, std::static_pointer_cast<Emblem>(item));
          RefreshKits(ItemType::Emblem);
        } else {
          activeTeam->ChangeTeamEmblem(std::static_pointer_cast<Emblem>(item));
          if (view) view->DrawTeamEmblems();
        }
        PlayParticleEffect(t);
        break;
      case ItemType::AccessorySet:
        if (!slot) break;
        activeTeam->ChangeAccessorySet(t, std::static_pointer_cast<AccessorySet>(item));
        if (view)
          if (PlayerCharacterSpriteController* c = view->uiPlayers[static_cast<std::size_t>(t)]) {
            // The sprite keeps its own pointer to the set, so it gets the new one before it is
            // drawn.
            c->accessorySet = std::static_pointer_cast<AccessorySet>(item);
            c->DrawPlayer();
          }
        PlayParticleEffect(t);
        break;
      case ItemType::Basketball:
        // The ball belongs to the team whichever slot is highlighted, so the burst below plays at
        // every slot rather than at t.
        activeTeam->ChangeTeamBasketball(std::static_pointer_cast<Basketball>(item));
        ShowTeamBasketball();
        PlayParticleEffect(WholeTeam);
        break;
      default:
        break;
    }
  }
  SaveTeam();
}

// Puts an item on the given slot without reading the highlighted target. The dynamic casts check
// that the item really is of the class kind names; on a mismatch the team stays as it was but is
// saved all the same. CheckTeamIsValid fills empty slots through this method.
void EquipmentMenuController::ChangePlayerItem(int slot, const std::shared_ptr<Item>& item, ItemType kind) {
  if (!activeTeam || !IsSlot(slot) || !item) return SaveTeam();
  TeamView* view = teamViews.empty() ? nullptr : teamViews.front().get();
  PlayerCharacterSpriteController* character = view ? view->uiPlayers[static_cast<std::size_t>(slot)].get() : nullptr;
  switch (kind) {
    case ItemType::Player: {
      auto player = std::dynamic_pointer_cast<Player>(item);
      if (!player) break;
      // A player already in the team trades places instead of standing in two slots: dropping the
      // player of slot 2 on slot 0 gives standing 2 and calls SwapTeamPlayers(0, 2). A negative
      // index means the player comes from outside and replaces whoever holds the slot.
      const int standing = activeTeam->GetPlayerIndex(player.get());
      if (standing >= 0)
        activeTeam->SwapTeamPlayers(slot, standing);
      else
        activeTeam->ChangePlayer(slot, player);
      UpdateUserTeamLevels();
      if (view) {
        view->team = activeTeam;
        view->RefreshPlayers();
      }
      // The incoming player's card goes first; RefreshPlayerCards then adds one for an owned
      // player who was pushed out and no longer holds an active slot.
      RemoveDrawnPlayer(player->Id);
      RefreshPlayerCards();
      DrawTeamCards();
      if (TeamStatController* stats = teamStatController) stats->TeamUpdated();
      break;
    }
    case ItemType::Jersey:
      if (auto jersey = std::dynamic_pointer_cast<Jersey>(item)) {
        activeTeam->ChangeJersey(slot, jersey);
        RefreshKits(ItemType::Jersey);
        DrawTeamCards();
        RefreshPlayerCards();
      }
      break;
    case ItemType::Pants:
      if (auto pants = std::dynamic_pointer_cast<Pants>(item)) {
        activeTeam->ChangePants(slot, pants);
        RefreshKits(ItemType::Pants);
      }
      break;
    case ItemType::Emblem:
      if (auto emblem = std::dynamic_pointer_cast<Emblem>(item)) {
        activeTeam->ChangeEmblem(slot, emblem);
        RefreshKits(ItemType::Emblem);
      }
      break;
    case ItemType::Boots:
      if (auto boots = std::dynamic_pointer_cast<Boots>(item)) {
        activeTeam->ChangeBoots(slot, boots);
        if (character) {
          character->boots = boots;
          character->DrawBoots();
        }
      }
      break;
    case ItemType::AccessorySet:
      if (auto set = std::dynamic_pointer_cast<AccessorySet>(item)) {
        activeTeam->ChangeAccessorySet(slot, set);
        if (character) {
          character->accessorySet = set;
          character->DrawPlayer();
        }
      }
      break;
    default:
      break;
  }
  SaveTeam();
}

// Both numbers have to be slots, otherwise nothing is swapped or saved. The views are handed the
// team but not redrawn here.
void EquipmentMenuController::SwapPlayer(int highlighted, int dragged) {
  if (!activeTeam || !IsSlot(highlighted) || !IsSlot(dragged)) return;
  activeTeam->SwapTeamPlayers(highlighted, dragged);
  if (TeamStatController* stats = teamStatController) stats->TeamUpdated();
  for (auto& ref : teamViews)
    if (TeamView* view = ref) view->team = activeTeam;
  SaveTeam();
}

// The burst plays just when the kit is switched on; the first view is redrawn and the team saved
// either way.
void EquipmentMenuController::SwitchToTeamKit(bool on) {
  if (!activeTeam) return;
  activeTeam->UseTeamKit = on ? 1 : 0;
  if (on) PlayParticleEffect(WholeTeam);
  if (!teamViews.empty())
    if (TeamView* view = teamViews.front()) {
      view->team = activeTeam;
      view->DrawTeam();
    }
  SaveTeam();
}

// WholeTeam unfolds into one call per slot, so the recursion goes one level deep.
void EquipmentMenuController::PlayParticleEffect(int slot) {
  if (slot == WholeTeam) {
    for (int k = 0; k < SlotCount; ++k) PlayParticleEffect(k);
    return;
  }
  const std::array<GameObject*, SlotCount> holders{particleEffectHolder1.get(), particleEffectHolder2.get(),
                                                   particleEffectHolder3.get()};
  // The range test comes before the holder test because the latter indexes the array with slot.
  if (!IsSlot(slot) || !particleEffectPrefab || !holders[static_cast<std::size_t>(slot)]) return;
  GameObject* effect = Instantiate(*particleEffectPrefab, &holders[static_cast<std::size_t>(slot)]->transform());
  effect->transform().SetLocalScale({BurstScale, BurstScale, BurstScale});
  Destroy(effect, BurstSeconds);
}

void EquipmentMenuController::UpdateUserTeamLevels() {
  if (activeTeam) activeTeam->SetUserTeamTrainingLevels();
}

void EquipmentMenuController::VariantSelected(const std::shared_ptr<Item>& item) {
  if (!item) return;
  const int kind = KindOfClass(ItemCardController::ItemClassName(*item));
  if (kind >= 0) SelectActiveItem(static_cast<ItemType>(kind), item->Id);
}

// Runs three separate equips on the same target, each with its own save. An id that finds no item
// leaves that part as it was while the others still change.
void EquipmentMenuController::KitVariantSelected(const KitVariant& variant) {
  SelectActiveItem(ItemType::Jersey, variant.Jersey);
  SelectActiveItem(ItemType::Pants, variant.Pants);
  SelectActiveItem(ItemType::Boots, variant.Boots);
}

void EquipmentMenuController::OnPlayerUpgraded() { UpdateUserTeamLevels(); }

// Fills a slot that opens at this level with a random owned player. It acts when the level equals
// one of the two thresholds, and a slot that already has a player keeps them.
void EquipmentMenuController::OnUserLeveledUp() {
  MainGameDataHolder* holder = MainGameDataHolder::Current();
  if (!holder || !activeTeam) return;
  const int level = holder->ProfileData->userProfile->userLevel;
  const bool twoPlayers = level == holder->min2v2Level, threePlayers = level == holder->min3v3Level;
  if (!twoPlayers && !threePlayers) return;
  std::vector<std::shared_ptr<Player>> candidates;
  const int first = activeTeam->playerOne.Player, second = activeTeam->playerTwo.Player;
  for (const auto& [id, owned] : holder->ProfileData->userPlayers) {
    // An owned entry without a player record falls back on the catalogue; if that gives none
    // either, the entry is left out.
    auto player = owned && owned->player ? owned->player : ItemCollection::Current()->GetPlayer(id);
    if (player && id != first && id != second) candidates.push_back(player);
  }
  // The owned players are kept by id; sorting makes the draw independent of the map's order.
  std::sort(candidates.begin(), candidates.end(), [](const auto& a, const auto& b) { return a->Id < b->Id; });
  // Draws one candidate and removes it, so when both thresholds are the same level, slots 1 and 2
  // can't get the same player. With three candidates pick must be 0, 1 or 2, and a second draw
  // chooses between the two left. With none left the slot stays empty.
  const auto take = [&]() -> std::shared_ptr<Player> {
    if (candidates.empty()) return nullptr;
    const int pick = Random::Range(0, static_cast<int>(candidates.size()));
    auto chosen = candidates[static_cast<std::size_t>(pick)];
    candidates.erase(candidates.begin() + pick);
    return chosen;
  };
  if (twoPlayers && !activeTeam->playerTwo.player)
    if (auto p = take()) activeTeam->ChangePlayer(1, p);
  if (threePlayers && !activeTeam->playerThree.player)
    if (auto p = take()) activeTeam->ChangePlayer(2, p);
  UpdateUserTeamLevels();
  // Saved at once: a restart before the next team change would lose the filled slots.
  SaveTeam();
  initialised = false;
  FirstFullDraw();
}

// More than a check: slots the team size needs are filled from the cards of the player list, in
// their order, and saved through ChangePlayerItem. At size 3 with slots two and three empty and
// cards A, B and C, slot two gets A and slot three gets B. It returns false when a needed slot
// can't be filled.
bool EquipmentMenuController::CheckTeamIsValid() {
  const int size = PlayersPerTeam();
  if (size < 2 || !activeTeam) return true;
  // Holding the players keeps this order usable after the first ChangePlayerItem, which removes
  // the used card from the list.
  std::vector<std::shared_ptr<Player>> listed;
  if (GameObject* list = playerContainer) {
    Transform& t = list->transform();
    for (int k = 0; k < t.childCount(); ++k) {
      GameObject& go = t.GetChild(k)->gameObject();
      // A removed card can still be a child while it waits to be destroyed, so it is passed over.
      auto* card = go.isBeingDestroyed() ? nullptr : go.GetComponent<PlayerItemCardController>();
      if (auto p = card ? std::dynamic_pointer_cast<Player>(card->item) : nullptr) listed.push_back(p);
    }
  }
  if (!activeTeam->playerTwo.player) {
    if (listed.empty() || listed[0]->Id == activeTeam->playerOne.Player) return false;
    ChangePlayerItem(1, listed[0], ItemType::Player);
  }
  if (size < 3 || activeTeam->playerThree.player) return true;
  if (listed.size() < 2 || listed[1]->Id == activeTeam->playerOne.Player ||
      listed[1]->Id == activeTeam->playerTwo.Player)
    return false;
  ChangePlayerItem(2, listed[1], ItemType::Player);
  return true;
}

void EquipmentMenuController::ToggleVisiblePlayers() {
  MainGameDataHolder* holder = MainGameDataHolder::Current();
  if (!holder) return;
  // With playersUnlocked at 2, a team size of 2 gives 3, which is over the limit and wraps round.
  int next = PlayersPerTeam() + 1;
  if (next > SlotCount || next > holder->playersUnlocked) next = 0;  // the rules read 0 as one player
  holder->SetPlayersPerTeamGameSettings(next);
}

// Acts on the sneaker and accessory tabs; under another title the target stays as it is. A
// negative index hides the markers and clears the target, after which ChangeEquippedItem changes
// nothing.
void EquipmentMenuController::HighlightActivePlayer(int index) {
  const std::string title = tabLabel ? tabLabel->text() : "";
  if (title != TabTitles[SneakersTab] && title != TabTitles[AccessoriesTab]) return;
  if (index < 0) {
    for (auto& marker : playerIndicators)
      if (marker) marker->SetActive(false);
    highlightedPlayerIndex = NoTarget;
    return;
  }
  ForceHighlightActivePlayer(index);
}

// Later picks go to the team-wide setters. Switching the team kit on also redraws the first view
// and saves, so this does more than move a highlight.
void EquipmentMenuController::ForceHighlightTeam() {
  highlightedPlayerIndex = WholeTeam;
  SwitchToTeamKit(true);
}

// Clears the target but leaves the team kit switched on.
void EquipmentMenuController::UnHighlightTeam() { highlightedPlayerIndex = NoTarget; }

void EquipmentMenuController::DrawTeamCards() {
  if (!activeTeam) return;
  activeTeam->AssignAllItems();
  const int shown = std::min(PlayersPerTeam(), SlotCount);
  for (int k = 0; k < static_cast<int>(teamCards.size()) && k < SlotCount; ++k) {
    PlayerItemCardController* card = teamCards[static_cast<std::size_t>(k)];
    if (!card) continue;
    // A card past the team size is hidden but still given its player and drawn. At size 2, cards 0
    // and 1 show and card 2 is off.
    card->gameObject().SetActive(k < shown);
    card->item = activeTeam->GetTeamPlayer(k).player;
    card->jersey = activeTeam->teamJersey;
    SetUpDragCard(card->gameObject(), card, card->item, ItemType::Player);
    card->Draw();
  }
}

}  // namespace slamvik
