#pragma once
// What the script's interface lines see of the screen: objects by path from a scene root,
// whether they are shown, their text, and where a tap at their centre lands.

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/core/math.h"

namespace slamvik::ScriptInterface {

// "/"-separated names from the root of any loaded scene, inactive objects too.
engine::GameObject* Find(std::string_view path);
// The path of an object from its scene root.
std::string PathOf(const engine::GameObject& object);
// Active in the hierarchy and not faded out by a canvas group above it.
bool IsShown(const engine::GameObject& object);
// The centre of its rectangle in screen pixels; nothing when it has no rectangle.
std::optional<engine::Vector2> ScreenCentre(engine::GameObject& object);
// The topmost pointer target at a screen point; nothing without an event system or target.
engine::GameObject* TopmostAt(engine::Vector2 screenPoint);
// Whether `object` is `ancestor` or below it.
bool IsWithin(const engine::GameObject& object, const engine::GameObject& ancestor);

}  // namespace slamvik::ScriptInterface
