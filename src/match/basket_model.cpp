/*
 * Turns a basket type into a set of numbers a basket can be built with, falling back to defaults
 * instead of failing. A load maps the type to a name and a path, reads the text and lets the JSON
 * reader write over a model that already holds its defaults. Validation then judges what was read
 * and gathers its complaints in one string for a single log line. Models are returned by value and
 * nothing is cached, so a caller learns of trouble from the error log, not from the result.
 */
#include "src/match/basket_model.h"

#include "engine/core/log.h"
#include "engine/core/resources.h"

namespace slamvik {

namespace {
// Appends to a comma-separated list; an empty string at the end means nothing had to be replaced.
void Note(std::string& problems, const char* what) {
  if (!problems.empty()) problems += ", ";
  problems += what;
}
// Above 0, else the default.
void Positive(float& v, float fallback, const char* what, std::string& problems) {
  // Written as "accept when above 0", so a NaN fails the test and is replaced too.
  if (v > 0) return;
  v = fallback;
  Note(problems, what);
}
void NotNegative(float& v, float fallback, const char* what, std::string& problems) {
  // Zero passes here, unlike in Positive: a board touching the rim (gap 0) or a net closing to a
  // point can still be built.
  if (v >= 0) return;
  v = fallback;
  Note(problems, what);
}
// Both ends are allowed. A value outside goes to the default, not to the nearer end: 12 shard
// columns become 4, not 8.
void InRange(int& v, int lo, int hi, int fallback, const char* what, std::string& problems) {
  if (v >= lo && v <= hi) return;
  v = fallback;
  Note(problems, what);
}
}  // namespace

void BasketModel::Validate(std::string& problems) {
  // A fresh model supplies the fallbacks, so the defaults are written down once, in the member
  // initialisers.
  const BasketModel d;
  Positive(hoop.height, d.hoop.height, "hoop.height", problems);
  Positive(hoop.radius, d.hoop.radius, "hoop.radius", problems);
  Positive(hoop.rimRadius, d.hoop.rimRadius, "hoop.rimRadius", problems);
  NotNegative(hoop.backboardGap, d.hoop.backboardGap, "hoop.backboardGap", problems);
  // Checked after the single values, so both are above 0 here. Both are reset because one alone
  // may still clash: with radius 0.8 and rim 0.5, restoring just the radius to 0.7 would leave 1.0
  // against 0.7.
  if (hoop.rimRadius * 2 >= hoop.radius) {
    hoop.radius = d.hoop.radius;
    hoop.rimRadius = d.hoop.rimRadius;
    Note(problems, "hoop.radius too small for hoop.rimRadius");
  }
  Positive(backboard.width, d.backboard.width, "backboard.width", problems);
  Positive(backboard.height, d.backboard.height, "backboard.height", problems);
  Positive(backboard.thickness, d.backboard.thickness, "backboard.thickness", problems);
  // The builder divides the board's size by these counts, so 0 must not get through; the upper
  // ends keep a board to 64 shard bodies.
  InRange(backboard.shardColumns, 1, 8, d.backboard.shardColumns, "backboard.shardColumns", problems);
  InRange(backboard.shardRows, 1, 8, d.backboard.shardRows, "backboard.shardRows", problems);
  NotNegative(backboard.minShatterRange, d.backboard.minShatterRange, "backboard.minShatterRange", problems);
  // Equal ends are allowed. A file that sets just the minimum, to 2.0, meets the default maximum
  // of 1.5, and the pair returns to 0.6 and 1.5.
  if (backboard.maxShatterRange < backboard.minShatterRange) {
    backboard.minShatterRange = d.backboard.minShatterRange;
    backboard.maxShatterRange = d.backboard.maxShatterRange;
    Note(problems, "backboard.maxShatterRange below backboard.minShatterRange");
  }
  Positive(scoreTriggers.width, d.scoreTriggers.width, "scoreTriggers.width", problems);
  Positive(scoreTriggers.thickness, d.scoreTriggers.thickness, "scoreTriggers.thickness", problems);
  Positive(scoreTriggers.bottomBelowRim, d.scoreTriggers.bottomBelowRim, "scoreTriggers.bottomBelowRim", problems);
  NotNegative(scoreTriggers.topScoreTriggerOffset, d.scoreTriggers.topScoreTriggerOffset,
              "scoreTriggers.topScoreTriggerOffset", problems);
  NotNegative(scoreTriggers.bottomScroreTriggerOffset, d.scoreTriggers.bottomScroreTriggerOffset,
              "scoreTriggers.bottomScroreTriggerOffset", problems);
  InRange(net.columns, 3, 64, d.net.columns, "net.columns", problems);
  InRange(net.rows, 2, 32, d.net.rows, "net.rows", problems);
  NotNegative(net.bottomRadius, d.net.bottomRadius, "net.bottomRadius", problems);
  Positive(net.length, d.net.length, "net.length", problems);
  Positive(pushAway.depth, d.pushAway.depth, "pushAway.depth", problems);
  Positive(pushAway.height, d.pushAway.height, "pushAway.height", problems);
  Positive(stuckPlayerFix.radius, d.stuckPlayerFix.radius, "stuckPlayerFix.radius", problems);
  Positive(stuckPlayerFix.timeToDisable, d.stuckPlayerFix.timeToDisable, "stuckPlayerFix.timeToDisable", problems);
  Positive(stuckPlayerFix.timeToEnable, d.stuckPlayerFix.timeToEnable, "stuckPlayerFix.timeToEnable", problems);
  NotNegative(rimWobble.maxWobbleTime, d.rimWobble.maxWobbleTime, "rimWobble.maxWobbleTime", problems);
  // The match is exact, including case. The builder would give an unknown kind a plain pole
  // anyway; the check makes the mistake show in the log.
  if (support.kind != "Pole" && support.kind != "WaterBase" && support.kind != "Hanging" &&
      support.kind != "BendedPole") {
    support.kind = d.support.kind;
    Note(problems, "support.kind");
  }
}

// These names form both the data path and the template path, so changing one means renaming its
// data file as well.
const char* NetTypeName(NetType type) {
  switch (type) {
    case NetType::Simple:
      return "Simple";
    case NetType::WaterBase:
      return "WaterBase";
    case NetType::Large:
      return "Large";
    case NetType::SimpleHanging:
      return "SimpleHanging";
    case NetType::SimpleBendedPole:
      return "SimpleBendedPole";
  }
  // Reached just for a value outside the enumerators.
  return "Simple";
}

BasketModel BasketModelFromJson(std::string_view text, std::string_view origin) {
  BasketModel model;
  JsonReadReport report;
  if (!ReadJsonInto(text, model, &report)) {
    // Two failures differ here: text that does not parse gives a wholly default model, while
    // wrongly typed fields are listed and the rest of the file still counts.
    if (!report.parsed) {
      Log::Error(Log::Text("Basket model '", origin, "' is not readable (", report.error, "); using the defaults"));
      return BasketModel{};
    }
    std::string keys;
    for (const std::string& k : report.invalid) keys += (keys.empty() ? "" : ", ") + k;
    Log::Error(Log::Text("Basket model '", origin, "': wrongly typed ", keys, "; their defaults are used"));
  }
  std::string problems;
  // Runs even after type errors, since the fields that were read may still be out of range.
  model.Validate(problems);
  if (!problems.empty())
    Log::Error(Log::Text("Basket model '", origin, "': unusable ", problems, "; their defaults are used"));
  return model;
}

BasketModel LoadBasketModel(NetType type) {
  std::string path = std::string("Data/Baskets/") + NetTypeName(type);
  std::optional<std::string> text = Resources::LoadText(path);
  if (!text) {
    Log::Error(Log::Text("No basket model '", path, "' under the content folders; using the defaults"));
    BasketModel model;
    // The defaults call themselves "Simple", so the requested type's name is put in by hand.
    model.name = NetTypeName(type);
    return model;
  }
  return BasketModelFromJson(*text, path);
}

}  // namespace slamvik
