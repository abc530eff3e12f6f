#pragma once
// The layout pass. Every frame, before drawing, each canvas is laid out whole: for the
// horizontal axis and then the vertical one, sizes are worked out from the leaves up (layout
// groups sum their children) and then applied from the root down (a content-size fitter
// sizes its own rectangle before its layout group places the children), so a text's height
// is measured at the width its group gave it.
//
// Code that needs positions at once (just after filling a list, say) forces the pass on a
// rectangle and everything below it.

namespace engine::ui {

class RectTransform;

namespace LayoutRebuilder {
void ForceRebuildLayoutImmediate(RectTransform& root);
// The per-frame pass (the canvas system calls it).
void Rebuild(RectTransform& root);
}  // namespace LayoutRebuilder

}  // namespace engine::ui
