#pragma once
// `--mini-game CODE`: the mini-game is started from the menu as its button would start it,
// once the start-up login has finished, and the run reports when the match scene placed it.

#include <cstdio>
#include <string>

namespace slamvik {

class MiniGameLaunch {
 public:
  MiniGameLaunch(std::string code, std::FILE* out) : code_(std::move(code)), out_(out) {}

  // False (logged) when the menu's list has no mini-game of the code, or it has no template.
  bool Known() const;
  // After each frame: asks for the mini-game once the login is over, then prints
  // "mini-game <code> placed" the first frame its object stands in the match scene.
  void Observe();

 private:
  std::string code_;
  std::FILE* out_;
  bool asked_ = false;
  bool placed_ = false;
};

}  // namespace slamvik
