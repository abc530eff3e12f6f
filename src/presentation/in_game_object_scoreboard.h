#pragma once
// The scoreboard hung in an arena: both scores on every basket, the short team names, and
// the match clock while it runs.

#include <string>
#include <tuple>

#include "engine/render/text_mesh.h"
#include "engine/ui/layout_types.h"
#include "src/match/gameplay_controller.h"
#include "src/slamvik.h"

namespace slamvik {

class InGameObjectScoreboard final : public Component {
 public:
  void Awake() override;
  void Start() override;
  void Update() override;

  void SetupCallbacks();
  void SetupTeamNames();
  void OnDunk(bool isDunk, int);
  void CheckTimer(float timeRemaining);
  void UpdateTimer(float timeRemaining);
  // A name of four or more characters as its first three in upper case; shorter ones as they are.
  static std::string ArenaName(const std::string& name);

  Ref<TextMesh> leftScoreTmp, rightScoreTmp, timerTmp, leftTeamNameTmp, rightTeamNameTmp;
  Ref<GameplayController> gc;

  static auto LayoutRefs() {
    return std::tuple{ui::LayoutRef{"leftScoreTmp", &InGameObjectScoreboard::leftScoreTmp},
                      ui::LayoutRef{"rightScoreTmp", &InGameObjectScoreboard::rightScoreTmp},
                      ui::LayoutRef{"timerTmp", &InGameObjectScoreboard::timerTmp},
                      ui::LayoutRef{"leftTeamNameTmp", &InGameObjectScoreboard::leftTeamNameTmp},
                      ui::LayoutRef{"rightTeamNameTmp", &InGameObjectScoreboard::rightTeamNameTmp}};
  }

 private:
  int shownSecond_ = -1;
};

}  // namespace slamvik
