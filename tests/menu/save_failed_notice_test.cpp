// The notice of a failed save: built once from its layout and kept across scenes, it shows the
// file's name and the reason of each failure the profile reports, and hides after its time or
// a tap.

#include "src/menu/save_failed_notice.h"

#include "engine/ui/text.h"
#include "tests/menu/menu_fixture.h"

namespace slamvik::testing {
namespace {

class SaveFailedNoticeTest : public MenuTest {
 protected:
  std::string Detail() {
    engine::GameObject* label = engine::GameObject::Find("SaveFailedNotice/Notice/Detail");
    return label ? label->GetComponent<engine::ui::Text>()->text() : "(no label)";
  }
};

TEST_F(SaveFailedNoticeTest, EachFailureShowsItsFileAndReasonUntilItsTimeOrATap) {
  SaveFailedNotice* notice = SaveFailedNotice::Build();
  ASSERT_NE(notice, nullptr) << ::testing::PrintToString(engine::ui::UiLayout::lastErrors());
  EXPECT_EQ(SaveFailedNotice::Build(), notice) << "one notice for the whole run";
  Step();
  EXPECT_FALSE(notice->Showing());

  MainGameDataHolder::OnSaveFailed.Raise("/home/ann/.slamvik/UserPlayers.csv: Is a directory");
  EXPECT_TRUE(notice->Showing());
  EXPECT_EQ(Detail(), "UserPlayers.csv: Is a directory") << "the file's name, not the folder";
  StepSeconds(4);
  // A later failure shows its own reason and starts the time again.
  MainGameDataHolder::OnSaveFailed.Raise("/data/UserProfile.json: " + std::string(500, 'x'));
  EXPECT_LE(Detail().size(), SaveFailedNotice::MaxDetailLength + 3) << "a long reason is cut";
  EXPECT_EQ(Detail().rfind("UserProfile.json: xxx", 0), 0u);
  StepSeconds(4);
  EXPECT_TRUE(notice->Showing());
  StepSeconds(2.5f);
  EXPECT_FALSE(notice->Showing());

  MainGameDataHolder::OnSaveFailed.Raise("/data/UserTeam.csv: No space left on device");
  notice->Dismiss();
  EXPECT_FALSE(notice->Showing());
  StepSeconds(7);
  EXPECT_FALSE(notice->Showing()) << "a dismissed notice stays hidden";

  // Kept across a scene load; gone with its object, it takes no more failures.
  EXPECT_EQ(notice->gameObject().scene()->name(), engine::KeptSceneName);
  engine::DestroyImmediate(&notice->gameObject());
  EXPECT_TRUE(MainGameDataHolder::OnSaveFailed.empty());
}

}  // namespace
}  // namespace slamvik::testing
