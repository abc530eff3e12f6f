/*
 * Puts process-wide engine settings, caches and input back to their starting values, one subsystem
 * after another, so that runs sharing a process start alike. A subsystem that gains process-wide
 * state needs its reset added here, or a value set in one test carries over into the next.
 */
#include "engine/process/process_state.h"

#include "engine/audio/audio_clip.h"
#include "engine/core/application.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/device/device_info.h"
#include "engine/net/http.h"
#include "engine/platform/input.h"
#include "engine/render/debug_draw.h"
#include "engine/render/screen.h"
#include "engine/render/sorting_layer.h"
#include "engine/render/sprite_sheet.h"
#include "engine/render/texture.h"
#include "engine/ui/input_axes.h"

namespace engine {

void ResetProcessState() {
  Clock::SetSource(nullptr);
  Application::ResetQuit();
  Log::SetEnabled(true);
  Log::SetEchoToStderr(true);
  Resources::ClearContentRoots();
  Resources::ClearRegistrations();
  Input::Reset();
  ui::InputAxes::Reset();
  SortingLayer::Reset();
  Screen::SetSize(Screen::DefaultWidth, Screen::DefaultHeight);
  DebugDraw::SetEnabled(true);
  DebugDraw::Clear();
  SpriteSheets::ClearCache();
  Textures::ClearCache();
  AudioClip::ClearCache();
  Http::SetBaseAddress("");
  Device::ClearOpenedURLs();
  Device::SetUniqueIdentifier(std::nullopt);
}

}  // namespace engine
