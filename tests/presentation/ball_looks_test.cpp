// The match ball's sounds, flash, looks from the match ball and grounded signal, the player's
// and the backboard's sounds, and the tutorial's ball label.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/physics/collision_2d.h"
#include "engine/render/sprite_renderer.h"
#include "src/presentation/ball_effect_controller.h"
#include "src/presentation/ball_flash.h"
#include "src/presentation/ball_grounded_controller.h"
#include "src/presentation/ball_indicator.h"
#include "src/presentation/ball_sfx_controller.h"
#include "src/presentation/net_sfx_controller.h"
#include "src/presentation/player_sfx_controller.h"
#include "src/profile/basketball.h"
#include "src/profile/item_collection.h"
#include "tests/match/match_fixture.h"

namespace slamvik::testing {
namespace {

// Adds the baked content root once the runtime is up, so that the components made by the tests can
// load their clips and sprites from it.
class BallLooks : public RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    Resources::AddContentRoot(SLAMVIK_CONTENT_BAKED_DIR);
  }
};

class BallSounds : public BallLooks {
 protected:
  void SetUp() override {
    BallLooks::SetUp();
    sfx = GameObject::Create("Ball")->AddComponent<BallSFXController>();
  }
  // A contact with an object of that tag.
  void Touch(const char* tag) {
    // Calls the collision handler directly with a hand-made contact, so no physics step is
    // involved and time moves only when a test steps it.
    GameObject* other = GameObject::Create(tag);
    other->SetTag(tag);
    Collision2D c;
    c.gameObject = other;
    sfx->OnCollisionEnter2D(c);
  }
  BallSFXController* sfx = nullptr;
};

TEST_F(BallSounds, ATagChoosesTheSoundAndOtherTagsPlayNone) {
  struct Case {
    const char* tag;
    // The clips are alternatives: one contact must play exactly one of them. An empty list means
    // that the tag must stay silent.
    std::vector<std::string> clips;
  };
  for (const Case& k : {Case{"Ground", {"BallBounceGround1", "BallBounceGround2"}}, Case{"Body", {"BallHitDunker"}},
                        Case{"Head", {"BallHitDunker"}}, Case{"Backboard", {"BallBounceBackboard"}},
                        Case{"Net", {"BallBounceRing"}}, Case{"Wall", {}}}) {
    sfx->played.clear();
    // Without this reset the gap started by the previous tag's sound would still be running, as no
    // time passes between cases, and the next contact would be silent.
    sfx->_minPlayTimer = 0;
    Touch(k.tag);
    if (k.clips.empty()) {
      EXPECT_TRUE(sfx->played.empty()) << k.tag;
      continue;
    }
    ASSERT_EQ(sfx->played.size(), 1u) << k.tag;
    EXPECT_NE(std::find(k.clips.begin(), k.clips.end(), sfx->played[0]), k.clips.end()) << k.tag;
  }
}

// The backboard contact is silent 0.15 s after the bounce and heard 0.25 s after it, so the gap
// must end between those two times.
TEST_F(BallSounds, GroundThenBackboardWithinTheGapPlaysOnlyTheBounce) {
  Touch("Ground");
  StepSeconds(0.15f);
  Touch("Backboard");
  ASSERT_EQ(sfx->played.size(), 1u);
  // rfind with position 0 matches only at the start of the string, so either of the two numbered
  // bounce clips passes.
  EXPECT_EQ(sfx->played[0].rfind("BallBounceGround", 0), 0u);
  StepSeconds(0.1f);
  Touch("Backboard");
  ASSERT_EQ(sfx->played.size(), 2u) << "the gap is over";
  EXPECT_EQ(sfx->played[1], "BallBounceBackboard");
}

// Follows the list of played clips: one bounce, then two sounds for the grab without an owner make
// three, and two more for the confirmed grab make five. No time passes between these calls, so
// both grabs sound inside the bounce's gap. The net contact 0.1 s later adds nothing.
TEST_F(BallSounds, AGrabIgnoresTheGapPlaysTwoSoundsAndStartsTheGap) {
  Touch("Ground");
  sfx->BasketBallController_OnBallGrabWitoutOwnerConfirmed();
  ASSERT_EQ(sfx->played.size(), 3u);
  EXPECT_EQ(sfx->played[1].rfind("BallGrab", 0), 0u);
  EXPECT_EQ(sfx->played[2], "BallGrabHighlight");
  sfx->BasketBallController_OnBallGrabConfirmed();
  EXPECT_EQ(sfx->played.size(), 5u) << "a steal right after sounds all the same";
  StepSeconds(0.1f);
  Touch("Net");
  EXPECT_EQ(sfx->played.size(), 5u) << "the grab silenced the contacts";
}

