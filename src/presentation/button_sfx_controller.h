#pragma once
// The click and back sounds of a scene's interface buttons, called by the buttons' events.

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/layout_types.h"
#include "src/slamvik.h"

namespace engine {
class AudioSource;
}

namespace slamvik {

class ButtonSFXController final : public Component {
 public:
  static constexpr size_t BackClip = 0, ClickClip = 1;

  void Awake() override;
  void onClick();
  void onBack();

  Ref<AudioSource> thisAudioSource;  // found on the object, or added
  // Index 0 the back sound, index 1 the click.
  std::vector<std::shared_ptr<AudioClip>> buttons;

  static auto LayoutCalls() {
    return std::tuple{ui::LayoutCall{"onClick", &ButtonSFXController::onClick},
                      ui::LayoutCall{"onBack", &ButtonSFXController::onBack}};
  }

 private:
  void Play(size_t index);
};

}  // namespace slamvik
