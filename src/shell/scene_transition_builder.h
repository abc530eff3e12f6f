#pragma once
// The transition overlay of a scene, built from its layout (content/UI/Shell/SceneTransition):
//
//   SceneTransition      Canvas (above every screen's canvas), CanvasScaler, MainSceneLoader
//     CanvasCamera       Camera that clears nothing and films no world objects
//     Slider             Image, filled horizontally over the whole screen ("Transition_Wipe")
//     Logo               Image ("Transition_Logo"), at full scale
//     LoadingLabel       Text
//     StatusLabel        Text, AnimatedEllipsis
//
// It starts covering the screen: the wipe full and the logo grown.

#include "engine/core/game_object.h"
#include "src/slamvik.h"

namespace slamvik {

class MainSceneLoader;

// Nothing (logged by the loader) when the layout is faulty.
MainSceneLoader* BuildSceneTransition(Transform* parent = nullptr);

}  // namespace slamvik
