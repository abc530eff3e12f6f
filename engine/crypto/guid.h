#pragma once
// Random identifiers.

#include <string>

namespace engine::Crypto {

// A version-4 GUID as 32 lower-case hexadecimal digits in groups 8-4-4-4-12 joined by
// hyphens. Drawn from the system's secure random source, not the app's seeded generator:
// ids must differ between installs even when runs share a seed.
std::string NewGuid();

}  // namespace engine::Crypto
