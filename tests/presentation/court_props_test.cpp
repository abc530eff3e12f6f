// Court props: NumClouds + 1 clouds drift and wrap, no car passes twice running, a train
// pulls a leading run of its wagons, and the arena scoreboard shows short names, "00"
// scores and the "mm:ss" clock.

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/render/text_mesh.h"
#include "src/presentation/cloud_controller.h"
#include "src/presentation/in_game_object_cars.h"
#include "src/presentation/in_game_object_scoreboard.h"
#include "src/presentation/in_game_object_train.h"
#include "tests/support/runtime_fixture.h"

namespace slamvik::testing {
namespace {

// Seeds the decor's random draws for the props below, the cars' fixture included, so the many-pass
// tests see the same sequence on every run.
class CourtProps : public RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    DecorRandom::InitState(105);
  }
};

TEST_F(CourtProps, FiveCloudsMakeSixThatDriftAndWrap) {
  GameObject* go = GameObject::Create("Clouds");
  go->SetActive(false);
  auto* clouds = go->AddComponent<CloudController>();
  clouds->CloudPrefab = std::make_shared<Template>("Cloud", [](GameObject&) {});
  clouds->NumClouds = 5;
  clouds->CloudArea = {10, 2};
  clouds->cloudSpeed = 4;
  go->transform().SetPosition({0, 5, 8});
  go->SetActive(true);
  Step();
  ASSERT_EQ(clouds->Clouds.size(), 6u);
  EXPECT_EQ(go->transform().childCount(), 6);
  // CloudArea's x is the distance from the centre to either end, so clouds lie between -10 and 10,
  // and cloudResetX is the left end they return to.
  for (Transform* c : clouds->Clouds) {
    EXPECT_LE(std::abs(c->position().x), 10.01f);
    EXPECT_NEAR(c->position().z, 8, 1e-4);
  }
  EXPECT_FLOAT_EQ(clouds->cloudResetX, -10);
  // At 4 units a second over a width of 20, even a cloud that began at -10 would stand at 14 if it
  // did not wrap, so the limit below catches a missing reset.
  StepSeconds(6);  // 24 units: every cloud has passed the right end once
  for (Transform* c : clouds->Clouds) EXPECT_LE(c->position().x, 10.01f);
}

TEST_F(CourtProps, NoCloudsForANegativeCount) {
  auto* clouds = GameObject::Create("Clouds")->AddComponent<CloudController>();
  clouds->CloudPrefab = std::make_shared<Template>("Cloud", [](GameObject&) {});
  // One more cloud is made than NumClouds says, so -1 is the value that gives none; 0 would still
  // give one.
  clouds->NumClouds = -1;
  Step();
  EXPECT_TRUE(clouds->Clouds.empty());
}

class Cars : public CourtProps {
 protected:
  // Built inactive so that the cars, trailer and both start points are in place when the component
  // starts. The starts mirror each other at -20 and 20, so a pass may begin at either and end at
  // the other.
  InGameObjectCars& MakeCars(int count) {
    GameObject* root = GameObject::Create("Cars");
    root->SetActive(false);
    auto* cars = root->AddComponent<InGameObjectCars>();
    for (int i = 0; i < count; ++i) {
      GameObject* car = GameObject::Create("Car", &root->transform());
      cars->carPrefabs.push_back(car->AddComponent<InGameCar>());
    }
    cars->trailer = GameObject::Create("Trailer", &root->transform());
    GameObject* left = GameObject::Create("Left", &root->transform());
    left->transform().SetPosition({-20, 0, 5});
    GameObject* right = GameObject::Create("Right", &root->transform());
    right->transform().SetPosition({20, 0, 5});
    cars->startPositionLeft = left;
    cars->startPositionRight = right;
    root->SetActive(true);
    Step();
    return *cars;
  }
};

TEST_F(Cars, ThreeCarsNeverPassTheSameCarTwiceRunning) {
  InGameObjectCars& cars = MakeCars(3);
  std::set<int> seen;
  // No car has this index, so the first pass is compared with nothing.
  int last = -1;
  for (int pass = 0; pass < 200; ++pass) {
    cars.ChooseCurrentCar();
    EXPECT_NE(cars._lastCarIndex, last) << "pass " << pass;
    last = cars._lastCarIndex;
    seen.insert(last);
  }
  // Avoiding the last car must not shut another out for good, so all three have to turn up.
  EXPECT_EQ(seen.size(), 3u);
}

