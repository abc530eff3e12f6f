#pragma once
// Gives the scene switch (in the shell, below the catalogue) what it needs of the catalogue:
// the court of a mini-game and the shuffled court ids of the court queue.

namespace slamvik {

void ConnectSceneFlowToCatalogue();

}  // namespace slamvik
