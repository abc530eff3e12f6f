#pragma once
// Starts a mini-game from the menus: hands its definition and template to the scene switch,
// which loads the match scene that places it.

#include <string_view>
#include <vector>

#include "src/menu/mini_game_list.h"
#include "src/shell/single_instance.h"
#include "src/slamvik.h"

namespace slamvik {

class MiniGameManager final : public SingleInstance<MiniGameManager> {
 public:
  // The authored list, read from the content when the manager wakes (faults logged).
  std::vector<MiniGameObject> miniGames;

  void Awake() override;

  // The first entry with exactly this short code; an empty or unknown code starts nothing.
  // False when nothing was started.
  bool LoadMiniGame(std::string_view miniGameShortCode);
  bool LoadMiniGame(int index);
  // Writes the entry's court to "GAMEPLAY LEVEL" when the catalogue has it, then, when the
  // entry has a template, asks the scene switch to load the mini-game.
  bool LoadMiniGame(const MiniGameObject* miniGame);

  const MiniGameObject* Find(std::string_view miniGameShortCode) const;
};

}  // namespace slamvik
