#include "src/presentation/main_ui.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "src/competitions/match_end_info.h"
#include "src/competitions/tournament_round.h"
#include "src/match/gameplay_controller.h"
#include "src/presentation/emote_controller.h"
#include "src/presentation/ui_control_buttons.h"
#include "src/shell/main_scene_loader.h"
#include "src/shell/scene_names.h"
#include "src/shell/sprite_manager.h"

namespace slamvik {

namespace {
std::string TwoDigits(int v) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d", v);
  return buf;
}
bool IsMatchType(int type) { return type == 1 || type == 4 || type == 5; }

// Canvas units of the controls (reference 1920 x 1080).
constexpr Vector2 MoveButtonSize{220, 220}, ThrowButtonSize{260, 260};
constexpr float ButtonMargin = 40;
// Half transparent, so the play behind stays readable.
constexpr Color ButtonColor{1, 1, 1, 0.5f};
// The bar gauge is 100 units long for one second of charge, drawn three times as large.
constexpr Vector2 BarSize{100, 12};
constexpr float BarScale = 3;
constexpr Vector2 DialSize{160, 160};
// The bar's good zone is filled 3.7 units (the motor's 0.037 s correction) short of its window:
// it starts half of that late, so it ends half of it early and lies inside the window.
constexpr float GoodZonePivotX = -0.0185f;
constexpr float DialOffsetDegrees = 45;  // the motor's offSetDegrees
// The motor puts the line (1 unit wide) at 1 + 99 x (middle - 0.037); its centre 3.2 units on
// is within 4 ms of the middle for any window from 0.2 s to 0.9 s.
constexpr float PerfectLinePivotX = -2.7f;

ui::RectTransform& Rect(const char* name, Transform& parent, Vector2 anchor, Vector2 pivot, Vector2 position,
                        Vector2 size) {
  auto& rt = ui::RectTransform::Create(name, &parent);
  rt.SetAnchors(anchor, anchor);
  rt.SetPivot(pivot);
  rt.SetSizeDelta(size);
  rt.SetAnchoredPosition(position);
  return rt;
}

ui::Image& Filled(const char* name, Transform& parent, Vector2 pivot, Vector2 size, ui::Image::FillMethod method,
                  Color color) {
  auto& rt = Rect(name, parent, pivot, pivot, {0, 0}, size);
  auto* image = rt.gameObject().AddComponent<ui::Image>();
  image->SetColor(color);
  image->SetType(ui::Image::Type::Filled);
  image->SetFillMethod(method);
  image->SetFillAmount(0);
  image->SetRaycastTarget(false);
  return *image;
}

// `spriteName`: the button's picture in the "MatchControls" sheet (a plain box without it).
template <class ButtonKind>
GameObject* ControlButton(const char* name, Transform& panel, Vector2 anchor, Vector2 position, Vector2 size,
                          const char* spriteName) {
  auto& rt = Rect(name, panel, anchor, anchor, position, size);
  auto* image = rt.gameObject().AddComponent<ui::Image>();
  image->SetColor(ButtonColor);
  if (auto sprite = SpriteManager::Current()->GetMatchControlSprite(spriteName)) {
    image->SetSprite(sprite);
    image->SetPreserveAspect(true);
  } else {
    Log::Error(Log::Text("No sprite '", spriteName, "' in the \"MatchControls\" sheet; the button is a plain box"));
  }
  rt.gameObject().AddComponent<ui::Button>();
  rt.gameObject().AddComponent<ButtonKind>();
  return &rt.gameObject();
}
}  // namespace

MainUI::MainUI() {
  RegisterCall("ClearCountInText", [this] { countInText.clear(); });
}

void MainUI::Awake() {
  if (!ClaimInstance()) return;
  // The transition overlay shows the controls once it has closed.
  Listen(MainSceneLoader::Closed, [this] { CheckAndEnableInputButtons(); });
  if (!inputPanel) BuildControls();
  if (!gameplayPanel) gameplayPanel = MakePanel("gameplayPanel", false);
  if (!matchEndPanel) matchEndPanel = MakePanel("matchEndPanel", false);
  if (!settingsPanel) settingsPanel = MakePanel("settingsPanel", false);
  if (!throwReadyImg) throwReadyImg = MakePanel("throwReadyImg", false);
  if (!timerObj) timerObj = MakePanel("timerObj", true);
  if (!suddenDeathObj) suddenDeathObj = MakePanel("suddenDeathObj", false);
  if (!pipView) pipView = MakePanel("pipView", false);
}

void MainUI::Start() {
  if (!mainGameCam) mainGameCam = Camera::main();
  if (ui::Text* clock = clockText) clock->SetColor(clockTextColour);
}

std::string MainUI::ClockText(float secondsLeft) {
  const float t = std::max(secondsLeft, 0.0f);
  const int minutes = static_cast<int>(std::floor(t / 60));
  const int seconds = static_cast<int>(std::floor(std::fmod(t, 60.0f)));
  return TwoDigits(minutes) + ":" + TwoDigits(seconds);
}

