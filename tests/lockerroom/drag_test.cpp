// Drag and drop onto the team on a small screen built here: three team cards over a list
// of player cards in a scroll view, the characters' bounds, and a recording equipment menu.
// Canvas units are screen pixels (1920x1080), the canvas's centre the screen's.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/platform/input.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/ui_layout.h"
#include "src/lockerroom/drag_card.h"
#include "src/lockerroom/equipment_drag_controller.h"
#include "src/lockerroom/lockerroom_layout_types.h"
#include "src/lockerroom/player_detail_card_controller.h"
#include "src/lockerroom/player_item_card_controller.h"
#include "src/profile/main_game_data_holder.h"
#include "src/profile/user_team.h"
#include "tests/lockerroom/recording_equipping.h"
#include "tests/match/look_fixture.h"

namespace slamvik::testing {
namespace {

// Half of the 1920x1080 set in SetUp. Anchored positions are offsets from this point, so the tests
// add the two to get screen points, and a change to either size must be made in both places.
constexpr Vector2 Centre{960, 540};
constexpr Vector2 TeamRowAt{0, 250};  // the team cards' holder, from the canvas centre

// Fixture for the drag tests. A test either calls a card's handlers directly through Gesture or
// sends pointer events with Queue and steps frames so they travel through the event system. The
// outcome is read from three places: the text lines in menu.calls, the controller's own fields,
// and where the cards stand and whose children they are.
class DragTest : public LookTest {
 protected:
  void SetUp() override {
    LookTest::SetUp();
    ui::UiLayout::Forget();
    RegisterLockerRoomLayoutTypes();
    Screen::SetSize(1920, 1080);
    runtime->AddSystem<InputSystem>();
    GameObject::Create("EventSystem")->AddComponent<ui::EventSystem>();
    holder = GameObject::Create("MainGameDataHolder")->AddComponent<MainGameDataHolder>();
    holder->ProfileData->userTeam = std::make_shared<UserTeam>();
    players = catalogue->Players;
    // The team takes players 0 to 2 and the list card takes player 4, so the list's player is not
    // in the team at the start.
    ASSERT_GE(players.size(), 5u);
    for (int slot = 0; slot < 3; ++slot) holder->ProfileData->userTeam->GetTeamPlayer(slot).player = players[slot];
    holder->playersUnlocked = 3;
    holder->gameSettings()->SetPlayersPerTeam(3);

    auto* canvasGo = GameObject::Create("Canvas");
    canvas = canvasGo->AddComponent<ui::Canvas>();
    canvasGo->AddComponent<ui::CanvasScaler>();
    // The screen box covers the whole canvas and shares its centre, so positions inside it can be
    // added straight to Centre.
    auto& screen = Box("Screen", *canvas, {0, 0}, {1920, 1080});
    auto& row = Box("TeamRow", screen, TeamRowAt, {1800, 400});
    controller = screen.gameObject().AddComponent<EquipmentDragController>();
    controller->playerCardPrefab = ui::UiLayout::Load("UI/Cards/PlayerCard");
    for (int i = 0; i < 3; ++i) {
      PlayerItemCardController* card = Card(row.transform(), "TeamCard" + std::to_string(i + 1));
      // Card i shows the same player that slot i of the team holds, so an index means the same
      // thing for the card, the slot and the recorded calls.
      card->item = players[static_cast<size_t>(i)];
      controller->teamCards.push_back(card);
    }
    // The characters' bounds, below the team cards.
    for (int i = 0; i < 3; ++i)
      controller->playerBounds.push_back(
          &Box("Character" + std::to_string(i + 1), screen, {-500.0f + 500 * i, -50}, {200, 300}));
    // The list: a scroll view whose content holds two player cards.
    auto& list = Box("List", screen, {0, -380}, {1600, 320});
    list.gameObject().AddComponent<ui::Image>();
    auto& viewport = Box("Viewport", list, {0, 0}, {1600, 320});
    // The content is 800 high in a viewport of 320, which leaves 480 to scroll. With content no
    // taller than the viewport, the vertical pull test would have nothing to move.
    auto& content = Box("Content", viewport, {0, 0}, {1600, 800});
    scroll = list.gameObject().AddComponent<ui::ScrollRect>();
    scroll->SetContent(&content);
    scroll->SetViewport(&viewport);
    // With sideways scrolling off, a sideways pull can only mean a drag of the card, and a
    // vertical one can move the list.
    scroll->SetHorizontal(false);
    listCard = Card(content.transform(), "ListPlayer");
    listCard->item = players[4];
    // The list sits at (0, -380) and the card 400 to the left inside it, so its centre on screen
    // is (960 - 400, 540 - 380) = (560, 160). The tests press or begin their gestures at or near
    // that point.
    listCard->GetComponent<ui::RectTransform>()->SetAnchoredPosition({-400, 0});
    // This has to come after the team cards and the list card exist, because AllCards reads both.
    // A card built later, like the item card in TheDropTable, must be given its controller, item
    // and type by the test itself.
    for (auto* c : AllCards()) {
      auto* drag = c->GetComponent<DragCard>();
      drag->dragController = controller;
      drag->item = c->item;
      drag->itemType = ItemType::Player;
    }
    // Puts the team cards at their places for a team of three before any test reads a position.
    // The two frames after it let the new objects settle.
    controller->ShowCards(false);
    Step(2);
  }
  void TearDown() override {
    ui::UiLayout::Forget();
    LookTest::TearDown();
  }
  // The position is relative to the parent's centre, so nested boxes add up: a box at (0, 250) in
  // the screen box has its centre at (960, 790) on screen.
  static ui::RectTransform& Box(const std::string& name, Component& parent, Vector2 at, Vector2 size) {
    auto& rt = ui::RectTransform::Create(name, &parent.transform());
    rt.SetSizeDelta(size);
    rt.SetAnchoredPosition(at);
    return rt;
  }
  PlayerItemCardController* Card(Transform& parent, const std::string& name) {
    GameObject* go = ui::UiLayout::Build("UI/Cards/PlayerCard", &parent);
    EXPECT_NE(go, nullptr) << ::testing::PrintToString(ui::UiLayout::lastErrors());
    go->SetName(name);
    return go->GetComponent<PlayerItemCardController>();
  }
  std::vector<PlayerItemCardController*> AllCards() const {
    std::vector<PlayerItemCardController*> all;
    for (const auto& c : controller->teamCards) all.push_back(c.get());
    all.push_back(listCard);
    return all;
  }
  // This only queues the event. Tests call Step after each one, so that every event gets a frame
  // of its own.
  static void Queue(PointerPhase phase, Vector2 at) {
    PointerEvent e;
    e.pointerId = -1;
    e.phase = phase;
    e.position = at;
    Input::QueuePointer(e);
  }
  // Fills in the position and leaves the other fields at their defaults, which is enough for
  // handlers and bounds checks called directly.
  static ui::PointerEventData At(Vector2 screen) {
    ui::PointerEventData e;
    e.position = screen;
    return e;
  }
  // The screen point of a team card's centre at the current layout.
  Vector2 TeamCardPoint(int i) const {
    Vector2 p = controller->teamCards[static_cast<size_t>(i)]->GetComponent<ui::RectTransform>()->anchoredPosition();
    // The row and the screen box are not scaled, so the offsets simply add. With three players
    // card 1 stands at x -750, which gives (960 - 750, 540 + 250) = (210, 790).
    return {Centre.x + TeamRowAt.x + p.x, Centre.y + TeamRowAt.y + p.y};
  }
  // A gesture on a card straight through its handlers: begin at `from`, each point a move.
  void Gesture(DragCard& card, Vector2 from, const std::vector<Vector2>& moves, bool release = true) {
    // One event object serves the whole gesture, so the release happens at the last move's point,
    // or at `from` when there are no moves.
    ui::PointerEventData e = At(from);
    card.OnBeginDrag(e);
    for (Vector2 m : moves) {
      e.position = m;
      card.OnDrag(e);
    }
    // With release false the card stays held, and the test can look at highlights and flags in the
    // middle of the drag. That test must then call OnEndDrag itself.
    if (release) card.OnEndDrag(e);
  }

