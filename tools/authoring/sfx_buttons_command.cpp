// sfx-buttons: the buttons of a layout file whose clicks reach the sound service, one line
// each ("<path>"), then "N buttons wired to AudioManager".

#include <cstdio>
#include <string>

#include "engine/storage/regular_file.h"
#include "src/shell/dev/temp_id_setter.h"
#include "tools/authoring/authoring.h"

namespace slamvik::authoring {

int SfxButtons(const Args& args) {
  if (args.size() != 1) return Usage("sfx-buttons needs one layout file");
  engine::RegularFile::ReadResult file = engine::RegularFile::Read(args[0], 16 << 20);
  if (!file.ok()) {
    std::fprintf(stderr, "slamvik-authoring: cannot read '%s': %s\n", args[0].c_str(),
                 file.reason.empty() ? "no such file" : file.reason.c_str());
    return 1;
  }
  TempIdSetter setter;
  std::string error;
  if (!TempIdSetter::ReadLayoutButtons(file.text, setter.buttons, error)) {
    std::fprintf(stderr, "slamvik-authoring: '%s' is %s\n", args[0].c_str(), error.c_str());
    return 1;
  }
  setter.TestClass();
  for (const std::string& path : setter.sfxButtons) std::printf("%s\n", path.c_str());
  std::printf("%zu of %zu buttons wired to %s\n", setter.sfxButtons.size(), setter.buttons.size(),
              TempIdSetter::SoundServiceName);
  return 0;
}

}  // namespace slamvik::authoring
