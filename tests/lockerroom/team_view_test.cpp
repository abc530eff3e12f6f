/*
 * Builds a TeamView by hand from bare objects and checks the characters it draws, the labels that
 * explain locked slots, the placing of its holders and what a refresh changes. The drawing tests
 * give the view a team and call DrawTeam, which fills uiPlayers from the team's slots. They then
 * read each character's fields and the name of the sprite on its face. The label and placement
 * tests need no team and call the view directly. The view gets its display characters on waking or
 * on its first drawing, whichever comes first, so the order of activation and drawing matters
 * throughout.
 */
#include "src/lockerroom/team_view.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "src/profile/main_game_data_holder.h"
#include "src/profile/user_team.h"
#include "tests/match/look_fixture.h"

namespace slamvik::testing {
namespace {

using Look = PlayerCharacterSpriteController;
constexpr const char* FacePath = "Pivot/NeckJoint/Head/Face";

class TeamViewTest : public LookTest {
 protected:
  // Gives an empty string when the object, its renderer or its sprite is missing, so a changed
  // path shows up as a name mismatch in the caller's check instead of a crash.
  static std::string SpriteName(Look& look, const std::string& path) {
    Transform* t = look.transform().Find(path);
    SpriteRenderer* r = t ? t->gameObject().GetComponent<SpriteRenderer>() : nullptr;
    return r && r->sprite() ? r->sprite()->name() : std::string();
  }
  // A view whose three holders each get a display character as the view wakes.
  TeamView* MakeView() {
    GameObject* go = GameObject::Create("TeamView");
    // The view must stay asleep until its holders and labels are assigned below. Waking is what
    // puts a character in each holder, and SetActive(true) at the end triggers it.
    go->SetActive(false);
    auto* view = go->AddComponent<TeamView>();
    view->p1 = GameObject::Create("p1", &go->transform());
    view->p2 = GameObject::Create("p2", &go->transform());
    view->p3 = GameObject::Create("p3", &go->transform());
    view->silhouetteP2 = GameObject::Create("silhouetteP2", &go->transform());
    view->silhouetteP3 = GameObject::Create("silhouetteP3", &go->transform());
    view->p2UnlockLabel =
        ui::RectTransform::Create("p2UnlockLabel", &go->transform()).gameObject().AddComponent<ui::Text>();
    view->p3UnlockLabel =
        ui::RectTransform::Create("p3UnlockLabel", &go->transform()).gameObject().AddComponent<ui::Text>();
    go->SetActive(true);
    return view;
  }
  MainGameDataHolder* Holder(int userLevel) {
    auto* holder = GameObject::Create("MainGameDataHolder")->AddComponent<MainGameDataHolder>();
    holder->ProfileData->userProfile->userLevel = userLevel;
    return holder;
  }
  // Drops z and reads the position relative to the view, so the expected values are the holders'
  // offsets within it.
  static Vector2 At(const Ref<GameObject>& go) {
    Vector3 p = go->transform().localPosition();
    return {p.x, p.y};
  }
};

// The locker room's team view draws each slot's player in the team's kit.
TEST_F(TeamViewTest, DrawsEachSlotsPlayerInTheTeamsKit) {
  auto team = UserTeam::CreateRandomUserTeam();
  // The jersey is required here because a null one would let the jersey comparison below pass with
  // both sides null.
  ASSERT_TRUE(team && team->teamJersey);
  TeamView* view = MakeView();
  view->team = team;
  Step(1);
  view->DrawTeam();
  for (int k = 0; k < TeamView::SlotCount; ++k) {
    Look* look = view->uiPlayers[static_cast<size_t>(k)];
    ASSERT_NE(look, nullptr) << "a display character in holder " << k + 1;
    const UserTeamPlayer& slot = team->GetTeamPlayer(k);
    EXPECT_EQ(look->player, slot.player) << k;
    EXPECT_EQ(look->jersey, team->teamJersey) << k;
    EXPECT_EQ(look->boots, slot.boots) << k;
    // A short code "ABC" would give "ABC_Normal", so this one name checks both whose face is drawn
    // and that its expression is the neutral one.
    EXPECT_EQ(SpriteName(*look, FacePath), slot.player->ShortCode + "_Normal") << k;
  }
  EXPECT_FALSE(view->silhouetteP2->activeSelf());
}

// A view drawn before it was first shown (the end panel is filled, then shown) still draws.
TEST_F(TeamViewTest, AViewDrawnWhileHiddenDrawsItsPlayers) {
  auto team = UserTeam::CreateRandomUserTeam();
  ASSERT_TRUE(team);
  GameObject* panel = GameObject::Create("Panel");
  // The parent is the inactive one. Hidden is itself switched on, but it wakes only when the panel
  // is shown at the end of the test.
  panel->SetActive(false);
  GameObject* hidden = GameObject::Create("Hidden", &panel->transform());
  auto* late = hidden->AddComponent<TeamView>();
  late->p1 = GameObject::Create("p1", &hidden->transform());
  late->p2 = GameObject::Create("p2", &hidden->transform());
  late->p3 = GameObject::Create("p3", &hidden->transform());
  late->team = team;
  // Silhouettes and unlock labels are left unset on this view, so drawing must also cope without
  // them.
  late->DrawTeam();
  Look* first = late->uiPlayers[0];
  ASSERT_NE(first, nullptr) << "the display characters come with the first drawing";
  EXPECT_EQ(first->player, team->GetTeamPlayer(0).player);
  EXPECT_EQ(SpriteName(*first, FacePath), team->GetTeamPlayer(0).player->ShortCode + "_Normal");
  panel->SetActive(true);
  EXPECT_EQ(late->uiPlayers[0].get(), first) << "waking adds no second character";
}

// Slots 2 and 3 say what unlocks them: the level while it is too low, then a player.
TEST_F(TeamViewTest, LockedSlotsSayWhatUnlocksThem) {
  TeamView* view = MakeView();
  MainGameDataHolder* holder = Holder(1);
  // The index counts slots from zero, playerSet says whether the slot has a player, and result and
  // label are the expected answer and message.
  struct Case {
    int level, index;
    bool playerSet, result;
    const char* label;
  };
  // The levels are read from the holder, so the expected texts follow its settings: a minimum of 5
  // would read "Level 5" on the second line.
  const std::string two = "Unlock At\nLevel " + std::to_string(holder->min2v2Level);
  const std::string three = "Unlock At\nLevel " + std::to_string(holder->min3v3Level);
  // The level is judged before the player: at level 1, slot 2 stays locked even with a player set.
  // Slot 1 has no level condition and depends on its player alone. At min2v2Level, slot 3 still
  // names its own, higher level.
  const Case cases[] = {
      {1, 0, true, true, ""},
      {1, 0, false, false, ""},
      {1, 1, true, false, two.c_str()},
      {1, 2, true, false, three.c_str()},
      {holder->min2v2Level, 1, true, true, ""},
      {holder->min2v2Level, 1, false, false, TeamView::AssignText},
      {holder->min2v2Level, 2, true, false, three.c_str()},
      {holder->min3v3Level, 2, true, true, ""},
  };
  for (const Case& c : cases) {
    holder->ProfileData->userProfile->userLevel = c.level;
    // Both labels are cleared so that text left by the previous case cannot pass for this one's.
    view->p2UnlockLabel->SetText("");
    view->p3UnlockLabel->SetText("");
    EXPECT_EQ(view->CheckPlayerUnlocked(c.index, c.playerSet), c.result) << c.level << " " << c.index;
    ui::Text* label = c.index == 2 ? view->p3UnlockLabel.get() : view->p2UnlockLabel.get();
    // Slot 1 has no unlock label, so the one picked for index 0 is not looked at.
    if (c.index > 0) {
      EXPECT_EQ(label->text(), c.label) << c.level << " " << c.index;
    }
  }
}

TEST_F(TeamViewTest, SwitchingVisiblePlayersPlacesTheHoldersAtOnceOrSmoothly) {
  TeamView* view = MakeView();
  view->SwitchVisiblePlayers(2, false);
  EXPECT_EQ(At(view->p1), Vector2(300, -800));
  EXPECT_EQ(At(view->p2), Vector2(-300, -770));
  // The third holder is placed even while hidden, and the slide to three players below starts from
  // this x of 300.
  EXPECT_EQ(At(view->p3), Vector2(300, -740));
  EXPECT_TRUE(view->p2->activeSelf());
  EXPECT_FALSE(view->p3->activeSelf());
  EXPECT_EQ(view->playersShown, 2);

  view->SwitchVisiblePlayers(3, true);
  EXPECT_TRUE(view->p3->activeSelf());
  // lerpSpeed is used as a duration in seconds. Half of it must leave the holder strictly between
  // 300 and 550.
  StepSeconds(view->lerpSpeed / 2);
  EXPECT_GT(At(view->p3).x, 300);
  EXPECT_LT(At(view->p3).x, 550);
  // With the half already stepped, this makes one and a half durations, so the slide has ended and
  // the positions can be compared exactly.
  StepSeconds(view->lerpSpeed);
  EXPECT_EQ(At(view->p1), Vector2(0, -800));
  EXPECT_EQ(At(view->p2), Vector2(-550, -770));
  EXPECT_EQ(At(view->p3), Vector2(550, -740));

  view->SwitchVisiblePlayers(1, true);
  EXPECT_TRUE(view->p3->activeSelf()) << "hidden when the slide ends";
  StepSeconds(view->lerpSpeed + 0.1f);
  EXPECT_FALSE(view->p2->activeSelf());
  EXPECT_FALSE(view->p3->activeSelf());
  EXPECT_EQ(At(view->p1), Vector2(0, -800));
}

TEST_F(TeamViewTest, ExpressionsAreFrozenAtTheEndOfAMatch) {
  auto team = UserTeam::CreateRandomUserTeam();
  TeamView* view = MakeView();
  view->team = team;
  Step(1);
  view->DrawTeam();
  view->DrawTeamFaceExpressions(Player::Expression::Happy);
  for (auto& ref : view->uiPlayers) {
    Look* look = ref;
    ASSERT_NE(look, nullptr);
    EXPECT_EQ(look->expression, Player::Expression::Happy);
    EXPECT_TRUE(look->isGameEnded);
    // Drawing the team's expressions also marks each character's game as ended, and from then on
    // SetExpression leaves the face as it is.
    look->SetExpression(Player::Expression::Angry);
    EXPECT_EQ(look->expression, Player::Expression::Happy) << "no change after the match";
  }
}

// Only the characters whose player or boots changed are drawn again.
TEST_F(TeamViewTest, KitRefreshesRedrawOnlyChangedCharacters) {
  auto team = UserTeam::CreateRandomUserTeam();
  TeamView* view = MakeView();
  view->team = team;
  Step(1);
  view->DrawTeam();
  Look* second = view->uiPlayers[1];
  ASSERT_NE(second, nullptr);
  const std::string before = SpriteName(*second, FacePath);
  auto other = catalogue->Players.back();
  ASSERT_NE(other, team->GetTeamPlayer(1).player);
  // GetTeamPlayer hands out a reference, so this changes the team itself. The character keeps its
  // old player until the view is refreshed.
  team->GetTeamPlayer(1).player = other;
  view->RefreshPlayerKits(ItemType::Jersey);
  EXPECT_EQ(second->player, other);
  EXPECT_EQ(SpriteName(*second, FacePath), before) << "a jersey refresh leaves the face";
  view->RefreshPlayers();
  EXPECT_EQ(second->player, other) << "taken already: nothing changed, nothing redrawn";
}

}  // namespace
}  // namespace slamvik::testing