TEST_F(BallSounds, LoudnessFollowsTheSpeedWithinItsBounds) {
  sfx->FixedUpdate();
  EXPECT_FLOAT_EQ(sfx->Loudness(), BallSFXController::MinLoudness) << "a ball at rest";
  // FixedUpdate derives the speed from the change of position between calls. A move of 0.1 gives
  // 0.4, which lies between the bounds and so is the loudness itself. The next move, from 0.1 to
  // 2.1, is twenty times as long and is held at MaxLoudness.
  sfx->transform().SetPosition({0.1f, 0, 0});
  sfx->FixedUpdate();
  EXPECT_NEAR(sfx->ballSpeed, 0.4f, 1e-4);
  EXPECT_NEAR(sfx->Loudness(), 0.4f, 1e-4);
  sfx->transform().SetPosition({2.1f, 0, 0});
  sfx->FixedUpdate();
  EXPECT_FLOAT_EQ(sfx->Loudness(), BallSFXController::MaxLoudness);
  Touch("Ground");
  AudioSource* source = sfx->thisAudioSource;
  // The played volume may stray from the loudness by up to 0.1, and the pitch from 1 by the same
  // amount. The extra 1e-4 only absorbs float rounding.
  EXPECT_NEAR(source->volume(), BallSFXController::MaxLoudness, 0.1f + 1e-4);
  EXPECT_NEAR(source->pitch(), 1, 0.1f + 1e-4);
}

// The table holds member function pointers, so one loop drives all six handlers on the same
// component. Volumes are compared as exact floats and the pitch must be 1, unlike the ball's
// contact sounds, which are allowed a spread.
TEST_F(BallLooks, EachPlayerSoundPlaysAtItsOwnVolumeWithoutASpread) {
  struct Case {
    void (PlayerSFXController::*call)();
    float volume;
  };
  auto* sfx = GameObject::Create("Player")->AddComponent<PlayerSFXController>();
  // With no pause after a sound, the one just played cannot hold back the next case.
  sfx->pauseAfterSound = 0;
  for (Case k : {Case{&PlayerSFXController::OnThrow, 0.5f}, Case{&PlayerSFXController::onHeadHitRing, 0.2f},
                 Case{&PlayerSFXController::onHeadHitGround, 1}, Case{&PlayerSFXController::OnJump, 0.2f},
                 Case{&PlayerSFXController::OnLand, 0.4f}, Case{&PlayerSFXController::onHitDunker, 1}}) {
    const int before = sfx->soundsPlayed;
    // A call may play nothing, so it is repeated until soundsPlayed rises. The limit of 200 keeps
    // a handler that never sounds from looping forever, and the assertion below then reports it.
    for (int tries = 0; tries < 200 && sfx->soundsPlayed == before; ++tries) {
      (sfx->*k.call)();
    }
    ASSERT_EQ(sfx->soundsPlayed, before + 1);
    EXPECT_FLOAT_EQ(sfx->audioSource->volume(), k.volume);
    EXPECT_FLOAT_EQ(sfx->audioSource->pitch(), 1);
  }
}

TEST_F(BallLooks, TheBackboardSmashPlaysAtAboutFullVolumeAndPitch) {
  GameObject* basket = GameObject::Create("Basket");
  auto* source = basket->AddComponent<AudioSource>();
  auto* net = basket->AddComponent<NetSFXController>();
  // Repeated because volume and pitch may differ from call to call; each of the 20 smashes must
  // stay within 0.1 of 1.
  for (int i = 0; i < 20; ++i) {
    net->BoardTotalCracked();
    EXPECT_NEAR(source->volume(), 1, 0.1f + 1e-4);
    EXPECT_NEAR(source->pitch(), 1, 0.1f + 1e-4);
  }
  EXPECT_EQ(net->boardTotalCrackedCount, 20);
}

// Puts a picture and a BallFlash on one object. The flash works on its own renderer, ballSprite,
// which the tests reach through overlay(), while picture is kept to show that the two are
// different.
class BallFlashing : public BallLooks {
 protected:
  void SetUp() override {
    BallLooks::SetUp();
    GameObject* ball = GameObject::Create("Ball");
    picture = ball->AddComponent<SpriteRenderer>();
    flash = ball->AddComponent<BallFlash>();
  }
  SpriteRenderer* overlay() const { return flash->ballSprite; }
  SpriteRenderer* picture = nullptr;
  BallFlash* flash = nullptr;
  const Color lit{1, 0, 0, 1};
};

