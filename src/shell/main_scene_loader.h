#pragma once
// The transition overlay through which scene changes go. For now it only switches scenes and
// keeps the overlay's open flag; the overlay itself and the profile save before a change come
// with the scene-flow work.

#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "src/shell/single_instance.h"
#include "src/slamvik.h"

namespace slamvik {

class MainSceneLoader final : public SingleInstance<MainSceneLoader> {
 public:
  void LoadScene(std::string_view sceneName);
  void LoadScene(int buildIndex);
  void OpenSceneTransition(std::string_view label);
  void CloseScenetransition();

  bool transitionOpen = false;
};

}  // namespace slamvik
