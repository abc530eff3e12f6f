#pragma once
// The emote messages: twelve authored lists, one per message type (the winner's or the
// loser's side of a basket, the tone, and the basket's kind), in
// content/Data/Emotes/EmoteMessages.json. "Winner" is the side that just scored.

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/core/resources.h"
#include "engine/json/json_record.h"
#include "src/slamvik.h"

namespace slamvik {

enum class EmoteMessageType {
  Winner_Neg_Dunk = 0,
  Winner_Pos_Dunk = 1,
  Winner_Neg_2Points = 2,
  Winner_Pos_2Points = 3,
  Winner_Neg_3Points = 4,
  Winner_Pos_3Points = 5,
  Loser_Neg_Dunk = 6,
  Loser_Pos_Dunk = 7,
  Loser_Neg_2Points = 8,
  Loser_Pos_2Points = 9,
  Loser_Neg_3Points = 10,
  Loser_Pos_3Points = 11,
  PreMatch_Neg = 12,
  PreMatch_Pos = 13,
  EndMatch_Neg = 14,
  EndMatch_Pos = 15
};

class EmoteMessagesDB final : public engine::Asset {
 public:
  static constexpr const char* DefaultPath = "Data/Emotes/EmoteMessages";
  static constexpr int ReadTypes = 12;

  // Types 0 to 11 read the list of the same position; the rest have none.
  const std::vector<std::string>& Messages(EmoteMessageType type) const;

  // The asset at `path` (the file "<path>.json"), read once and kept by path; nothing, with an
  // error logged, when the file is missing or malformed.
  static std::shared_ptr<EmoteMessagesDB> Load(std::string_view path);

  std::array<std::vector<std::string>, ReadTypes> lists;

  static constexpr auto JsonFields() {
    using engine::JsonField;
    using D = EmoteMessagesDB;
    return std::tuple{
        JsonField{"Winner_Neg_Dunk_Msg", &D::winnerNegDunk}, JsonField{"Winner_Pos_Dunk_Msg", &D::winnerPosDunk},
        JsonField{"Winner_Neg_2Point_Msg", &D::winnerNeg2},  JsonField{"Winner_Pos_2Point_Msg", &D::winnerPos2},
        JsonField{"Winner_Neg_3Point_Msg", &D::winnerNeg3},  JsonField{"Winner_Pos_3Point_Msg", &D::winnerPos3},
        JsonField{"Loser_Neg_Dunk_Msg", &D::loserNegDunk},   JsonField{"Loser_Pos_Dunk_Msg", &D::loserPosDunk},
        JsonField{"Loser_Neg_2Point_Msg", &D::loserNeg2},    JsonField{"Loser_Pos_2Point_Msg", &D::loserPos2},
        JsonField{"Loser_Neg_3Point_Msg", &D::loserNeg3},    JsonField{"Loser_Pos_3Point_Msg", &D::loserPos3}};
  }

 private:
  // The file's lists by name, moved into `lists` in type order after reading.
  std::vector<std::string> winnerNegDunk, winnerPosDunk, winnerNeg2, winnerPos2, winnerNeg3, winnerPos3, loserNegDunk,
      loserPosDunk, loserNeg2, loserPos2, loserNeg3, loserPos3;
  void CollectLists();
};

}  // namespace slamvik
