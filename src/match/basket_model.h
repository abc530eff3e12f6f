#pragma once
// The tunable numbers of one basket model (one per NetType), authored in
// "content/Data/Baskets/<model>.json" and read each time a basket is built. Lengths are world
// units in the basket's own frame: y up from its foot (the court floor), z from the hoop's
// centre towards the court; times are seconds. The member initialisers are the defaults of
// every field the file leaves out.

#include <string>
#include <tuple>

#include "engine/json/json_record.h"
#include "src/profile/level.h"
#include "src/slamvik.h"

namespace slamvik {

struct BasketModel {
  struct Hoop {
    float height = 6.4f;        // the rim above the foot
    float radius = 0.7f;        // hoop centre to the rim tube's centre
    float rimRadius = 0.07f;    // the rim tube
    float backboardGap = 0.2f;  // back of the rim to the board's face
    float aimAboveRim = 0.2f;   // the throw target above the hoop's centre
    static constexpr auto JsonFields() {
      return std::tuple{JsonField{"height", &Hoop::height}, JsonField{"radius", &Hoop::radius},
                        JsonField{"rimRadius", &Hoop::rimRadius}, JsonField{"backboardGap", &Hoop::backboardGap},
                        JsonField{"aimAboveRim", &Hoop::aimAboveRim}};
    }
  };
  struct Backboard {
    float width = 2.4f;  // across the court (depth on screen)
    float height = 1.9f;
    float thickness = 0.16f;
    float bottomBelowRim = 0.35f;
    int shardColumns = 4;  // shards across, 1..8
    int shardRows = 3;     // shards up, 1..8
    int netStrikeTresholdForBreakSFX = 1;
    float minShatterRange = 0.6f;
    float maxShatterRange = 1.5f;
    float minShatterForce = 0.2f;  // ball movement per physics step a dunk needs to strike
    static constexpr auto JsonFields() {
      return std::tuple{JsonField{"width", &Backboard::width},
                        JsonField{"height", &Backboard::height},
                        JsonField{"thickness", &Backboard::thickness},
                        JsonField{"bottomBelowRim", &Backboard::bottomBelowRim},
                        JsonField{"shardColumns", &Backboard::shardColumns},
                        JsonField{"shardRows", &Backboard::shardRows},
                        JsonField{"netStrikeTresholdForBreakSFX", &Backboard::netStrikeTresholdForBreakSFX},
                        JsonField{"minShatterRange", &Backboard::minShatterRange},
                        JsonField{"maxShatterRange", &Backboard::maxShatterRange},
                        JsonField{"minShatterForce", &Backboard::minShatterForce}};
    }
  };
  struct ScoreTriggers {
    float width = 0.9f;  // narrower than the hoop, so a ball glancing off the rim from outside misses
    float thickness = 0.1f;
    float topAboveRim = 0.15f;
    float bottomBelowRim = 0.75f;
    float topScoreTriggerOffset = 0.7f;
    float bottomScroreTriggerOffset = 1.0f;
    static constexpr auto JsonFields() {
      return std::tuple{JsonField{"width", &ScoreTriggers::width},
                        JsonField{"thickness", &ScoreTriggers::thickness},
                        JsonField{"topAboveRim", &ScoreTriggers::topAboveRim},
                        JsonField{"bottomBelowRim", &ScoreTriggers::bottomBelowRim},
                        JsonField{"topScoreTriggerOffset", &ScoreTriggers::topScoreTriggerOffset},
                        JsonField{"bottomScroreTriggerOffset", &ScoreTriggers::bottomScroreTriggerOffset}};
    }
  };
  struct Net {
    int columns = 8;  // >= 3
    int rows = 4;     // >= 2
    float bottomRadius = 0.4f;
    float length = 0.9f;
    float stiffness = 0.9f;
    float damping = 0.02f;
    static constexpr auto JsonFields() {
      return std::tuple{JsonField{"columns", &Net::columns},           JsonField{"rows", &Net::rows},
                        JsonField{"bottomRadius", &Net::bottomRadius}, JsonField{"length", &Net::length},
                        JsonField{"stiffness", &Net::stiffness},       JsonField{"damping", &Net::damping}};
    }
  };
  struct PushAway {
    int force = 150;       // newtons, towards the court's centre
    float depth = 2.5f;    // behind the board's face
    float height = 10.0f;  // from the foot up
    static constexpr auto JsonFields() {
      return std::tuple{JsonField{"force", &PushAway::force}, JsonField{"depth", &PushAway::depth},
                        JsonField{"height", &PushAway::height}};
    }
  };
  struct StuckPlayerFix {
    float radius = 1.1f;  // round the hoop's centre
    float timeToDisable = 3;
    float timeToEnable = 2;
    static constexpr auto JsonFields() {
      return std::tuple{JsonField{"radius", &StuckPlayerFix::radius},
                        JsonField{"timeToDisable", &StuckPlayerFix::timeToDisable},
                        JsonField{"timeToEnable", &StuckPlayerFix::timeToEnable}};
    }
  };
  struct RimWobble {
    float hitMagnitudeMod = 1;
    float wobbleAmplitude = 1;
    float wobbleTimeMod = 1;
    float rotateFrequency = 1;
    float minMagnitude = 0.1f;
    float maxMagnitude = 15;
    float maxWobbleTime = 3;
    static constexpr auto JsonFields() {
      return std::tuple{JsonField{"hitMagnitudeMod", &RimWobble::hitMagnitudeMod},
                        JsonField{"wobbleAmplitude", &RimWobble::wobbleAmplitude},
                        JsonField{"wobbleTimeMod", &RimWobble::wobbleTimeMod},
                        JsonField{"rotateFrequency", &RimWobble::rotateFrequency},
                        JsonField{"minMagnitude", &RimWobble::minMagnitude},
                        JsonField{"maxMagnitude", &RimWobble::maxMagnitude},
                        JsonField{"maxWobbleTime", &RimWobble::maxWobbleTime}};
    }
  };
  // What holds the board up. Only placement objects for the art; nothing here collides.
  struct Support {
    std::string kind = "Pole";  // "Pole", "WaterBase", "Hanging" or "BendedPole"
    float distanceBehindBoard = 0.6f;
    static constexpr auto JsonFields() {
      return std::tuple{JsonField{"kind", &Support::kind},
                        JsonField{"distanceBehindBoard", &Support::distanceBehindBoard}};
    }
  };

