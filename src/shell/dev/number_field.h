#pragma once
// What the tester panels read from their number fields: a whole decimal number that fits 32
// bits, nothing else (a blank, letters, a sign alone or an overflow are refused).

#include <optional>
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/ui/input_field.h"
#include "src/slamvik.h"

namespace slamvik {

std::optional<int> ReadWholeNumber(std::string_view text);
// The field's number; nothing, logged with `what` the field holds, for anything else.
std::optional<int> ReadNumberField(const Ref<ui::InputField>& field, const char* what);

}  // namespace slamvik
