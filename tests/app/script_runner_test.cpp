// The script runner on a small screen: taps reach buttons only when nothing covers them,
// checks read texts and shown states, waits give up after 30 s, and every line reports.

#include "app/script_runner.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/script_drag_line.h"
#include "app/script_interface.h"
#include "engine/platform/input.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "tests/engine/ui/ui_test_support.h"

namespace slamvik::testing {
namespace {

namespace ui = engine::ui;

class ScriptRunnerTest : public CanvasTest {
 protected:
  void SetUp() override {
    CanvasTest::SetUp();
    canvas->gameObject().SetName("Screen");
    auto& shop = MakeButton("Shop", *canvas, {-400, 0}, {200, 100});
    MakeButton("Blocked", *canvas, {400, 0}, {200, 100});
    Panel("Cover", *canvas, {400, 0}, {300, 300});  // drawn over Blocked
    title = Box("Title", *canvas, {0, 300}, {400, 80}).gameObject().AddComponent<ui::Text>();
    title->SetText("STORE");
    hidden = &Box("Hidden", *canvas, {0, -300}, {100, 100}).gameObject();
    hidden->SetActive(false);
    Box("Faded", *canvas, {0, -400}, {100, 100}).gameObject().AddComponent<ui::CanvasGroup>()->SetAlpha(0);
    shop.onClick.AddListener([this] { title->SetText("CLICKED"); });
    Step();
  }

  struct Run {
    std::string out;
    bool finished = false;
    bool failed = false;
    bool autoplay = false;
  };
  // Runs the script a frame at a time, calling `each` before every frame.
  Run Play(const std::string& text, int maxFrames = 4000, const std::function<void(int)>& each = {}) {
    std::string error;
    auto script = InputScript::Parse(text, error);
    EXPECT_TRUE(script) << error;
    char* buffer = nullptr;
    size_t size = 0;
    std::FILE* out = open_memstream(&buffer, &size);
    Run run;
    {
      ScriptRunner runner(std::move(*script), out, nullptr);
      for (int frame = 0; frame < maxFrames; ++frame) {
        if (each) each(frame);
        runner.BeforeFrame(1.0f / 60);
        if (runner.failed() || runner.finished()) break;
        Step();
      }
      run.finished = runner.finished();
      run.failed = runner.failed();
      run.autoplay = runner.autoplay();
    }
    std::fclose(out);
    run.out.assign(buffer, size);
    std::free(buffer);
    return run;
  }

