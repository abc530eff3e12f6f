#pragma once
// Finds the buttons of a screen that are wired to the sound service: "slamvik-authoring
// sfx-buttons LAYOUT" lists each button whose click calls reach an object named "AudioManager",
// once per such call, from the layout file's own records of its buttons.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "src/shell/dev/inspector_button.h"
#include "src/slamvik.h"

namespace slamvik {

class TempIdSetter final : public Component {
 public:
  static constexpr const char* SoundServiceName = "AudioManager";

  // A button of a layout and the names of the objects its click calls target.
  struct ButtonCalls {
    std::string path;
    std::vector<std::string> targets;
  };

  InspectorButton te{"TestClass", {}, {}};
  std::vector<ButtonCalls> buttons;
  std::vector<std::string> sfxButtons;

  void TestClass();
  // The buttons of a layout file's text; false, with `error`, for text that is no layout.
  static bool ReadLayoutButtons(std::string_view layoutText, std::vector<ButtonCalls>& out, std::string& error);
};

}  // namespace slamvik