  std::string name = "Simple";
  Hoop hoop;
  Backboard backboard;
  ScoreTriggers scoreTriggers;
  Net net;
  PushAway pushAway;
  StuckPlayerFix stuckPlayerFix;
  RimWobble rimWobble;
  Support support;

  static constexpr auto JsonFields() {
    return std::tuple{JsonField{"name", &BasketModel::name},
                      JsonField{"hoop", &BasketModel::hoop},
                      JsonField{"backboard", &BasketModel::backboard},
                      JsonField{"scoreTriggers", &BasketModel::scoreTriggers},
                      JsonField{"net", &BasketModel::net},
                      JsonField{"pushAway", &BasketModel::pushAway},
                      JsonField{"stuckPlayerFix", &BasketModel::stuckPlayerFix},
                      JsonField{"rimWobble", &BasketModel::rimWobble},
                      JsonField{"support", &BasketModel::support}};
  }

  // Puts every value the basket cannot be built with (sizes not above 0, counts out of range,
  // a hoop too small for its rim) back to its default, naming each in `problems`.
  void Validate(std::string& problems);
};

// "Simple", "WaterBase", "Large", "SimpleHanging", "SimpleBendedPole".
const char* NetTypeName(NetType type);
// The model of a NetType from "Data/Baskets/<name>" under the content roots. A missing or
// unreadable file, or a field of the wrong type or out of range, logs an error and keeps the
// defaults for what it could not use.
BasketModel LoadBasketModel(NetType type);
// The same from text (`origin` names it in errors).
BasketModel BasketModelFromJson(std::string_view text, std::string_view origin);

}  // namespace slamvik