  ui::Text* title = nullptr;
  engine::GameObject* hidden = nullptr;
};

TEST_F(ScriptRunnerTest, ATapClicksAndEveryLineReports) {
  Run run = Play(
      "check Screen/Title \"STORE\"\ntap Screen/Shop   # the button\ncheck Screen/Title \"CLICKED\"\n"
      "check Screen/Faded hidden\ncheck Screen/Hidden hidden\n");
  EXPECT_TRUE(run.finished);
  EXPECT_FALSE(run.failed);
  EXPECT_EQ(run.out,
            "script line 1: ok check Screen/Title \"STORE\"\n"
            "script line 2: ok tap Screen/Shop\n"
            "script line 3: ok check Screen/Title \"CLICKED\"\n"
            "script line 4: ok check Screen/Faded hidden\n"
            "script line 5: ok check Screen/Hidden hidden\n"
            "script: done\n");
}

TEST_F(ScriptRunnerTest, AFailingLineSaysWhyAndStopsTheScript) {
  struct Case {
    const char* script;
    const char* failure;
  };
  const std::vector<Case> cases = {
      {"tap Screen/Blocked\n", "script line 1: FAILED tap Screen/Blocked: tap hit Screen/Cover\n"},
      {"tap Screen/Hidden\n", "script line 1: FAILED tap Screen/Hidden: hidden\n"},
      {"tap Screen/Nowhere\n", "script line 1: FAILED tap Screen/Nowhere: no object\n"},
      {"check Screen/Title \"SHOP\"\n", "script line 1: FAILED check Screen/Title \"SHOP\": reads \"STORE\"\n"},
      {"check Screen/Shop \"SHOP\"\n", "script line 1: FAILED check Screen/Shop \"SHOP\": no text\n"},
      {"check Screen/Faded shown\n", "script line 1: FAILED check Screen/Faded shown: hidden\n"},
      {"check Screen/Title hidden\n", "script line 1: FAILED check Screen/Title hidden: shown\n"},
      {"screenshot menu.png\n", "script line 1: FAILED screenshot menu.png: nothing is drawn in this run\n"},
      {"wait Screen/Hidden\n", "script line 1: FAILED wait Screen/Hidden: not shown after 30 s\n"},
      {"wait Screen/Later\n", "script line 1: FAILED wait Screen/Later: no object after 30 s\n"},
      {"wait Screen/Hidden 2.5\n", "script line 1: FAILED wait Screen/Hidden 2.5: not shown after 2.5 s\n"},
      {"wait Screen/Later 45\n", "script line 1: FAILED wait Screen/Later 45: no object after 45 s\n"},
      {"wait Screen/Title \"SHOP\" 2\n",
       "script line 1: FAILED wait Screen/Title \"SHOP\" 2: reads \"STORE\" after 2 s\n"},
      {"wait Screen/Shop \"SHOP\"\n", "script line 1: FAILED wait Screen/Shop \"SHOP\": no text after 30 s\n"},
      {"wait Screen/Later \"SHOP\" 1\n", "script line 1: FAILED wait Screen/Later \"SHOP\" 1: no object after 1 s\n"},
  };
  for (const Case& c : cases) {
    Run run = Play(std::string(c.script) + "check Screen/Title \"STORE\"\n");
    EXPECT_TRUE(run.failed) << c.script;
    EXPECT_EQ(run.out, c.failure) << c.script;
  }
}

// A wait for a text ends in the frame it reads so; autoplay is a state the run reads.
TEST_F(ScriptRunnerTest, AWaitForATextEndsWhenItReadsSo) {
  int doneAt = -1;
  Run run = Play("autoplay on\nwait Screen/Title \"MENU\" 10\n", 4000, [&](int frame) {
    if (frame == 90) title->SetText("MENU");
    doneAt = frame;
  });
  EXPECT_TRUE(run.finished) << run.out;
  EXPECT_FALSE(run.failed);
  EXPECT_EQ(doneAt, 90);
  EXPECT_TRUE(run.autoplay);
  EXPECT_FALSE(Play("autoplay on\nautoplay off\n").autoplay);
}

TEST_F(ScriptRunnerTest, WaitsLastAsLongAsTheyMust) {
  // Shown after 2 s of frames: the wait ends in that frame, well before its 30 s.
  int shownAt = -1, doneAt = -1;
  Run run = Play("wait Screen/Hidden\nwait 0.5\n", 4000, [&](int frame) {
    if (frame == 120) hidden->SetActive(true);
    if (shownAt < 0 && hidden->activeInHierarchy()) shownAt = frame;
    doneAt = frame;
  });
  EXPECT_TRUE(run.finished) << run.out;
  EXPECT_EQ(shownAt, 120);
  EXPECT_EQ(doneAt, 150) << "half a second of 60 Hz frames after the object showed";
}

// A hold presses at once and lets go after its seconds: the click comes with the release.
TEST_F(ScriptRunnerTest, AHoldLetsGoAfterItsSeconds) {
  int clickedAt = -1;
  Run run = Play("hold Screen/Shop 0.5\ncheck Screen/Title \"CLICKED\"\n", 4000, [&](int frame) {
    if (clickedAt < 0 && title->text() == "CLICKED") clickedAt = frame;
  });
  EXPECT_TRUE(run.finished) << run.out;
  EXPECT_FALSE(run.failed) << run.out;
  EXPECT_EQ(clickedAt, 31) << "released before frame 30, seen after it";
  EXPECT_EQ(run.out,
            "script line 1: ok hold Screen/Shop 0.5\nscript line 2: ok check Screen/Title \"CLICKED\"\nscript: done\n");

  Run blocked = Play("hold Screen/Blocked 1\n");
  EXPECT_EQ(blocked.out, "script line 1: FAILED hold Screen/Blocked 1: tap hit Screen/Cover\n");
}

// A drag onto an object: the press at the first centre, 4 frames 40 px sideways towards the
// second, 12 frames onto its centre, the release there a frame later; one event a frame.
TEST_F(ScriptRunnerTest, ADragPressesMovesAFrameAtATimeAndLetsGoOnItsEnd) {
  std::vector<engine::PointerEvent> seen;
  auto collect = [&](int) {
    for (const engine::PointerEvent& e : engine::Input::pointerEvents()) seen.push_back(e);
  };
  auto from = ScriptInterface::ScreenCentre(*ScriptInterface::Find("Screen/Shop"));
  auto to = ScriptInterface::ScreenCentre(*ScriptInterface::Find("Screen/Title"));
  ASSERT_TRUE(from && to);
  Run run = Play("drag Screen/Shop to Screen/Title\ncheck Screen/Title \"STORE\"\n", 4000, collect);
  EXPECT_FALSE(run.failed) << run.out;
  EXPECT_EQ(run.out,
            "script line 1: ok drag Screen/Shop to Screen/Title\nscript line 2: ok check Screen/Title \"STORE\"\n"
            "script: done\n");
  ASSERT_EQ(seen.size(), 1u + DragSidewaysFrames + DragStraightFrames + 1u);
  EXPECT_EQ(seen.front().phase, engine::PointerPhase::Down);
  EXPECT_FLOAT_EQ(seen.front().position.x, from->x);
  const engine::PointerEvent& sideways = seen[DragSidewaysFrames];
  EXPECT_EQ(sideways.phase, engine::PointerPhase::Move);
  EXPECT_FLOAT_EQ(sideways.position.x, from->x + DragSidewaysPixels) << "towards the title, to the right";
  EXPECT_FLOAT_EQ(sideways.position.y, from->y);
  EXPECT_EQ(seen.back().phase, engine::PointerPhase::Up);
  EXPECT_NEAR(seen.back().position.x, to->x, 1e-3);
  EXPECT_NEAR(seen.back().position.y, to->y, 1e-3);

  seen.clear();
  Run by = Play("drag Screen/Shop by 0 -200\n", 4000, collect);
  EXPECT_FALSE(by.failed) << by.out;
  ASSERT_EQ(seen.size(), 1u + DragStraightFrames + 1u) << "straight, no sideways start";
  EXPECT_FLOAT_EQ(seen[1].position.x, from->x);
  EXPECT_NEAR(seen.back().position.y, from->y - 200, 1e-3);

  Run hiddenEnd = Play("drag Screen/Shop to Screen/Hidden\n");
  EXPECT_EQ(hiddenEnd.out, "script line 1: FAILED drag Screen/Shop to Screen/Hidden: Screen/Hidden hidden\n");
  Run covered = Play("drag Screen/Blocked by 10 0\n");
  EXPECT_EQ(covered.out, "script line 1: FAILED drag Screen/Blocked by 10 0: tap hit Screen/Cover\n");
}

// Headless runs draw only the frames a screenshot line may save: the last frame of a wait of
// seconds before one, every frame of a wait for an object right before one (none when a wait
// of seconds comes between), none when no screenshot is left.
TEST_F(ScriptRunnerTest, OnlyTheFramesAScreenshotMaySaveAreAskedToBeDrawn) {
  struct Case {
    const char* script;
    std::vector<int> drawn;  // of the first 40 frames
  };
  std::vector<int> all(40);
  for (int k = 0; k < 40; ++k) all[k] = k;
  const std::vector<Case> cases = {{"wait 0.5\nscreenshot a.png\n", {29}},
                                   {"wait 0.5\nwait 1\n", {}},
                                   {"wait Screen/Hidden\nscreenshot a.png\n", all},
                                   {"screenshot a.png\nwait 2\n", {}},
                                   // the wait of seconds draws the frame the screenshot saves
                                   {"wait Screen/Hidden\nwait 0.2\nscreenshot a.png\n", {}}};
  for (const Case& c : cases) {
    std::string error;
    auto script = InputScript::Parse(c.script, error);
    ASSERT_TRUE(script) << error;
    std::FILE* out = std::fopen("/dev/null", "w");
    ScriptRunner runner(std::move(*script), out, nullptr);
    std::vector<int> drawn;
    for (int frame = 0; frame < 40; ++frame) {
      runner.BeforeFrame(1.0f / 60);
      if (runner.MayScreenshotComingFrame()) drawn.push_back(frame);
      Step();
    }
    std::fclose(out);
    EXPECT_EQ(drawn, c.drawn) << c.script;
  }
}

}  // namespace
}  // namespace slamvik::testing
