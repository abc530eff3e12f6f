#pragma once
// The game server's reply records (the other tables' records have files of their own): the
// envelope of one table and the records of the login, profile events, server time, other
// users' profiles and leaderboard rows. Keys are the field names; an absent key reads 0 or
// empty.

#include <string>
#include <tuple>
#include <vector>

#include "engine/json/json_record.h"

namespace slamvik {

// One reply table: its name and its records, each a JSON object as text.
struct JsonTableHeader {
  std::string TableName;
  std::vector<std::string> Items;

  static constexpr auto JsonFields() {
    using engine::JsonField;
    return std::tuple{JsonField{"TableName", &JsonTableHeader::TableName}, JsonField{"Items", &JsonTableHeader::Items}};
  }
};

// Tables "User" and "UserProfile": the user's id and the server's copy of the profile.
struct ProfileData {
  int UserId = 0;
  std::string ProfileCSV;

  static constexpr auto JsonFields() {
    using engine::JsonField;
    return std::tuple{JsonField{"UserId", &ProfileData::UserId}, JsonField{"ProfileCSV", &ProfileData::ProfileCSV}};
  }
};

// Table "ProfileEvent": what the server did with the user's copy.
struct ProfileEvent {
  static constexpr int BackedUp = 1;
  static constexpr int Deleted = 3;
  int UserId = 0;
  int EventId = 0;

  static constexpr auto JsonFields() {
    using engine::JsonField;
    return std::tuple{JsonField{"UserId", &ProfileEvent::UserId}, JsonField{"EventId", &ProfileEvent::EventId}};
  }
};

// Table "ServerTime".
struct ServerTime {
  std::string Timestamp;

  static constexpr auto JsonFields() { return std::tuple{engine::JsonField{"Timestamp", &ServerTime::Timestamp}}; }
};

// Table "ServerProfiles": another user, handed out as an opponent's name and flag.
struct ServerProfile {
  std::string Username;
  int Flag = 0;   // index into the country table
  int Level = 0;  // not read by the game

  static constexpr auto JsonFields() {
    using engine::JsonField;
    return std::tuple{JsonField{"Username", &ServerProfile::Username}, JsonField{"Flag", &ServerProfile::Flag},
                      JsonField{"Level", &ServerProfile::Level}};
  }
};

// Tables "Leaderboard_-1" to "Leaderboard_9": one row; Rank becomes the row's place.
struct LeaderboardEntry {
  int UserId = 0;
  int Rank = 0;
  std::string UserName;
  int Winnings = 0;
  int Flag = 0;
  int Team = 0;  // the player drawn for the row
  int Kit = 0;   // the jersey drawn for the row

  static constexpr auto JsonFields() {
    using engine::JsonField;
    return std::tuple{JsonField{"UserId", &LeaderboardEntry::UserId},
                      JsonField{"Rank", &LeaderboardEntry::Rank},
                      JsonField{"UserName", &LeaderboardEntry::UserName},
                      JsonField{"Winnings", &LeaderboardEntry::Winnings},
                      JsonField{"Flag", &LeaderboardEntry::Flag},
                      JsonField{"Team", &LeaderboardEntry::Team},
                      JsonField{"Kit", &LeaderboardEntry::Kit}};
  }
};

}  // namespace slamvik
