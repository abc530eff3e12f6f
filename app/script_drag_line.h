#pragma once
// The script lines `drag PATH to PATH` and `drag PATH by DX DY`: a press at an object's centre,
// one pointer move a frame, and the release. A drag onto another object first pulls 40 px
// sideways towards it, as a person starts a card drag out of a list that scrolls the other
// way; a drag by an offset pulls straight.

#include <string>
#include <vector>

#include "app/input_script.h"
#include "engine/core/math.h"

namespace slamvik {

// The sideways start of a drag onto an object: pixels and frames.
constexpr float DragSidewaysPixels = 40;
constexpr int DragSidewaysFrames = 4;
// The pull onto the end point, in frames.
constexpr int DragStraightFrames = 12;

// Fills the step from the line's words (the verb first); false, with `why`, for a malformed line.
bool ParseDragLine(const std::vector<ScriptWord>& words, InputScript::Step& step, std::string& why);

// The pointer's position in each frame after the press, the last one being where it lets go.
// `sideways`: the 40 px start towards the end point's side (right when straight above or below).
std::vector<engine::Vector2> DragMoves(engine::Vector2 from, engine::Vector2 to, bool sideways);

}  // namespace slamvik
