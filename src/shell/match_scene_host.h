#pragma once
// What the host scenes of a match load share ("LoadGame", "PlayoffSeries", "RematchScene"):
// the match scenes are loaded additively one after the other, each held at 0.9 before the
// next starts; then the host's camera, canvas and the current event system are switched off;
// the loads activate in turn, are waited for frame by frame, and the host scene is unloaded
// through LoadingManager::FinishLoading. An abort stops that and returns to the menu. Loads
// still held when the host goes away are cancelled, so they never hold a later load.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/core/scene.h"
#include "src/slamvik.h"

namespace slamvik {

class MatchSceneHost : public Component {
 public:
  // A held load counts as ready from this progress on.
  static constexpr float HeldProgress = 0.9f;

  Ref<GameObject> mainCamera;  // the host's own camera and canvas, off once the match is ready
  Ref<GameObject> canvas;      // when it is the host's own object, only its Canvas goes off

  void OnDestroy() override;

  // The loads started so far, in order (for tests and the report).
  const std::vector<std::shared_ptr<AsyncOperation>>& loads() const { return loads_; }

 protected:
  // The whole load of Algorithm 8 for `scenes`, ending with FinishLoading(hostScene).
  Routine LoadMatchScenes(std::string hostScene, std::vector<std::string> scenes);
  // Stops every routine of the host, cancels its held loads, clears the scene switch's flag
  // and returns to the menu.
  void AbortToMenu();

 private:
  void CancelLoads();
  void ReturnToMenu();
  std::vector<std::shared_ptr<AsyncOperation>> loads_;
};

}  // namespace slamvik
