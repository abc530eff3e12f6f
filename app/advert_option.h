#pragma once
// The option "--adverts complete|skip|fail|none": how the advert stand-in answers a run's
// reward adverts (watched to the end, skipped, failing to show, or never loaded).

#include <string>

namespace slamvik {

inline constexpr const char* DefaultAdverts = "complete";

bool IsAdvertsOption(const std::string& value);
// Sets the current runtime's advert stand-in; call before the first scene loads.
void ApplyAdvertsOption(const std::string& value);

}  // namespace slamvik
