/*
 * Builds a full-screen panel in code and counts it down. Build creates the root canvas, a cover
 * and two labels, then gives the panel its starting seconds and a reference to the countdown
 * label. After that, each Update subtracts the frame time and rewrites that label. Nothing here
 * removes the panel when the count reaches zero, so that is left to the caller.
 */
#include "engine/sdk/test_advert_panel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace engine {

namespace {
ui::Text& Label(const std::string& name, Transform& parent, Vector2 position, int fontSize, const std::string& text) {
  ui::RectTransform& rect = ui::RectTransform::Create(name, &parent);
  rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rect.SetSizeDelta({1600, 160});
  rect.SetAnchoredPosition(position);
  auto* label = rect.gameObject().AddComponent<ui::Text>();
  label->SetText(text);
  label->SetFontSize(fontSize);
  label->SetFontStyle(ui::FontStyle::Bold);
  label->SetAlignment(TextAnchor::MiddleCenter);
  label->SetColor(Color::white());
  // Keeps the texts from catching taps meant for the cover's button behind them.
  label->SetRaycastTarget(false);
  return *label;
}
}  // namespace

TestAdvertPanel& TestAdvertPanel::Build(double seconds) {
  ui::RectTransform& root = ui::RectTransform::Create("TestAdvert");
  GameObject& go = root.gameObject();
  DontDestroyOnLoad(&go);
  go.AddComponent<ui::Canvas>()->SetSortingOrder(SortingOrder);
  auto* scaler = go.AddComponent<ui::CanvasScaler>();
  scaler->SetUiScaleMode(ui::ScaleMode::ScaleWithScreenSize);
  scaler->SetReferenceResolution({1920, 1080});

  ui::RectTransform& cover = ui::RectTransform::Create("Cover", &root.transform());
  cover.SetAnchors({0, 0}, {1, 1});
  cover.SetSizeDelta({0, 0});
  cover.SetAnchoredPosition({0, 0});
  cover.gameObject().AddComponent<ui::Image>()->SetColor(Color(0.08f, 0.08f, 0.12f, 0.96f));
  auto* panel = go.AddComponent<TestAdvertPanel>();
  // The cover is a raycast target over the whole screen: a tap ends here, on nothing.
  cover.gameObject().AddComponent<ui::Button>()->onClick.AddListener([panel] { ++panel->tapsTaken; });

  Label("Title", cover.transform(), {0, 80}, 120, Title);
  panel->secondsLeft = seconds;
  panel->countdown = &Label("SecondsLeft", cover.transform(), {0, -90}, 72, SecondsLeftText(seconds));
  return *panel;
}

std::string TestAdvertPanel::SecondsLeftText(double left) {
  // Clamped before rounding, so an overrun shows "0 s". The 1e-9 absorbs floating-point residue:
  // 3.0000000001 gives 3, not 4, while 2.2 still gives 3.
  return std::to_string(static_cast<long long>(std::ceil(std::max(0.0, left) - 1e-9))) + " s";
}

void TestAdvertPanel::Update() {
  // Unscaled time keeps the count running while the game's time scale is zero.
  secondsLeft -= Time::unscaledDeltaTime();
  if (countdown) countdown->SetText(SecondsLeftText(secondsLeft));
}

}  // namespace engine
