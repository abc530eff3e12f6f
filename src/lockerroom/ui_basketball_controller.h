#pragma once
// The basketball drawer of the locker room and the pre-match screen: Draw() shows `item`,
// the ball's sprite in its image when the sprites are loaded.

#include <memory>
#include <string>

#include "engine/core/component.h"
#include "src/profile/basketball.h"
#include "src/slamvik.h"

namespace engine::ui {
class Image;
}

namespace slamvik {

class UIBasketballController final : public Component {
 public:
  void Draw();

  std::shared_ptr<Basketball> item;
  Ref<ui::Image> ballImage;
  std::string shownShortCode;  // the ball on show; empty for none
};

}  // namespace slamvik
