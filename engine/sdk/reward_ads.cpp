/*
 * Plays out the advert life cycle through delayed answers. Load puts a placement in the loaded
 * set, Show takes it out and starts the advert, and a second delay ends it. State changes before
 * the matching event is raised, so handlers see the new state.
 */
#include "engine/sdk/reward_ads.h"

#include "engine/core/game_object.h"

namespace engine {

void RewardAds::Initialize(const std::string& gameId, bool testMode) {
  Record("Initialize", gameId + (testMode ? " test" : ""));
  // The setting is read at the call; changing it afterwards does not affect this answer.
  bool ok = initializeSucceeds_;
  Later(0, [this, ok] {
    initialized_ = ok;
    if (ok)
      initializationComplete.Raise();
    else
      initializationFailed.Raise("initialisation failed");
  });
}

void RewardAds::Load(const std::string& placement) {
  Record("Load", placement);
  // Checked when the answer runs, not when asked, so Load straight after Initialize works: the
  // earlier answer is delivered first.
  Later(0, [this, placement] {
    if (!initialized_) {
      loadFailed.Raise(placement, "not initialised");
    } else if (!loadSucceeds_) {
      loadFailed.Raise(placement, "no fill");
    } else {
      loaded_.insert(placement);
      adLoaded.Raise(placement);
    }
  });
}

void RewardAds::Show(const std::string& placement, const ShowOptions& options) {
  Record("Show", placement + (options.gamerId.empty() ? "" : " gamer " + options.gamerId));
  bool ready = loaded_.erase(placement) > 0;  // a load serves one show
  // The load is already used up here, even if the show then fails. Two shows after one load give
  // "not loaded" for the second.
  if (!ready || outcome_ == AdOutcome::Failed) {
    std::string error = ready ? "show failed" : "not loaded";
    Later(0, [this, placement, error] { showFailed.Raise(placement, error); });
    return;
  }
  // How the advert ends is settled at the call, before it starts.
  AdShowCompletion end = outcome_ == AdOutcome::Completed ? AdShowCompletion::Completed : AdShowCompletion::Skipped;
  Later(0, [this, placement, end] {
    showing_ = true;
    if (showsPanel_) panel_ = &TestAdvertPanel::Build(showSeconds_);
    showStarted.Raise(placement);
    // The advert's time on screen counts from its start.
    Later(showSeconds_, [this, placement, end] {
      showing_ = false;
      // The panel may already have been destroyed elsewhere, so the reference is tested first.
      if (TestAdvertPanel* panel = panel_.get()) Destroy(&panel->gameObject());
      panel_ = nullptr;
      showCompleted.Raise(placement, end);
    });
  });
}

void RewardAds::SetMetaData(const std::string& category, const std::string& key, const std::string& value) {
  Record("SetMetaData", category + "." + key + "=" + value);
}

}  // namespace engine
