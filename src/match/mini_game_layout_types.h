#pragma once
// The mini-games' behaviours that their templates (content/UI/MiniGames/) may name.

namespace slamvik {

void RegisterMiniGameLayoutTypes();

}  // namespace slamvik
