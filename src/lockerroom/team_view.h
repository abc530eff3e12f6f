#pragma once
// The three full characters of a team shown in the menus (`p1`..`p3` hold the character
// drawers of the match's drawing). Slots 2 and 3 stay locked, with a label saying why, until
// the user's level unlocks two and three players per team. The holders slide between their
// positions for one, two and three players.
//
// The characters are world sprites, drawn under the interface: a screen that shows a team
// over its panels renders it through a camera into a RawImage.

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/ui/layout_types.h"
#include "src/profile/item_type.h"
#include "src/profile/player.h"
#include "src/profile/user_team.h"
#include "src/slamvik.h"

namespace engine::ui {
class Text;
}

namespace slamvik {

class PlayerCharacterSpriteController;

class TeamView final : public Component {
 public:
  static constexpr int SlotCount = 3;
  static constexpr const char* UnlockText = "Unlock At\nLevel {0}";
  static constexpr const char* AssignText = "Assign Player In The Team Menu";
  using Positions = std::vector<Vector2>;  // by team size minus one

  void Awake() override;

  void DrawTeam();
  // Whether slot `index` is drawn; a locked or empty slot writes its label.
  bool CheckPlayerUnlocked(int index, bool playerSet);
  void DrawTeamJerseys();
  void DrawTeamPants();
  void DrawTeamBoots();
  void DrawTeamEmblems();
  // Takes each slot's player and boots; redraws only the characters that changed.
  void RefreshPlayers();
  // As RefreshPlayers, redrawing only the layers of `type` (jersey, pants, boots, emblem).
  void RefreshPlayerKits(ItemType type);
  // Sets the expression and freezes it: the match has ended.
  void DrawTeamFaceExpressions(Player::Expression expression);
  void DrawPlayer(int playerNumber, std::shared_ptr<Player> player, std::shared_ptr<Jersey> jersey,
                  std::shared_ptr<Pants> pants);
  void ToggleVisiblePlayers(int unlockedPlayers, bool smooth);
  void SwitchVisiblePlayers(int count, bool smooth);

  Color outlineColor{0.12f, 0.1f, 0.16f, 1};
  Color highlightColor{1, 0.85f, 0.3f, 1};
  bool drawFlipped = false;
  bool drawP3Flipped = false;
  int layerOffset = 0;
  std::string layerName;
  bool showSilhouettes = false;
  Ref<GameObject> p1, p2, p3;
  Ref<GameObject> silhouetteP2, silhouetteP3;
  Ref<ui::Text> p2UnlockLabel, p3UnlockLabel;
  std::shared_ptr<UserTeam> team;
  bool useTeamKit = false;
  std::array<Ref<PlayerCharacterSpriteController>, SlotCount> uiPlayers;
  float lerpSpeed = 0.4f;  // seconds of a slide
  int playersShown = 1;
  Ref<GameObject> placeHolderMenuCharacters;
  bool switchPlayers = false;
  int playersToShow = -1;
  bool useLerp = false;
  int sequenceId = 0;
  Positions p1Positions{{0, -800}, {300, -800}, {0, -800}};
  Positions p2Positions{{0, -770}, {-300, -770}, {-550, -770}};
  Positions p3Positions{{0, -740}, {300, -740}, {550, -740}};

  static constexpr auto JsonFields() {
    return std::tuple{JsonField{"outlineColor", &TeamView::outlineColor},
                      JsonField{"highlightColor", &TeamView::highlightColor},
                      JsonField{"drawFlipped", &TeamView::drawFlipped},
                      JsonField{"drawP3Flipped", &TeamView::drawP3Flipped},
                      JsonField{"layerOffset", &TeamView::layerOffset},
                      JsonField{"layerName", &TeamView::layerName},
                      JsonField{"showSilhouettes", &TeamView::showSilhouettes},
                      JsonField{"lerpSpeed", &TeamView::lerpSpeed},
                      JsonField{"p1Positions", &TeamView::p1Positions},
                      JsonField{"p2Positions", &TeamView::p2Positions},
                      JsonField{"p3Positions", &TeamView::p3Positions}};
  }
  static auto LayoutRefs() {
    return std::tuple{ui::LayoutRef{"p1", &TeamView::p1},
                      ui::LayoutRef{"p2", &TeamView::p2},
                      ui::LayoutRef{"p3", &TeamView::p3},
                      ui::LayoutRef{"silhouetteP2", &TeamView::silhouetteP2},
                      ui::LayoutRef{"silhouetteP3", &TeamView::silhouetteP3},
                      ui::LayoutRef{"p2UnlockLabel", &TeamView::p2UnlockLabel},
                      ui::LayoutRef{"p3UnlockLabel", &TeamView::p3UnlockLabel},
                      ui::LayoutRef{"placeHolderMenuCharacters", &TeamView::placeHolderMenuCharacters}};
  }

 private:
  GameObject* Holder(int slot) const;
  PlayerCharacterSpriteController* Drawer(int slot);
  // A holder without a drawer gets a display character.
  void FillEmptyHolders();
  static int PlayersPerTeamInForce();
  void Place(GameObject* holder, Vector2 position);
  // Each present drawer, when there is a team.
  void ForEachDrawer(const std::function<void(PlayerCharacterSpriteController&)>& draw);
  void ApplyVisibility(int count);
};

}  // namespace slamvik
