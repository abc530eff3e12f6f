#pragma once
// The scenes the scene flow moves between, by name.

namespace slamvik {

inline constexpr const char* MenuSceneName = "Menu";
inline constexpr const char* LoadGameSceneName = "LoadGame";
inline constexpr const char* PlayoffSeriesSceneName = "PlayoffSeries";
inline constexpr const char* RematchSceneName = "RematchScene";

}  // namespace slamvik
