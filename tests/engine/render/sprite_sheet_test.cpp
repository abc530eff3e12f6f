// Sprite sheets by content path, sorting layers by name and id, materials by property name.
#include "engine/render/sprite_sheet.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/render/material.h"
#include "tests/engine/render/render_test_support.h"

namespace slamvik::testing {
namespace {

using namespace engine;

// Checks content that is looked up by path or by name. The fixture registers the test's data
// directory as a content root and puts one 64x32 image there; tests then write a sheet index or a
// material beside it and load it by a path without extension. Loaded results are kept by path, so
// an index rewritten under the same path needs the sheet cache cleared before it is read again.
// Logged errors are collected through a subscription held by the fixture.
class SpriteSheetTest : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    Resources::AddContentRoot(dataDir);
    std::filesystem::create_directories(dataDir / "Art/SpriteSheets");
    ASSERT_TRUE(Image(64, 32, Rgba8{10, 20, 30, 255}).SavePng(dataDir / "Art/SpriteSheets/Test1.png"));
  }
  void WriteIndex(const std::string& sheet, const std::string& text) {
    // The unnamed stream closes at the end of the statement, so the file is complete before a
    // sheet is loaded. Writing the same sheet again replaces its text.
    std::ofstream(dataDir / ("Art/SpriteSheets/" + sheet + ".json")) << text;
  }
  // Declared before the connection that fills it: members are destroyed in reverse order, so the
  // subscription ends while the vector still exists.
  std::vector<std::string> errors;
  ScopedConnection logged = Log::OnMessage().Subscribe([this](LogLevel l, const std::string& t) {
    if (l == LogLevel::Error) errors.push_back(t);
  });
};

TEST_F(SpriteSheetTest, LoadsNamedRectanglesAndPivotsByPath) {
  // The second sprite overrides the sheet's 32 pixels per unit with 16, so its 32x16 pixels become
  // 2x1 units, while the first is 32 / 32 = 1 unit each way.
  WriteIndex("Test1", R"({"version":1,"texture":"Test1.png","pixelsPerUnit":32,
    "sprites":[{"name":"Body_1","x":0,"y":0,"w":32,"h":32,"pivot":[0.5,0]},
               {"name":"12_happy","x":32,"y":0,"w":32,"h":16,"pixelsPerUnit":16}]})");
  auto sprites = SpriteSheets::LoadAll("Art/SpriteSheets/Test1");
  ASSERT_EQ(sprites.size(), 2u);
  EXPECT_EQ(sprites[0]->name(), "Body_1");
  EXPECT_EQ(sprites[0]->pivot(), Vector2(0.5f, 0));
  EXPECT_EQ(sprites[0]->size(), Vector2(1, 1));
  EXPECT_EQ(sprites[1]->rect(), Rect(32, 0, 32, 16));
  EXPECT_EQ(sprites[1]->size(), Vector2(2, 1));
  EXPECT_EQ(sprites[0]->texture(), sprites[1]->texture()) << "one atlas per sheet";
  EXPECT_EQ(SpriteSheets::Find("Art/SpriteSheets/Test1", "12_happy"), sprites[1]);
  EXPECT_EQ(SpriteSheets::Find("Art/SpriteSheets/Test1", "12"), nullptr);
  EXPECT_EQ(SpriteSheets::Load("Art/SpriteSheets/Test1"), SpriteSheets::Load("Art/SpriteSheets/Test1")) << "cached";
}

TEST_F(SpriteSheetTest, MissingSheetGivesNothingSilentlyBrokenOnesLogAnError) {
  Log::SetEchoToStderr(false);
  EXPECT_TRUE(SpriteSheets::LoadAll("Art/SpriteSheets/Test2").empty());
  EXPECT_TRUE(errors.empty());
  struct Case {
    const char* index;
    size_t sprites;
  };
  // The last index has one bad rectangle, 65 wide in a 64-wide texture. It is reported and dropped
  // while its neighbour still loads.
  const Case cases[] = {
      {"not json", 0},
      {R"({"texture":"Test1.png"})", 0},
      {R"({"texture":"../escape.png","sprites":[]})", 0},
      {R"({"texture":"Test1.png","sprites":[{"name":"big","x":0,"y":0,"w":65,"h":32},
                                            {"name":"ok","x":0,"y":0,"w":8,"h":8}]})",
       1},
  };
  for (auto& c : cases) {
    // Each pass rewrites the same path, so without this a cached result could answer in place of
    // the new text.
    SpriteSheets::ClearCache();
    errors.clear();
    WriteIndex("Test1", c.index);
    EXPECT_EQ(SpriteSheets::LoadAll("Art/SpriteSheets/Test1").size(), c.sprites) << c.index;
    EXPECT_FALSE(errors.empty()) << c.index;
  }
  Log::SetEchoToStderr(true);
}

