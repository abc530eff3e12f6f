#pragma once
// The development scenes' on-screen log: every engine log line, the last `kChars` characters
// on screen, and each line appended to "<data folder>/YOUR_LOGS/log-NNNN.txt". A file stops at
// MaxFileBytes with "log truncated"; the newest MaxFiles logs are kept; a write that fails is
// logged once and the file given up.

#include <cstdint>
#include <string>
#include <tuple>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/layout_types.h"
#include "engine/ui/text.h"
#include "src/slamvik.h"

namespace slamvik {

class ConsoleOutput final : public Component {
 public:
  static constexpr const char* LogFolder = "YOUR_LOGS";
  static constexpr std::uintmax_t MaxFileBytes = 1024 * 1024;
  static constexpr size_t MaxFiles = 10;
  static constexpr const char* TruncatedLine = "log truncated";

  Ref<ui::Text> tmPro;
  std::string myLog = "*begin log";
  std::string filename;
  bool doShow = true;  // not read
  int kChars = 700;

  static constexpr auto JsonFields() {
    return std::tuple{JsonField{"doShow", &ConsoleOutput::doShow}, JsonField{"kChars", &ConsoleOutput::kChars}};
  }
  static auto LayoutRefs() { return std::tuple{ui::LayoutRef{"tmPro", &ConsoleOutput::tmPro}}; }

  void Awake() override;
  // Names the file in the log itself, so a developer knows where to look.
  void Start() override;
  void Log(const std::string& logString, const std::string& stackTrace, LogLevel type);

 private:
  // Names this run's file, keeping room for it among the newest logs; false when no folder.
  bool OpenFile();
  void Append(const std::string& line);

  std::uintmax_t fileBytes_ = 0;
  bool fileGivenUp_ = false;
  bool inLog_ = false;  // a line logged while handling one is not handled again
};

}  // namespace slamvik
