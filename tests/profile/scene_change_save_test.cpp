// A scene change through the transition overlay saves the profile record before anything
// else; during start-up, while the profile file does not exist yet, it saves nothing.

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "src/profile/main_game_data_holder.h"
#include "src/shell/main_scene_loader.h"
#include "tests/profile/profile_fixture.h"

namespace slamvik::testing {
namespace {

using SceneChangeSaveTest = ProfileTest;

TEST_F(SceneChangeSaveTest, TheRecordIsWrittenBeforeTheChangeOnceAProfileFileExists) {
  struct Case {
    const char* when;
    bool fileBefore;
    bool written;
  };
  for (Case c : {Case{"start-up, no profile file yet", false, false}, Case{"a local profile in force", true, true}}) {
    SCOPED_TRACE(c.when);
    std::filesystem::remove(PathOf(MainGameDataHolder::ProfileFileName));
    SceneManager::Register("SaveTestTarget", -1, [](Scene&) {});
    // The holder has to exist before the probe subscribes, because the probe relies on being
    // called after it.
    auto* holder = GameObject::Create("MainGameDataHolder")->AddComponent<MainGameDataHolder>();
    if (c.fileBefore) holder->SaveProfileData(false);
    // The amount is set after the save above, so the file cannot contain 4321 until the scene
    // change writes it.
    holder->ProfileData->userProfile->currentCoins = 4321;
    std::string before = ReadBack(MainGameDataHolder::ProfileFileName);
    bool sawWriteFirst = false;
    // The file is compared while the event is still being raised. A difference here means the
    // record was already written at that point, not merely by the time ChangeScene returned.
    ScopedConnection probe = MainSceneLoader::BeforeSceneChange.Subscribe([&] {
      sawWriteFirst = ReadBack(MainGameDataHolder::ProfileFileName) != before;  // the holder ran first
    });
    MainSceneLoader::ChangeScene("SaveTestTarget");
    EXPECT_EQ(FileExists(MainGameDataHolder::ProfileFileName), c.fileBefore);
    EXPECT_EQ(ReadBack(MainGameDataHolder::ProfileFileName) != before, c.written);
    EXPECT_EQ(sawWriteFirst, c.written) << "written before the scene changed";
    if (c.written) {
      EXPECT_NE(ReadBack(MainGameDataHolder::ProfileFileName).find("4321"), std::string::npos);
    }
    // Each round needs its own holder, so this one is destroyed before the next is created.
    DestroyImmediate(&holder->gameObject());
  }
}

}  // namespace
}  // namespace slamvik::testing
