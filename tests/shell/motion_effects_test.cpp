// Interface motion and image effects: the per-frame formulas against the game clock, the
// shakes and waves, the grey fade and the sorting helpers.
#include "src/shell/ui/motion_effects.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "engine/core/time.h"
#include "engine/render/sorting_layer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/motion_tweens.h"
#include "engine/ui/text.h"
#include "src/shell/ui/image_effects.h"
#include "src/shell/ui/shake_and_wave.h"
#include "src/shell/ui/sine_effects.h"
#include "tests/engine/ui/ui_test_support.h"

namespace slamvik::testing {
namespace {

// Builds each effect on its own image under a parent of known size, so expected positions can be
// worked out from the parent and the game clock.
class MotionEffectsTest : public CanvasTest {
 protected:
  // A rectangle at (10, 20) in a 400x200 parent, its component added before it wakes.
  template <class T>
  T& Make(const std::function<void(T&)>& configure = {}) {
    auto& parent = Box("Parent", *canvas, {0, 0}, {400, 200});
    auto& rect = Box("Effect", parent, {10, 20}, {50, 50});
    // Switched off while the component is added, so its wake-up waits until configure has set the
    // fields. An effect that records its start on waking then sees the test's values.
    rect.gameObject().SetActive(false);
    // Added before the effect, because several effects work on the image beside them.
    rect.gameObject().AddComponent<ui::Image>();
    T* effect = rect.gameObject().template AddComponent<T>();
    if (configure) configure(*effect);
    rect.gameObject().SetActive(true);
    return *effect;
  }
  // Reads the same clock as the effects, so expected values need no count of elapsed frames and
  // hold wherever the clock stood when the test began.
  static float Sin(float speed) { return std::sin(Time::time() * speed); }
};

TEST_F(MotionEffectsTest, PerFrameFormulasFollowTheGameClock) {
  auto& sway = Make<SwayEffect>([](SwayEffect& e) {
    e.width = 10;
    e.speedW = 2;
  });
  auto& custom = Make<SineCustomMove>([](SineCustomMove& e) {
    e.move = true;
    e.speed = 3;
  });
  auto& wave = Make<MoveSinWave>([](MoveSinWave& e) { e.move = true; });
  auto& scale = Make<ScaleSine>();
  auto& card = Make<CardSwayEffect>();
  auto& glow = Make<SineGlow>([](SineGlow& e) {
    e.glow = true;
    e.startAlpha = 0.5f;
    e.amount = 0.25f;
  });
  auto& breathe = Make<ImageEffects>([](ImageEffects& e) {
    e.speed = 1;
    e.strength = 0.3f;
  });
  // Seven samples, 13 frames apart, span 1.3 s. Half a period of Sin(3) is about 1.05 s, so the
  // samples meet both its positive and its negative part, and the clamp is exercised.
  for (int frame = 0; frame < 90; frame += 13) {
    Step(13);
    auto* swayRect = sway.GetComponent<ui::RectTransform>();
    // x swings by width about 0, not about the 10 at which the rectangle was placed, whereas y
    // keeps its placed value of 20.
    EXPECT_NEAR(swayRect->anchoredPosition().x, 10 * Sin(2), 1e-3f) << "x moves";
    EXPECT_NEAR(swayRect->anchoredPosition().y, 20, 1e-4f) << "height 0 keeps the recorded y";
    float s = Mathf::Clamp01(Sin(3));
    // The ends come from the 400x200 parent: one full width to the left and one full height up,
    // then the mirror of that.
    Vector2 start(-400, 200), finish(400, -200);
    Vector2 want = start + (finish - start) * s;
    EXPECT_NEAR(custom.rt->anchoredPosition().x, want.x, 1e-2f) << "rests at start while the sine is negative";
    EXPECT_NEAR(custom.rt->anchoredPosition().y, want.y, 1e-2f);
    // With only move set, the wave's defaults apply: 5 units at speed 2 about the recorded start.
    EXPECT_NEAR(wave.transform().localPosition().y, wave.startY + 5 * Sin(2), 1e-3f);
    Vector3 sc = scale.transform().localScale();
    EXPECT_NEAR(sc.x, 1 + 0.2f * Sin(2), 1e-4f);
    EXPECT_EQ(sc.z, 0) << "the z scale is 0 every frame";
    Quaternion q = card.transform().localRotation();
    // The swing goes into the raw y component in radians, with w at 1, and the result is
    // normalised. It is not a conversion from Euler angles, so replacing it by one would give a
    // different rotation.
    Quaternion expect = Quaternion(0.04363323f, 15 * Sin(5) * Mathf::PI / 180, 0, 1).normalized();
    EXPECT_NEAR(q.x, expect.x, 1e-5f);
    EXPECT_NEAR(q.y, expect.y, 1e-5f);
    EXPECT_NEAR(q.w, expect.w, 1e-5f);
    EXPECT_NEAR(glow.image->color().a, 0.5f + 0.25f * Sin(2), 1e-4f);
    // The alpha therefore runs from 0.1 to 0.7 and reaches neither full transparency nor full
    // opacity.
    EXPECT_NEAR(breathe.img->color().a, 0.3f * Sin(1) + 0.4f, 1e-4f);
  }
  // Stopping is checked after a frame, and the alpha must be 0 rather than the startAlpha of 0.5.
  glow.Stop();
  Step();
  EXPECT_EQ(glow.image->color().a, 0);
}

TEST_F(MotionEffectsTest, SwitchedOffEffectsRestOrReturnOnce) {
  auto& wave = Make<MoveSinWave>([](MoveSinWave& e) { e.move = true; });
  auto& scale = Make<ScaleSine>([](ScaleSine& e) { e.scale = false; });
  Step(20);
  wave.move = false;
  Step();
  EXPECT_NEAR(wave.transform().localPosition().y, wave.startY, 1e-5f) << "back to its start once";
  Vector3 p = wave.transform().localPosition();
  // A value the effect would not write itself. If it still reset the position each frame, 77 would
  // be gone after the five frames.
  wave.transform().SetLocalPosition({p.x, 77, p.z});
  Step(5);
  EXPECT_EQ(wave.transform().localPosition().y, 77) << "and then left alone";
  EXPECT_EQ(scale.transform().localScale(), Vector3(1, 1, 0)) << "scale off: the start, with z 0";
}

TEST_F(MotionEffectsTest, RotationsAndWandering) {
  auto& rotate = Make<AutoRotate>([](AutoRotate& e) { e.speed = 90; });
  // A motionTime of 0.25 s is 15 frames, so the 60 frames below cover about four moves.
  auto& wander = Make<RandomMotion>([](RandomMotion& e) {
    e.amount = 30;
    e.motionTime = 0.25f;
  });
  Vector3 home = wander.transform().localPosition();
  for (int i = 0; i < 60; ++i) {
    Step();
    // Measured from the first position, not from the previous stop, so a wander that drifts away
    // step by step fails. The extra 0.01 is for rounding.
    EXPECT_LE((wander.transform().localPosition() - home).magnitude(), 30.01f) << "within amount of home";
  }
  // Sixty frames at 90 degrees a second turn it by 90. Clockwise is negative about z, and -90
  // reads as 270.
  EXPECT_NEAR(rotate.transform().localEulerAngles().z, 270, 0.01f) << "a quarter turn clockwise in a second";
  // With the clock stopped, ten more frames must leave the angle unchanged.
  Time::SetTimeScale(0);
  Step(10);
  EXPECT_NEAR(rotate.transform().localEulerAngles().z, 270, 0.01f) << "game time";
}

TEST_F(MotionEffectsTest, ShakeImageRunsEachShakeAndResetStopsThemAll) {
  auto& shake = Make<ShakeImage>([](ShakeImage& e) {
    e.shakeTimer = 1;
    e.shakeAmount = 8;
    // Differs from the placed position (10, 20), so the rest position can only have come from this
    // field.
    e.originalPos = {3, 4, 0};
  });
  shake.StartShake();
  Step(10);
  // Starts a second shake while the first still has 50 of its 60 frames to run; two routines now
  // move the same rectangle.
  shake.StartShake();
  for (int i = 0; i < 10; ++i) {
    Step();
    // The offsets are taken about (0, 0). Taken about originalPos, which lies 5 away from it, they
    // could reach 13 and break this bound.
    EXPECT_LE(shake.rectTransform->anchoredPosition().magnitude(), 8.001f) << "about the anchor itself";
  }
  shake.ResetPosition();
  // Both shakes would still have time left here, so one that survived the reset would move the
  // rectangle in these frames.
  Step(5);
  EXPECT_EQ(shake.transform().localPosition(), Vector3(3, 4, 0)) << "both routines stopped";
  shake.StartShake();
  StepSeconds(1.1f);
  EXPECT_EQ(shake.transform().localPosition(), Vector3(3, 4, 0)) << "a finished shake rests at its original place";
}

TEST_F(MotionEffectsTest, WaveEffectHopsOnceAtATimeAndStopPutsEveryHopperBack) {
  auto& row = Box("Row", *canvas, {0, 0}, {300, 60});
  std::vector<Ref<ui::RectTransform>> hoppers;
  for (int i = 0; i < 3; ++i) hoppers.emplace_back(&Box("Letter", row, {i * 40.0f, 0}, {30, 30}));
  // A straight line from 0 to 1, so hop height and row scale grow evenly with time.
  AnimationCurve up = AnimationCurve::Linear(0, 0, 1, 1);
  auto& wave = Make<WaveEffect>([&](WaveEffect& e) {
    e.objects = hoppers;
    e.parent = &row;
    e.height = 20;
    e.waveSpeed = 0.5f;
    e.movementCurve = up;
    e.scaleCurve = up;
    e.loop = true;
  });
  wave.Wave();
  EXPECT_TRUE(wave.waving);
  wave.Wave();
  Step(20);
  EXPECT_GT(hoppers[0]->anchoredPosition().y, 5) << "mid-hop";
  // One tween for each of the three letters and one for the row make four. A second wave would
  // have added more.
  EXPECT_EQ(MotionTweens::runningCount(), 4) << "the second Wave started nothing";
  wave.StopWave();
  EXPECT_FALSE(wave.waving);
  // No frame is stepped after StopWave, so the letters must be put back within the call itself.
  for (auto& h : hoppers) EXPECT_EQ(h->anchoredPosition().y, 0) << "back at 0 even in mid-hop";
  EXPECT_EQ(row.transform().localScale(), Vector3(1, 1, 1));
  // Half a second is a whole waveSpeed, long enough for a hop or a loop that was not stopped to
  // lift a letter again.
  Step(30);
  for (auto& h : hoppers) EXPECT_EQ(h->anchoredPosition().y, 0) << "the hops do not carry on";
}

TEST_F(MotionEffectsTest, WaveTextWavesOneAtATimeAndSpacesTakeNoDelay) {
  auto& wave = Make<WaveText>([](WaveText& e) {
    auto* text = e.gameObject().AddComponent<ui::Text>();
    text->SetText("A B");
    e.m_TextComponent = text;
    e.height = 10;
    e.waveSpeed = 0.2f;
  });
  wave.Wave();
  RoutineHandle first = wave.waveCoroutine;
  wave.Wave();
  // The handles are compared by the routine they refer to: the same entry means that the second
  // call did not restart the wave.
  EXPECT_EQ(first.entry().lock(), wave.waveCoroutine.entry().lock()) << "one wave at a time";
  StepSeconds(0.05f);
  // With two visible characters this is 0.2 + 0.4 = 0.6 s. Counting the space as a third would
  // give 0.9.
  EXPECT_FLOAT_EQ(wave.repeatDelay, 0.2f * 0.5f * 2 + 0.2f * 2) << "two visible characters, the space skipped";
  StepSeconds(0.15f);
  // Character 2 is B, since the space keeps index 1. At 0.2 s it is 0.1 s into its own hop.
  EXPECT_GT(wave.m_TextComponent->characterOffset(2).y, 0) << "B started half a hop after A";
  StepSeconds(1);
  EXPECT_FALSE(wave.waveCoroutine);
  // Once the routine has ended the text is ready for another wave, and its characters sit at zero
  // offset.
  EXPECT_TRUE(wave.canWave);
  EXPECT_EQ(wave.m_TextComponent->characterOffset(0), Vector3(0, 0, 0));
}

TEST_F(MotionEffectsTest, GrayscaleFadesOnlyWithTheDraftPanelShownAndWritesTheSharedMaterial) {
  auto shared = std::make_shared<Material>();
  // Both images get the same material object, so a fade on one has to show on the other.
  auto& grey = Make<GrayscaleImage>([&](GrayscaleImage& e) { e.GetComponent<ui::Image>()->SetMaterial(shared); });
  auto& other = Make<GrayscaleImage>([&](GrayscaleImage& e) { e.GetComponent<ui::Image>()->SetMaterial(shared); });
  Step();
  GrayscaleImage::draftPanelShown = [] { return false; };
  grey.StartGrayscaleRoutine(true);
  StepSeconds(1);
  // A full second is twice the length of the fade, so a start that was merely delayed would show.
  EXPECT_EQ(grey.amount(), 0) << "draft panel hidden: stays in colour";
  bool shown = true;
  GrayscaleImage::draftPanelShown = [&] { return shown; };
  grey.StartGrayscaleRoutine(true);
  StepSeconds(0.25f);
  // Half grey after 0.25 s, which puts the whole fade at half a second.
  EXPECT_NEAR(grey.amount(), 0.5f, 0.05f);
  EXPECT_EQ(other.amount(), grey.amount()) << "the material is shared";
  StepSeconds(0.3f);
  EXPECT_EQ(grey.amount(), 1);
  // The panel is hidden before the way back starts: only the fade to grey asks the hook.
  shown = false;
  grey.GrayscaleRoutineReset();
  StepSeconds(0.6f);
  EXPECT_EQ(grey.amount(), 0) << "the way back runs either way";
  // The hook is static and refers to the local shown, so it must be cleared before that variable
  // goes out of scope.
  GrayscaleImage::draftPanelShown = nullptr;
}

// The image is drawn through a fresh copy of its material testing "not equal", so later
// writes to the shared material (a grey fade) still show; the shared one keeps its test.
TEST_F(MotionEffectsTest, InverseMaskDrawsThroughANotEqualCopyOfTheSharedMaterial) {
  auto shared = std::make_shared<Material>();
  auto& inverse = Make<InverseMask>([&](InverseMask& e) { e.GetComponent<ui::Image>()->SetMaterial(shared); });
  ui::Image& image = *inverse.GetComponent<ui::Image>();
  std::shared_ptr<Material> drawn = image.materialForRendering();
  ASSERT_TRUE(drawn);
  EXPECT_NE(drawn, shared);
  // 6 is the not-equal test and 3 the equal one. Writing 6 into the shared material would invert
  // every other image drawn with it.
  EXPECT_EQ(drawn->GetFloat(InverseMask::StencilProperty), 6);
  EXPECT_EQ(shared->GetFloat(InverseMask::StencilProperty), 3);
  shared->SetFloat(GrayscaleImage::AmountProperty, 1);
  // The material is asked for again instead of reusing drawn, since the copy taken earlier dates
  // from before this write.
  EXPECT_EQ(image.materialForRendering()->GetFloat(GrayscaleImage::AmountProperty), 1);
  image.SetMaterial(nullptr);
  ASSERT_TRUE(image.materialForRendering()) << "the default material, copied";
  EXPECT_EQ(image.materialForRendering()->GetFloat(InverseMask::StencilProperty), 6);
}

TEST_F(MotionEffectsTest, SortingOrderFollowsTheRendererOnceByItsOffset) {
  SortingLayer::Define({"Default", "Players", "Popups"});
  // The offset is added to an order set from outside: 7 + 0 stays 7, and 7 + 2 becomes 9.
  struct Case {
    int offset;
    int afterReorder;
  } cases[] = {{0, 7}, {2, 9}};
  for (const Case& c : cases) {
    auto* go = GameObject::Create("Number");
    // Kept inactive until the fields are set, because SetOrderOnEnable acts at the moment of
    // activation.
    go->SetActive(false);
    auto* sprite = go->AddComponent<SpriteRenderer>();
    auto* sorter = go->AddComponent<SetRendererSortingOrder>();
    sorter->SortingLayer = "Players";
    sorter->SortingOrder = 3;
    sorter->OffsetFromRenderer = c.offset;
    sorter->SetOrderOnEnable = true;
    sorter->SetOrderOnRendererReorder = true;
    go->SetActive(true);
    EXPECT_EQ(sprite->sortingLayerName(), "Players");
    // On enabling, the order is written as given, without the offset: 3 in both cases.
    EXPECT_EQ(sprite->sortingOrder(), 3);
    sprite->SetSortingOrder(7);
    Step();
    EXPECT_EQ(sprite->sortingOrder(), c.afterReorder);
    // The sorter has to recognise its own write. If it took 9 for a new change from outside, the
    // order would climb to 11, 13 and on.
    Step(3);
    EXPECT_EQ(sprite->sortingOrder(), c.afterReorder) << "one shift per change by someone else";
  }
  auto* mesh = GameObject::Create("Mesh")->AddComponent<SpriteRenderer>();
  auto* layer = mesh->gameObject().AddComponent<setMeshRendererLayer>();
  // The layer is given by its place in the list defined above, counted from 0: Default, Players,
  // Popups.
  layer->m_sortingLayerID = 2;
  layer->m_sortingOrderID = 4;
  Step();
  EXPECT_EQ(mesh->sortingLayerName(), "Popups");
  EXPECT_EQ(mesh->sortingOrder(), 4);
}

}  // namespace
}  // namespace slamvik::testing
