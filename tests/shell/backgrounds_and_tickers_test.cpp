// Scrolling backgrounds, banners and tickers: bar emission and speeds, the scrolling image,
// the news banner, the fired messages, the drifting texture and the child cycle.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/text_mesh.h"
#include "src/shell/ui/scrolling_backgrounds.h"
#include "src/shell/ui/tickers.h"
#include "tests/engine/ui/ui_test_support.h"

namespace slamvik::testing {
namespace {

// The tests build each component on a canvas or a bare object, advance it with Step and
// StepSeconds, and read the state back through its public fields. A default Step lasts 1/60 s, so
// the frame counts below stand for real durations. Components whose settings must be in place at
// start-up are added to an inactive object, filled in, and then activated. The first fixture keeps
// the emitter it built in bg, so a test must call MakeEmitter before it touches bg.
class ScrollingBackgroundTest : public CanvasTest {
 protected:
  // The object stays inactive until all fields are set, so the component wakes with its final
  // settings. Speed and opacity are ranges with equal ends, which leaves one possible value: the
  // tests can expect exactly 100 and 0.5.
  ScrollingBackground& MakeEmitter(int rate, int maxBars, float every = 0.5f) {
    auto* go = &Box("Background", *canvas, {0, 0}, {1920, 1080}).gameObject();
    go->SetActive(false);
    bg = go->AddComponent<ScrollingBackground>();
    bg->barPrefab = std::make_shared<Template>("Bar", [](GameObject& root) {
      root.AddComponent<ui::RectTransform>();
      root.AddComponent<ui::Image>();
      root.AddComponent<BarParticle>();
    });
    bg->leftEmitter = &Box("Left", *canvas, {-960, 0}, {1, 1}).gameObject();
    bg->rightEmitter = &Box("Right", *canvas, {960, 0}, {1, 1}).gameObject();
    bg->speed = {100, 100};
    bg->width = {100, 200};
    bg->height = {5, 10};
    bg->opacity = {0.5f, 0.5f};
    bg->emissionTime = every;
    bg->emissionRate = rate;
    bg->maxBars = maxBars;
    bg->slowDownFactor = 0.5f;
    bg->speedUpFactor = 3;
    go->SetActive(true);
    return *bg;
  }
  ScrollingBackground* bg = nullptr;
};

TEST_F(ScrollingBackgroundTest, BarsMoveTheirSpeedTimesTheFrameTimeWhateverTheFirstFrame) {
  MakeEmitter(1, 10);
  // 0.3 s is still below the 0.5 s emission time; the next 0.5 s take the total to 0.8 s, so at
  // least one bar exists. A speed scaled by this first frame would read 30 instead of 100.
  Step(1, 0.3f);  // a long first frame
  StepSeconds(0.5f);
  ASSERT_FALSE(bg->bars.empty());
  BarParticle& bar = *bg->bars[0];
  EXPECT_EQ(bar.speed, 100) << "units per second, not scaled by the first frame";
  float x = bar.transform().localPosition().x;
  Step(30);
  // 30 frames are 0.5 s, and 100 units a second over that time make 50 units. The absolute value
  // accepts travel in either direction.
  EXPECT_NEAR(std::fabs(bar.transform().localPosition().x - x), 50, 0.5f);
  EXPECT_FLOAT_EQ(bar.GetComponent<ui::Image>()->color().a, 0.5f);
}

TEST_F(ScrollingBackgroundTest, OneEmissionMayPassTheMostAndThenWaits) {
  MakeEmitter(3, 2);
  // 40 frames are about 0.67 s, enough for the emission at 0.5 s but not for a second one. The
  // limit is weighed before an emission and not for each bar, so all three bars come out although
  // the limit is two.
  Step(40);
  EXPECT_EQ(bg->bars.size(), 3u) << "one emission of three over a most of two";
  StepSeconds(2);
  EXPECT_EQ(bg->bars.size(), 3u);
}

TEST_F(ScrollingBackgroundTest, SlowingDownARateOfOneStopsEmissionUntilReset) {
  MakeEmitter(1, 100, 0.1f);
  Step(10);
  size_t before = bg->bars.size();
  // The rate falls from 1 to 0, since half a bar does not survive as a whole number. The wait of 3
  // s below is longer than the new 2.1 s interval, so an unchanged bar count comes from the rate
  // and not from too short a wait.
  bg->SlowDownBars();
  EXPECT_EQ(bg->emissionRate, 0);
  EXPECT_FLOAT_EQ(bg->emissionTime, 2.1f);
  EXPECT_EQ(bg->speed, Vector2(50, 50));
  StepSeconds(3);
  EXPECT_EQ(bg->bars.size(), before);
  // The rate has to climb out of zero here, so the result cannot be just the current rate times
  // the factor of 3, which would stay 0.
  bg->SpeedUpBars();
  EXPECT_EQ(bg->emissionRate, 8);
  bg->ResetSpeed();
  EXPECT_EQ(bg->emissionRate, 1);
  EXPECT_FLOAT_EQ(bg->emissionTime, 0.1f);
  // ResetSpeed has just restored one bar every 0.1 s, so the second waited below would allow about
  // ten emissions. An empty list after it shows that clearing also ends the emission.
  bg->ClearBars();
  Step();
  EXPECT_TRUE(bg->bars.empty());
  StepSeconds(1);
  EXPECT_TRUE(bg->bars.empty()) << "cleared for good";
}

TEST_F(ScrollingBackgroundTest, TwoSpeedChangesBothDriveTheBarUntilTheLaterEnds) {
  MakeEmitter(1, 1);
  // 31 frames are just over 0.5 s, so the first emission has happened, and a limit of one leaves a
  // single bar to follow.
  Step(31);
  BarParticle& bar = *bg->bars[0];
  bar.ChangeSpeed(3);
  StepSeconds(2);
  // Both factors apply to the bar's own speed of 100, not to its current speed: the targets are
  // 300 and 50. While both routines run, the speed is held somewhere between them.
  bar.ChangeSpeed(0.5f);
  StepSeconds(1);
  EXPECT_GT(bar.speed, 50.5f) << "both routines pull it";
  EXPECT_LT(bar.speed, 299.5f);
  StepSeconds(4.2f);
  EXPECT_FLOAT_EQ(bar.speed, 50) << "the later target once the later routine ends";
}

class TickersTest : public CanvasTest {};

TEST_F(TickersTest, ScrollingImageSwapsItsCopiesWithoutASeam) {
  auto& frame = Box("Frame", *canvas, {0, 0}, {400, 100});
  auto& strip = Box("Strip", frame, {0, 0}, {400, 100});
  strip.gameObject().AddComponent<ui::Image>();
  frame.gameObject().SetActive(false);
  auto* scroller = frame.gameObject().AddComponent<ScrollingImage>();
  scroller->ImageObject = &strip;
  scroller->speed = 300;
  frame.gameObject().SetActive(true);
  Step();
  ASSERT_TRUE(scroller->second);
  // The image moves 300 / 60 = 5 units a frame, so a tolerance of 6 allows the two copies to be
  // one frame of travel apart.
  EXPECT_NEAR(scroller->second->transform().localPosition().x - scroller->first->transform().localPosition().x, 400, 6)
      << "the copy stands right of the image";
  // 240 frames are 4 s, or 1200 units: three widths of 400, so the loop passes several swaps. A
  // swap changes which copy is on the right, hence the absolute gap.
  for (int i = 0; i < 240; ++i) {
    Step();
    float gap =
        std::fabs(scroller->second->transform().localPosition().x - scroller->first->transform().localPosition().x);
    EXPECT_NEAR(gap, 400, 6) << "frame " << i;
  }
  auto* empty = Box("Empty", *canvas, {0, 0}, {10, 10}).gameObject().AddComponent<ScrollingImage>();
  Step();
  EXPECT_FALSE(empty->second) << "without an image it does nothing";
}

TEST_F(TickersTest, NewsBannerScrollsOneWidthAndWrapsAndStops) {
  auto& label = Box("News", *canvas, {0, 0}, {2000, 50});
  auto* text = label.gameObject().AddComponent<ui::Text>();
  text->SetText("BREAKING: SLAM DUNK CONTEST TONIGHT");
  auto* go = GameObject::Create("Banner");
  go->SetActive(false);
  auto* banner = go->AddComponent<NewsBannerTextScroller>();
  banner->text = text;
  go->SetActive(true);
  EXPECT_EQ(NewsBannerTextScroller::Current(), banner);
  ASSERT_TRUE(banner->cloneText);
  EXPECT_EQ(banner->cloneText->text(), text->text());
  float width = text->preferredWidth();
  ASSERT_GT(width, 0);
  Step(30);  // 200 units a second
  EXPECT_NEAR(label.transform().localPosition().x, -100, 4);
  // This is the time for one full width. Together with the 0.5 s already run, the label would
  // stand near -width - 100 if it did not wrap.
  float seconds = width / 200;
  StepSeconds(seconds);
  EXPECT_GT(label.transform().localPosition().x, -width) << "wrapped back by one width";
  banner->BannerTextScroll(false);
  float x = label.transform().localPosition().x;
  Step(10);
  EXPECT_EQ(label.transform().localPosition().x, x);
  auto* second = GameObject::Create("Second");
  second->SetActive(false);
  second->AddComponent<NewsBannerTextScroller>();
  // The Ref reads as false once its object has been destroyed, which a raw pointer could not tell.
  // The second banner removes its own object on activation because the first one is already
  // current.
  Ref<GameObject> copy = second;
  second->SetActive(true);
  Step();
  EXPECT_FALSE(copy) << "one banner per scene";
}

TEST_F(TickersTest, BannerSlantImagesByRound) {
  auto* banner = GameObject::Create("Banner")->AddComponent<NewsBannerTextScroller>();
  banner->slanteRightImg = &Panel("Slant", *canvas, {0, 0}, {50, 50});
  for (int i = 0; i < 3; ++i)
    banner->roundSprites.push_back(
        std::make_shared<Sprite>("Round" + std::to_string(i), nullptr, Rect(0, 0, 1, 1), Vector2(0.5f, 0.5f), 100));
  struct Case {
    // A round outside the list falls back to the first sprite and does not wrap: round 7 expects
    // 0, where 7 % 3 would give 1.
    int round, index;
  } cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 0}, {7, 0}, {-1, 0}};
  for (const Case& c : cases) {
    banner->ChangeSlanteImg(c.round);
    EXPECT_EQ(banner->slanteRightImg->sprite(), banner->roundSprites[c.index]) << c.round;
  }
}

