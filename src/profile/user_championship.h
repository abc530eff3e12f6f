/*
 * Holds the progress and running totals of one championship as plain values, with the table that
 * ties each of them to its stored name. The record has no logic of its own: whoever plays the
 * championship changes the fields, and the JSON code reaches them through the table.
 */
#pragma once
// The championship the user is playing, as stored in the profile (JSON, fields in order).

#include <string>
#include <tuple>

#include "engine/json/json_record.h"

namespace slamvik {

struct UserChampionship {
  int Id = 0;
  int ChampionshipId = 0;
  bool Active = false;
  bool Completed = false;
  int CurrentStage = 0;
  int BowlId = 0;
  int BowlProgress = 0;
  int BowlGames = 0;
  // Kept as text and not checked here; empty in a new record, so a reader has to cope with a value
  // that is no date.
  std::string ExpiresAt;
  int Lives = 0;
  int Wins = 0;
  int Losses = 0;
  int TotalPoints = 0;
  int Dunks = 0;
  int ShotsTaken = 0;
  int BallSteals = 0;
  int Rebounds = 0;
  int Passes = 0;
  int Winnings = 0;
  int UsedFreeLives = 0;

  // A field is stored only if it has an entry here, so a new member needs one too. The quoted
  // names are the keys in existing files; changing one cuts the field off from the values already
  // saved under the old key.
  static constexpr auto JsonFields() {
    using engine::JsonField;
    using U = UserChampionship;
    return std::tuple{JsonField{"Id", &U::Id},
                      JsonField{"ChampionshipId", &U::ChampionshipId},
                      JsonField{"Active", &U::Active},
                      JsonField{"Completed", &U::Completed},
                      JsonField{"CurrentStage", &U::CurrentStage},
                      JsonField{"BowlId", &U::BowlId},
                      JsonField{"BowlProgress", &U::BowlProgress},
                      JsonField{"BowlGames", &U::BowlGames},
                      JsonField{"ExpiresAt", &U::ExpiresAt},
                      JsonField{"Lives", &U::Lives},
                      JsonField{"Wins", &U::Wins},
                      JsonField{"Losses", &U::Losses},
                      JsonField{"TotalPoints", &U::TotalPoints},
                      JsonField{"Dunks", &U::Dunks},
                      JsonField{"ShotsTaken", &U::ShotsTaken},
                      JsonField{"BallSteals", &U::BallSteals},
                      JsonField{"Rebounds", &U::Rebounds},
                      JsonField{"Passes", &U::Passes},
                      JsonField{"Winnings", &U::Winnings},
                      JsonField{"UsedFreeLives", &U::UsedFreeLives}};
  }
};

}  // namespace slamvik
