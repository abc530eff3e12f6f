/*
 * Holds the current equipment menu in one pointer; the latest claim wins.
 */
#include "src/lockerroom/locker_room_equipping.h"

namespace slamvik {

namespace {
LockerRoomEquipping* claimed = nullptr;
}  // namespace

LockerRoomEquipping::~LockerRoomEquipping() { ReleaseEquipping(); }

LockerRoomEquipping* LockerRoomEquipping::Current() { return claimed; }

void LockerRoomEquipping::ClaimEquipping() { claimed = this; }

void LockerRoomEquipping::ReleaseEquipping() {
  // A menu destroyed after its successor claimed must leave that claim alone.
  if (claimed == this) claimed = nullptr;
}

}  // namespace slamvik