// The flash is given 0.09 s in all with a switch every 0.03 s, and time moves in steps of 0.02 s.
// Two steps make 0.04 s, past the first switch, so the overlay has gone from the colour passed in
// to the component's flashColor and to RestOrder. Six steps make 0.12 s, past the end. Note that
// flashColor is the colour at rest, not the lit one.
TEST_F(BallFlashing, BlinksForItsDurationAndEndsAtRestBehind) {
  ASSERT_NE(overlay(), nullptr);
  EXPECT_NE(overlay(), picture) << "the ball's own picture is never tinted";
  flash->FlashBall(0.09f, 0.03f, lit);
  EXPECT_TRUE(flash->flashBall);
  EXPECT_EQ(overlay()->color(), lit);
  EXPECT_EQ(overlay()->sortingOrder(), BallFlash::FlashOrder);
  Step(2, 0.02f);
  EXPECT_EQ(overlay()->color(), flash->flashColor) << "switched after 0.03 s";
  EXPECT_EQ(overlay()->sortingOrder(), BallFlash::RestOrder);
  Step(4, 0.02f);
  EXPECT_FALSE(flash->flashBall);
  EXPECT_EQ(overlay()->color(), flash->flashColor);
  EXPECT_EQ(overlay()->sortingOrder(), BallFlash::RestOrder);
}

TEST_F(BallFlashing, ANewFlashRestartsARunningOne) {
  flash->FlashBall(0.09f, 0.03f, lit);
  Step(4, 0.02f);
  const Color other{0, 1, 0, 1};
  flash->FlashBall(0.09f, 0.03f, other);
  EXPECT_EQ(overlay()->color(), other);
  Step(3, 0.02f);
  EXPECT_TRUE(flash->flashBall) << "the first flash's end does not cut the second short";
  Step(3, 0.02f);
  EXPECT_FALSE(flash->flashBall);
  EXPECT_EQ(overlay()->color(), flash->flashColor);
}

TEST_F(BallLooks, OnlyAHeldBallTouchingTheGroundTellsItIsGrounded) {
  int told = 0;
  auto c = BallGroundedController::onBallGrounded.Subscribe([&] { ++told; });
  GameObject* ball = GameObject::Create("Ball");
  auto* grounded = ball->AddComponent<BallGroundedController>();
  GameObject* floor = GameObject::Create("Floor");
  floor->SetTag("Ground");
  Collision2D touch;
  touch.gameObject = floor;
  grounded->OnCollisionEnter2D(touch);
  EXPECT_EQ(told, 0) << "a free ball";
  // Having a parent is what makes the ball count as held; the same contact with the same floor is
  // ignored before this line and reported after it.
  ball->transform().SetParent(&GameObject::Create("Hand")->transform());
  grounded->OnCollisionEnter2D(touch);
  grounded->OnCollisionStay2D(touch);
  // Enter and Stay each signal once, so a listener hears repeatedly during one long contact and
  // must cope with that.
  EXPECT_EQ(told, 2) << "every step of the contact";
  GameObject* wall = GameObject::Create("Wall");
  wall->SetTag("Wall");
  touch.gameObject = wall;
  grounded->OnCollisionStay2D(touch);
  EXPECT_EQ(told, 2);
}

// Only the first underscore splits the code, so Ball_Gold_2 keeps Gold_2 as its type, and a code
// without an underscore is its own type.
TEST(BallTypes, TheTypeIsTheShortCodeAfterItsFirstUnderscore) {
  EXPECT_EQ(BallEffectController::BallTypeOf("Ball_Flame"), "Flame");
  EXPECT_EQ(BallEffectController::BallTypeOf("BB_Fire"), "Fire");
  EXPECT_EQ(BallEffectController::BallTypeOf("Ball_Gold_2"), "Gold_2");
  EXPECT_EQ(BallEffectController::BallTypeOf("Plain"), "Plain");
}

class MatchBallLooks : public MatchTest {
 protected:
  // A league match whose ball is the given catalogue ball, up to the kick-off.
  void PlayWith(const std::string& shortCode, bool golden) {
    LoadMatch();
    auto ball = std::make_shared<Basketball>();
    ball->ShortCode = shortCode;
    ball->GoldenEffect = golden;
    // The ball has to be replaced between loading and kick-off: LoadMatch comes first because the
    // holder is used here, and the looks are examined only after KickOff.
    holder->ProfileData->matchBall = ball;
    KickOff();
  }
  BallEffectController* effects() const { return ball()->GetComponent<BallEffectController>(); }
};

