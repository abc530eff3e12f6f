/*
 * Builds a crowd model from JSON in two steps: the text is read into records that hold only names,
 * then Groups and Clips turn the names into sprites and clips. An entry that cannot be resolved is
 * dropped and the rest of the model is kept; text that does not parse gives null. LoadCrowdModel
 * puts file reading and a cache by path in front of CrowdModelFromJson, which itself keeps nothing
 * between calls.
 */
#include "src/presentation/crowd_model.h"

#include <map>

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/render/sprite_sheet.h"

namespace slamvik {

namespace {

// A CrowdGroup as the file gives it, with names in place of sprites. Groups copies the frame times
// and the limit over CrowdGroup's own defaults, so the defaults that count for a loaded group are
// these.
struct GroupFile {
  std::string name;
  std::vector<std::string> normal, cheering;
  float normalFrameTime = 0.3f, cheeringFrameTime = 0.15f;
  int maxInstances = 0;
  static constexpr auto JsonFields() {
    return std::tuple{JsonField{"name", &GroupFile::name},
                      JsonField{"normal", &GroupFile::normal},
                      JsonField{"cheering", &GroupFile::cheering},
                      JsonField{"normalFrameTime", &GroupFile::normalFrameTime},
                      JsonField{"cheeringFrameTime", &GroupFile::cheeringFrameTime},
                      JsonField{"maxInstances", &GroupFile::maxInstances}};
  }
};

// A list added here must also be named in JsonFields and resolved in CrowdModelFromJson, or it
// never reaches the model.
struct ModelFile {
  std::vector<GroupFile> crowdGroups, uniqueGroups;
  std::vector<std::string> ambience, incidents, cheers, boos, applause, laughter;
  static constexpr auto JsonFields() {
    return std::tuple{
        JsonField{"crowdGroups", &ModelFile::crowdGroups}, JsonField{"uniqueGroups", &ModelFile::uniqueGroups},
        JsonField{"ambience", &ModelFile::ambience},       JsonField{"incidents", &ModelFile::incidents},
        JsonField{"cheers", &ModelFile::cheers},           JsonField{"boos", &ModelFile::boos},
        JsonField{"applause", &ModelFile::applause},       JsonField{"laughter", &ModelFile::laughter}};
  }
};

// "Sheet#Sprite", the sheet under Art/SpriteSheets/ as layouts name it.
std::shared_ptr<Sprite> FindSprite(std::string_view text) {
  // Splits at the first '#': "Stand#Fan2" looks for Fan2 in "Art/SpriteSheets/Stand". Text without
  // one gives null, which Sprites logs like an unknown sprite.
  size_t hash = text.find('#');
  if (hash == std::string_view::npos) return nullptr;
  return SpriteSheets::Find("Art/SpriteSheets/" + std::string(text.substr(0, hash)), text.substr(hash + 1));
}

// Keeps the order of the names but not their positions: if the second of three is not found, the
// third becomes frame 1.
std::vector<std::shared_ptr<Sprite>> Sprites(const std::vector<std::string>& names, std::string_view origin) {
  std::vector<std::shared_ptr<Sprite>> out;
  for (const std::string& name : names) {
    if (auto sprite = FindSprite(name))
      out.push_back(std::move(sprite));
    else
      Log::Error(std::string(origin) + ": no sprite \"" + name + "\"");
  }
  return out;
}

std::vector<std::shared_ptr<AudioClip>> Clips(const std::vector<std::string>& names) {
  std::vector<std::shared_ptr<AudioClip>> out;
  // AudioClip::Load logs a missing clip itself.
  for (const std::string& name : names)
    if (auto clip = AudioClip::Load(name)) out.push_back(std::move(clip));
  return out;
}

std::vector<std::shared_ptr<const CrowdGroup>> Groups(const std::vector<GroupFile>& files, std::string_view origin) {
  std::vector<std::shared_ptr<const CrowdGroup>> out;
  for (const GroupFile& f : files) {
    auto group = std::make_shared<CrowdGroup>();
    group->name = f.name;
    group->normal = Sprites(f.normal, origin);
    // May stay empty; only the normal frames decide whether the group is kept.
    group->cheering = Sprites(f.cheering, origin);
    group->normalFrameTime = f.normalFrameTime;
    group->cheeringFrameTime = f.cheeringFrameTime;
    group->maxInstances = f.maxInstances;
    // A seat needs a first normal frame to show.
    if (group->normal.empty()) {
      Log::Error(std::string(origin) + ": crowd group \"" + f.name + "\" has no normal frame; left out");
      continue;
    }
    out.push_back(std::move(group));
  }
  return out;
}

}  // namespace

std::shared_ptr<const CrowdModel> CrowdModelFromJson(std::string_view text, std::string_view origin) {
  ModelFile file;
  JsonReadReport report;
  // A false result alone is not fatal: if the text parsed, the fields that fitted are used and the
  // wrongly typed ones are logged below.
  if (!ReadJsonInto(text, file, &report) && !report.parsed) {
    Log::Error(std::string(origin) + ": not a crowd model: " + report.error);
    return nullptr;
  }
  for (const std::string& key : report.invalid)
    Log::Error(std::string(origin) + ": wrongly typed " + key + "; left out");
  auto model = std::make_shared<CrowdModel>();
  model->crowdGroups = Groups(file.crowdGroups, origin);
  model->uniqueGroups = Groups(file.uniqueGroups, origin);
  model->ambience = Clips(file.ambience);
  model->incidents = Clips(file.incidents);
  model->cheers = Clips(file.cheers);
  model->boos = Clips(file.boos);
  model->applause = Clips(file.applause);
  model->laughter = Clips(file.laughter);
  return model;
}

std::shared_ptr<const CrowdModel> LoadCrowdModel(std::string_view path) {
  // Holds each model until the program ends, so later edits to the file are not picked up. The
  // transparent std::less<> lets find take the string_view without building a string.
  static std::map<std::string, std::shared_ptr<const CrowdModel>, std::less<>> cache;
  if (auto found = cache.find(path); found != cache.end()) return found->second;
  std::string file = std::string(path) + ".json";
  std::optional<std::string> text = Resources::LoadText(file);
  if (!text) {
    Log::Error("no crowd model \"" + file + "\"");
    return nullptr;
  }
  auto model = CrowdModelFromJson(*text, file);
  // A failure is not stored, so the next call for that path reads the file and logs again.
  if (model) cache.emplace(std::string(path), model);
  return model;
}

}  // namespace slamvik
