// The settings popup's layout builds with its behaviours bound, and its controls reach the
// quality controller and the haptics switch.
#include "src/shell/settings/settings_popup.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/resources.h"
#include "engine/device/quality_settings.h"
#include "engine/sdk/haptics.h"
#include "engine/storage/preference_store.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_layout.h"
#include "src/shell/quality_settings_controller.h"
#include "src/shell/settings/settings_layout_types.h"
#include "src/shell/taptic_manager.h"
#include "src/shell/ui/widget_layout_types.h"
#include "tests/engine/ui/ui_test_support.h"

namespace slamvik::testing {
namespace {

class SettingsPopupTest : public CanvasTest {
 protected:
  void SetUp() override {
    CanvasTest::SetUp();
    Resources::AddContentRoot(SLAMVIK_CONTENT_BAKED_DIR);
    Resources::AddContentRoot(std::string(SLAMVIK_SOURCE_DIR) + "/content");
    // Layouts are forgotten here and again in TearDown, so that none built from other content
    // roots carries over between tests.
    ui::UiLayout::Forget();
    RegisterWidgetLayoutTypes();
    RegisterSettingsLayoutTypes();
    // Four levels, where TearDown puts back three, so the four buttons expected below can only
    // come from this list.
    QualitySettings::SetNames({"Low", "Medium", "High", "Ultra"});
  }
  void TearDown() override {
    CanvasTest::TearDown();
    ui::UiLayout::Forget();
    Resources::ClearContentRoots();
    // The names and the level are static and outlive the test, so both are put back for the tests
    // that follow.
    QualitySettings::SetNames({"Low", "Medium", "High"});
    QualitySettings::SetLevel(0);
  }
};

TEST_F(SettingsPopupTest, ThePopupBuildsAndItsControlsReachTheSettings) {
  GameObject::Create("TapticManager")->AddComponent<TapticManager>();
  GameObject* popup = ui::UiLayout::Build("UI/Popups/Settings", &canvas->transform());
  ASSERT_NE(popup, nullptr) << ::testing::PrintToString(ui::UiLayout::lastErrors());
  Step();
  auto* quality = popup->GetComponent<QualitySettingsController>();
  ASSERT_NE(quality, nullptr);
  ASSERT_TRUE(quality->qualityButtons);
  EXPECT_EQ(quality->qualityButtons->buttons.size(), 4u) << "one button a level";
  // The fallback of -1 tells a stored 0 from a missing key, so this shows that a first start
  // writes its level to the preferences.
  EXPECT_EQ(Preferences::GetInt(QualitySettingsController::QualityKey, -1), 0) << "a first start";

  quality->SetQualityLevel(3);
  EXPECT_EQ(QualitySettings::level(), 3);
  // The frame rate goes with the level: 3 gives 120 here and 1 gives 60 below.
  EXPECT_EQ(quality->targetFrameRate, 120);
  EXPECT_EQ(quality->qualityButtons->activeButton, 3) << "the buttons show the level";
  quality->SetQualityLevel(1);
  EXPECT_EQ(quality->targetFrameRate, 60);

  auto* settings = popup->GetComponent<SettingsPopup>();
  ASSERT_NE(settings, nullptr);
  ASSERT_TRUE(settings->hapticsLabel);
  EXPECT_EQ(settings->hapticsLabel->text(), "OFF");
  settings->HapticsChanged(true);
  EXPECT_TRUE(Haptics::Current().enabled());
  EXPECT_EQ(Preferences::GetInt(QualitySettingsController::HapticsKey), 1);
  EXPECT_EQ(settings->hapticsLabel->text(), "ON");
  // The call carries the wanted state, so a second true must leave haptics on; a handler that
  // toggled would switch them off here.
  settings->HapticsChanged(true);
  EXPECT_TRUE(Haptics::Current().enabled()) << "a repeated report flips nothing";
}

}  // namespace
}  // namespace slamvik::testing
