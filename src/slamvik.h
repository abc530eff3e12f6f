#pragma once
// Game code lives in namespace slamvik and speaks the engine's names unqualified.
namespace engine {}
namespace slamvik {
using namespace ::engine;
}
