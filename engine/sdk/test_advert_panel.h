#pragma once
// What the advert stand-in shows while a test advert runs: a dark panel over everything,
// "TEST ADVERT" and the whole seconds left, taking every tap so the game below cannot be
// worked while an advert is on screen, as on a phone. Built when an advert starts, destroyed
// when it ends; kept across scene loads meanwhile.

#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {

namespace ui {
class Text;
}

class TestAdvertPanel final : public Component {
 public:
  static constexpr const char* Title = "TEST ADVERT";
  static constexpr int SortingOrder = 32767;  // above every canvas of the game

  // A panel counting down from `seconds` of real time.
  static TestAdvertPanel& Build(double seconds);
  // "3 s" with 2.2 seconds left: the seconds still to run, rounded up.
  static std::string SecondsLeftText(double secondsLeft);

  void Update();

  double secondsLeft = 0;
  int tapsTaken = 0;
  Ref<ui::Text> countdown;
};

}  // namespace engine
