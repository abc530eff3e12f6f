/*
 * Declares the header's widgets and the methods that fill them. The layout attaches widgets and
 * tester buttons by name through the two static lists at the end. Announcements then arrive at the
 * update methods, which read the profile and write to whatever was attached.
 */
#pragma once
// The profile header: coins, cash, level, XP progress, statistics, name and flag, redrawn from
// the profile whenever it is announced, a currency changes or the user levels up. It keeps no
// state of its own.

#include <vector>

#include "engine/core/component.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_types.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "src/shell/single_instance.h"
#include "src/slamvik.h"

namespace slamvik {

// A forward declaration is enough, because the class is only named in a reference parameter here.
class OfflineProfileData;

// One live copy at a time: Awake claims the place and OnDestroy gives it up.
class Beta_ProfileUIController final : public SingleInstance<Beta_ProfileUIController> {
 public:
  // Stands in for the XP numbers in both the progress labels and textExp once there is no next
  // level.
  static constexpr const char* MaxLevelText = "Max Level Reached";

  void Awake() override;
  void OnDestroy() override;

  // Looks up the current profile and passes it on; quietly returns when there is no holder or
  // profile.
  void UpdateUIFromProfile();
  // Does the full redraw from the given profile and does not change it.
  void UpdateUIFromProfile(OfflineProfileData& profileData);
  // Cheaper than a redraw: touches the coin and cash labels and nothing else.
  void MainGameDataHolder_OnCurrencyChanged();
  // Has an empty body, so calling it changes nothing on the screen.
  void OnFacebookLogin();
  // Tester buttons, acting in development builds only.
  void BTN_RandomiseProfile();
  // Stores the holder's data first and then redraws from it.
  void BTN_SaveProfile();
  // Reads the stored data back into the holder, then redraws.
  void BTN_LoadProfile();
  // Deletes the preferences and the holder's data, with no question asked first.
  void BTN_ResetProfile();

  // Each list may be empty or hold empty references; all labels in a list get the same text.
  std::vector<Ref<ui::Text>> usernameReferences, usernameTxtReferences, coinsReferences, cashReferences,
      xpLevelReferences, xpProgressReferences;
  // Receive a fraction from 0 to 1, so the sliders must keep that range.
  std::vector<Ref<ui::Slider>> xpSliders;
  // Shows the same XP text as the progress labels but without spaces around the slash, as in
  // "150/400".
  Ref<ui::Text> textExp;
  // Single labels for the statistics, shown as plain numbers without thousands groups.
  Ref<ui::Text> gamesPlayedReference, gamesWonReference, pointsScoredReference, ballStealsReference,
      totalDunksReference, totalShotsTakenReference, total1v1Reference, total2v2Reference, total3v3Reference;
  std::vector<Ref<ui::Image>> userFlagReferences, fbProfileIcons;

  // The names are what a layout uses to find a member, so renaming one here breaks layouts that
  // mention it. The member pointers have different types, hence a tuple and not an array.
  static auto LayoutRefs() {
    using B = Beta_ProfileUIController;
    return std::tuple{ui::LayoutRef{"usernameReferences", &B::usernameReferences},
                      ui::LayoutRef{"usernameTxtReferences", &B::usernameTxtReferences},
                      ui::LayoutRef{"coinsReferences", &B::coinsReferences},
                      ui::LayoutRef{"cashReferences", &B::cashReferences},
                      ui::LayoutRef{"xpLevelReferences", &B::xpLevelReferences},
                      ui::LayoutRef{"xpProgressReferences", &B::xpProgressReferences},
                      ui::LayoutRef{"xpSliders", &B::xpSliders},
                      ui::LayoutRef{"textExp", &B::textExp},
                      ui::LayoutRef{"gamesPlayedReference", &B::gamesPlayedReference},
                      ui::LayoutRef{"gamesWonReference", &B::gamesWonReference},
                      ui::LayoutRef{"pointsScoredReference", &B::pointsScoredReference},
                      ui::LayoutRef{"ballStealsReference", &B::ballStealsReference},
                      ui::LayoutRef{"totalDunksReference", &B::totalDunksReference},
                      ui::LayoutRef{"totalShotsTakenReference", &B::totalShotsTakenReference},
                      ui::LayoutRef{"total1v1Reference", &B::total1v1Reference},
                      ui::LayoutRef{"total2v2Reference", &B::total2v2Reference},
                      ui::LayoutRef{"total3v3Reference", &B::total3v3Reference},
                      ui::LayoutRef{"userFlagReferences", &B::userFlagReferences},
                      ui::LayoutRef{"fbProfileIcons", &B::fbProfileIcons}};
  }
  // Makes the tester buttons callable from a layout in every build; the check for a development
  // build sits inside each method.
  static auto LayoutCalls() {
    using B = Beta_ProfileUIController;
    return std::tuple{ui::LayoutCall{"BTN_RandomiseProfile", &B::BTN_RandomiseProfile},
                      ui::LayoutCall{"BTN_SaveProfile", &B::BTN_SaveProfile},
                      ui::LayoutCall{"BTN_LoadProfile", &B::BTN_LoadProfile},
                      ui::LayoutCall{"BTN_ResetProfile", &B::BTN_ResetProfile}};
  }
};

}  // namespace slamvik
