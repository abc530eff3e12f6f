#pragma once
// The services the first scene brings and keeps for the whole run: the two analytics
// senders, the reminders and the device's quality and haptics settings. Each is a single
// instance, so a scene met again makes copies that remove themselves.

namespace slamvik {

void CreatePeripheralServices();

}  // namespace slamvik