TEST_F(Cars, APassCrossesToTheMirroredStartAndHidesTheCar) {
  InGameObjectCars& cars = MakeCars(1);
  for (const auto& car : cars.carPrefabs) EXPECT_FALSE(car->gameObject().activeSelf()) << "hidden until a pass";
  cars.StartCarPassing();
  InGameCar* car = cars._currentCar;
  ASSERT_NE(car, nullptr);
  EXPECT_TRUE(car->gameObject().activeSelf());
  // Read before any stepping, while the car is still at its start, because the end of the pass is
  // checked against the mirrored value.
  const float startX = car->transform().position().x;
  EXPECT_NEAR(std::abs(startX), 20, 1e-3);
  // A positive x scale goes with driving from right to left; the other direction mirrors the car.
  EXPECT_EQ(car->transform().localScale().x > 0, cars._rightToLeft) << "faces its way";
  // The single trailer is hung under whichever car is passing, so it moves and hides with it.
  EXPECT_EQ(&cars.trailer->transform().parent()->gameObject(), &car->gameObject());
  StepSeconds(cars._currentTimeToComplete + 0.1f);
  EXPECT_FALSE(car->gameObject().activeSelf());
  EXPECT_NEAR(car->transform().position().x, -startX, 1e-3);
  // With one car, the rule against repeats has to give way, or there would be none to choose.
  cars.ChooseCurrentCar();
  EXPECT_EQ(cars._lastCarIndex, 0) << "a single car passes again";
}

TEST_F(CourtProps, ATrainShowsALeadingRunOfItsWagons) {
  GameObject* root = GameObject::Create("Railway");
  auto* train = root->AddComponent<InGameObjectTrain>();
  GameObject* engine = GameObject::Create("Train", &root->transform());
  engine->transform().SetPosition({30, 0, 9});
  train->trainCar = engine;
  // The wagons are children of the engine, so hiding or moving the engine takes them along, and
  // each wagon's own active flag only sets the train's length.
  for (int i = 0; i < 3; ++i) train->followingCars.push_back(GameObject::Create("Wagon", &engine->transform()));
  Step();
  EXPECT_FALSE(engine->activeSelf());
  std::set<int> lengths;
  for (int pass = 0; pass < 200; ++pass) {
    train->PrepareTrain();
    int shown = 0;
    // Set by the first hidden wagon, after which a shown one would leave a hole in the train.
    bool gap = false;
    for (const auto& wagon : train->followingCars) {
      if (wagon->activeSelf()) {
        EXPECT_FALSE(gap) << "a shown wagon after a hidden one";
        ++shown;
      } else {
        gap = true;
      }
    }
    lengths.insert(shown);
  }
  // Each length must occur, from the engine alone to all three wagons, so an off-by-one in the
  // draw's range would show as a missing end value.
  EXPECT_EQ(lengths, (std::set<int>{0, 1, 2, 3}));
  train->StartTrainPassing();
  EXPECT_TRUE(engine->activeSelf());
  StepSeconds(train->trainTimeToComplete + 0.1f);
  EXPECT_FALSE(engine->activeSelf());
}

TEST_F(CourtProps, TheArenaScoreboardShortensLongNamesAndShowsTheClock) {
  struct Case {
    const char* name;
    const char* shown;
  };
  // Up to three characters the name is kept as written, so Bob is not put in capitals. Longer
  // names are cut to three and capitalised: Janet becomes JAN.
  for (Case c : {Case{"Bob", "Bob"}, Case{"Al", "Al"}, Case{"Janet", "JAN"}, Case{"user_42", "USE"}, Case{"", ""}})
    EXPECT_EQ(InGameObjectScoreboard::ArenaName(c.name), c.shown) << c.name;

  auto* board = GameObject::Create("Board")->AddComponent<InGameObjectScoreboard>();
  board->timerTmp = GameObject::Create("Timer")->AddComponent<TextMesh>();
  // The fraction is dropped: 125.4 becomes 125 s, which is 2 minutes and 5 seconds.
  board->CheckTimer(125.4f);
  EXPECT_EQ(board->timerTmp->text(), "02:05");
  board->CheckTimer(9.2f);
  EXPECT_EQ(board->timerTmp->text(), "00:09");
  // A clock below zero shows as zero, not as a negative time.
  board->CheckTimer(-1);
  EXPECT_EQ(board->timerTmp->text(), "00:00");
}

}  // namespace
}  // namespace slamvik::testing
