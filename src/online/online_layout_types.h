#pragma once
// The online behaviours a layout file may name: the server-profile, connection-lost and
// promo-code popups and the login buttons.

namespace slamvik {

void RegisterOnlineLayoutTypes();

}  // namespace slamvik
