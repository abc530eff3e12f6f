/*
 * Reads drag lines into a script step and lays out the pointer positions for playing one.
 * ParseDragLine leaves either a target path or an offset in the step, and DragMoves interpolates
 * from the press to the release in one or two straight legs.
 */
#include "app/script_drag_line.h"

#include <charconv>
#include <cmath>

namespace slamvik {

namespace {
// A pull of more than this many pixels is a typing slip, not a drag on a 1280-pixel screen.
constexpr float LongestPullPixels = 10000;

bool ParsePixels(const ScriptWord& word, float& out) {
  if (word.quoted || word.text.empty()) return false;
  const char* first = word.text.data();
  const char* last = first + word.text.size();
  auto [end, error] = std::from_chars(first, last, out);
  // The whole word must be consumed, so "12px" fails. from_chars also reads "inf" and "nan", which
  // are refused here.
  return error == std::errc{} && end == last && std::isfinite(out) && std::fabs(out) <= LongestPullPixels;
}

void AddLine(std::vector<engine::Vector2>& moves, engine::Vector2 from, engine::Vector2 to, int frames) {
  // Starting at 1 leaves out the starting point, which the caller already has.
  for (int k = 1; k <= frames; ++k) {
    float t = static_cast<float>(k) / static_cast<float>(frames);
    moves.push_back({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
  }
}
}  // namespace

bool ParseDragLine(const std::vector<ScriptWord>& w, InputScript::Step& step, std::string& why) {
  const bool to = w.size() == 4 && w[2].text == "to" && !w[2].quoted;
  const bool by = w.size() == 5 && w[2].text == "by" && !w[2].quoted;
  if (!to && !by) {
    why = "expected 'drag PATH to PATH' or 'drag PATH by DX DY'";
    return false;
  }
  step.verb = InputScript::Verb::Drag;
  step.path = w[1].text;
  if (to) {
    step.targetPath = w[3].text;
    return true;
  }
  if (!ParsePixels(w[3], step.by.x) || !ParsePixels(w[4], step.by.y)) {
    why = "'" + w[3].text + " " + w[4].text + "' is not a pull in pixels (DX DY)";
    return false;
  }
  return true;
}

std::vector<engine::Vector2> DragMoves(engine::Vector2 from, engine::Vector2 to, bool sideways) {
  std::vector<engine::Vector2> moves;
  engine::Vector2 start = from;
  if (sideways) {
    const float side = to.x < from.x ? -DragSidewaysPixels : DragSidewaysPixels;
    start = {from.x + side, from.y};
    AddLine(moves, from, start, DragSidewaysFrames);
  }
  // From (100, 50) to (300, 50) sideways, x goes 110, 120, 130, 140 and then takes twelve equal
  // steps to 300, 16 points in total.
  AddLine(moves, start, to, DragStraightFrames);
  return moves;
}

}  // namespace slamvik
