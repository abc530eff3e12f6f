#pragma once
// The scene flow's screens are layout files; this registers the behaviours they name, once.

namespace slamvik {

inline constexpr const char* SceneTransitionLayout = "UI/Shell/SceneTransition";
inline constexpr const char* SceneFadeLayout = "UI/Shell/SceneFade";
inline constexpr const char* LoadGameBackButtonLayout = "UI/Shell/LoadGameBackButton";

// MainSceneLoader, AnimatedEllipsis, SceneTransitionController and LoadGame.
void RegisterSceneFlowLayoutTypes();

}  // namespace slamvik
