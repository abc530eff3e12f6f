/*
 * Holds the settings and running state of one timed decoration. The fields listed in JsonFields
 * tune it and those in LayoutRefs bind its objects, while the countdown, start position and
 * direction are worked out by the methods as it runs.
 */
#pragma once
// The train that crosses behind a court now and then with a screen shake, pulling a random
// leading run of its wagons.

#include <tuple>
#include <vector>

#include "engine/json/json_record.h"
#include "engine/ui/layout_types.h"
#include "src/match/gameplay_controller.h"
#include "src/slamvik.h"

namespace slamvik {

class InGameObjectTrain final : public Component {
 public:
  void Awake() override;
  void Start() override;
  void Update() override;

  void StartTrainPassing();
  void PrepareTrain();
  void StopTrainPassing();
  void ResetDelayTimer();
  void SetupCallbacks();

  // Seconds for one crossing; it also sets the length of the shake and is added to every delay.
  float trainTimeToComplete = 1.5f;
  float cameraShakeIntensity = 1;
  bool useScreenShake = true;
  // Bounds in seconds of the random wait. With the defaults, starts lie about 4.5 to 21.5 s apart.
  float trainPassDelayMin = 3, trainPassDelayMax = 20;
  bool faceTravelDirection = false;
  Ref<GameObject> trainCar;
  // Order matters: wagons are dropped from the first lost draw to the end.
  std::vector<Ref<GameObject>> followingCars;
  Ref<GameplayController> gc;
  float _trainDelayTimer = 0, _trainStartPosition = 0;
  bool _rightToLeft = false;
  Vector3 _posRef;

  static constexpr auto JsonFields() {
    return std::tuple{JsonField{"trainTimeToComplete", &InGameObjectTrain::trainTimeToComplete},
                      JsonField{"cameraShakeIntensity", &InGameObjectTrain::cameraShakeIntensity},
                      JsonField{"useScreenShake", &InGameObjectTrain::useScreenShake},
                      JsonField{"trainPassDelayMin", &InGameObjectTrain::trainPassDelayMin},
                      JsonField{"trainPassDelayMax", &InGameObjectTrain::trainPassDelayMax},
                      JsonField{"faceTravelDirection", &InGameObjectTrain::faceTravelDirection}};
  }
  static auto LayoutRefs() {
    return std::tuple{ui::LayoutRef{"trainCar", &InGameObjectTrain::trainCar},
                      ui::LayoutRef{"followingCars", &InGameObjectTrain::followingCars}};
  }
};

}  // namespace slamvik
