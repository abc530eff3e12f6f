#pragma once
// The mini-games the menus can start, read from content/Data/Catalogue/MiniGames.json: each
// definition with the object template its match scene places.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/resources.h"
#include "src/match/mini_game.h"
#include "src/slamvik.h"

namespace slamvik {

struct MiniGameObject {
  std::shared_ptr<MiniGame> data;
  std::shared_ptr<const Template> prefab;  // the mini-game's object template
};

namespace MiniGameList {

inline constexpr const char* ContentPath = "Data/Catalogue/MiniGames.json";

// The entries of the file at `path`, in file order. An entry with a fault (no or a repeated
// short code, a court the catalogue does not have, a named template that cannot be found, a
// team size outside 1..6, a field of the wrong type) is left out, and each fault adds one line
// to `errors` naming the file and the entry. An entry that names no template is kept: it is
// listed but starts nothing.
std::vector<MiniGameObject> Load(std::string_view path, std::vector<std::string>& errors);

}  // namespace MiniGameList

}  // namespace slamvik
