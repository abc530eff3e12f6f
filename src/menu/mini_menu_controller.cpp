#include "src/menu/mini_menu_controller.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/render/screen.h"
#include "engine/storage/preference_store.h"
#include "src/profile/main_game_data_holder.h"
#include "src/shell/single_instance.h"

namespace slamvik {

void MiniMenuController::Awake() {
  if (!ClaimInstance()) return;
  // The profile's operations (a championship started, won or given up) switch the menus.
  Listen(MainGameDataHolder::OnMenuAsked, [this](const std::string& alias) { ShowMenu(alias); });
  if (Scene* scene = SceneManager::GetActiveScene()) Preferences::SetString(MainMenuScenePreference, scene->name());
  if (panelAliases.size() != panelAnimators.size())
    Log::Error(Log::Text("MiniMenuController: ", panelAliases.size(), " panel aliases for ", panelAnimators.size(),
                         " panel animators; the extra ones are left out"));
  size_t count = std::min(panelAliases.size(), panelAnimators.size());
  for (size_t k = 0; k < count; ++k)
    menuPanels.push_back({panelAliases[k], panelAnimators[k], k < panelShowing.size() && panelShowing[k]});
}

void MiniMenuController::Start() {
  const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  aspectRatio = std::max(w, h) > 0 ? std::min(w, h) / std::max(w, h) : 0;
  if (scaleCanvasWithAspectRatio && canvasScaler) {
    wideAspect = aspectRatio < aspectRatioSplit;
    canvasScaler->SetMatchWidthOrHeight(wideAspect ? wideAspectCanvasScaleFactor : tallAspectCanvasScaleFactor);
  }
  for (const AspectObjectTransformModifiers& mod : aspectObjectMods) {
    if (!mod.target) continue;
    Transform& t = mod.target->transform();
    t.SetLocalScale(t.localScale() + (wideAspect ? mod.wideScaleMod : mod.tallScaleMod));
    t.SetLocalPosition(t.localPosition() + (wideAspect ? mod.widePositionMod : mod.tallPositionMod));
  }
  if (setupAtStart) {
    for (MenuPanel& panel : menuPanels) Hide(panel);
    for (MenuPanel& panel : menuPanels)
      if (panel.showing) {
        Show(panel);
        showingMenuAlias = panel.alias;
        break;
      }
  }
  if (seasonPassButton) seasonPassButton->SetActive(showSeasonPassButton);
}

void MiniMenuController::OnDestroy() { ReleaseInstance(); }

// A hidden panel's object may be off (its hide clip ends by switching it off), and an animator
// on an inactive object does not run: showing switches it on first. A trigger left unused would
// fire at the next switch, so each clears the other.
void MiniMenuController::Show(MenuPanel& panel) {
  if (!panel.animator) return;
  GameObject& go = panel.animator->gameObject();
  if (!go.activeSelf()) go.SetActive(true);
  panel.animator->ResetTrigger(HideTrigger);
  panel.animator->SetTrigger(ShowTrigger);
}

void MiniMenuController::Hide(MenuPanel& panel) {
  if (!panel.animator) return;
  panel.animator->ResetTrigger(ShowTrigger);
  if (panel.animator->gameObject().activeInHierarchy()) panel.animator->SetTrigger(HideTrigger);
}

void MiniMenuController::ShowMenu(const std::string& alias) {
  if (alias == showingMenuAlias) return;
  lastMenuAlias = showingMenuAlias;
  if (alias.empty()) {
    if (lastPanel >= 0 && lastPanel < static_cast<int>(menuPanels.size())) {
      MenuPanel& panel = menuPanels[static_cast<size_t>(lastPanel)];
      if (!panel.showing) {
        panel.showing = true;
        Show(panel);
        showingMenuAlias = panel.alias;
      }
    }
  } else {
    MenuPanel* target = nullptr;
    for (MenuPanel& panel : menuPanels)
      if (panel.alias == alias) {
        target = &panel;
        break;
      }
    // Aliases of one panel share its animator: moving between them neither hides nor
    // re-shows it (a trigger left set on a shown panel would fire after its next hide).
    bool alreadyVisible = false;
    for (const MenuPanel& panel : menuPanels)
      if (target && &panel != target && panel.showing && panel.animator == target->animator) alreadyVisible = true;
    for (MenuPanel& panel : menuPanels) {
      if (&panel == target) {
        if (!panel.showing) {
          panel.showing = true;
          if (!alreadyVisible) Show(panel);
        }
        showingMenuAlias = panel.alias;
      } else if (panel.showing) {
        panel.showing = false;
        if (!target || panel.animator != target->animator) Hide(panel);
      }
    }
  }
  OnMenuChanged.Raise(alias);
}

}  // namespace slamvik
