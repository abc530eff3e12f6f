#pragma once
// The kinds of things a user can be given. Cash travels as Gems, packs as Chest, draft points
// as DraftTickets. The profile names catalogue records by (kind, id).

namespace slamvik {

enum class ItemType {
  Player = 0,
  Jersey = 1,
  Pants = 2,
  Boots = 3,
  Emblem = 4,
  Kit = 5,
  Gems = 6,
  Coins = 7,
  Chest = 8,
  AccessorySet = 9,
  Basketball = 10,
  MiniGamePass = 11,
  DraftTickets = 12,
};

}  // namespace slamvik
