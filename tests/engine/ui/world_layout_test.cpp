// World objects from layout files: a "transform" in place of a "rect", the world components'
// fields (particle modules included), effect templates instantiated by path, and the faults
// a world object can carry.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/render/trail_renderer.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_layout.h"
#include "tests/support/runtime_fixture.h"

namespace slamvik::testing {
namespace {

namespace ui = engine::ui;
using engine::GameObject;
using engine::Vector3;

// These tests load layout JSON as text under a path, build or instantiate it by that path, and
// read the resulting transforms and components back. UiLayout keeps its layouts and last errors in
// static state, so the fixture calls Forget both before and after each test. LoadText has to
// succeed before Build can find the path. When it returns null, the reasons are in lastErrors,
// which the failure messages print and the fault test searches.
class WorldLayoutTest : public RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    ui::UiLayout::Forget();
    engine::Log::SetEchoToStderr(false);
  }
  void TearDown() override {
    // The echo setting is global to the process, so it is switched back on here for whatever test
    // runs next.
    engine::Log::SetEchoToStderr(true);
    ui::UiLayout::Forget();
    RuntimeTest::TearDown();
  }
};

// Only the root and Seat spell out a transform. Under, Dust, Trail, Crowd and Score have neither
// "transform" nor "rect", so they also exercise how a child gets its kind from its parent.
constexpr const char* Stand = R"({"name": "Stand", "root": {"name": "Stand", "transform": {"pos": [1, 2, 3]},
  "children": [
    {"name": "Seat", "transform": {"pos": [0.5, 0, 0], "scale": [-1, 2], "rotation": 30},
     "components": [{"type": "SpriteRenderer", "color": "#FF000080", "flipX": true, "sortingOrder": 4}],
     "children": [{"name": "Under"}]},
    {"name": "Dust", "components": [{"type": "ParticleSystem",
       "main": {"duration": 1, "loop": false, "startLifetime": [0.5, 1], "startSpeed": 2, "maxParticles": 30},
       "emission": {"rateOverTime": 0, "bursts": [{"time": 0, "count": [3, 6]}]},
       "shape": {"shapeType": "Sphere", "radius": 0.3}}]},
    {"name": "Trail", "components": [{"type": "TrailRenderer", "time": 0.4, "startWidth": 0.5,
       "colors": ["#FFFFFF", "#FFFFFF00"]}]},
    {"name": "Crowd", "components": [{"type": "AudioSource", "volume": 0.4, "loop": true}]},
    {"name": "Score", "components": [{"type": "TextMesh", "text": "00", "characterSize": 0.2,
       "anchor": "MiddleCenter", "alignment": "Center"}]}
  ]}})";

TEST_F(WorldLayoutTest, AWorldLayoutBuildsPlainTransformsWithTheirComponentsSet) {
  // An ASSERT, because the Build below looks the layout up by this same path and could give
  // nothing useful after a failed load.
  ASSERT_NE(ui::UiLayout::LoadText("Courts/Test", Stand), nullptr)
      << ::testing::PrintToString(ui::UiLayout::lastErrors());
  GameObject* stand = ui::UiLayout::Build("Courts/Test");
  ASSERT_NE(stand, nullptr) << ::testing::PrintToString(ui::UiLayout::lastErrors());
  EXPECT_EQ(stand->transform().localPosition(), (Vector3{1, 2, 3}));
  // A missing RectTransform is what tells a world object from a UI object here.
  EXPECT_EQ(stand->GetComponent<ui::RectTransform>(), nullptr);

  GameObject* seat = ui::FindByPath(*stand, "Seat");
  ASSERT_NE(seat, nullptr);
  EXPECT_EQ(seat->GetComponent<ui::RectTransform>(), nullptr);
  // The layout gives two numbers, [-1, 2]. The z scale left out must become 1, not 0, and the
  // negative x must survive as a mirror.
  EXPECT_EQ(seat->transform().localScale(), (Vector3{-1, 2, 1}));
  // The single rotation number is a turn about z in degrees. Reading it back as Euler angles can
  // cost the last digits, hence the tolerance.
  EXPECT_NEAR(seat->transform().localEulerAngles().z, 30, 1e-3);
  EXPECT_EQ(ui::FindByPath(*stand, "Seat/Under")->GetComponent<ui::RectTransform>(), nullptr)
      << "children of a world object are world objects";
  auto* sprite = seat->GetComponent<engine::SpriteRenderer>();
  ASSERT_NE(sprite, nullptr);
  // The last two digits of "#FF000080" are the alpha: hex 80 is 128, and 128 / 255 is about 0.502.
  EXPECT_NEAR(sprite->color().a, 128 / 255.0f, 1e-3);
  EXPECT_TRUE(sprite->flipX());
  EXPECT_EQ(sprite->sortingOrder(), 4);

  auto* dust = ui::FindByPath(*stand, "Dust")->GetComponent<engine::ParticleSystem>();
  ASSERT_NE(dust, nullptr);
  EXPECT_FALSE(dust->main.loop);
  // A two-element array is a range, [min, max], so [0.5, 1] fills both ends. The burst count [3,
  // 6] below is read the same way, inside an array of objects.
  EXPECT_FLOAT_EQ(dust->main.startLifetime.min, 0.5f);
  EXPECT_FLOAT_EQ(dust->main.startLifetime.max, 1);
  EXPECT_EQ(dust->main.maxParticles, 30);
  EXPECT_TRUE(dust->main.playOnAwake) << "members the file leaves out keep their defaults";
  ASSERT_EQ(dust->emission.bursts.size(), 1u);
  EXPECT_FLOAT_EQ(dust->emission.bursts[0].count.max, 6);
  EXPECT_EQ(dust->shape.shapeType, engine::ParticleShapeType::Sphere);

  auto* trail = ui::FindByPath(*stand, "Trail")->GetComponent<engine::TrailRenderer>();
  ASSERT_NE(trail, nullptr);
  EXPECT_FLOAT_EQ(trail->time, 0.4f);
  EXPECT_FLOAT_EQ(trail->startWidth, 0.5f);
  auto* audio = ui::FindByPath(*stand, "Crowd")->GetComponent<engine::AudioSource>();
  ASSERT_NE(audio, nullptr);
  EXPECT_FLOAT_EQ(audio->volume(), 0.4f);
  EXPECT_TRUE(audio->loop());
  auto* text = ui::FindByPath(*stand, "Score")->GetComponent<engine::TextMesh>();
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->text(), "00");
}

