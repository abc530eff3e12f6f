// Keyboard and pointer input through the input stage, window focus, the window itself and
// frame pacing.
#include "engine/platform/input.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/platform/frame_pacer.h"
#include "engine/platform/key_names.h"
#include "engine/platform/window.h"
#include "engine/render/render_system.h"
#include "engine/render/screen.h"
#include "engine/render/sdl_backend.h"
#include "tests/support/runtime_fixture.h"

namespace slamvik::testing {
namespace {

using namespace engine;

class InputTest : public RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    // A fixed screen size gives the pointer tests known pixels, since y is flipped and touch
    // positions are scaled by it.
    Screen::SetSize(1280, 720);
    input = &runtime->AddSystem<InputSystem>();
  }
  InputSystem* input = nullptr;
};

// Down and up are true for one frame only, while held lasts from the press to the release. The
// loop leaves a key fully released before it takes the next.
TEST_F(InputTest, KeysArePressedHeldAndReleasedFrameByFrame) {
  for (KeyCode k : {KeyCode::LeftArrow, KeyCode::RightArrow, KeyCode::UpArrow, KeyCode::DownArrow, KeyCode::A,
                    KeyCode::D, KeyCode::W, KeyCode::F2, KeyCode::Space}) {
    SCOPED_TRACE(static_cast<int>(k));
    Input::QueueKey(k, true);
    EXPECT_FALSE(Input::GetKey(k)) << "queued events wait for the input stage";
    Step();
    EXPECT_TRUE(Input::GetKeyDown(k));
    EXPECT_TRUE(Input::GetKey(k));
    Step();
    EXPECT_FALSE(Input::GetKeyDown(k));
    EXPECT_TRUE(Input::GetKey(k));
    Input::QueueKey(k, false);
    Step();
    EXPECT_TRUE(Input::GetKeyUp(k));
    EXPECT_FALSE(Input::GetKey(k));
    Step();
    EXPECT_FALSE(Input::GetKeyUp(k));
  }
}

// Both events are applied in the same input stage, so a tap shorter than a frame is not lost. Held
// follows the last event and ends up false.
TEST_F(InputTest, PressAndReleaseInOneFrameCountAsBoth) {
  Input::QueueKey(KeyCode::Space, true);
  Input::QueueKey(KeyCode::Space, false);
  Step();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
  EXPECT_FALSE(Input::GetKey(KeyCode::Space));
}

TEST_F(InputTest, SdlKeyEventsMapToKeysAndRepeatsAreIgnored) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = SDLK_LEFT;
  // Dispatch is handed the event directly, so the test does not depend on SDL's own queue. The
  // same struct is filled again for the next key.
  input->Dispatch(e);
  e.key.keysym.sym = SDLK_F2;
  input->Dispatch(e);
  Step();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::LeftArrow));
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::F2));
  // F2 was never released, so this is the system's key repeat and must not look like a new press.
  e.key.repeat = 1;
  input->Dispatch(e);
  Step();
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::F2));
  EXPECT_EQ(KeyFromSdl(SDLK_a), KeyCode::A);
  EXPECT_EQ(KeyFromSdl(SDLK_SPACE), KeyCode::Space);
  // A key with no mapping gives None.
  EXPECT_EQ(KeyFromSdl(SDLK_CAPSLOCK), KeyCode::None);
}

TEST_F(InputTest, MouseAndTouchArriveAsPointerEventsInBottomLeftPixels) {
  std::vector<PointerEvent> seen;
  // Declared after seen, so the subscription ends before the vector it writes to is destroyed.
  ScopedConnection c = Input::onPointer().Subscribe([&](const PointerEvent& p) { seen.push_back(p); });
  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = 100;
  // SDL counts y from the top and the engine from the bottom: 720 - 20 = 700.
  e.button.y = 20;
  input->Dispatch(e);
  e.type = SDL_FINGERDOWN;
  e.tfinger.fingerId = 3;
  // Finger positions are fractions of the window: 0.5 * 1280 = 640 across, and (1 - 0.25) * 720 =
  // 540 up.
  e.tfinger.x = 0.5f;
  e.tfinger.y = 0.25f;
  input->Dispatch(e);
  Step();
  ASSERT_EQ(seen.size(), 2u);
  // The mouse shares one stream with the touches and is told apart by the id -1.
  EXPECT_EQ(seen[0].pointerId, -1);
  EXPECT_EQ(seen[0].phase, PointerPhase::Down);
  EXPECT_EQ(seen[0].position, Vector2(100, 700));
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_EQ(Input::mousePosition(), Vector2(100, 700));
  EXPECT_TRUE(seen[1].isTouch);
  EXPECT_EQ(seen[1].position, Vector2(640, 540));
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_EQ(Input::pointerEvents().size(), 2u);

  // Only the type changes, so the finger's id and position are still those set above.
  e.type = SDL_FINGERUP;
  input->Dispatch(e);
  e.type = SDL_MOUSEBUTTONUP;
  // SDL_Event is a union, so filling in the finger has overwritten the button and it must be set
  // again.
  e.button.button = SDL_BUTTON_LEFT;
  input->Dispatch(e);
  Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_FALSE(Input::GetMouseButton(0));
  // An ended touch can be read for the frame in which it ended and is gone in the next.
  Step();
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_TRUE(Input::pointerEvents().empty());
}

// Keeps the values in order of arrival, so a test can check the sequence and also that no call
// came twice.
class PauseWatcher final : public Component {
 public:
  void OnApplicationPause(bool p) override { pauses.push_back(p); }
  void OnApplicationFocus(bool f) override { focus.push_back(f); }
  std::vector<bool> pauses, focus;
};

