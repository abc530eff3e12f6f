/*
 * Chooses the match ball in two steps: PickBall decides whose ball it is, and DelayPickBall later
 * stores the result in the profile and shows it. `useUserBall` carries the decision between them.
 */
#include "src/lockerroom/basketball_chooser.h"

#include <vector>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/ui/text.h"
#include "src/lockerroom/ui_basketball_controller.h"
#include "src/profile/item_collection.h"
#include "src/profile/main_game_data_holder.h"

namespace slamvik {

BasketballChooser::BasketballChooser() {
  // Invoke and CancelInvoke refer to the reveal by this name, so the strings must match.
  RegisterCall("DelayPickBall", [this] { DelayPickBall(); });
}

void BasketballChooser::SetStatus(const char* text) {
  statusText = text;
  if (ui::Text* label = statusLabel) label->SetText(statusText);
}

void BasketballChooser::PickBall() {
  useUserBall = Random::value() <= 0.5f;
  SetStatus("Choosing Ball..");
  Invoke("DelayPickBall", RevealSeconds);
}

void BasketballChooser::PickBallNow() {
  PickBall();
  // Without the cancel, the reveal queued by PickBall would run again a second later and could
  // draw a different opponent ball.
  CancelInvoke("DelayPickBall");
  DelayPickBall();
}

void BasketballChooser::DelayPickBall() {
  MainGameDataHolder* holder = MainGameDataHolder::Current();
  OfflineProfileData* profile = holder ? holder->ProfileData.get() : nullptr;
  if (!profile) {
    Log::Error("BasketballChooser: no profile to hold the match ball");
    return;
  }
  std::shared_ptr<Basketball> own = profile->userTeam ? profile->userTeam->teamBasketball : nullptr;
  // A user without a team ball gets the opponent's branch even when the draw went their way.
  if (useUserBall && own) {
    profile->matchBall = own;
    profile->opponentBall = false;
    SetStatus("YOUR BALL!");
  } else {
    if (!(rematch && profile->opponentBall && profile->matchBall)) {
      std::vector<std::shared_ptr<Basketball>> others;
      const auto& all = ItemCollection::Current()->Basketballs;
      // `own` is left out by pointer; when it is null, every non-null ball is a candidate.
      for (const auto& b : all)
        if (b && b != own) others.push_back(b);
      if (!others.empty())
        profile->matchBall = others[static_cast<size_t>(Random::Range(0, static_cast<int>(others.size())))];
      else if (own)
        profile->matchBall = own;  // the only ball there is
      else
        Log::Error("BasketballChooser: the catalogue has no basketball; the match ball is unchanged");
    }
    profile->opponentBall = true;
    SetStatus("THEIR BALL!");
  }
  if (UIBasketballController* drawer = uiBall) {
    drawer->item = profile->matchBall;
    drawer->Draw();
  }
  if (effect) effect->SetActive(true);
}

void RegisterBasketballChooser() {
  CreateMatchBallChooser = [](bool rematch) -> Component* {
    auto* chooser = GameObject::Create("BasketballChooser")->AddComponent<BasketballChooser>();
    // DelayPickBall reads this flag, so it is set before the caller gets the chooser and can pick.
    chooser->rematch = rematch;
    return chooser;
  };
}

}  // namespace slamvik
