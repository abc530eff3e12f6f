// The sprite-sheet baker: packing, baking SVG folders, and the engine reading what it wrote.
#include "tools/spritebake/sprite_baker.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include "engine/core/resources.h"
#include "engine/render/sprite_sheet.h"

namespace {

namespace fs = std::filesystem;
using namespace engine;

class SpriteBakerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test's name and the process id keep tests that run at the same moment out of each
    // other's folders.
    dir = fs::temp_directory_path() /
          ("slamvik-bake-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
           std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "src");
  }
  void TearDown() override { fs::remove_all(dir); }
  // Writes a picture that is one filled rectangle of w by h. The extra text goes into the svg tag
  // as it stands, so it must be whole attributes, such as a pivot or a pixels-per-unit value.
  void Svg(const std::string& name, int w, int h, const std::string& colour, const std::string& extra = "") {
    std::ofstream(dir / "src" / (name + ".svg"))
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << w << "\" height=\"" << h << "\" " << extra
        << "><rect width=\"" << w << "\" height=\"" << h << "\" fill=\"" << colour << "\"/></svg>";
  }
  fs::path dir;
};

TEST(SpriteBakerPack, PlacementsNeverOverlapAndStayInside) {
  std::vector<spritebake::Placement> items;
  // Mixed but repeatable sizes: widths from 8 to 97 and heights from 8 to 77. Item 3, for example,
  // is 8 + 111 % 90 = 29 wide and 8 + 159 % 70 = 27 high.
  for (int i = 0; i < 200; ++i) items.push_back({"s" + std::to_string(i), 8 + (i * 37) % 90, 8 + (i * 53) % 70});
  int w = 0, h = 0;
  spritebake::Pack(items, 2, w, h);
  for (size_t a = 0; a < items.size(); ++a) {
    const auto& p = items[a];
    ASSERT_GE(p.x, 2);
    ASSERT_GE(p.y, 2);
    ASSERT_LE(p.x + p.width, w - 2);
    ASSERT_LE(p.y + p.height, h - 2);
    for (size_t b = a + 1; b < items.size(); ++b) {
      const auto& q = items[b];
      // Two boxes are apart when a gap of at least 2 lies between them on either axis; one axis is
      // enough. Starting b after a tests each pair once.
      bool apart = p.x + p.width + 2 <= q.x || q.x + q.width + 2 <= p.x || p.y + p.height + 2 <= q.y ||
                   q.y + q.height + 2 <= p.y;
      ASSERT_TRUE(apart) << p.name << " and " << q.name;
    }
  }
}

TEST_F(SpriteBakerTest, BakedSheetLoadsWithNamesPivotsAndColours) {
  Svg("Jersey_1", 40, 20, "#00ff00", "data-pivot=\"0.5 0\"");
  Svg("Body", 10, 30, "#0000ff", "data-ppu=\"50\"");
  // The sheet's 100 pixels per unit holds for Jersey_1, while Body carries its own value of 50.
  std::ofstream(dir / "src" / "sheet.json") << R"({"scale": 2, "pixelsPerUnit": 100})";
  std::ofstream(dir / "src" / "notes.txt") << "not a sprite";
  auto r = spritebake::BakeSheet(dir / "src", "Kit", dir / "out/Art/SpriteSheets");
  ASSERT_TRUE(r.ok) << r.error;
  // The settings file and the text file lie in the same folder and must not count as sprites.
  EXPECT_EQ(r.sprites, 2);
  EXPECT_FALSE(fs::exists(dir / "out/Art/SpriteSheets/Kit.png.tmp"));

  // Content roots and the sheet cache outlive a test, so they are emptied here to make the load
  // read this bake, and again at the end because TearDown deletes the folder.
  Resources::ClearContentRoots();
  Resources::AddContentRoot(dir / "out");
  SpriteSheets::ClearCache();
  auto sheet = SpriteSheets::Load("Art/SpriteSheets/Kit");
  ASSERT_TRUE(sheet);
  ASSERT_EQ(sheet->sprites().size(), 2u);
  EXPECT_EQ(sheet->sprites()[0]->name(), "Body") << "sorted by name";
  auto jersey = sheet->Find("Jersey_1");
  ASSERT_TRUE(jersey);
  EXPECT_EQ(jersey->rect().width, 80) << "scale 2";
  EXPECT_EQ(jersey->pivot(), Vector2(0.5f, 0));
  // Sizes come from the source picture: 40 / 100 = 0.4 and 20 / 100 = 0.2, although the baked
  // rectangle is 80 pixels wide.
  EXPECT_EQ(jersey->size(), Vector2(0.4f, 0.2f)) << "scale keeps the world size";
  // Body uses its own 50 pixels per unit: 10 / 50 = 0.2 and 30 / 50 = 0.6.
  EXPECT_EQ(sheet->Find("Body")->size(), Vector2(0.2f, 0.6f));
  const Rect& jr = jersey->rect();
  Rgba8 centre =
      jersey->texture()->pixels().At(static_cast<int>(jr.x + jr.width / 2), static_cast<int>(jr.y + jr.height / 2));
  EXPECT_EQ(centre, (Rgba8{0, 255, 0, 255}));
  Resources::ClearContentRoots();
  SpriteSheets::ClearCache();
}

TEST_F(SpriteBakerTest, BrokenSourcesFailWithTheFileNamed) {
  std::ofstream(dir / "src" / "Bad.svg") << "<svg this is not svg";
  auto r = spritebake::BakeSheet(dir / "src", "Broken", dir / "out");
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.error.find("Bad.svg"), std::string::npos) << r.error;
  fs::remove(dir / "src" / "Bad.svg");
  // This one is well-formed, so it gets past the parser and must fail for having no size.
  std::ofstream(dir / "src" / "NoSize.svg")
      << R"(<svg xmlns="http://www.w3.org/2000/svg"><rect width="5" height="5"/></svg>)";
  r = spritebake::BakeSheet(dir / "src", "Broken", dir / "out");
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.error.find("width and a height"), std::string::npos) << r.error;
  // Neither failed bake may leave a sheet description behind.
  EXPECT_FALSE(fs::exists(dir / "out" / "Broken.json"));
}

TEST(BakedContent, SampleSheetIsBakedIntoTheBuildContentRoot) {
  Resources::ClearContentRoots();
  // This reads what the build baked, so the sample sheet must exist before the test runs.
  Resources::AddContentRoot(SLAMVIK_CONTENT_BAKED_DIR);
  SpriteSheets::ClearCache();
  auto square = SpriteSheets::Find("Art/SpriteSheets/Samples", "Square_Red");
  ASSERT_TRUE(square);
  const Rect& r = square->rect();
  EXPECT_EQ(square->texture()->pixels().At(static_cast<int>(r.x + 16), static_cast<int>(r.y + 16)),
            (Rgba8{255, 0, 0, 255}));
  EXPECT_TRUE(SpriteSheets::Find("Art/SpriteSheets/Samples", "Ball"));
  EXPECT_EQ(SpriteSheets::Find("Art/SpriteSheets/Samples", "Arrow")->pivot(), Vector2(0.5f, 0));
  Resources::ClearContentRoots();
  SpriteSheets::ClearCache();
}

}  // namespace