TEST_F(InputTest, FocusLossPausesTheApplicationAndRegainingResumes) {
  auto* w = GameObject::Create("Watcher")->AddComponent<PauseWatcher>();
  Input::QueueKey(KeyCode::D, true);
  Step();
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  // No Step follows: focus, pause and the release of held keys take effect inside Dispatch, unlike
  // queued keys, which wait for the input stage.
  input->Dispatch(e);
  EXPECT_FALSE(Application::isFocused());
  EXPECT_TRUE(Application::isPaused());
  EXPECT_FALSE(Input::GetKey(KeyCode::D)) << "held keys are let go with the focus";
  e.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
  input->Dispatch(e);
  EXPECT_TRUE(Application::isFocused());
  EXPECT_FALSE(Application::isPaused());
  EXPECT_EQ(w->pauses, (std::vector<bool>{true, false}));
  EXPECT_EQ(w->focus, (std::vector<bool>{false, true}));
  e.type = SDL_QUIT;
  input->Dispatch(e);
  EXPECT_TRUE(Application::quitRequested());
}

TEST(WindowTest, InitialSizeScalesTheReferenceResolutionToFitTheDesktop) {
  struct Case {
    int dw, dh, w, h;
  };
  // A desktop of exactly 1920 x 1080 gets 1280 x 720, and so does 2100 x 1200, where the larger
  // size would just fit: some room has to be left around the window. The results all keep the 16:9
  // shape.
  for (Case c : {Case{3840, 2160, 1920, 1080}, Case{2560, 1440, 1920, 1080}, Case{2100, 1200, 1280, 720},
                 Case{1920, 1080, 1280, 720}, Case{1366, 768, 960, 540}, Case{800, 600, 640, 360}}) {
    int w = 0, h = 0;
    Window::InitialSize(c.dw, c.dh, w, h);
    EXPECT_EQ(w, c.w) << c.dw << "x" << c.dh;
    EXPECT_EQ(h, c.h) << c.dw << "x" << c.dh;
  }
}

TEST(WindowTest, OpensAndDrawsWithTheDummyVideoDriver) {
  auto window = Window::Open({"Test", 480, 270, true});
  ASSERT_TRUE(window);
  EXPECT_EQ(window->width(), 480);
  auto backend = SdlBackend::CreateForWindow(window->handle(), false);
  ASSERT_TRUE(backend);
  EXPECT_EQ(backend->outputSize(), (PixelSize{480, 270}));
  // Declared after the window, so the runtime, with the renderer and backend it takes over, is
  // destroyed while the window still exists.
  Runtime rt;
  auto& render = rt.AddSystem<RenderSystem>(std::move(backend));
  rt.Frame(1.0f / 60);
  EXPECT_EQ(render.framesDrawn(), 1);
  auto shot = render.CaptureFrame();
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->width(), 480);
}

TEST(FramePacerTest, WaitsOutTheRestOfTheFrameBudget) {
  auto clock = std::make_shared<ManualClock>();
  // Installed before the pacer is made, so its first frame starts at the manual clock's time and
  // nothing depends on real time.
  Clock::SetSource(clock);
  FramePacer pacer;
  // At 50 frames per second the budget is 1 / 50 = 0.02 s. Once 15 ms have passed, 5 ms are left,
  // and a rate of 0 means there is nothing to wait for.
  EXPECT_NEAR(pacer.Remaining(50), 0.02, 1e-9);
  clock->Advance(TimeSpan::FromMilliseconds(15));
  EXPECT_NEAR(pacer.Remaining(50), 0.005, 1e-6);
  EXPECT_EQ(pacer.Remaining(0), 0.0);
  clock->Advance(TimeSpan::FromMilliseconds(10));
  // Remaining did not restart the frame, so 15 + 10 = 25 ms have gone by. That is over the budget,
  // and Wait returns the whole elapsed time.
  EXPECT_NEAR(pacer.Wait(50), 0.025, 1e-6);
  clock->Advance(TimeSpan::FromSeconds(2));
  EXPECT_NEAR(pacer.Wait(50), 1.0 / 3.0, 1e-6) << "a stall is clamped";
}

// Names must match exactly: case counts, digits map to the Alpha keys, and function keys run from
// F1 to F12 with no leading zero and nothing after the number. A lone "F" is the letter.
TEST(KeyNames, NamesAsKeyCodeSpellsThem) {
  const std::vector<std::pair<std::string, KeyCode>> cases = {
      {"A", KeyCode::A},
      {"Z", KeyCode::Z},
      {"0", KeyCode::Alpha0},
      {"9", KeyCode::Alpha9},
      {"F1", KeyCode::F1},
      {"F2", KeyCode::F2},
      {"F12", KeyCode::F12},
      {"Space", KeyCode::Space},
      {"LeftArrow", KeyCode::LeftArrow},
      {"RightAlt", KeyCode::RightAlt},
      {"a", KeyCode::None},
      {"F0", KeyCode::None},
      {"F13", KeyCode::None},
      {"F02", KeyCode::None},
      {"F", KeyCode::F},
      {"", KeyCode::None},
      {"space", KeyCode::None},
      {"F2x", KeyCode::None},
  };
  // The quotes in the message make the empty name visible when it fails.
  for (const auto& [name, key] : cases) EXPECT_EQ(KeyNamed(name), key) << "'" << name << "'";
}

}  // namespace
}  // namespace slamvik::testing
