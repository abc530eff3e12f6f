#include "src/shell/scene_transition_builder.h"

#include "engine/render/camera.h"
#include "engine/render/sprite_sheet.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "src/shell/animated_ellipsis.h"
#include "src/shell/main_scene_loader.h"

namespace slamvik {

namespace {
// The cartoon palette's deep court blue: the wipe's colour when its sprite is missing.
constexpr Color WipeColor{0.09f, 0.13f, 0.29f, 1};
constexpr Vector2 LogoSize{960, 360};
constexpr int StatusFontSize = 44, LoadingFontSize = 32;

ui::RectTransform& Stretched(const char* name, Transform& parent) {
  ui::RectTransform& rect = ui::RectTransform::Create(name, &parent);
  rect.SetAnchors({0, 0}, {1, 1});
  rect.SetSizeDelta({0, 0});
  return rect;
}

ui::Text* Label(const char* name, Transform& parent, Vector2 anchoredPosition, int fontSize) {
  ui::RectTransform& rect = ui::RectTransform::Create(name, &parent);
  rect.SetAnchors({0.5f, 0}, {0.5f, 0});
  rect.SetSizeDelta({1600, 80});
  rect.SetAnchoredPosition(anchoredPosition);
  auto* text = rect.gameObject().AddComponent<ui::Text>();
  text->SetFontSize(fontSize);
  text->SetAlignment(TextAnchor::MiddleCenter);
  text->SetColor(Color(1, 1, 1, 1));
  return text;
}
}  // namespace

MainSceneLoader* BuildSceneTransition(Transform* parent) {
  ui::RectTransform& root = ui::RectTransform::Create("SceneTransition", parent);
  GameObject& overlay = root.gameObject();
  auto* canvas = overlay.AddComponent<ui::Canvas>();
  canvas->SetSortingOrder(SceneTransitionSortingOrder);
  overlay.AddComponent<ui::CanvasScaler>()->SetUiScaleMode(ui::ScaleMode::ScaleWithScreenSize);

  GameObject* cameraObject = GameObject::Create("CanvasCamera", &overlay.transform());
  auto* camera = cameraObject->AddComponent<Camera>();
  camera->SetClearFlags(CameraClearFlags::Nothing);
  camera->SetCullingMask(0);
  camera->SetDepth(100);

  auto* wipe = Stretched("Slider", overlay.transform()).gameObject().AddComponent<ui::Image>();
  if (auto sprite = SpriteSheets::Find(TransitionSheet, "Transition_Wipe"))
    wipe->SetSprite(sprite);
  else
    wipe->SetColor(WipeColor);
  wipe->SetType(ui::Image::Type::Filled);
  wipe->SetFillMethod(ui::Image::FillMethod::Horizontal);
  wipe->SetFillOrigin(0);
  wipe->SetFillAmount(1);

  ui::RectTransform& logoRect = ui::RectTransform::Create("Logo", &overlay.transform());
  logoRect.SetSizeDelta(LogoSize);
  logoRect.SetAnchoredPosition({0, 60});
  auto* logoImage = logoRect.gameObject().AddComponent<ui::Image>();
  if (auto sprite = SpriteSheets::Find(TransitionSheet, "Transition_Logo")) logoImage->SetSprite(sprite);
  logoImage->SetPreserveAspect(true);

  ui::Text* loadingText = Label("LoadingLabel", overlay.transform(), {0, 90}, LoadingFontSize);
  ui::Text* statusText = Label("StatusLabel", overlay.transform(), {0, 200}, StatusFontSize);
  auto* ellipsis = statusText->gameObject().AddComponent<AnimatedEllipsis>();
  ellipsis->textComponent = statusText;

  auto* loader = overlay.AddComponent<MainSceneLoader>();
  loader->slider = wipe;
  loader->logo = &logoRect.gameObject();
  loader->loadingLabel = loadingText;
  loader->statusLabel = ellipsis;
  loader->canvasCamera = cameraObject;
  return loader;
}

}  // namespace slamvik
