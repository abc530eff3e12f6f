#include "src/shell/main_scene_loader.h"

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/tween/motion_tweens.h"
#include "engine/tween/value_tweens.h"
#include "src/shell/loading_manager.h"

namespace slamvik {

namespace {
// The logo counts as grown when its scale is this close to one (squared distance).
constexpr float LogoAtOneSquared = 1e-10f;

bool AtFullScale(const Transform& t) { return (t.localScale() - Vector3(1, 1, 1)).sqrMagnitude() < LogoAtOneSquared; }
}  // namespace

void MainSceneLoader::ChangeScene(std::string_view sceneName) {
  if (MainSceneLoader* loader = Current()) {
    loader->LoadScene(sceneName);
    return;
  }
  BeforeSceneChange.Raise();
  Log::Warning(Log::Text("Scene change to '", sceneName, "' without a transition overlay; loading it directly"));
  SceneManager::LoadScene(sceneName);
}

// The newest overlay is the current one. The engine's log is quiet outside development
// builds (errors still get through).
void MainSceneLoader::Awake() {
  TakeOverInstance();
  // The overlay's canvas draws over everything by itself; its camera films no world objects.
  if (GameObject* cameraObject = canvasCamera)
    if (auto* camera = cameraObject->GetComponent<Camera>()) camera->SetCullingMask(0);
  Application::SetTargetFrameRate(300);
  if (!Application::isDevelopmentBuild()) Log::SetEnabled(false);
}

void MainSceneLoader::OnDestroy() { ReleaseInstance(); }

void MainSceneLoader::LoadScene(std::string_view targetScene) {
  BeforeSceneChange.Raise();
  _targetSceneString = std::string(targetScene);
  useInt = false;
  StartChange();
}

void MainSceneLoader::LoadScene(int targetScene) {
  BeforeSceneChange.Raise();
  _targetSceneInt = targetScene;
  useInt = true;
  StartChange();
}

void MainSceneLoader::StartChange() {
  // The screens' tweens stop where they are; the overlay's own (a close still running) go on.
  MotionTweens::KillAllExcept(&gameObject());
  ValueTweens::KillAllExcept(&gameObject());
  Activate();
  loading = true;
  ui::Image* wipe = slider;
  if (wipe) wipe->SetFillOrigin(0);
  SetStatusLabel("");
  SetLoadingLabel("");
  if (!wipe || wipe->fillAmount() == 1.0f)
    ScaleLogo(true);
  else
    WipeIn();
}

// The fill from 0 to 1, then the logo (which loads only while `loading` is set).
void MainSceneLoader::WipeIn() {
  ui::Image* wipe = slider;
  wipe->SetFillAmount(0);
  MotionTweens::Value<float>(wipe, 0, 1, swipeTime, [wipe](float f) { wipe->SetFillAmount(f); }).OnComplete([this] {
    ScaleLogo(true);
  });
}

void MainSceneLoader::ScaleLogo(bool grow) {
  GameObject* mark = logo;
  if (!mark) {
    if (grow) TryLoadTarget();
    return;
  }
  if (grow && AtFullScale(mark->transform())) {
    TryLoadTarget();
    return;
  }
  auto tween = MotionTweens::Scale(mark->transform(), grow ? 1.0f : 0.0f, logoTime).SetEase(Ease::OutCirc);
  if (grow) tween.OnComplete([this] { TryLoadTarget(); });
}

// The logo's grow without a load after it, at the facility's default ease.
void MainSceneLoader::ScaleLogo_Anim() {
  if (GameObject* mark = logo) MotionTweens::Scale(mark->transform(), 1.0f, logoTime);
}

void MainSceneLoader::HideSlider() {
  ui::Image* wipe = slider;
  if (!wipe) return;
  MotionTweens::Value<float>(wipe, 1, 0, swipeTime, [wipe](float f) { wipe->SetFillAmount(f); }).OnComplete([this] {
    Deactivate();
  });
}

void MainSceneLoader::TryLoadTarget() {
  if (useInt)
    TryLoadTargetSceneByInt();
  else
    TryLoadTargetSceneByString();
}

void MainSceneLoader::TryLoadTargetSceneByInt() {
  if (loading) SceneManager::LoadScene(_targetSceneInt);
}

void MainSceneLoader::TryLoadTargetSceneByString() {
  if (loading) SceneManager::LoadScene(_targetSceneString);
}

void MainSceneLoader::OpenSceneTransition(std::string_view status) {
  Activate();
  SetStatusLabel(status);
  SetLoadingLabel("");
  ui::Image* wipe = slider;
  if (wipe) wipe->SetFillOrigin(0);
  if (!wipe || wipe->fillAmount() == 1.0f)
    ScaleLogo_Anim();
  else
    WipeIn();
}

void MainSceneLoader::CloseScenetransition() {
  ui::Image* wipe = slider;
  if (!wipe) return;
  wipe->SetFillOrigin(1);
  // A load still pending is dropped; the scene switch that asked for it must not stay busy.
  if (loading) {
    std::string target = TargetName();
    Log::Warning(Log::Text("The transition overlay closed with its load of '", target, "' pending; it is dropped"));
    loading = false;
    if (LoadingManager::HasCurrent()) LoadingManager::Current()->OverlayLoadDropped(target);
  }
  GameObject* mark = logo;
  if (!mark) {
    HideSlider();
    return;
  }
  MotionTweens::Scale(mark->transform(), 0.0f, logoTime).SetEase(Ease::OutCirc).OnComplete([this] { HideSlider(); });
}

void MainSceneLoader::SetStatusLabel(std::string_view text) {
  if (AnimatedEllipsis* label = statusLabel) label->SetText(text);
}

void MainSceneLoader::SetLoadingLabel(std::string_view text) {
  if (ui::Text* label = loadingLabel) label->SetText(std::string(text));
}

void MainSceneLoader::Activate() { gameObject().SetActive(true); }

void MainSceneLoader::Deactivate() {
  if (GameObject* camera = canvasCamera) camera->SetActive(false);
  gameObject().SetActive(false);
  Closed.Raise();
}

void MainSceneLoader::ResetLoadingTimeValues() {
  swipeTime = 0.2f;
  logoTime = 0.3f;
}

std::string MainSceneLoader::TargetName() const {
  return useInt ? SceneManager::NameOfBuildIndex(_targetSceneInt) : _targetSceneString;
}

}  // namespace slamvik