TEST_F(WorldLayoutTest, AnEffectLayoutIsATemplateByItsPath) {
  ASSERT_NE(ui::UiLayout::LoadText("Effects/Puff", R"({"name": "Puff", "root": {"name": "Puff",
    "transform": {"scale": [2, 2, 2]}, "components": [{"type": "ParticleSystem", "main": {"loop": false}}]}})"),
            nullptr);
  // The resource lookup is asked first and the layout loader only if it returns null, so the test
  // holds whichever of the two supplies the template.
  auto templ = engine::Resources::LoadTemplate("Effects/Puff");
  if (!templ) templ = ui::UiLayout::Load("Effects/Puff");
  ASSERT_NE(templ, nullptr);
  GameObject* a = engine::Instantiate(*templ, Vector3{4, 0, 0}, engine::Quaternion::identity());
  // A second copy from the same template, with no position given. Its particle field is checked
  // below, which shows that component values reach each copy and not only the first.
  GameObject* b = engine::Instantiate(*templ);
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(a->name(), "Puff(Clone)");
  // The position argument decides where the copy stands, while the scale on the next line still
  // comes from the layout's transform.
  EXPECT_EQ(a->transform().position(), (Vector3{4, 0, 0}));
  EXPECT_EQ(a->transform().localScale(), (Vector3{2, 2, 2}));
  EXPECT_FALSE(b->GetComponent<engine::ParticleSystem>()->main.loop);
}

TEST_F(WorldLayoutTest, WorldFaultsNameTheirPointerAndBuildNothing) {
  struct Case {
    const char* json;
    const char* fault;
  };
  // Each fault starts with a pointer into the JSON, where array elements go by index:
  // /root/children/0/rect is the rect of the first child. Inside a component the pointer stops at
  // the module, and the deeper path follows as text, as in "emission: bursts: count:". The fault
  // need only be part of the reported line, so "/root/transform/pos: expected" leaves the rest of
  // the wording open.
  const std::vector<Case> cases = {
      {R"({"name": "F", "root": {"name": "R", "transform": {}, "rect": {"pos": [0, 0]}}})",
       "/root/rect: a world object takes a transform, not a rect"},
      {R"({"name": "F", "root": {"name": "R", "transform": {"pos": [0, 0, 0]}, "children": [{"name": "C", "rect": {}}]}})",
       "/root/children/0/rect: a world object takes a transform, not a rect"},
      {R"({"name": "F", "root": {"name": "R", "transform": {"spin": 1}}})",
       "/root/transform/spin: unknown transform field"},
      {R"({"name": "F", "root": {"name": "R", "transform": {"pos": "here"}}})", "/root/transform/pos: expected"},
      {R"({"name": "F", "root": {"name": "R", "transform": {}, "components": [{"type": "ParticleSystem",
         "main": {"glow": 1}}]}})",
       "/root/components/0/main: unknown module field 'glow'"},
      {R"({"name": "F", "root": {"name": "R", "transform": {}, "components": [{"type": "ParticleSystem",
         "emission": {"bursts": [{"count": "many"}]}}]}})",
       "/root/components/0/emission: bursts: count: expected a number or [min, max]"},
      {R"({"name": "F", "root": {"name": "R", "transform": {}, "components": [{"type": "AudioSource",
         "clip": "NoSuchClip"}]}})",
       "/root/components/0/clip: no sound clip \"NoSuchClip\""},
  };
  for (const Case& c : cases) {
    // Every case loads under the same path, so whatever the previous one left behind is dropped
    // first.
    ui::UiLayout::Forget();
    EXPECT_EQ(ui::UiLayout::LoadText("Courts/Faulty", c.json), nullptr) << c.json;
    bool named = false;
    for (const std::string& line : ui::UiLayout::lastErrors())
      if (line.find(c.fault) != std::string::npos && line.starts_with("Courts/Faulty.json")) named = true;
    EXPECT_TRUE(named) << c.fault << " not in " << ::testing::PrintToString(ui::UiLayout::lastErrors());
  }
}

}  // namespace
}  // namespace slamvik::testing