void MainUI::Update() {
  ui::Text* clock = clockText;
  GameplayController* gc = GameplayController::Current();
  if (!clock || !gc || !gameplayPanel || !gameplayPanel->activeInHierarchy() || !timerObj || !timerObj->activeSelf())
    return;
  const float t = gc->TimeRemaining();
  clock->SetText(ClockText(t));
  const int minutes = static_cast<int>(std::floor(std::max(t, 0.0f) / 60));
  const int seconds = static_cast<int>(std::floor(std::fmod(std::max(t, 0.0f), 60.0f)));
  if (minutes <= 0 && !lastSeconds && static_cast<float>(seconds) <= countdownSeconds) {
    clock->SetColor(lastSecondColour);
    lastSeconds = true;
  }
}

void MainUI::ActivateGameplayUI(bool active) {
  DeactivateAllUI();
  Show(gameplayPanel, active);
  Show(inputPanel, active);
}

void MainUI::BTN_ReturnToMenu() {
  if (TournamentRound* round = TournamentRound::Current()) Destroy(&round->gameObject());
  SceneManager::LoadScene(MenuSceneName);
}

void MainUI::BuildControls() {
  GameObject* root = GameObject::Create("MatchControls");
  root->AddComponent<ui::Canvas>();
  root->AddComponent<ui::CanvasScaler>()->SetUiScaleMode(ui::ScaleMode::ScaleWithScreenSize);
  if (!FindObjectOfType<ui::EventSystem>()) GameObject::Create("EventSystem")->AddComponent<ui::EventSystem>();
  Transform& canvas = root->transform();

  auto& panel = ui::RectTransform::Create("inputPanel", &canvas);
  panel.SetAnchors({0, 0}, {1, 1});
  panel.SetSizeDelta({0, 0});
  inputPanel = &panel.gameObject();
  const float m = ButtonMargin;
  leftButton =
      ControlButton<UIButtonLeft>("leftButton", panel.transform(), {0, 0},
                                  {m + MoveButtonSize.x / 2, m + MoveButtonSize.y / 2}, MoveButtonSize, "ButtonLeft");
  rightButton = ControlButton<UIButtonRight>("rightButton", panel.transform(), {0, 0},
                                             {2 * m + 1.5f * MoveButtonSize.x, m + MoveButtonSize.y / 2},
                                             MoveButtonSize, "ButtonRight");
  throwButton = ControlButton<UIButtonThrow>("throwButton", panel.transform(), {1, 0},
                                             {-m - ThrowButtonSize.x / 2, m + ThrowButtonSize.y / 2}, ThrowButtonSize,
                                             "ButtonThrow");
  inputPanel->SetActive(false);

  const Color fill{1, 0.55f, 0.1f, 0.9f}, good{0.2f, 0.85f, 0.3f, 0.8f}, line{1, 1, 1, 1};
  auto& dial = Rect("powerFiller", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, DialSize);
  auto dialFill = [&dial](const char* name, Color color) {
    return &Filled(name, dial.transform(), {0.5f, 0.5f}, DialSize, ui::Image::FillMethod::Radial360, color);
  };
  powerFillBar = dialFill("powerFillBar", fill);
  // The motor turns the good zone and the line by its 45 degree dial offset beyond their
  // window angles; the charge starts from the same turn, so 90 degrees of it are one second.
  powerFillBar->transform().SetLocalEulerAngles({0, 0, -DialOffsetDegrees});
  powerFillBarGoodShootGauge = dialFill("powerFillBarGoodShootGauge", good);
  powerFillBar_PerfectLine = dialFill("powerFillBar_PerfectLine", line);
  powerFillBar_SineGlow =
      &Rect("powerFillBar_SineGlow", dial.transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, DialSize).gameObject();
  powerFillBar_SineGlow->SetActive(false);
  powerFiller = &dial.gameObject();
  powerFiller->SetActive(false);

  auto& bar = Rect("powerFiller_Bottom", canvas, {0.5f, 0.5f}, {0, 0.5f}, {0, 0}, BarSize);
  bar.transform().SetLocalScale({BarScale, BarScale, 1});
  auto barFill = [&bar](const char* name, Vector2 size, Color color, float pivotX = 0) {
    ui::Image& image = Filled(name, bar.transform(), {0, 0.5f}, size, ui::Image::FillMethod::Horizontal, color);
    image.rectTransform().SetPivot({pivotX, 0.5f});
    return &image;
  };
  powerFillBar_Bottom = barFill("powerFillBar_Bottom", BarSize, fill);
  // The motor places the good zone at its window's start and the line near its middle, both
  // drawn short by its visual correction; the pivots put them back where the release is judged.
  powerFillBarGoodShootGauge_Bottom = barFill("powerFillBarGoodShootGauge_Bottom", BarSize, good, GoodZonePivotX);
  powerFillBar_PerfectLine_Bottom = barFill("powerFillBar_PerfectLine_Bottom", {1, BarSize.y}, line, PerfectLinePivotX);
  powerFillBar_PerfectLine_Bottom->SetFillAmount(1);
  powerFillBar_BottomSineGlow =
      &Rect("powerFillBar_BottomSineGlow", bar.transform(), {0, 0.5f}, {0, 0.5f}, {0, 0}, BarSize).gameObject();
  powerFillBar_BottomSineGlow->SetActive(false);
  powerFiller_Bottom = &bar.gameObject();
  powerFiller_Bottom->SetActive(false);
}

