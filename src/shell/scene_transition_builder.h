#pragma once
// The transition overlay's objects, made in code until its layout file replaces this:
//
//   SceneTransition      Canvas (on top of every other canvas), CanvasScaler, MainSceneLoader
//     CanvasCamera       Camera that clears and draws nothing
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

inline constexpr const char* TransitionSheet = "Art/SpriteSheets/Transition";
// The overlay's canvas order: above every screen's canvas.
inline constexpr int SceneTransitionSortingOrder = 30000;

MainSceneLoader* BuildSceneTransition(Transform* parent = nullptr);

}  // namespace slamvik
