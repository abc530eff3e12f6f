// A golden match ball drawn with its shine, on the offscreen renderer: the shine lightens the
// ball's upper left. SLAMVIK_KEEP_SHOTS=<folder> keeps the picture as golden_ball.png.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/core/resources.h"
#include "engine/render/sprite_sheet.h"
#include "src/presentation/ball_effect_controller.h"
#include "src/profile/basketball.h"
#include "src/profile/main_game_data_holder.h"
#include "tests/engine/render/render_test_support.h"

namespace slamvik::testing {
namespace {

class GoldenBallPicture : public RenderTest {};

TEST_F(GoldenBallPicture, TheShineLightensTheGoldenBall) {
  Resources::AddContentRoot(SLAMVIK_CONTENT_BAKED_DIR);
  UseOffscreen(320, 180);
  OrthoCamera(1, Color(0.18f, 0.2f, 0.26f));
  auto* holder = GameObject::Create("MainGameDataHolder")->AddComponent<MainGameDataHolder>();
  ASSERT_NE(holder->ProfileData, nullptr);
  auto gold = std::make_shared<Basketball>();
  gold->ShortCode = "Ball_Gold";
  gold->GoldenEffect = true;
  holder->ProfileData->matchBall = gold;
  auto ballSprite = SpriteSheets::Find("Art/SpriteSheets/Basketballs", "Ball_Gold");
  ASSERT_NE(ballSprite, nullptr);

  SpriteRenderer* plain = SpriteAt("PlainBall", ballSprite, {-0.8f, 0, 0});
  SpriteRenderer* ball = SpriteAt("GoldenBall", ballSprite, {0.8f, 0, 0});
  plain->transform().SetLocalScale({3, 3, 1});
  ball->transform().SetLocalScale({3, 3, 1});
  auto* fx = ball->gameObject().AddComponent<BallEffectController>();
  Step();
  ASSERT_NE(fx->shineFX, nullptr);
  auto img = system->CaptureFrame();
  ASSERT_TRUE(img.has_value());
  if (const char* keep = std::getenv("SLAMVIK_KEEP_SHOTS"))
    system->SaveScreenshot(std::string(keep) + "/golden_ball.png");
  // Summed brightness of each ball's picture: the shining one is brighter.
  auto brightness = [&](int x0) {
    long sum = 0;
    for (int y = 40; y < 140; ++y)
      for (int x = x0; x < x0 + 100; ++x) {
        Rgba8 p = img->At(x, y);
        sum += p.r + p.g + p.b;
      }
    return sum;
  };
  EXPECT_GT(brightness(160 + 14), brightness(160 - 14 - 100) * 101 / 100);
}

}  // namespace
}  // namespace slamvik::testing
