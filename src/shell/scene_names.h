#pragma once
// The scenes the scene flow moves between, by name.

namespace slamvik {

inline constexpr const char* MenuSceneName = "Menu";
// The match scene; the court's own scene loads beside it, named by the court's short code.
inline constexpr const char* GameSceneName = "Gamescene";
inline constexpr const char* LoadGameSceneName = "LoadGame";
inline constexpr const char* PlayoffSeriesSceneName = "PlayoffSeries";
inline constexpr const char* RematchSceneName = "RematchScene";

}  // namespace slamvik
