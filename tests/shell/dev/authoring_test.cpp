// The authoring components: the capture plan and one real capture into both atlases, the
// capture's warnings, the prototype motor's press delay, the finder of sound-wired buttons and
// the player check's empty list.

#include <optional>
#include <string>
#include <vector>

#include "engine/physics/box_collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "src/shell/dev/animation_capture_helper.h"
#include "src/shell/dev/player_checker.h"
#include "src/shell/dev/quorp_examples.h"
#include "src/shell/dev/temp_id_setter.h"
#include "tests/engine/render/render_test_support.h"

namespace slamvik::testing {
namespace {

// The tests run from pure calculation to whole components: first the size plan of an animation
// capture, then a real capture rendered off screen into a colour and a normal atlas. The capture
// fixture records log messages above Info level, so a test can require either exact warnings or
// none. After that come a physics body driven by button presses, a reader that collects buttons
// from a JSON layout, and a player draw over an empty list.
TEST(CapturePlan, FramesGridAndAtlasSize) {
  struct Case {
    float length;
    int fps, cellWidth, cellHeight;
    int frames, grid, width, height;
    bool tooLarge;
  };
  // Frames are length times rate, and the grid is the smallest square that holds them: 300 frames
  // need 18 a side, since 17 * 17 = 289. With cells of 300 that makes 5400, which is marked too
  // large, as is 4097 in a single direction. Width and height follow their own cell size: 6 * 50
  // by 6 * 20.
  const std::vector<Case> cases = {
      {1, 30, 100, 100, 30, 6, 600, 600, false},     {10, 30, 100, 100, 300, 18, 1800, 1800, false},
      {10, 30, 300, 300, 300, 18, 5400, 5400, true}, {1, 36, 50, 20, 36, 6, 300, 120, false},
      {0.5f, 30, 100, 100, 15, 4, 400, 400, false},  {1, 1, 4097, 1, 1, 1, 4097, 1, true},
  };
  for (const Case& c : cases) {
    auto plan = AnimationCaptureHelper::PlanCapture(c.length, c.fps, {c.cellWidth, c.cellHeight});
    EXPECT_EQ(plan.frames, c.frames) << c.length << " s at " << c.fps;
    EXPECT_EQ(plan.grid, c.grid) << c.frames;
    EXPECT_EQ(plan.width, c.width);
    EXPECT_EQ(plan.height, c.height);
    EXPECT_EQ(plan.tooLarge, c.tooLarge) << c.width << "x" << c.height;
  }
  // Exact squares must not be rounded up: 36 gives 6, and only 37 gives 7.
  for (auto [in, out] : std::vector<std::pair<int, int>>{{0, 0}, {1, 1}, {2, 2}, {30, 6}, {36, 6}, {37, 7}})
    EXPECT_EQ(AnimationCaptureHelper::SqrtCeil(in), out) << in;
}

class CaptureTest : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    UseOffscreen(64, 64);
    Log::SetEchoToStderr(false);
    // The connection is held in a member, so recording lasts as long as the fixture. Info messages
    // are left out, so an empty list means that nothing was complained about.
    warnings = Log::OnMessage().Subscribe([this](LogLevel level, const std::string& text) {
      if (level != LogLevel::Info) logged.push_back(text);
    });
  }
  AnimationCaptureHelper& Helper(bool withCamera = true) {
    // The sprite is half a unit wide and the clip slides it 0.2 to either side. Its half width of
    // 0.25 is larger than that, so the centre of a cell is covered in every frame.
    target = SpriteAt("Target", SolidSprite(Color(0.9f, 0.2f, 0.1f, 1), 50, 50, 100), {0, 0, 0});
    auto clip = AnimationClip::Parse(
        R"({"name": "Slide", "length": 1, "curves": [{"path": "", "property": "localPosition",
            "keys": [[0, [-0.2, 0, 0]], [1, [0.2, 0, 0]]]}]})");
    auto* helper = GameObject::Create("Helper")->AddComponent<AnimationCaptureHelper>();
    helper->_target = &target->gameObject();
    helper->_sourceClip = clip;
    helper->_cellSize = {20, 20};
    if (withCamera) helper->_captureCamera = OrthoCamera(0.5f, Color::white());
    return *helper;
  }
  ScopedConnection warnings;
  std::vector<std::string> logged;
  SpriteRenderer* target = nullptr;
};

