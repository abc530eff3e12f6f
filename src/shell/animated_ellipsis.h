#pragma once
// A status text with a cycling row of dots after it ("Loading", "Loading.", ... "Loading...").

#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/ui/layout_types.h"
#include "engine/ui/text.h"
#include "src/slamvik.h"

namespace slamvik {

class AnimatedEllipsis final : public Component {
 public:
  std::string text;      // the base text
  float updateTime = 1;  // seconds between steps of the dots
  int characters = 3;    // the most dots shown
  bool animateEmptyString = false;
  Ref<ui::Text> textComponent;  // the label on this object (it draws rich text too)

  static constexpr auto JsonFields() {
    using engine::JsonField;
    return std::tuple{JsonField{"text", &AnimatedEllipsis::text},
                      JsonField{"updateTime", &AnimatedEllipsis::updateTime},
                      JsonField{"characters", &AnimatedEllipsis::characters},
                      JsonField{"animateEmptyString", &AnimatedEllipsis::animateEmptyString}};
  }
  static auto LayoutRefs() { return std::tuple{ui::LayoutRef{"textComponent", &AnimatedEllipsis::textComponent}}; }

  void Awake() override;
  void Update() override;

  // An empty text also empties the label at once.
  void SetText(std::string_view value);
  int dots() const { return dots_; }

 private:
  void Show();
  int dots_ = 0;
  float timer_ = 0;
};

}  // namespace slamvik