using SortingLayerTest = RenderTest;

TEST_F(SortingLayerTest, NamesIdsAndValuesStayConsistentAcrossRedefinition) {
  // A layer has a lasting id and a value, its place in the drawing order. Default starts at 0, so
  // Court gets value 1 and Players 2; after the first Define they have 2 and 0, with their ids
  // unchanged.
  int a = SortingLayer::Add("Court");
  int b = SortingLayer::Add("Players");
  EXPECT_EQ(SortingLayer::Add("Court"), a);
  EXPECT_EQ(SortingLayer::NameToID("Default"), 0);
  EXPECT_EQ(SortingLayer::GetLayerValueFromName("Players"), 2);
  SortingLayer::Define({"Players", "Default", "Court", "UI"});
  EXPECT_EQ(SortingLayer::NameToID("Players"), b) << "ids survive a new order";
  EXPECT_EQ(SortingLayer::GetLayerValueFromID(b), 0);
  EXPECT_EQ(SortingLayer::GetLayerValueFromID(a), 2);
  EXPECT_EQ(SortingLayer::IDToName(12345), "");
  EXPECT_EQ(SortingLayer::NameToID("Nope"), -1);
  // Default is put in front when the new list leaves it out.
  SortingLayer::Define({"Back"});
  EXPECT_EQ(SortingLayer::names(), (std::vector<std::string>{"Default", "Back"}));
}

TEST_F(SpriteSheetTest, MaterialsLoadByPathAndIgnoreUnknownProperties) {
  std::filesystem::create_directories(dataDir / "Materials");
  std::ofstream(dataDir / "Materials/Mat_Fire.json")
      << R"({"floats":{"_GrayscaleAmount":0.25,"_Glow":3},"colors":{"_Color":[1,0.5,0,1]},"offsets":{"_MainTex":[0.1,0]}})";
  std::vector<std::string> lines;
  // Subscribed before the load, because the unknown property in the file is reported while
  // loading. Messages of any level are kept, as the checks below look just for the property's
  // name.
  ScopedConnection c = Log::OnMessage().Subscribe([&](LogLevel, const std::string& t) { lines.push_back(t); });
  Log::SetEchoToStderr(false);
  auto m = Material::Load("Materials/Mat_Fire");
  ASSERT_TRUE(m);
  EXPECT_FLOAT_EQ(m->GetFloat("_GrayscaleAmount"), 0.25f);
  EXPECT_EQ(m->color(), Color(1, 0.5f, 0, 1));
  EXPECT_EQ(m->mainTextureOffset(), Vector2(0.1f, 0));
  EXPECT_EQ(Material::Load("Materials/Mat_Fire"), m) << "registered after the first load";
  EXPECT_EQ(Material::Load("Materials/Mat_Ice"), nullptr);
  m->SetFloat("_BumpScale", 6);
  Log::SetEchoToStderr(true);
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](auto& l) { return l.find("_Glow") != std::string::npos; }));
  EXPECT_TRUE(
      std::any_of(lines.begin(), lines.end(), [](auto& l) { return l.find("_BumpScale") != std::string::npos; }));
  auto copy = m->Clone();
  copy->SetFloat("_GrayscaleAmount", 1);
  EXPECT_FLOAT_EQ(m->GetFloat("_GrayscaleAmount"), 0.25f);
}

TEST_F(SpriteSheetTest, RendererMaterialIsItsOwnCopyOfTheSharedOne) {
  UseNullBackend();
  auto shared = std::make_shared<Material>("Shared");
  auto* a = SpriteAt("a", SolidSprite(Color::red()), {0, 0, 0});
  auto* b = SpriteAt("b", SolidSprite(Color::red()), {0, 0, 0});
  a->SetSharedMaterial(shared);
  b->SetSharedMaterial(shared);
  // The first call to material() gives this renderer its own copy, and later calls return that
  // same copy. The other renderer never asks for one and keeps the shared material.
  a->material()->SetFloat("_GrayscaleAmount", 1);
  EXPECT_FLOAT_EQ(shared->GetFloat("_GrayscaleAmount"), 0);
  EXPECT_EQ(b->sharedMaterial(), shared);
  EXPECT_EQ(a->material(), a->material());
}

}  // namespace
}  // namespace slamvik::testing