TEST_F(CaptureTest, ThirtyFramesFillTheTopFiveRowsOfBothAtlasesAndTheCameraIsPutBack) {
  AnimationCaptureHelper& helper = Helper();
  Camera& camera = *helper._captureCamera;
  std::optional<Image> diffuse, normal;
  helper.StartCapture([&](const Image& d, const Image& n) {
    diffuse = d;
    normal = n;
  });
  // The capture spreads over several frames, so the loop steps until the callback has delivered,
  // with a limit in case it never does.
  for (int k = 0; k < 80 && !diffuse; ++k) Step();
  ASSERT_TRUE(diffuse && normal);
  ASSERT_EQ(diffuse->width(), 120);
  ASSERT_EQ(diffuse->height(), 120);
  for (int cell = 0; cell < 36; ++cell) {
    // This is the centre pixel of the cell, counted row by row: cell 8 is column 2, row 1, at (50,
    // 30). 30 frames need a grid of 6, so cells 30 to 35 stay unused.
    const int x = (cell % 6) * 20 + 10, y = (cell / 6) * 20 + 10;
    if (cell < 30) {
      EXPECT_GT(diffuse->At(x, y).a, 200) << "cell " << cell << " holds a frame";
      EXPECT_GT(diffuse->At(x, y).r, 200) << "drawn as it is";
      // (128, 128, 255) encodes a normal pointing straight at the viewer, as expected of a flat
      // sprite. Unused cells keep the same direction with alpha 0.
      EXPECT_TRUE(Near(normal->At(x, y), Rgba8{128, 128, 255, 255})) << "cell " << cell;
    } else {
      EXPECT_EQ(diffuse->At(x, y), Rgba8{}) << "the bottom row stays clear";
      EXPECT_TRUE(Near(normal->At(x, y), Rgba8{128, 128, 255, 0})) << "the bottom row stays clear";
    }
  }
  EXPECT_EQ(diffuse->At(1, 1).a, 0) << "the background of a cell is clear";
  // The capture borrows the camera and must hand it back with no target texture, no replacement
  // paint and its own white background.
  EXPECT_EQ(camera.targetTexture(), nullptr);
  EXPECT_FALSE(camera.replacementPaint());
  EXPECT_TRUE(Near(Rgba8::FromColor(camera.backgroundColor()), Rgba8{255, 255, 255, 255}));
  EXPECT_TRUE(logged.empty()) << ::testing::PrintToString(logged);
}

TEST_F(CaptureTest, MissingPartsWarnAndAnOversizedAtlasIsLoggedAndStillCaptured) {
  AnimationCaptureHelper& noCamera = Helper(false);
  bool completed = false;
  noCamera.StartCapture([&](const Image&, const Image&) { completed = true; });
  noCamera._target = nullptr;
  noCamera.SampleAnimation(0.5f);
  Step(3);
  EXPECT_FALSE(completed);
  // Comparing the whole list also fixes the order and rules out further messages: the first comes
  // from StartCapture, the second from SampleAnimation without a target.
  EXPECT_EQ(logged, (std::vector<std::string>{"CaptureCamera should be set before capturing animation!",
                                              "SourceClip and Target should be set before sample animation!"}));
  logged.clear();
  AnimationCaptureHelper& wide = Helper();
  // One frame a second over a one-second clip makes a single cell, so the atlas is exactly 4097 by
  // 1. It is reported once, yet the callback still runs.
  wide._cellSize = {4097, 1};
  wide._framesPerSecond = 1;
  wide.StartCapture([&](const Image& d, const Image&) { completed = d.width() == 4097; });
  for (int k = 0; k < 10 && !completed; ++k) Step();
  EXPECT_TRUE(completed);
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_EQ(logged[0],
            "Error attempting to capture an animation with a length andresolution that would produce a texture of "
            "size: 4097x1");
}

class PrototypeMotorTest : public RuntimeTest {};