void MainUI::OnDestroy() { ReleaseInstance(); }

Ref<GameObject> MainUI::MakePanel(const char* name, bool active) {
  GameObject* go = GameObject::Create(name, &transform());
  go->SetActive(active);
  return go;
}

void MainUI::Show(const Ref<GameObject>& panel, bool on) {
  if (panel) panel->SetActive(on);
}

void MainUI::ActivateGameEndUI(bool active) {
  Show(gameplayPanel, false);
  Show(inputPanel, false);
  if (GameplayController* gc = GameplayController::Current()) {
    gc->RecordProfileData();
    endLeftScore = gc->leftTeamScore;
    endRightScore = gc->rightTeamScore;
    endLeftTeamName = gc->leftTeamGameData.teamName;
    endRightTeamName = gc->rightTeamGameData.teamName;
  }
  if (EmoteController* emotes = EmoteController::Current()) emotes->ActivateEmotePanel(false);
  Show(matchEndPanel, active);
}

void MainUI::CheckAndEnableInputButtons() {
  GameplayController* gc = GameplayController::Current();
  if (!gc || !IsMatchType(gc->gameType)) return;
  Show(inputPanel, true);
  Show(gameplayPanel, true);
}

void MainUI::DeactivateAllUI() {
  Show(gameplayPanel, false);
  Show(matchEndPanel, false);
  Show(inputPanel, false);
  Show(settingsPanel, false);
}

void MainUI::DisableThrowReadyText() {
  ballIconReady = false;
  Show(throwReadyImg, false);
}

void MainUI::GameEnd_Retry(float rematchTimeout) {
  GameplayController* gc = GameplayController::Current();
  if (MatchEndInfo* info = MatchEndInfo::Current())
    info->rematchTimeout = (gc && gc->tooMuchAwayTime) ? 500.0f : rematchTimeout;
  MainSceneLoader::ChangeScene(RematchSceneName);
}

void MainUI::HighlightCanThrowIcon() {
  GameplayController* gc = GameplayController::Current();
  if (!gc) return;
  if (gc->userPlayerCanThrow && !animateThePlayerIcon) {
    animateThePlayerIcon = true;
    ballIconReady = true;
    Show(throwReadyImg, true);
  }
  if (gc->aiPlayerCanThrow && !animateTheAIIcon) animateTheAIIcon = true;
}

void MainUI::LoadPlayerFaceIconsToScoreBoard(InPlayTeam inPlayTeam, int scorePoints) {
  Log::Info(Log::Text("scoreboard: + ", scorePoints, " for the ", inPlayTeam == InPlayTeam::Right ? "left" : "right",
                      " side (faces not drawn yet)"));
}

void MainUI::ShowScorePointsText(int score, bool isDunk) {
  Log::Info(Log::Text("points text: ", score, isDunk ? " (dunk)" : "", " (not drawn yet)"));
}

void MainUI::SetBuzzerBeaterActive(bool active) {
  buzzerBeaterColor = active ? Color(1, 0, 0, 1) : Color(0.5f, 0.5f, 0.5f, 1);
}

void MainUI::SetSuddenDeathActive(bool active) { Show(suddenDeathObj, active); }

void MainUI::SetTimerActive(bool active) { Show(timerObj, active); }

void MainUI::ShowPiPView(bool show, bool facingLeft) {
  Show(pipView, show);
  pipFacingLeft = facingLeft;
}

void MainUI::UpdateCountInUI(int time) {
  GameplayController* gc = GameplayController::Current();
  bool suddenDeath = gc && gc->IsSuddenDeath();
  // A new count-in within a second of the last "Play!" must not have its first number wiped.
  CancelInvoke("ClearCountInText");
  if (time == 0) {
    countInText = "Play!";
    Invoke("ClearCountInText", 1.0f);
  } else if (suddenDeath && time > 3) {
    countInText = "Sudden Death";
  } else {
    countInText = std::to_string(time);
  }
}

void MainUI::UpdateScoreUI() {
  if (GameplayController* gc = GameplayController::Current()) {
    leftScoreText = TwoDigits(gc->leftTeamScore);
    rightScoreText = TwoDigits(gc->rightTeamScore);
  }
  DisableThrowReadyText();
}

}  // namespace slamvik
