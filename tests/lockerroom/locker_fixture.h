#pragma once
// A locker room made in code over the shipped catalogue: a game-data holder with a team and
// rules, and an equipment menu with its player and jersey lists, sort buttons, tab title and
// slot markers, built from the card layouts.

#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_layout.h"
#include "src/lockerroom/equipment_menu_controller.h"
#include "src/lockerroom/lockerroom_layout_types.h"
#include "src/lockerroom/player_item_card_controller.h"
#include "src/profile/item_collection.h"
#include "src/profile/main_game_data_holder.h"
#include "tests/match/look_fixture.h"

namespace slamvik::testing {

class LockerTest : public LookTest {
 protected:
  void SetUp() override {
    LookTest::SetUp();
    ui::UiLayout::Forget();
    RegisterLockerRoomLayoutTypes();
    holder = GameObject::Create("MainGameDataHolder")->AddComponent<MainGameDataHolder>();
    Step();  // the holder's start loads the (empty) profile
    team = UserTeam::CreateUserTeam();
    holder->ProfileData->userTeam = team;
    Screen::SetSize(1280, 720);
    GameObject* go = GameObject::Create("Canvas");
    canvas = go->AddComponent<ui::Canvas>();
    go->AddComponent<ui::CanvasScaler>()->SetUiScaleMode(ui::ScaleMode::ScaleWithScreenSize);
  }
  void TearDown() override {
    ui::UiLayout::Forget();
    LookTest::TearDown();
  }
  GameObject* Part(const char* name, GameObject* parent = nullptr) {
    GameObject* go = GameObject::Create(name);
    go->transform().SetParent(parent ? &parent->transform() : &canvas->transform(), false);
    return go;
  }
  EquipmentMenuController* Menu() {
    GameObject* go = Part("LockerRoom");
    go->SetActive(false);
    auto* menu = go->AddComponent<EquipmentMenuController>();
    players = Part("Players", go);
    jerseys = Part("Jerseys", go);
    menu->playerContainer = players;
    menu->jerseyContainer = jerseys;
    menu->playerCardPrefab = ui::UiLayout::Load("UI/Cards/PlayerCard");
    menu->itemCardPrefab = ui::UiLayout::Load("UI/Cards/ItemCard");
    menu->azButton = Part("AZ", go);
    menu->rarityButton = Part("Rarity", go);
    menu->ratingButton = Part("Rating", go);
    menu->tabLabel = Part("Title", go)->AddComponent<ui::Text>();
    for (const char* marker : {"Marker1", "Marker2", "Marker3"}) menu->playerIndicators.push_back(Part(marker, go));
    go->SetActive(true);
    return menu;
  }
  // The list routines run one card per frame end; a few dozen frames finish every list.
  void StepUntilListsSettle() { Step(static_cast<int>(catalogue->Jerseys.size() + catalogue->Players.size()) + 12); }
  // The first `n` catalogue players, owned.
  std::vector<std::shared_ptr<Player>> OwnPlayers(int n) {
    std::vector<std::shared_ptr<Player>> owned;
    for (const auto& p : catalogue->Players) {
      if (static_cast<int>(owned.size()) == n) break;
      if (p->Exclusivity != 0) continue;
      holder->AddPlayerQuantity(p, 1);
      owned.push_back(p);
    }
    return owned;
  }
  bool Listed(int playerId) const {
    for (int k = 0; k < players->transform().childCount(); ++k) {
      GameObject& go = players->transform().GetChild(k)->gameObject();
      auto* card = go.GetComponent<PlayerItemCardController>();
      if (!go.isBeingDestroyed() && card && card->item && card->item->Id == playerId) return true;
    }
    return false;
  }
  // The team as its file holds it, read by the profile's own loader.
  std::shared_ptr<UserTeam> TeamOnFile() const {
    if (!std::filesystem::exists(holder->teamFilePath)) return nullptr;
    auto inMemory = holder->ProfileData->userTeam;
    holder->LoadUserTeam();
    auto onFile = holder->ProfileData->userTeam;
    holder->ProfileData->userTeam = inMemory;
    return onFile;
  }

  MainGameDataHolder* holder = nullptr;
  std::shared_ptr<UserTeam> team;
  ui::Canvas* canvas = nullptr;
  GameObject* players = nullptr;
  GameObject* jerseys = nullptr;
};

}  // namespace slamvik::testing
