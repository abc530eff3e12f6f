#pragma once
// The on-screen movement and throw buttons of a match, each on a button of the input panel:
// pointer down and up reach the scene's UIPlayerController as LeftDown/LeftUp,
// RightDown/RightUp or ThrowDown/ThrowUp. A press that leaves the button still ends with its
// up (the event system sends the up to the object that took the press).

#include "engine/core/component.h"
#include "engine/ui/event_handlers.h"
#include "src/slamvik.h"

namespace slamvik {

class UIPlayerController;

// What the three buttons share: the pointer hooks; each says what down and up mean.
class UIControlButton : public Component, public ui::PointerDownHandler, public ui::PointerUpHandler {
 public:
  void OnPointerDown(ui::PointerEventData& eventData) override;
  void OnPointerUp(ui::PointerEventData& eventData) override;

 protected:
  virtual void Down(UIPlayerController& input) = 0;
  virtual void Up(UIPlayerController& input) = 0;
};

class UIButtonLeft final : public UIControlButton {
 protected:
  void Down(UIPlayerController& input) override;
  void Up(UIPlayerController& input) override;
};

class UIButtonRight final : public UIControlButton {
 protected:
  void Down(UIPlayerController& input) override;
  void Up(UIPlayerController& input) override;
};

class UIButtonThrow final : public UIControlButton {
 protected:
  void Down(UIPlayerController& input) override;
  void Up(UIPlayerController& input) override;
};

}  // namespace slamvik
