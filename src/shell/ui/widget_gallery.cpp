#include "src/shell/ui/widget_gallery.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/ui/ui_layout.h"
#include "src/shell/audio_manager.h"
#include "src/shell/ui/pickup_item_controller.h"
#include "src/shell/ui/reward_labels.h"
#include "src/shell/ui/wait_for_server.h"
#include "src/shell/ui/widget_layout_types.h"

namespace slamvik {

namespace {
constexpr float ShakePower = 12;  // canvas units
constexpr float ShakeSeconds = 0.4f;
}  // namespace

void GalleryCarousel::AssignContent() {
  if (!scrollRect || !scrollRect->content()) return;
  for (Transform* child : scrollRect->content()->transform().children()) ListObjects.emplace_back(&child->gameObject());
}

void GalleryCarousel::onFocusChanged(int itemIndex) {
  if (focusLabel && itemIndex >= 0 && itemIndex < static_cast<int>(ListObjects.size()) && ListObjects[itemIndex])
    focusLabel->SetText("In focus: " + ListObjects[itemIndex]->name());
}

void GalleryCarousel::GoTo(int item) {
  if (item < 0 || item >= static_cast<int>(points.size()) || !scrollRect) return;
  // The snap step aims at the point nearest where the view stands, so the jump puts it
  // there, and the lerp under way aims there too.
  scrollRect->StopMovement();
  scrollRect->SetHorizontalNormalizedPosition(points[item]);
  targetH = points[item];
  LerpH = true;
}

void WidgetGalleryController::Awake() {
  if (magnet)
    Listen(magnet->OnReachTarget, [this] {
      ++coins;
      if (coinsLabel) coinsLabel->SetText(std::to_string(coins));
    });
}

void WidgetGalleryController::ServerWait() { WaitForServer::Current()->WaitDefault(); }

void WidgetGalleryController::Shake() {
  if (CameraShake* shake = CameraShake::Current()) shake->ShakeCamera(ShakePower, ShakeSeconds);
}

void WidgetGalleryController::Recount() {
  if (!countUp) return;
  countUp->SetActive(false);
  countUp->SetActive(true);
}

void RegisterWidgetGalleryScene() {
  RegisterWidgetLayoutTypes();
  RegisterPickupCoinTemplate();
  ui::UiLayout::RegisterBehaviour<GalleryCarousel>("GalleryCarousel");
  ui::UiLayout::RegisterBehaviour<WidgetGalleryController>("WidgetGalleryController");
  SceneManager::Register(WidgetGallerySceneName, -1, [](Scene&) {
    // The sound service and the server wait are placed with the first scene and kept across loads.
    if (!AudioManager::HasCurrent()) AudioManager::CreateFromContent();
    if (!WaitForServer::HasCurrent() && !ui::UiLayout::Build(WaitForServerLayout))
      Log::Error(std::string("The gallery has no ") + WaitForServerLayout);
    if (!ui::UiLayout::Build(WidgetGalleryLayout)) Log::Error(std::string("The gallery has no ") + WidgetGalleryLayout);
  });
}

}  // namespace slamvik