TEST_F(TickersTest, FireScrollBannerFiresTextsInTurnAndNeedsMessages) {
  auto* go = GameObject::Create("Fire");
  go->transform().SetPosition({5, 2, 0});
  go->SetActive(false);
  auto* fire = go->AddComponent<FireScrollBanner>();
  for (int i = 0; i < 3; ++i) fire->bannerTxts.emplace_back(GameObject::Create("T")->AddComponent<TextMesh>());
  fire->msg = {"go team", "slam it"};
  go->SetActive(true);
  std::vector<int> order;
  for (int i = 0; i < 6; ++i) {
    StepSeconds(1);
    // currentCount already points at the next text. After the last text, index 2, it has wrapped
    // to 0, so 0 stands for 2 and any other value for the one before it.
    order.push_back(fire->currentCount == 0 ? 2 : fire->currentCount - 1);  // the last fired
  }
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 0, 1, 2}));
  std::string t = fire->bannerTxts[0]->text();
  // Either message may have been picked for this text, so both are accepted; in both cases it is
  // shown in capitals.
  EXPECT_TRUE(t == "GO TEAM" || t == "SLAM IT") << t;
  // An error is expected from here on, so the echo is off until the count is taken. The connection
  // counts errors only, and it keeps listening as long as c lives.
  Log::SetEchoToStderr(false);
  int errors = 0;
  ScopedConnection c =
      Log::OnMessage().Subscribe([&](LogLevel l, const std::string&) { errors += l == LogLevel::Error; });
  auto* quiet = GameObject::Create("Quiet");
  quiet->SetActive(false);
  auto* none = quiet->AddComponent<FireScrollBanner>();
  none->bannerTxts.emplace_back(GameObject::Create("T")->AddComponent<TextMesh>());
  quiet->SetActive(true);
  // The wait is twice as long as the time between two texts above, so exactly one error also shows
  // that the complaint is not repeated for each turn.
  StepSeconds(2);
  Log::SetEchoToStderr(true);
  EXPECT_EQ(errors, 1);
  EXPECT_EQ(none->bannerTxts[0]->text(), "") << "fires none";
}