TEST_F(PrototypeMotorTest, TwoPressesWithinTheDelayGiveOneImpulse) {
  GameObject* floor = GameObject::Create("Floor");
  floor->transform().SetPosition({0, -1, 0});
  // The floor is one unit high and centred at -1, so its top is at -0.5, where the unit box at the
  // origin already touches it. The 30 frames below let the body settle.
  floor->AddComponent<BoxCollider2D>()->SetSize({40, 1});
  GameObject* body = GameObject::Create("Motor");
  body->AddComponent<Rigidbody2D>();
  body->AddComponent<BoxCollider2D>()->SetSize({1, 1});
  auto* motor = body->AddComponent<Quorp_Examples::Motor>();
  Step(30);
  ASSERT_TRUE(motor->Grounded());
  motor->SetButtonInput(true, true);
  motor->SetButtonInput(true, false);
  Step(6);  // 0.1 s
  motor->SetButtonInput(true, true);
  EXPECT_EQ(motor->impulses(), 1) << "the second press came within 0.2 s";
  motor->SetButtonInput(true, false);
  // With the 6 frames before, 18 frames or 0.3 s have passed since the accepted press, so the 0.2
  // s delay is over.
  Step(12);
  motor->SetButtonInput(true, true);
  EXPECT_EQ(motor->impulses(), 2);
  EXPECT_GT(body->GetComponent<Rigidbody2D>()->velocity().x, 0) << "forward is to the right";
  EXPECT_EQ(motor->Button_ChangeMoveType(), Quorp_Examples::Motor::MoveType::velocity);
}

TEST(TempIdSetter, ListsEachButtonOncePerCallReachingTheSoundService) {
  // Play reaches the sound service twice under different target paths, Close calls something else,
  // and Quiet has no calls at all. All three are buttons, but only Play may end up in the sound
  // list.
  const char* layout = R"({"name": "Screen", "root": {"name": "Screen", "children": [
      {"name": "Play", "components": [{"type": "Button", "onClick": [
          {"target": "/AudioManager", "call": "AudioManager.PlaySFX"},
          {"target": "Sounds/AudioManager", "call": "AudioManager.PlaySFX"}]}]},
      {"name": "Panel", "children": [{"name": "Close", "components": [{"type": "Image"}, {"type": "Button",
          "onClick": [{"target": "", "call": "PanelOpener.BTN_ClosePanel"}]}]}]},
      {"name": "Quiet", "components": [{"type": "Button"}]}]}})";
  TempIdSetter setter;
  std::string error;
  ASSERT_TRUE(TempIdSetter::ReadLayoutButtons(layout, setter.buttons, error)) << error;
  ASSERT_EQ(setter.buttons.size(), 3u);
  EXPECT_EQ(setter.buttons[1].path, "Screen/Panel/Close");
  setter.TestClass();
  // The entry appears once for each matching call, so Play is listed twice.
  EXPECT_EQ(setter.sfxButtons, (std::vector<std::string>{"Screen/Play", "Screen/Play"}));
  EXPECT_EQ(setter.te.MethodName, "TestClass");
  std::vector<TempIdSetter::ButtonCalls> none;
  // Valid JSON of the wrong shape and text that is not JSON are both reported by a false result.
  EXPECT_FALSE(TempIdSetter::ReadLayoutButtons("[1, 2]", none, error));
  EXPECT_FALSE(TempIdSetter::ReadLayoutButtons("{not json", none, error));
}

class PlayerCheckerTest : public RuntimeTest {};

TEST_F(PlayerCheckerTest, AnEmptyListEndsAtOnce) {
  auto* checker = GameObject::Create("Checker")->AddComponent<PlayerChecker>();
  std::vector<const Player*> drawn;
  auto c = checker->PlayerDrawn.Subscribe([&](const Player* p) { drawn.push_back(p); });
  checker->StartDrawing();
  Step();
  // Exactly one notification with a null player marks the end of a draw that had nobody to pick.
  EXPECT_EQ(drawn, (std::vector<const Player*>{nullptr}));
  EXPECT_EQ(checker->start.MethodName, "StartDrawing");
}

}  // namespace
}  // namespace slamvik::testing
