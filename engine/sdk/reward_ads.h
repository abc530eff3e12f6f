#pragma once
// The rewarded-video advertising SDK. Initialise, load an advert for a placement, show it;
// every answer comes as an event on a later frame. A shown advert starts on the next frame
// and ends after a short real-time delay as completed or skipped, or fails to show: which
// one is a setting (tests choose). While it runs a test-advert panel covers the screen
// (engine/sdk/test_advert_panel.h). Nothing leaves the machine.

#include <set>
#include <string>

#include "engine/core/event.h"
#include "engine/sdk/sdk_stand_in.h"
#include "engine/sdk/test_advert_panel.h"

namespace engine {

enum class AdShowCompletion { Completed, Skipped, Unknown };
enum class AdOutcome { Completed, Skipped, Failed };

class RewardAds final : public SdkStandIn {
 public:
  static RewardAds& Current() { return Of<RewardAds>(); }

  struct ShowOptions {
    std::string gamerId;
  };

  void Initialize(const std::string& gameId, bool testMode);
  bool initialized() const { return initialized_; }
  void Load(const std::string& placement);
  void Show(const std::string& placement, const ShowOptions& options = {});
  bool showing() const { return showing_; }
  // Advertising metadata, such as "privacy" / "consent" / "true".
  void SetMetaData(const std::string& category, const std::string& key, const std::string& value);

  // ---- settings of the stand-in ----
  void SetOutcome(AdOutcome outcome) { outcome_ = outcome; }
  // Real seconds an advert stays on screen (default 0.5).
  void SetShowSeconds(double seconds) { showSeconds_ = seconds; }
  void SetLoadSucceeds(bool on) { loadSucceeds_ = on; }
  void SetInitializeSucceeds(bool on) { initializeSucceeds_ = on; }
  // Whether a running advert shows the test-advert panel (default on).
  void SetShowsPanel(bool on) { showsPanel_ = on; }
  // The panel of the advert on screen, if any.
  TestAdvertPanel* panel() const { return panel_.get(); }

  // ---- the SDK's answers ----
  Event<> initializationComplete;
  Event<const std::string&> initializationFailed;             // error
  Event<const std::string&> adLoaded;                         // placement
  Event<const std::string&, const std::string&> loadFailed;   // placement, error
  Event<const std::string&> showStarted;                      // placement
  Event<const std::string&, const std::string&> showFailed;   // placement, error
  Event<const std::string&, AdShowCompletion> showCompleted;  // placement, how it ended

 private:
  bool initialized_ = false;
  bool showing_ = false;
  std::set<std::string> loaded_;
  AdOutcome outcome_ = AdOutcome::Completed;
  double showSeconds_ = 0.5;
  bool loadSucceeds_ = true;
  bool initializeSucceeds_ = true;
  bool showsPanel_ = true;
  Ref<TestAdvertPanel> panel_;
};

}  // namespace engine
