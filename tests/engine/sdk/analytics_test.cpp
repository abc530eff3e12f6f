/*
 * Checks the two analytics services against the JSON lines they write in the data folder and the
 * calls they record. Lines() parses that file back, so the assertions see what reached the disk,
 * not what a service holds in memory. Progression events go to the file as soon as Initialize has
 * run, while named events wait in a buffer until SendBuffer. Tracking answers arrive by callback
 * in a later Step(), so a frame must be stepped before they are checked.
 */
#include "engine/sdk/analytics.h"

#include <gtest/gtest.h>

#include <sstream>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/json/json_record.h"
#include "engine/storage/data_folder.h"
#include "tests/support/runtime_fixture.h"

namespace slamvik {
namespace {

using namespace engine;
using AnalyticsTest = testing::RuntimeTest;

// A missing file counts as empty text and gives no lines, so a test can ask before anything is
// written. Each line must be valid JSON by itself.
std::vector<JsonValue> Lines() {
  std::vector<JsonValue> out;
  std::istringstream in(DataFolder::Read(Analytics::FileName).value_or(""));
  for (std::string line; std::getline(in, line);) out.push_back(*ParseJson(line));
  return out;
}

// An empty component, needed only as an owner that can be destroyed.
class Listener final : public Component {};

TEST_F(AnalyticsTest, ProgressionEventsAreWrittenOnceInitialised) {
  auto& p = ProgressionAnalytics::Current();
  Log::SetEchoToStderr(false);
  p.AddProgressionEvent(ProgressionAnalytics::Status::Start, "Park", "GType1", "2v2_Start_", 0);  // too early
  Log::SetEchoToStderr(true);
  p.Initialize();
  p.AddProgressionEvent(ProgressionAnalytics::Status::Complete, "Park", "GType1", "1v1_U10_8OP_", 120);
  p.AddResourceEvent(ProgressionAnalytics::Flow::Sink, "Gold", -250.5f, "Pack", "");
  auto lines = Lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]["service"], "progression");
  EXPECT_EQ(lines[0]["status"], "Complete");
  EXPECT_EQ(lines[0]["progression"], JsonValue::array({"Park", "GType1", "1v1_U10_8OP_"}));
  EXPECT_EQ(lines[0]["score"], 120);
  EXPECT_EQ(lines[0]["time"], "2026-01-01T12:00:00.0000000Z");
  EXPECT_EQ(lines[1]["event"], "resource");
  EXPECT_EQ(lines[1]["flow"], "Sink");
  // -250.5 is exact in binary, so the float that went in equals the double read back.
  EXPECT_EQ(lines[1]["amount"], -250.5);
  // Four calls are the early event, Initialize and the two later events; only the last two became
  // lines.
  EXPECT_EQ(p.calls().size(), 4u);  // the dropped event is still recorded
}

TEST_F(AnalyticsTest, NamedEventsWaitInTheBufferUntilSent) {
  auto& e = EventAnalytics::Current();
  const std::string params =
      R"({"level_number":"3","level_name":"Park","level_counter":"1","level_diff":"diff_2","level_loop":"0"})";
  EXPECT_TRUE(e.LogEvent("level_start", params));
  Log::SetEchoToStderr(false);
  EXPECT_FALSE(e.LogEvent("level_finish", "not json"));
  // Valid JSON is not enough: an array is refused, since the parameters must be an object. A
  // refused event is not buffered either, so the count below stays at 1.
  EXPECT_FALSE(e.LogEvent("level_finish", "[1, 2]"));
  Log::SetEchoToStderr(true);
  EXPECT_EQ(e.buffered(), 1u);
  EXPECT_TRUE(Lines().empty());
  e.SendBuffer();
  EXPECT_EQ(e.buffered(), 0u);
  auto lines = Lines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0]["name"], "level_start");
  EXPECT_EQ(DumpJson(lines[0]["parameters"]), params);  // member order kept
}

TEST_F(AnalyticsTest, TheTrackingAnswerComesOnALaterFrameToALiveOwner) {
  auto& e = EventAnalytics::Current();
  e.SetTrackingAnswer(TrackingStatus::Authorized);
  std::vector<TrackingStatus> heard;
  auto* alive = GameObject::Create("a")->AddComponent<Listener>();
  auto* gone = GameObject::Create("b")->AddComponent<Listener>();
  e.RequestTrackingAuthorization([&](TrackingStatus s) { heard.push_back(s); }, alive);
  e.RequestTrackingAuthorization([&](TrackingStatus) { ADD_FAILURE() << "answered a destroyed owner"; }, gone);
  EXPECT_TRUE(heard.empty());
  // The owner goes after the request and before the frame that answers, so its life has to be
  // checked at delivery, not only when asking.
  DestroyImmediate(&gone->gameObject());
  Step();
  EXPECT_EQ(heard, (std::vector<TrackingStatus>{TrackingStatus::Authorized}));
  // No owner is passed here, and the answer set on the other service does not carry over to this
  // one.
  ProgressionAnalytics::Current().RequestTrackingAuthorization([&](TrackingStatus s) { heard.push_back(s); });
  Step();
  EXPECT_EQ(heard.back(), TrackingStatus::Unavailable);
}

}  // namespace
}  // namespace slamvik
