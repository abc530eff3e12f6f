#pragma once
// Makes the locker room's drawers and views layout types under their class names, and
// registers each item drawer's layout as the template "Prefabs/UI<Kind>" that cards load.

#include <string_view>

namespace slamvik {

// Where the drawer layouts live, and the template paths cards ask for.
inline constexpr std::string_view DrawerLayoutFolder = "UI/Prefabs/";
inline constexpr std::string_view DrawerTemplatePrefix = "Prefabs/UI";

void RegisterLockerRoomLayoutTypes();

}  // namespace slamvik