TEST_F(TickersTest, BackgroundScrollerDriftsItsOwnMaterialInRealTime) {
  auto& image = Panel("Pattern", *canvas, {0, 0}, {100, 100});
  auto shared = std::make_shared<Material>();
  image.SetMaterial(shared);
  auto* scroller = image.gameObject().AddComponent<BackgroundScroller>();
  scroller->scrollingSpeed = {0.5f, 0};
  Step();
  EXPECT_NE(image.material(), shared) << "its own copy";
  Time::SetTimeScale(0);
  // 60 frames of real time at 0.5 a second move the offset by 0.5. The single Step before the
  // pause adds about 0.008, which the tolerance of 0.01 covers.
  Step(60);
  EXPECT_NEAR(scroller->materialInstance->mainTextureOffset().x, 0.5f, 0.01f) << "on in a pause";
  EXPECT_EQ(shared->mainTextureOffset().x, 0);
}

TEST_F(TickersTest, CycleChildObjectsTakesTurnsAndASingleChildStays) {
  for (int children : {3, 1}) {
    auto& holder = Box("Cycle", *canvas, {0, 0}, {100, 100});
    for (int i = 0; i < children; ++i) Panel("Child", holder, {0, 0}, {100, 100});
    auto* cycle = holder.gameObject().AddComponent<CycleChildObjects>();
    cycle->fade = true;
    cycle->cycleTime = 1;
    std::vector<int> shown;
    StepSeconds(0.3f);  // checked 0.3 s after each turn, once the fades are over
    for (int i = 0; i < 4; ++i) {
      StepSeconds(1.0f);
      int active = -1, count = 0;
      // During a fade two children may be active at once, so the count is meaningful only at the
      // 0.3 s offset chosen above.
      for (int c = 0; c < children; ++c)
        if (holder.transform().GetChild(c)->gameObject().activeSelf()) {
          active = c;
          ++count;
        }
      EXPECT_EQ(count, 1) << "one shown once the fade is over";
      shown.push_back(active);
    }
    if (children == 3) {
      EXPECT_EQ(shown, (std::vector<int>{1, 2, 0, 1}));
    } else {
      EXPECT_EQ(shown, (std::vector<int>{0, 0, 0, 0}));
      EXPECT_EQ(holder.transform().GetChild(0)->gameObject().GetComponent<ui::Image>()->color().a, 1) << "no fade";
    }
    // The Step lets the destruction take effect before the next pass builds its own holder.
    Destroy(&holder.gameObject());
    Step();
  }
}

}  // namespace
}  // namespace slamvik::testing
