/*
 * Checks logging in and profile queries for a device whose user is set by the test. With no user
 * set a login comes back cancelled; after SetUser it succeeds with that user's id. Initialize,
 * logins and queries answer through callbacks, so a frame is stepped before a result is read. The
 * callbacks write to locals of the test, so that step must come while these are in scope.
 */
#include "engine/sdk/social_login.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "tests/support/runtime_fixture.h"

namespace slamvik {
namespace {

using namespace engine;
using SocialLoginTest = testing::RuntimeTest;

class Screen final : public Component {};

TEST_F(SocialLoginTest, AGuestOnlyDeviceNeverLogsIn) {
  auto& s = SocialLogin::Current();
  bool initDone = false;
  s.Initialize([&] { initDone = true; });
  Step();
  ASSERT_TRUE(initDone);
  std::optional<SocialLoginResult> result;
  s.LogInWithReadPermissions({"email", "user_friends"}, [&](const SocialLoginResult& r) { result = r; });
  Step();
  ASSERT_TRUE(result);
  // The callback still runs when there is no user, marked as cancelled, so a caller is not left
  // waiting.
  EXPECT_TRUE(result->cancelled);
  EXPECT_FALSE(s.loggedIn());
  EXPECT_EQ(s.accessTokenUserId(), "");
  std::optional<SocialGraphResult> graph;
  s.GraphGet("me?fields=first_name,last_name", [&](const SocialGraphResult& r) { graph = r; });
  Step();
  EXPECT_EQ(graph->error, "not logged in");
  // Index 1 is the second call, after Initialize; the permissions are joined by a comma.
  EXPECT_EQ(s.calls()[1], (SdkCall{"LogInWithReadPermissions", "email,user_friends"}));
}

TEST_F(SocialLoginTest, AConfiguredUserLogsInWithNameAndPicture) {
  auto& s = SocialLogin::Current();
  // Two pixels by one with four bytes each: opaque red, then opaque blue.
  SocialPicture face{2, 1, {255, 0, 0, 255, 0, 0, 255, 255}};
  s.SetUser({"10001", "Ada", "Hoop", face});
  s.SetPictureOf("20002", {1, 1, {0, 255, 0, 255}});
  s.Initialize(nullptr);
  Step();
  std::optional<SocialLoginResult> login;
  s.LogInWithReadPermissions({"email"}, [&](const SocialLoginResult& r) { login = r; });
  Step();
  EXPECT_FALSE(login->cancelled);
  EXPECT_TRUE(login->error.empty());
  EXPECT_EQ(s.accessTokenUserId(), "10001");
  std::vector<SocialGraphResult> answers;
  // All five are asked in one frame and checked by index, so the answers must come in the order of
  // asking. No picture was set for 30003, and the last query is of a kind that is not supported.
  for (const char* q : {"me?fields=first_name,last_name", "/me/picture?type=large", "/20002/picture?type=large",
                        "/30003/picture?type=large", "me/friends"})
    s.GraphGet(q, [&](const SocialGraphResult& r) { answers.push_back(r); });
  Step();
  ASSERT_EQ(answers.size(), 5u);
  EXPECT_EQ(answers[0].fields.at("first_name"), "Ada");
  EXPECT_EQ(answers[0].fields.at("last_name"), "Hoop");
  EXPECT_EQ(answers[1].picture->rgba, face.rgba);
  EXPECT_EQ(answers[2].picture->rgba, (std::vector<uint8_t>{0, 255, 0, 255}));
  EXPECT_EQ(answers[3].error, "unknown account 30003");
  EXPECT_EQ(answers[4].error, "unsupported query");
  s.LogOut();
  EXPECT_FALSE(s.loggedIn());
}

TEST_F(SocialLoginTest, AnswersToADestroyedOwnerAreDropped) {
  auto& s = SocialLogin::Current();
  auto* screen = GameObject::Create("login")->AddComponent<Screen>();
  s.Initialize([] { ADD_FAILURE() << "called into a destroyed screen"; }, screen);
  Destroy(screen);
  Step(2);
  // Only the callback is dropped with its owner; the initialisation itself still completes.
  EXPECT_TRUE(s.initialized());
}

}  // namespace
}  // namespace slamvik
