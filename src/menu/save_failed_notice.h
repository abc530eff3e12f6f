#pragma once
// The short notice of a save that failed, over every screen: the profile reports each failed
// write, and the player learns that progress was not kept (the file and the reason below the
// title) instead of finding old numbers on the next start. Built once with the menu scene
// from its layout (content/UI/Menu/SaveFailedNotice) and kept across scene loads:
//
//   SaveFailedNotice     Canvas (above the transition overlay), CanvasScaler,
//                        PopupPanelController, SaveFailedNotice
//     Notice             the bar, hidden until a failure; a tap dismisses it
//       Title            Text ("Progress not saved")
//       Detail           Text (the file's name and the reason)
//
// It hides again after `showSeconds` of real time (a paused match keeps counting).

#include <string>
#include <tuple>

#include "engine/ui/layout_types.h"
#include "engine/ui/text.h"
#include "src/shell/single_instance.h"
#include "src/shell/ui/popup_panel_controller.h"
#include "src/slamvik.h"

namespace slamvik {

class SaveFailedNotice final : public SingleInstance<SaveFailedNotice, InstanceKind::Service> {
 public:
  static constexpr const char* LayoutPath = "UI/Menu/SaveFailedNotice";
  static constexpr size_t MaxDetailLength = 120;

  // What a layout file may set and call.
  static constexpr auto JsonFields() { return std::tuple{JsonField{"showSeconds", &SaveFailedNotice::showSeconds}}; }
  static auto LayoutRefs() {
    return std::tuple{ui::LayoutRef{"popup", &SaveFailedNotice::popup},
                      ui::LayoutRef{"detailLabel", &SaveFailedNotice::detailLabel}};
  }
  static auto LayoutCalls() { return std::tuple{ui::LayoutCall{"Dismiss", &SaveFailedNotice::Dismiss}}; }

  // Builds the notice unless one exists (nothing, logged, when its layout is faulty).
  static SaveFailedNotice* Build();

  void Awake() override;

  // "<file>: <reason>" as the profile reports it; the notice shows its file's name and reason.
  void Show(const std::string& failure);
  void Dismiss();
  bool Showing() const { return popup && popup->CurrentState(); }

  Ref<PopupPanelController> popup;
  Ref<ui::Text> detailLabel;
  float showSeconds = 6;

 private:
  Routine HideLater();
  RoutineHandle hiding_;
};

}  // namespace slamvik
