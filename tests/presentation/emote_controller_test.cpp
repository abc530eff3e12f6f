// The emote exchange in a match's HUD: the opponent's personality and reply speed, message
// types and tones, the bubbles' pacing, the swap with the movement buttons, and the player's
// own bubble.

#include "src/presentation/emote_controller.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/text.h"
#include "src/presentation/player_speech_bubble.h"
#include "tests/match/match_fixture.h"
#include "tests/support/scripted_random_source.h"

namespace slamvik::testing {
namespace {

using S = OpponentEmoteCharacterStyle;
using R = ResponseTimeStyle;
using T = EmoteMessageType;

// Plays the emote exchange in a loaded match scene, with scripted numbers in place of the
// controller's random ones. Start swaps the number source before the first step, because that step
// draws the opponent's style or takes over the stored one, and from then on it records each emote
// shown. A test then usually forces a style and speed, opens an exchange with a basket, taps as
// the user and steps time to see bubbles and panels change. The lookups that need no scene are
// called directly, and the last test checks the player's own bubble on bare objects without a
// match.
class Emotes : public MatchTest {
 protected:
  // The match scene with its HUD; the opponent's style drawn from `draws` (a, then b).
  EmoteController* Start(std::deque<uint64_t> draws = {0, 0}) {
    LoadMatch();
    emotes = EmoteController::Current();
    // Null tells the caller that the scene brought no controller; the tests wrap Start in
    // ASSERT_TRUE and stop there.
    if (!emotes) return nullptr;
    // Must come before the step below, which uses up the draws. A small scripted value v comes out
    // as v + 1, so 3 gives a draw of 4.
    emotes->random().SetSource(std::make_unique<ScriptedRandomSource>(std::move(draws)));
    Step(1);
    // Subscribed after the first step, so the list holds only what the test itself sets off.
    shown = emotes->OnEmoteShown.Subscribe([this](bool user, bool positive, const std::string& text) {
      said.push_back({user, positive, text});
    });
    return emotes;
  }
  // Overrides the drawn style on the controller only; the copy stored in the holder stays as it
  // was.
  void Set(S style, R speed) {
    emotes->opponentEmoteStyle = style;
    emotes->opponentResponseTimeStyle = speed;
  }
  // A missing animator reads as not being in the state, so the expectation fails instead of
  // crashing.
  bool InState(const Ref<Animator>& a, const char* state) const { return a && a->IsInState(state); }