// Effects are looked up by the ball's type and a suffix, as in Flame_Trail. The catalogue is
// cleared first so that exactly three templates exist, which makes the absent Flame_Ground a
// certain miss.
TEST_F(MatchBallLooks, AFlameBallUsesTheFlameTemplatesAndSkipsMissingOnes) {
  ItemCollection* catalogue = ItemCollection::Current();
  catalogue->BasketballParticleEffects.clear();
  for (const char* name : {"Flame_Trail", "Flame_Idle", "Flame_Score"})
    catalogue->BasketballParticleEffects[name] = std::make_shared<Template>(name, [](GameObject&) {});
  PlayWith("Ball_Flame", false);
  BallEffectController* fx = effects();
  ASSERT_NE(fx, nullptr);
  EXPECT_EQ(fx->ballType, "Flame");
  EXPECT_NE(fx->trail, nullptr);
  EXPECT_NE(fx->idle, nullptr);
  EXPECT_EQ(fx->groundImpact, nullptr) << "no Flame_Ground: skipped";
  // The score effect has a template too but is not in the container; it appears only when the ball
  // scores, under the net.
  EXPECT_EQ(fx->container->transform().childCount(), 2) << "the trail and the idle effect";
  EXPECT_EQ(fx->shineFX, nullptr) << "not a golden ball";
  // Counted beforehand because the net target may already have children; only the increase by one
  // matters. Passing true selects the right net.
  const int under = gc->rightNetTarget->transform().childCount();
  ball()->OnScored(true);
  EXPECT_EQ(gc->rightNetTarget->transform().childCount(), under + 1) << "the score impact at the scored net";
}

TEST_F(MatchBallLooks, AGoldenBallShines) {
  PlayWith("Ball_Gold", true);
  ASSERT_NE(effects()->shineFX, nullptr);
  EXPECT_TRUE(effects()->shineFX->activeSelf());
  auto* shine = effects()->shineFX->GetComponent<SpriteRenderer>();
  ASSERT_NE(shine, nullptr);
  EXPECT_NE(shine->sprite(), nullptr) << "Effects#Shine";
}

TEST_F(MatchBallLooks, AGrabFlashesTheBallAndSoundsIt) {
  PlayWith("Ball_Classic", false);
  GameObject* player = gc->_playerGOList.front();
  auto* motor = player->GetComponentInChildren<PlayerMotor>();
  ASSERT_NE(motor, nullptr);
  auto* sfx = ball()->GetComponent<BallSFXController>();
  // Drops whatever sounded up to the kick-off, so the count of two below belongs to the grab
  // alone.
  sfx->played.clear();
  ball()->_grabTimer = 0;
  ASSERT_TRUE(ball()->BasketBallCollider_OnBallGrabbed(motor, GameObject::Create("Hand", &player->transform())));
  EXPECT_TRUE(ball()->GetComponent<BallFlash>()->flashBall);
  ASSERT_EQ(sfx->played.size(), 2u) << "a loose ball's grab";
  EXPECT_EQ(sfx->played.back(), "BallGrabHighlight");
}

// The indicator treats its two kinds of label differently when switched off: one it built from the
// prefab is destroyed, while one assigned from outside is only deactivated and can be shown again.
TEST_F(BallLooks, AMadeBallLabelGoesWhenNotWantedALayoutLabelHides) {
  auto* indicator = GameObject::Create("BallIndicator")->AddComponent<BallIndicator>();
  indicator->ballIndicatorPrefab = std::make_shared<Template>("Label", [](GameObject& go) { go.SetName("Label"); });
  indicator->SetLabelActive(true);
  ASSERT_NE(indicator->label, nullptr);
  EXPECT_TRUE(indicator->isIndicatorActive());
  // The Ref turns false once its object is destroyed, so it can be tested after the indicator has
  // let go of the label. The step before the check gives the destruction time to happen.
  Ref<GameObject> made = indicator->label;
  indicator->SetLabelActive(false);
  Step();
  EXPECT_FALSE(made) << "destroyed";
  GameObject* layoutLabel = GameObject::Create("LayoutLabel");
  indicator->label = layoutLabel;
  indicator->SetLabelActive(true);
  indicator->SetLabelActive(false);
  EXPECT_FALSE(layoutLabel->activeSelf());
}

}  // namespace
}  // namespace slamvik::testing
