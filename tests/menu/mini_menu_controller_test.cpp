// Panel switching by alias: what each sequence of switches shows, what it announces, and
// how the aspect of the screen sets the canvas's match.

#include "src/menu/mini_menu_controller.h"

#include <string>
#include <vector>

#include "src/profile/main_game_data_holder.h"
#include "tests/menu/menu_fixture.h"

namespace slamvik::testing {
namespace {

class MiniMenuTest : public MenuTest {
 protected:
  // Panels A (aliases mainmenu, menu, Menu), B (store) and C (tiermenu); mainmenu showing.
  MiniMenuController& MakeMenu(bool setup = true) {
    auto* go = engine::GameObject::Create("MenuCanvas");
    scaler = go->AddComponent<engine::ui::CanvasScaler>();
    auto panel = [&](const char* name) {
      return engine::GameObject::Create(name, &go->transform())->AddComponent<Animator>();
    };
    Animator *a = panel("mainmenu"), *b = panel("store"), *c = panel("tiermenu");
    menu = go->AddComponent<MiniMenuController>();
    menu->menuPanels = {
        {"mainmenu", a, true}, {"menu", a, false}, {"Menu", a, false}, {"store", b, false}, {"tiermenu", c, false}};
    menu->setupAtStart = setup;
    menu->canvasScaler = scaler;
    menu->Listen(menu->OnMenuChanged, [this](const std::string& alias) { announced.push_back(alias); });
    Step();
    return *menu;
  }
  std::vector<std::string> Flagged() const {
    std::vector<std::string> out;
    for (const auto& p : menu->menuPanels)
      if (p.showing) out.push_back(p.alias);
    return out;
  }
  MiniMenuController* menu = nullptr;
  engine::ui::CanvasScaler* scaler = nullptr;
  std::vector<std::string> announced;
};

TEST_F(MiniMenuTest, SwitchSequencesShowOnePanelAndAnnounceEachSwitch) {
  struct Case {
    std::vector<std::string> calls;
    std::string showing, last;
    std::vector<std::string> flagged, announced;
  };
  const std::vector<Case> cases = {
      {{"mainmenu"}, "mainmenu", "", {"mainmenu"}, {}},  // the alias showing: nothing at all
      {{"store"}, "store", "mainmenu", {"store"}, {"store"}},
      {{"store", "tiermenu", "store"}, "store", "tiermenu", {"store"}, {"store", "tiermenu", "store"}},
      // An unknown alias hides every panel, keeps the alias and is still announced.
      {{"store", "nowhere"}, "store", "store", {}, {"store", "nowhere"}},
      // The empty alias re-shows panel 0 and hides nothing.
      {{"store", ""}, "mainmenu", "store", {"mainmenu", "store"}, {"store", ""}},
      // "menu" and "Menu" are aliases of the main menu's panel.
      {{"store", "menu"}, "menu", "store", {"menu"}, {"store", "menu"}},
      {{"Menu", "mainmenu"}, "mainmenu", "Menu", {"mainmenu"}, {"Menu", "mainmenu"}},
  };
  for (const Case& c : cases) {
    engine::DestroyImmediate(engine::GameObject::Find("MenuCanvas"));
    announced.clear();
    MakeMenu();
    for (const std::string& alias : c.calls) menu->ShowMenu(alias);
    std::string what = ::testing::PrintToString(c.calls);
    EXPECT_EQ(menu->showingMenuAlias, c.showing) << what;
    EXPECT_EQ(menu->lastMenuAlias, c.last) << what;
    EXPECT_EQ(Flagged(), c.flagged) << what;
    EXPECT_EQ(announced, c.announced) << what;
  }
}

TEST_F(MiniMenuTest, ShowingSwitchesAHiddenPanelOnAndAnAliasOfTheSamePanelKeepsIt) {
  MakeMenu();
  engine::GameObject* store = engine::GameObject::Find("MenuCanvas/store");
  store->SetActive(false);  // as its hide clip leaves it
  menu->ShowMenu("store");
  EXPECT_TRUE(store->activeSelf()) << "an animator runs only on an active object";
  menu->ShowMenu("mainmenu");
  menu->ShowMenu("menu");
  EXPECT_EQ(Flagged(), std::vector<std::string>{"menu"});
}

TEST_F(MiniMenuTest, TheProfilesSwitchesReachTheLivingMenuOnly) {
  MakeMenu();
  MainGameDataHolder::OnMenuAsked.Raise("store");
  EXPECT_EQ(menu->showingMenuAlias, "store");
  // A second controller (the scene met again) leaves at once and takes no switch.
  engine::GameObject::Create("Second")->AddComponent<MiniMenuController>();
  Step();
  EXPECT_EQ(MainGameDataHolder::OnMenuAsked.count(), 1u);
  engine::DestroyImmediate(engine::GameObject::Find("MenuCanvas"));
  EXPECT_TRUE(MainGameDataHolder::OnMenuAsked.empty()) << "a destroyed menu is not called";
}

TEST_F(MiniMenuTest, TheAspectSetsTheCanvasMatchOnlyWhenAsked) {
  struct Case {
    int w, h;
    bool scale, wideBefore, wide;
    float match;
  };
  const std::vector<Case> cases = {
      {2340, 1080, true, false, true, 1},       // 0.46: wide, the height decides
      {1920, 1080, true, true, false, 0},       // 0.5625: tall, the width decides
      {1080, 1920, true, false, false, 0},      // the short side over the long one
      {2340, 1080, false, false, false, 0.5f},  // off: the flag and the scaler stay
      {1920, 1080, false, true, true, 0.5f},
  };
  for (const Case& c : cases) {
    engine::Screen::SetSize(c.w, c.h);
    auto* go = engine::GameObject::Create("MenuCanvas");
    auto* s = go->AddComponent<engine::ui::CanvasScaler>();
    s->SetMatchWidthOrHeight(0.5f);
    auto* m = go->AddComponent<MiniMenuController>();
    m->canvasScaler = s;
    m->scaleCanvasWithAspectRatio = c.scale;
    m->aspectRatioSplit = 0.5f;
    m->wideAspectCanvasScaleFactor = 1;
    m->tallAspectCanvasScaleFactor = 0;
    m->wideAspect = c.wideBefore;
    Step();
    EXPECT_EQ(m->WideAspect(), c.wide) << c.w << "x" << c.h;
    EXPECT_FLOAT_EQ(s->matchWidthOrHeight(), c.match) << c.w << "x" << c.h;
    engine::DestroyImmediate(go);
  }
}

}  // namespace
}  // namespace slamvik::testing
