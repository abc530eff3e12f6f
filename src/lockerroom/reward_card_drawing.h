#pragma once
// Sets the profile's DrawRewardOnCard to this library's cards: a player card counts up the
// cards won (`increase`), an item card draws the item.

namespace slamvik {

void ConnectRewardCardDrawing();

}  // namespace slamvik