  struct Said {
    bool user, positive;
    std::string text;
  };
  EmoteController* emotes = nullptr;
  std::vector<Said> said;
  // Declared after the list, so it is destroyed first and the handler can't write into a list that
  // is gone.
  ScopedConnection shown;
};

TEST_F(Emotes, PersonalityAndSpeedDrawsWalkTheirWeights) {
  // Draws run from 1 to 99. The pairs 4 and 5, 24 and 25, and 94 and 95 sit on either side of a
  // limit, so a limit that is off by one shows up.
  const std::pair<int, S> styles[] = {{1, S::NoCommentGuy},       {4, S::NoCommentGuy},       {5, S::AlwaysNegativeGuy},
                                      {24, S::AlwaysNegativeGuy}, {25, S::AlwaysPozitiveGuy}, {40, S::RandomizerGuy},
                                      {55, S::ScoreDependentGuy}, {75, S::MirorGuy},          {94, S::MirorGuy},
                                      {95, S::AntiMirorGuy},      {99, S::AntiMirorGuy}};
  for (auto [a, style] : styles) EXPECT_EQ(EmoteController::StyleForDraw(a), style) << "a = " << a;
  // Here the limits are tested on both sides: 9 and 10, 34 and 35, 69 and 70.
  const std::pair<int, R> speeds[] = {{1, R::NoResponse},      {9, R::NoResponse},     {10, R::Slow},
                                      {34, R::Slow},           {35, R::Fast},          {69, R::Fast},
                                      {70, R::RandomResponse}, {99, R::RandomResponse}};
  for (auto [b, speed] : speeds) EXPECT_EQ(EmoteController::SpeedForDraw(b), speed) << "b = " << b;
}

TEST_F(Emotes, DrawnStyleIsStoredAndANoCommentGuyNeverReplies) {
  // a = 4 (NoCommentGuy) and b = 50 (Fast), which the style overrides.
  ASSERT_TRUE(Start({3, 49}));
  EXPECT_EQ(emotes->opponentEmoteStyle, S::NoCommentGuy);
  EXPECT_EQ(emotes->opponentResponseTimeStyle, R::NoResponse);
  // The holder carries the style from match to match, as plain integers, and the flag tells the
  // next match to use them instead of drawing.
  ASSERT_TRUE(holder->isOpponentEmoteStyleStored);
  EXPECT_EQ(holder->opponentEmoteCharStyle, static_cast<int>(S::NoCommentGuy));
  EXPECT_EQ(holder->opponentEmoteResponseTimeStyle, static_cast<int>(R::NoResponse));

  emotes->EmoteProcessStart(InPlayTeam::Right, 2, false);
  emotes->UserSelectedEmoji(true);
  // Even the NoResponse delay ends by 3 s, so after 4 s a reply would have shown if one were
  // coming.
  StepSeconds(4);
  ASSERT_EQ(said.size(), 1u);
  EXPECT_TRUE(said[0].user);
  EXPECT_FALSE(emotes->rightSpeechBubbleOnScoreBoard->activeSelf());
}

TEST_F(Emotes, AStoredStyleIsKeptForARematchAndDrawnAfreshAfterTheMenu) {
  ASSERT_TRUE(Start({97, 10}));  // a = 98: AntiMirorGuy; b = 11: Slow
  EXPECT_EQ(emotes->opponentEmoteStyle, S::AntiMirorGuy);
  EXPECT_EQ(emotes->opponentResponseTimeStyle, R::Slow);

  // The rematch: the same holder, a new match scene; its own draws would give NoCommentGuy.
  SceneManager::LoadScene(GameSceneName);
  // Loading the scene made a new controller, so it is fetched again; the pointer kept by the
  // fixture belongs to the old scene.
  EmoteController* rematch = EmoteController::Current();
  ASSERT_TRUE(rematch);
  // Zeros would draw a = 1, a NoCommentGuy. Getting the AntiMirorGuy anyway shows that the stored
  // style was used and nothing drawn.
  rematch->random().SetSource(std::make_unique<ScriptedRandomSource>(std::deque<uint64_t>{0, 0}));
  Step(1);
  EXPECT_EQ(rematch->opponentEmoteStyle, S::AntiMirorGuy);
  EXPECT_EQ(rematch->opponentResponseTimeStyle, R::Slow);

  // Back at the menu the holder forgets it; the next match draws again.
  holder->ResetOpponentEmoteStyle();
  SceneManager::LoadScene(GameSceneName);
  EmoteController* next = EmoteController::Current();
  ASSERT_TRUE(next);
  next->random().SetSource(std::make_unique<ScriptedRandomSource>(std::deque<uint64_t>{0, 0}));
  Step(1);
  // The same zeros as for the rematch now do decide the style, because the holder's copy was
  // cleared first.
  EXPECT_EQ(next->opponentEmoteStyle, S::NoCommentGuy);
}

TEST_F(Emotes, ReplyDelaysStayWithinEachSpeedsBounds) {
  ASSERT_TRUE(Start());
  struct Case {
    R speed;
    float min, max;
  };
  for (Case c : {Case{R::Fast, 0.1f, 0.5f}, Case{R::Slow, 0.3f, 1.5f}, Case{R::RandomResponse, 0.1f, 2.7f},
                 Case{R::NoResponse, 2.5f, 3.0f}}) {
    // The lowest raw number must give the shortest delay and the highest the longest, both ends
    // included. Each source holds one value, so a fresh one is set for each call.
    emotes->random().SetSource(std::make_unique<ScriptedRandomSource>(std::deque<uint64_t>{0}));
    EXPECT_FLOAT_EQ(emotes->GetAIResponseTime(c.speed), c.min);
    emotes->random().SetSource(std::make_unique<ScriptedRandomSource>(std::deque<uint64_t>{UINT64_MAX}));
    EXPECT_FLOAT_EQ(emotes->GetAIResponseTime(c.speed), c.max);
    // The drawn delay is also kept on the controller, not just returned.
    EXPECT_FLOAT_EQ(emotes->aiSpeechBubbleShowDelay, c.max);
  }
}

TEST_F(Emotes, MessageTypesFollowTheSpeakerTheBasketAndTheTone) {
  struct Case {
    bool user, positive;
    int points;
    bool dunk;
    InPlayTeam team;
    T type;
  };
  // Right is the user's basket and Left the opponent's. The speaker is the winner when the basket
  // is their own, so the user with Right and the opponent with Left give Winner types, and the
  // other two pairings Loser types. The last two rows ask for a negative tone but get the positive
  // two-point type, the fallback when the side or the points fit nothing.
  const Case cases[] = {
      {true, true, 2, true, InPlayTeam::Right, T::Winner_Pos_Dunk},  // the user dunked
      {true, false, 2, false, InPlayTeam::Right, T::Winner_Neg_2Points},
      {true, true, 3, false, InPlayTeam::Right, T::Winner_Pos_3Points},
      {true, false, 3, false, InPlayTeam::Left, T::Loser_Neg_3Points},  // the opponent scored
      {true, true, 2, true, InPlayTeam::Left, T::Loser_Pos_Dunk},
      {false, false, 2, true, InPlayTeam::Left, T::Winner_Neg_Dunk},  // the opponent speaks
      {false, true, 2, false, InPlayTeam::Right, T::Loser_Pos_2Points},
      {false, false, 3, false, InPlayTeam::Right, T::Loser_Neg_3Points},
      {true, false, 3, false, InPlayTeam::None, T::Winner_Pos_2Points},   // no basket side
      {true, false, 1, false, InPlayTeam::Right, T::Winner_Pos_2Points},  // no such points
  };
  for (const Case& c : cases)
    EXPECT_EQ(EmoteController::GetEmoteMessageType(c.user, c.positive, c.points, c.dunk, c.team), c.type)
        << "user " << c.user << " positive " << c.positive << " points " << c.points << " dunk " << c.dunk;
}

TEST_F(Emotes, EveryReadTypeHasAuthoredMessages) {
  auto db = EmoteMessagesDB::Load(EmoteMessagesDB::DefaultPath);
  ASSERT_TRUE(db);
  // Walks the types from 0 up to ReadTypes, so a type with no text fails under its own number.
  for (int t = 0; t < EmoteMessagesDB::ReadTypes; ++t)
    EXPECT_FALSE(db->Messages(static_cast<T>(t)).empty()) << "type " << t;
  // Asking for a type without messages is allowed and gives an empty list.
  EXPECT_TRUE(db->Messages(T::EndMatch_Pos).empty());
}

TEST_F(Emotes, OpponentTonesByStyle) {
  ASSERT_TRUE(Start());
  struct Case {
    S style;
    InPlayTeam team;
    bool user;
    bool before, after;
  };
  // The tone held before is the opposite of the one expected, so a call that did nothing would
  // fail. The exceptions are the two None rows, where no one scored and the old tone must stay,
  // whether false or true.
  const Case cases[] = {
      {S::AlwaysNegativeGuy, InPlayTeam::Right, true, true, false},
      {S::AlwaysPozitiveGuy, InPlayTeam::Left, false, false, true},
      {S::NoCommentGuy, InPlayTeam::Left, false, false, true},
      {S::ScoreDependentGuy, InPlayTeam::Left, false, false, true},  // its own basket
      {S::ScoreDependentGuy, InPlayTeam::Right, true, true, false},  // the user's basket
      {S::ScoreDependentGuy, InPlayTeam::None, true, false, false},  // unchanged
      {S::ScoreDependentGuy, InPlayTeam::None, true, true, true},
      {S::MirorGuy, InPlayTeam::Right, true, false, true},
      {S::MirorGuy, InPlayTeam::Right, false, true, false},
      {S::AntiMirorGuy, InPlayTeam::Right, true, true, false},
      {S::AntiMirorGuy, InPlayTeam::Left, false, false, true},
  };
  for (const Case& c : cases) {
    emotes->isAIResponsePositive = c.before;
    EXPECT_EQ(emotes->GetBoolAIResponse(c.style, c.team, c.user), c.after) << StyleName(c.style);
    EXPECT_EQ(emotes->isAIResponsePositive, c.after);
  }
  // The coin toss: a scripted 0 comes out negative and a 1 positive, whatever the basket or the
  // user's tone.
  emotes->random().SetSource(std::make_unique<ScriptedRandomSource>(std::deque<uint64_t>{0, 1}));
  EXPECT_FALSE(emotes->GetBoolAIResponse(S::RandomizerGuy, InPlayTeam::Right, true));
  EXPECT_TRUE(emotes->GetBoolAIResponse(S::RandomizerGuy, InPlayTeam::Right, true));
}

TEST_F(Emotes, TwoTapsWithinASecondUpdateTheTextTwiceButShowOnce) {
  ASSERT_TRUE(Start());
  // A silent opponent keeps the list to the user's own emotes, so its size counts the taps.
  Set(S::NoCommentGuy, R::NoResponse);
  emotes->EmoteProcessStart(InPlayTeam::Right, 2, false);
  emotes->UserSelectedEmoji(true);
  ASSERT_EQ(said.size(), 1u);
  EXPECT_TRUE(emotes->leftSpeechBubbleOnScoreBoard->activeSelf());
  EXPECT_EQ(emotes->leftSpeechBubbleOnScoreBoardText->text(), said[0].text);
  // The size fitter holds a second copy of the text, which has to change together with the visible
  // one.
  EXPECT_EQ(emotes->leftSpeechBubbleOnScoreBoardSizeFitter->text(), said[0].text);
  EXPECT_TRUE(emotes->isAnimatingBubblesLeft);
  StepSeconds(0.5f);
  // Progress through the clip, kept to compare after the second tap: a restart would drop it back
  // near 0.
  const float shownFor = emotes->leftSpeechBubbleAnimator->GetCurrentAnimatorStateInfo().normalizedTime;
  EXPECT_GT(shownFor, 0.1f);  // the "Show" clip is playing

  // Comes half a second after the first tap, while the bubble is still animating, so the text
  // changes but the clip is left to run.
  emotes->UserSelectedEmoji(false);
  ASSERT_EQ(said.size(), 2u);
  EXPECT_FALSE(said[1].positive);
  EXPECT_EQ(emotes->leftSpeechBubbleOnScoreBoardText->text(), said[1].text);
  Step(1);
  // Not restarted: the clip goes on from where it was.
  EXPECT_GT(emotes->leftSpeechBubbleAnimator->GetCurrentAnimatorStateInfo().normalizedTime, shownFor);
  EXPECT_EQ(emotes->userMsgAmount, 2);
  // This ends about 3.1 s after the first tap and 2.6 s after the second.
  StepSeconds(2.6f);
  EXPECT_FALSE(emotes->isAnimatingBubblesLeft);
}

TEST_F(Emotes, TheEmoteButtonsReplaceTheMovementButtonsForThreeSeconds) {
  ASSERT_TRUE(Start());
  ASSERT_TRUE(StepToState(GameState::Playing));  // the movement buttons are up
  Set(S::NoCommentGuy, R::NoResponse);
  // Both buttons are marked as held, so the test can tell that the swap itself releases them and
  // the player doesn't keep running while the buttons are away.
  gc->buttonLeftIsDown = gc->buttonRightIsDown = true;
  emotes->EmoteProcessStart(InPlayTeam::Left, 3, false);
  EXPECT_FALSE(gc->buttonLeftIsDown);
  EXPECT_FALSE(gc->buttonRightIsDown);
  EXPECT_TRUE(emotes->isEmotePanelActive);
  Step(1);
  EXPECT_TRUE(InState(emotes->emotePanelAnimator, "Showing"));
  EXPECT_TRUE(InState(gc->mainUI->inputPanelAnimator, "Hiding"));
  // The panel must still be up at 2.8 s and gone by 3.1 s, which brackets the three seconds
  // without relying on an exact frame.
  StepSeconds(2.8f);
  EXPECT_TRUE(emotes->isEmotePanelActive);
  StepSeconds(0.3f);
  EXPECT_FALSE(emotes->isEmotePanelActive);
  EXPECT_TRUE(InState(emotes->emotePanelAnimator, "Hiding"));
  EXPECT_TRUE(InState(gc->mainUI->inputPanelAnimator, "Showing"));
}

TEST_F(Emotes, MirrorStylesAnswerTheUsersToneWithinTheirDelay) {
  ASSERT_TRUE(Start());
  for (S style : {S::MirorGuy, S::AntiMirorGuy}) {
    Set(style, R::Fast);
    emotes->EmoteProcessStart(InPlayTeam::Right, 2, true);
    // Three times the longest Fast delay of 0.5 s, so a mirror that answered the basket alone
    // would have spoken by now.
    StepSeconds(1.5f);
    EXPECT_TRUE(said.empty()) << "a mirror waits for the user";
    emotes->UserSelectedEmoji(true);
    StepSeconds(0.15f);
    EXPECT_EQ(said.size(), 1u);
    // Makes 1.2 s since the tap, enough for the reply to have arrived.
    StepSeconds(1.05f);
    ASSERT_EQ(said.size(), 2u) << StyleName(style);
    EXPECT_FALSE(said[1].user);
    EXPECT_EQ(said[1].positive, style == S::MirorGuy);
    EXPECT_TRUE(emotes->rightSpeechBubbleOnScoreBoard->activeSelf());
    EXPECT_EQ(emotes->rightSpeechBubbleOnScoreBoardText->text(), said[1].text);
    said.clear();
    // Lets both bubbles finish before the next style, as a bubble still animating would not be
    // shown anew.
    StepSeconds(3);
  }
}

TEST_F(Emotes, AScoreDependentGuyEmotesOnItsOwnByWhoScored) {
  ASSERT_TRUE(Start());
  Set(S::ScoreDependentGuy, R::Fast);
  emotes->EmoteProcessStart(InPlayTeam::Right, 2, false);  // the user scored
  // Just past the longest Fast delay of 0.5 s. The user never taps here, so the one entry is the
  // opponent's own.
  StepSeconds(0.6f);
  ASSERT_EQ(said.size(), 1u);
  EXPECT_FALSE(said[0].positive);
  StepSeconds(3);
  emotes->EmoteProcessStart(InPlayTeam::Left, 3, false);  // its own basket
  StepSeconds(0.6f);
  ASSERT_EQ(said.size(), 2u);
  EXPECT_TRUE(said[1].positive);
}

TEST_F(Emotes, BubbleAnimatorsFollowTheScreenShape) {
  ASSERT_TRUE(Start());
  // Without this check, two missing controllers would compare equal below and the test would pass
  // for nothing.
  ASSERT_TRUE(emotes->animControllerNormal && emotes->animControllerTall);
  emotes->SetAnimatorAspectRatio(false);
  EXPECT_EQ(emotes->leftSpeechBubbleAnimator->runtimeAnimatorController(), emotes->animControllerTall);
  EXPECT_EQ(emotes->rightSpeechBubbleAnimator->runtimeAnimatorController(), emotes->animControllerTall);
  emotes->SetAnimatorAspectRatio(true);
  EXPECT_EQ(emotes->leftSpeechBubbleAnimator->runtimeAnimatorController(), emotes->animControllerNormal);
}

class SpeechBubble : public RuntimeTest {};

TEST_F(SpeechBubble, MadeOnShowFollowsTheHeadAndGoesWithTheComponent) {
  // Registered under the name the component is given as its prefab. The label needs a TextMesh,
  // which the component looks up as its bubble text.
  Resources::RegisterTemplate("Test/Bubble", std::make_shared<Template>("Bubble", [](GameObject& bubble) {
                                GameObject::Create("Label", &bubble.transform())->AddComponent<TextMesh>();
                              }));
  GameObject* player = GameObject::Create("Player");
  GameObject* head = GameObject::Create("Head", &player->transform());
  head->transform().SetPosition({2, 3, 0});
  auto* speech = player->AddComponent<PlayerSpeechBubble>();
  speech->speechBubblePrefab = "Test/Bubble";
  speech->playerHeadPosition = head;
  Step(1);
  // The step has set the offset. With the head at (2, 3, 0) and the bubble expected at (2, 4,
  // -0.5), it works out as (0, 1, -0.5).
  EXPECT_FLOAT_EQ(speech->speechBubbleOffset.z, -0.5f);

  speech->SetLabelActive(true, false);
  GameObject* bubble = speech->speechBubble;
  ASSERT_TRUE(bubble);
  EXPECT_TRUE(speech->playerSpeechBubbleText);
  Step(1);
  EXPECT_EQ(bubble->transform().position(), Vector3(2, 4, -0.5f));
  speech->SetLabelActive(true, false);
  EXPECT_EQ(speech->speechBubble.get(), bubble) << "shown again, the same bubble";

  speech->SetLabelActive(false, false);
  // Hiding destroys the bubble instead of switching it off, and the component's reference reads as
  // empty after the step.
  Step(1);
  EXPECT_FALSE(speech->speechBubble);
  speech->SetLabelActive(true, false);
  // Held as a Ref, not a raw pointer, because it turns empty when the object is destroyed and can
  // still be tested afterwards.
  Ref<GameObject> second = speech->speechBubble;
  ASSERT_TRUE(second);
  speech->EmotesDisabled();
  Step(1);
  EXPECT_FALSE(second) << "the bubble goes with the component";
}

}  // namespace
}  // namespace slamvik::testing
