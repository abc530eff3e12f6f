#pragma once
// The cars that pass behind a court now and then, one at a time, never the same car twice
// running, some towing the trailer; a shaking one shakes the camera as it crosses.

#include <tuple>
#include <vector>

#include "engine/json/json_record.h"
#include "engine/ui/layout_types.h"
#include "src/match/gameplay_controller.h"
#include "src/presentation/in_game_car.h"
#include "src/slamvik.h"

namespace slamvik {

class InGameObjectCars final : public Component {
 public:
  void Awake() override;
  void Start() override;
  void Update() override;

  void StartCarPassing();
  void ChooseCurrentCar();
  void SetupTrailer();
  void PrepareCar();
  void ResetDelayTimer();
  void DisableAllObjects();
  void SetupCallbacks();

  std::vector<Ref<InGameCar>> carPrefabs;
  Ref<GameObject> trailer, startPositionLeft, startPositionRight;
  float carPassDelayMin = 3, carPassDelayMax = 20;
  Ref<GameplayController> gc;
  InGameCar* _currentCar = nullptr;
  float _currentTimeToComplete = 0, _carPassDelayTimer = 0;
  bool _rightToLeft = false;
  Vector3 _posRef;
  int _lastCarIndex = -1;

  static constexpr auto JsonFields() {
    return std::tuple{JsonField{"carPassDelayMin", &InGameObjectCars::carPassDelayMin},
                      JsonField{"carPassDelayMax", &InGameObjectCars::carPassDelayMax}};
  }
  static auto LayoutRefs() {
    return std::tuple{ui::LayoutRef{"carPrefabs", &InGameObjectCars::carPrefabs},
                      ui::LayoutRef{"trailer", &InGameObjectCars::trailer},
                      ui::LayoutRef{"startPositionLeft", &InGameObjectCars::startPositionLeft},
                      ui::LayoutRef{"startPositionRight", &InGameObjectCars::startPositionRight}};
  }
};

}  // namespace slamvik