  // These point at components living in the scene. They are null until SetUp fills them, and the
  // fixture does not delete them.
  MainGameDataHolder* holder = nullptr;
  ui::Canvas* canvas = nullptr;
  EquipmentDragController* controller = nullptr;
  ui::ScrollRect* scroll = nullptr;
  PlayerItemCardController* listCard = nullptr;
  std::vector<std::shared_ptr<Player>> players;
  // Writes each call it receives as a line of text, such as "compare 1", so one comparison of
  // vectors checks the calls, their arguments and their order.
  RecordingEquipping menu;
};

// Runs one list card through a table of short pulls. Whether the card lifts is checked while it is
// still held, and the release must then bring it back under the list's content in each case,
// lifted or not.
TEST_F(DragTest, ASidewaysPullDragsAndOneThatWentUpFirstOnlyScrolls) {
  DragCard& drag = *listCard->GetComponent<DragCard>();
  const Vector2 p{500, 160};
  struct Case {
    const char* what;
    std::vector<Vector2> moves;
    bool ignoreY;
    bool draggable;
    bool drags;
  };
  // The offset must be passed, not just reached: 16 sideways lifts the card and 15 does not. With
  // ignoreY the sideways way alone counts, but 30 up before it rules the drag out for the rest of
  // the gesture, even after 300 sideways, while 24 up does not. Without ignoreY both axes count
  // together, so 10 + 6 = 16 lifts and 8 + 7 = 15 does not.
  const Case cases[] = {
      {"16 sideways, 5 up", {{p.x + 16, p.y + 5}}, true, true, true},
      {"15 sideways is not past the offset", {{p.x + 15, p.y}}, true, true, false},
      {"30 up first, then far sideways", {{p.x, p.y + 30}, {p.x + 300, p.y}}, true, true, false},
      {"24 up first still may drag", {{p.x, p.y + 24}, {p.x + 40, p.y}}, true, true, true},
      {"without ignoreY: 10 + 6", {{p.x + 10, p.y + 6}}, false, true, true},
      {"without ignoreY: 8 + 7", {{p.x + 8, p.y + 7}}, false, true, false},
      {"without ignoreY and not draggable", {{p.x + 40, p.y}}, false, false, false},
  };
  for (const Case& c : cases) {
    // All cases share this one card, so both flags are set again each time and nothing is left
    // over from the row before.
    drag.ignoreY = c.ignoreY;
    drag.draggable = c.draggable;
    Gesture(drag, p, c.moves, false);
    EXPECT_EQ(drag.lifted(), c.drags) << c.what;
    EXPECT_EQ(controller->draggingCard, c.drags) << c.what;
    // The release happens where the last move ended, low over the list and away from the team
    // cards and the characters.
    ui::PointerEventData end = At(c.moves.back());
    drag.OnEndDrag(end);
    EXPECT_FALSE(drag.lifted()) << c.what;
    EXPECT_EQ(&drag.transform().parent()->gameObject(), &scroll->content()->gameObject())
        << c.what << ": back in the list";
    EXPECT_FALSE(controller->draggingCard) << c.what;
  }
}

TEST_F(DragTest, TeamCardsStandByTeamSize) {
  struct Case {
    int size;
    float x[3];
    bool shown[3];
  };
  // A team of two puts the first card on the right at 350 and the second on the left at -350. A
  // team of three keeps the first in the middle with the others 750 to each side. The x of a
  // hidden card is not checked, so those entries are only filler.
  const Case cases[] = {{1, {0, -350, 350}, {true, false, false}},
                        {2, {350, -350, 350}, {true, true, false}},
                        {3, {0, -750, 750}, {true, true, true}}};
  for (const Case& c : cases) {
    holder->gameSettings()->SetPlayersPerTeam(c.size);
    controller->ShowCards(false);
    // No frame is stepped between ShowCards(false) and these checks: that call must place the
    // cards at once, without a slide.
    for (int i = 0; i < 3; ++i) {
      auto& card = *controller->teamCards[static_cast<size_t>(i)];
      EXPECT_EQ(card.gameObject().activeSelf(), c.shown[i]) << "size " << c.size << " card " << i;
      if (!c.shown[i]) continue;
      EXPECT_FLOAT_EQ(card.GetComponent<ui::RectTransform>()->anchoredPosition().x, c.x[i]) << c.size;
      // The drag part keeps its own copy of the card's place, and it has to follow each new
      // layout.
      EXPECT_FLOAT_EQ(card.GetComponent<DragCard>()->originalPos.x, c.x[i]);
    }
  }
  // The arguments are the card's index and then the team size, and no scene is needed to ask.
  EXPECT_FLOAT_EQ(EquipmentDragController::TeamCardX(0, 1), 0);
  EXPECT_FLOAT_EQ(EquipmentDragController::TeamCardX(0, 2), 350);
  EXPECT_FLOAT_EQ(EquipmentDragController::TeamCardX(1, 2), -350);

  // A change of team size slides them there and fills the team.
  holder->gameSettings()->SetPlayersPerTeam(2);
  holder->OnPlayersPerTeamUpdated.Raise();
  EXPECT_EQ(menu.calls.back(), "check team");
  // Long enough for the slide to finish, so the final place can be compared exactly.
  StepSeconds(0.8f);
  EXPECT_FLOAT_EQ(controller->teamCards[0]->GetComponent<ui::RectTransform>()->anchoredPosition().x, 350);
  EXPECT_FALSE(controller->teamCards[2]->gameObject().activeSelf());
}

// The bound reaches BoundFactor times the card's width or height to each side of its centre.
// Points half a unit inside are accepted and points exactly on the edge are refused, on both axes.
TEST_F(DragTest, TheBoundsAreStrictAroundTheScaledCard) {
  const ui::RectTransform& card = *controller->teamCards[0]->GetComponent<ui::RectTransform>();
  const Vector2 c = TeamCardPoint(0);
  const float halfW = EquipmentDragController::BoundFactor * card.rect().width;
  const float halfH = EquipmentDragController::BoundFactor * card.rect().height;
  EXPECT_TRUE(EquipmentDragController::WithinCardBound(At({c.x + halfW - 0.5f, c.y}), card));
  EXPECT_FALSE(EquipmentDragController::WithinCardBound(At({c.x + halfW, c.y}), card)) << "the edge is outside";
  EXPECT_TRUE(EquipmentDragController::WithinCardBound(At({c.x, c.y - halfH + 0.5f}), card));
  EXPECT_FALSE(EquipmentDragController::WithinCardBound(At({c.x, c.y - halfH}), card));
  // The bound must shrink with the card's scale. If it reached 100 to the side before, it now
  // reaches 50, and the point at 99.5 that was accepted above falls outside.
  controller->teamCards[0]->transform().SetLocalScale({0.5f, 0.5f, 1});
  EXPECT_FALSE(EquipmentDragController::WithinCardBound(At({c.x + halfW - 0.5f, c.y}), card)) << "scaled down";
}

// The same drag onto slot 1 is made twice, first with one slot unlocked and then with two. Slot
// indices start at 0, so slot 1 needs at least two unlocked.
TEST_F(DragTest, APlayerIsNeverDroppedOnASlotAboveTheUnlockedSize) {
  DragCard& drag = *listCard->GetComponent<DragCard>();
  const Vector2 from{560, 160};
  holder->playersUnlocked = 1;
  // The first move of 40 sideways passes the drag offset and lifts the card. Only then does the
  // pointer jump to the slot, so a refusal comes from the slot and not from a drag that never
  // began.
  Gesture(drag, from, {{from.x + 40, from.y}, TeamCardPoint(1)});
  EXPECT_EQ(controller->highlightedPlayerIndex, EquipmentDragController::NoTarget);
  EXPECT_EQ(controller->lastDropSound, "") << "dropped on nothing";
  // rfind with position 0 matches only at the start of the text, so this says that no recorded
  // call begins with "change". Other calls are allowed.
  for (const std::string& call : menu.calls) EXPECT_EQ(call.rfind("change", 0), std::string::npos) << call;

  holder->playersUnlocked = 2;
  // Held without a release, because the highlight and the comparison exist only while the card
  // hovers over the slot.
  Gesture(drag, from, {{from.x + 40, from.y}, TeamCardPoint(1)}, false);
  EXPECT_EQ(controller->highlightedPlayerIndex, 1);
  EXPECT_TRUE(controller->teamCards[1]->playerHighlighted);
  EXPECT_EQ(menu.calls.back(), "compare 1") << "the statistics compare the slot's player";
  ui::PointerEventData end = At(TeamCardPoint(1));
  drag.OnEndDrag(end);
  EXPECT_FALSE(controller->teamCards[1]->playerHighlighted);
}

// Several drops in one test, each starting from the state the one before left. The recorded calls
// are cleared between parts, and running slides are waited out before the next drag begins.
TEST_F(DragTest, TheDropTable) {
  DragCard& drag = *listCard->GetComponent<DragCard>();
  const Vector2 from{560, 160};
  const Vector2 listPlace = listCard->GetComponent<ui::RectTransform>()->anchoredPosition();

  // Outside every target: nothing changes, and the card is back in its place.
  Gesture(drag, from, {{from.x + 40, from.y}, {1900, 40}});
  EXPECT_TRUE(menu.calls.empty()) << ::testing::PrintToString(menu.calls);
  EXPECT_EQ(controller->lastDropSound, "");
  EXPECT_FLOAT_EQ(listCard->GetComponent<ui::RectTransform>()->anchoredPosition().x, listPlace.x);
  EXPECT_FALSE(controller->switched);

  // A list player on slot 2: the slot's player leaves as a ghost, the new one is placed.
  Gesture(drag, from, {{from.x + 40, from.y}, TeamCardPoint(2)});
  // The numbers after "change" are the slot, then 0 for a player or 3 for the boots further down,
  // then the item's id.
  const std::string change = "change 2 0 " + std::to_string(players[4]->Id);
  // The whole sequence is compared, so the order counts: the comparison while hovering, then the
  // change, then the closing of the details. The drop before this one recorded nothing, so no
  // clearing is needed first.
  EXPECT_EQ(menu.calls, (std::vector<std::string>{"compare 2", change, "close details"}));
  EXPECT_EQ(controller->lastDropSound, EquipmentDragController::SlotDropSound);
  EXPECT_TRUE(controller->Animating()) << "the ghost slides off";
  // The list card is not used up by the drop. It goes back to its place at once, while the ghost
  // is still sliding.
  EXPECT_FLOAT_EQ(listCard->GetComponent<ui::RectTransform>()->anchoredPosition().x, listPlace.x);
  StepSeconds(1.1f);
  EXPECT_FALSE(controller->Animating());

  // Team card 1 onto team card 2, both showing a player: swapped after the 0.35 s slide.
  menu.calls.clear();
  DragCard& first = *controller->teamCards[0]->GetComponent<DragCard>();
  const Vector2 start = TeamCardPoint(0);
  Gesture(first, start, {{start.x + 40, start.y}, TeamCardPoint(1)});
  EXPECT_TRUE(controller->Animating());
  EXPECT_FALSE(first.draggable) << "no drag while they slide";
  // switchSpeed is a time in seconds and the frames run at 60 a second, so 0.35 gives 21. The test
  // looks after 19 frames, when the swap must still be pending, and again after 23, when it must
  // be done.
  const int frames = static_cast<int>(controller->switchSpeed * 60);
  Step(frames - 2);
  // Hovering over the other card may already have recorded a call, so the list need not be empty.
  // It only must not end with the swap yet.
  EXPECT_TRUE(menu.calls.empty() || menu.calls.back() != "swap 1 0") << "not before the slide ends";
  Step(4);
  ASSERT_FALSE(menu.calls.empty());
  // The slot dropped on comes first and the dragged card's slot second.
  EXPECT_EQ(menu.calls.back(), "swap 1 0");
  EXPECT_FALSE(controller->Animating());
  EXPECT_TRUE(first.draggable);
  // The card objects return to their own places after the slide. It is the players in the slots
  // that change, through the recorded swap.
  EXPECT_FLOAT_EQ(controller->teamCards[0]->GetComponent<ui::RectTransform>()->anchoredPosition().x, 0);
  EXPECT_EQ(controller->lastDropSound, EquipmentDragController::SlotDropSound);

  // An item on a character while the whole team is the target: the team kit, all three burst.
  menu.calls.clear();
  // The menu's target decides how a jersey dropped on a character is applied. Here it is the whole
  // team, so the character under the pointer does not narrow it down.
  menu.target = LockerRoomEquipping::WholeTeam;
  auto* itemGo = ui::UiLayout::Build("UI/Cards/ItemCard", &scroll->content()->transform());
  ASSERT_NE(itemGo, nullptr);
  DragCard& item = *itemGo->GetComponent<DragCard>();
  item.dragController = controller;
  item.item = catalogue->Jerseys.front();
  item.itemType = ItemType::Jersey;
  Step(1);
  // The third character's centre: it was built at -500 + 500 * 2 = 500 across and -50 down, so it
  // is index 2 and sits at (1460, 490) on screen.
  const Vector2 character{Centre.x + 500, Centre.y - 50};
  // The gesture begins at the list card's point although another card is dragged. That works
  // because the handlers are called directly and nothing looks up what lies under the pointer.
  Gesture(item, from, {{from.x + 40, from.y}, character});
  const std::string select = "select 1 " + std::to_string(catalogue->Jerseys.front()->Id);
  EXPECT_EQ(menu.calls, (std::vector<std::string>{"team kit on", select, "burst 3"}));
  EXPECT_EQ(controller->lastDropSound, EquipmentDragController::TeamDropSound);

  // Boots go on the one character under them.
  menu.calls.clear();
  // The target is set to 0 while the drop is made on character 2, so the expected "change 2" shows
  // that the character under the pointer decides and not the menu's target.
  menu.target = 0;
  item.item = catalogue->Boots.front();
  item.itemType = ItemType::Boots;
  Gesture(item, from, {{from.x + 40, from.y}, character});
  const std::string boots = "change 2 3 " + std::to_string(catalogue->Boots.front()->Id);
  EXPECT_EQ(menu.calls, (std::vector<std::string>{"mark 2", boots}));
}

// The same drop as in the table, but through queued pointer events, so finding the card under the
// pointer and sharing the gesture with the scroll view are tested too.
TEST_F(DragTest, ARealPointerDragsAListPlayerOntoATeamCard) {
  const Vector2 press{Centre.x - 400, Centre.y - 380};
  const Vector2 target = TeamCardPoint(1);
  Queue(PointerPhase::Down, press);
  Step();
  // Four moves of 10 straight sideways, 40 in all, so the drag offset is passed before the pointer
  // starts to rise. Going up first would be taken as scrolling.
  for (int i = 1; i <= 4; ++i) {
    Queue(PointerPhase::Move, {press.x + 10.0f * i, press.y});
    Step();
  }
  for (int i = 1; i <= 12; ++i) {
    const float t = i / 12.0f;
    // Moves in a straight line from 40 right of the press to the target, and t reaches exactly 1
    // at the last step. Here that is from (600, 160) to (210, 790), which makes -32.5 across and
    // 52.5 up per frame.
    Queue(PointerPhase::Move, {press.x + 40 + (target.x - press.x - 40) * t, press.y + (target.y - press.y) * t});
    Step();
  }
  EXPECT_TRUE(listCard->GetComponent<DragCard>()->lifted());
  Queue(PointerPhase::Up, target);
  Step();
  EXPECT_EQ(menu.calls.back(), "close details");
  // Searched for anywhere in the list, because the pointer crosses the screen frame by frame and
  // may record comparisons on its way.
  EXPECT_NE(std::find(menu.calls.begin(), menu.calls.end(), "change 1 0 " + std::to_string(players[4]->Id)),
            menu.calls.end());
  EXPECT_EQ(&listCard->transform().parent()->gameObject(), &scroll->content()->gameObject());
}

// The counterpart of the test above, with the same press but 200 straight up in twelve moves. The
// scroll view must take the gesture and the card must stay down.
TEST_F(DragTest, AVerticalPullScrollsTheListAndMovesNoCard) {
  const Vector2 press{Centre.x - 400, Centre.y - 380};
  const float before = scroll->content()->anchoredPosition().y;
  Queue(PointerPhase::Down, press);
  Step();
  for (int i = 1; i <= 12; ++i) {
    Queue(PointerPhase::Move, {press.x, press.y + 200.0f * i / 12});
    Step();
  }
  EXPECT_FALSE(listCard->GetComponent<DragCard>()->lifted());
  Queue(PointerPhase::Up, {press.x, press.y + 200});
  Step();
  // Asks for more than 100 of the 200 pulled, so the test does not depend on the exact point where
  // scrolling sets in.
  EXPECT_GT(scroll->content()->anchoredPosition().y, before + 100) << "the list scrolled";
  EXPECT_TRUE(menu.calls.empty()) << ::testing::PrintToString(menu.calls);
}

// While the controller lives, this event makes it record "check team", as TeamCardsStandByTeamSize
// shows. After its destruction the same event must record nothing. The calls are cleared after the
// destroying frame, so only the event itself is judged.
TEST_F(DragTest, ADestroyedControllerHearsNoMoreOfTheTeamSize) {
  Destroy(&controller->gameObject());
  Step(1);
  menu.calls.clear();
  holder->OnPlayersPerTeamUpdated.Raise();
  EXPECT_TRUE(menu.calls.empty()) << "its subscription went with it";
}

TEST_F(DragTest, TheTeamMenuClosesAfterTheSwapEnds) {
  std::vector<std::string> asked;
  // The callback writes into `asked` by reference, so `asked` is declared first. Locals are
  // destroyed in reverse order, which ends `seen` before the vector goes.
  auto seen = MainGameDataHolder::OnMenuAsked.Subscribe([&](const std::string& m) { asked.push_back(m); });
  DragCard& first = *controller->teamCards[0]->GetComponent<DragCard>();
  const Vector2 start = TeamCardPoint(0);
  Gesture(first, start, {{start.x + 40, start.y}, TeamCardPoint(1)});
  // Asked for right after the drop, when the swap has only begun. The request must be kept and
  // carried out later, neither dropped nor done at once.
  controller->HideTeamMenu();
  Step(5);
  EXPECT_TRUE(asked.empty()) << "waits while the swap runs";
  // Together with the 5 frames before it this makes 35, well past the 21 or so of the slide. The
  // menu must then have been asked for exactly once.
  Step(30);
  EXPECT_EQ(asked, std::vector<std::string>{"menu"});
  controller->TeamCardsPressed(2);
  EXPECT_EQ(controller->teamcardIndex, 2);
  EXPECT_EQ(menu.calls.back(), "team card pressed");
}

// Both detail cards open and a drop on no target: the cards slide to each other's holder, the
// team card's slot takes the list card's player, and each card then shows the other's player.
TEST_F(DragTest, TwoOpenDetailCardsSwitchPlaces) {
  auto& listHolder = Box("PlayerDetailHolder", *canvas, {500, 0}, {600, 800});
  auto& teamHolder = Box("TeamDetailHolder", *canvas, {-500, 0}, {600, 800});
  // The return type is written out because one branch returns a pointer and the other nullptr,
  // from which a lambda cannot deduce a common type.
  const auto detail = [](ui::RectTransform& parent) -> PlayerDetailCardController* {
    GameObject* go = ui::UiLayout::Build("UI/Locker/PlayerDetail", &parent.transform());
    EXPECT_NE(go, nullptr) << ::testing::PrintToString(ui::UiLayout::lastErrors());
    return go ? go->GetComponent<PlayerDetailCardController>() : nullptr;
  };
  PlayerDetailCardController* list = detail(listHolder);
  PlayerDetailCardController* team = detail(teamHolder);
  ASSERT_TRUE(list && team);
  controller->playerDetailCard = list;
  controller->teamDetailCard = team;
  list->player = players[4];
  // The slot to change is found through the player this card shows. Player 1 stands in slot 1,
  // hence "change 1" below.
  team->player = players[1];  // slot 1's player
  Step(1);
  // With both cards open, a release at the same empty point that did nothing in TheDropTable now
  // starts the switch.
  menu.listDetailOpen = menu.teamDetailOpen = true;

  DragCard& drag = *listCard->GetComponent<DragCard>();
  const Vector2 from{560, 160};
  Gesture(drag, from, {{from.x + 40, from.y}, {1900, 40}});
  EXPECT_TRUE(controller->Animating());
  EXPECT_EQ(list->transform().parent(), &controller->transform()) << "both slide inside the controller";
  EXPECT_EQ(team->transform().parent(), &controller->transform());
  // The extra 0.1 s is about six frames of margin past the end of the slide.
  StepSeconds(controller->switchSpeed + 0.1f);

  EXPECT_FALSE(controller->Animating());
  const std::string change = "change 1 0 " + std::to_string(players[4]->Id);
  EXPECT_EQ(menu.calls, (std::vector<std::string>{change, "close details"}));
  // Each card ends up in its own holder again with the other's player, so to the eye the two have
  // changed places while the objects have not.
  EXPECT_EQ(list->player, players[1]);
  EXPECT_EQ(team->player, players[4]);
  EXPECT_EQ(list->transform().parent(), &listHolder.transform());
  EXPECT_EQ(team->transform().parent(), &teamHolder.transform());
  EXPECT_EQ(list->transform().localPosition(), EquipmentDragController::ListDetailPosition);
  EXPECT_EQ(team->transform().localPosition(), EquipmentDragController::TeamDetailPosition);
  EXPECT_EQ(controller->lastDropSound, EquipmentDragController::DetailSwitchSound);

  // A team card showing no one of the team: slot 0 takes the list's player.
  menu.calls.clear();
  team->player = players[5];
  // Called directly, without a drag. Since the first switch the list card shows player 1, so that
  // is the id expected to go to slot 0.
  controller->SwitchDetailCards();
  StepSeconds(controller->switchSpeed + 0.1f);
  EXPECT_EQ(menu.calls.front(), "change 0 0 " + std::to_string(players[1]->Id));
}

}  // namespace
}  // namespace slamvik::testing
