#pragma once
// Menu tests: an interface runtime with the shipped content, the menu's behaviours registered,
// the game-data holder, and the menu scene's screens built from their layouts.

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/storage/preference_store.h"
#include "engine/ui/ui_layout.h"
#include "src/lockerroom/lockerroom_layout_types.h"
#include "src/menu/menu_layout_behaviours.h"
#include "src/menu/menu_scene.h"
#include "src/profile/main_game_data_holder.h"
#include "src/profile/save_store_settings.h"
#include "tests/engine/ui/ui_test_support.h"
#include "tests/match/content_roots.h"

namespace slamvik::testing {

class MenuTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    engine::Resources::ClearContentRoots();
    AddTestContentRoots();
    SaveStoreSettings::Configure(SaveStoreSettings{});
    engine::ui::UiLayout::Forget();
    RegisterMenuLayoutBehaviours();
    RegisterLockerRoomLayoutTypes();  // the pack popup's cards
  }
  void TearDown() override {
    engine::ui::UiLayout::Forget();
    engine::Log::SetEchoToStderr(true);
    UiTest::TearDown();
  }
  MainGameDataHolder* Holder() {
    if (!MainGameDataHolder::Current())
      engine::GameObject::Create("MainGameDataHolder")->AddComponent<MainGameDataHolder>();
    return MainGameDataHolder::Current();
  }
  UserProfile& Profile() { return *Holder()->ProfileData->userProfile; }
  // The menu scene's screens, as the scene builds them.
  engine::GameObject* BuildMenu() {
    Holder();
    engine::GameObject* menu = engine::ui::UiLayout::Build(MenuSceneLayout);
    EXPECT_NE(menu, nullptr) << ::testing::PrintToString(engine::ui::UiLayout::lastErrors());
    return menu;
  }
};

}  // namespace slamvik::testing
