/*
 * Turns the authored commentary script into shared voice assets with their clips loaded up front.
 * Load parses the JSON and hands it to FromScript, which builds the lines before the containers
 * because containers refer to lines by key. The random getters draw from the caller's stream, so
 * the caller controls the sequence, and they return null on an empty list.
 */
#include "src/presentation/commentary_assets.h"

#include "engine/core/log.h"
#include "src/shell/content_json.h"

namespace slamvik {

namespace {
// The number of texts decides how many numbered clips are tried. A missing one shortens the list,
// so positions need not match variant numbers: with three texts and no clip 2, clips[1] is variant
// 3.
ClipList LoadVariants(const std::string& key, size_t count) {
  ClipList clips;
  for (size_t i = 1; i <= count; ++i)
    if (auto clip = AudioClip::Load(std::string(CommentaryScript::ClipFolder) + key + "_" + std::to_string(i)))
      clips.push_back(std::move(clip));
  return clips;
}

// An out-of-range number becomes the enum's zero value, not the nearest end: a nameAttachment of 6
// gives None, not Both.
template <class Enum>
Enum Clamped(int value, Enum last) {
  return value >= 0 && value <= static_cast<int>(last) ? static_cast<Enum>(value) : Enum{};
}
}  // namespace

std::shared_ptr<SO_CommentaryVoiceLine> SO_CommentaryVoiceLineContainer::GetVoiceClip(RandomStream& random) const {
  if (voiceLines.empty()) return nullptr;
  return voiceLines[static_cast<size_t>(random.Range(0, static_cast<int>(voiceLines.size())))];
}

std::shared_ptr<AudioClip> SO_AudioClipCollection::GetRandomClip(RandomStream& random) const {
  if (clips.empty()) return nullptr;
  return clips[static_cast<size_t>(random.Range(0, static_cast<int>(clips.size())))];
}

std::shared_ptr<SO_NameIDVoiceLine> SO_NameIDDatabase::GetNameVoiceLineByID(int id) const {
  for (const auto& entry : nameIDs)
    if (entry && entry->playerID == id) return entry;
  return nullptr;
}

// The entry itself is never null, even when neither clip loads, so callers can store it and need
// only check the clip they want.
std::shared_ptr<SO_NameIDVoiceLine> NameCallsOf(int playerID, const std::string& secondName) {
  auto entry = std::make_shared<SO_NameIDVoiceLine>();
  entry->playerID = playerID;
  entry->nameStandard = AudioClip::Load(secondName + CommentaryScript::NameStandardSuffix);
  entry->nameExcited = AudioClip::Load(secondName + CommentaryScript::NameExcitedSuffix);
  return entry;
}

std::shared_ptr<CommentaryLibrary> CommentaryLibrary::FromScript(const CommentaryScript& script) {
  auto library = std::make_shared<CommentaryLibrary>();
  for (const auto& l : script.lines) {
    auto line = std::make_shared<SO_CommentaryVoiceLine>();
    line->name = l.key;
    line->audioClips = LoadVariants(l.key, l.texts.size());
    line->nameAttachment = Clamped(l.nameAttachment, CommentaryNameAttachment::Both);
    line->percentChanceOfNameAttach = l.percentChanceOfNameAttach;
    // A repeated key replaces the earlier line. Containers share this object rather than copying
    // it.
    library->lines[l.key] = line;
  }
  for (const auto& c : script.containers) {
    auto container = std::make_shared<SO_CommentaryVoiceLineContainer>();
    container->name = c.key;
    for (const auto& key : c.lines) {
      auto found = library->lines.find(key);
      // An unknown key costs the group only that one line. If no key resolves, the container stays
      // empty and GetVoiceClip returns null.
      if (found == library->lines.end()) {
        Log::Error(Log::Text("Commentary: the group \"", c.key, "\" names no line \"", key, "\""));
        continue;
      }
      container->voiceLines.push_back(found->second);
    }
    library->containers[c.key] = container;
  }
  for (const auto& c : script.collections) {
    auto collection = std::make_shared<SO_AudioClipCollection>();
    collection->name = c.key;
    collection->clips = LoadVariants(c.key, c.texts.size());
    library->collections[c.key] = collection;
  }
  for (const auto& c : script.courts) {
    auto court = std::make_shared<SO_LevelIDVoiceLine>();
    court->levelID = c.levelID;
    court->levelStandard = AudioClip::Load(c.shortCode + CommentaryScript::CourtSuffix);
    court->levelTimeOfDay = Clamped(c.levelTimeOfDay, LevelTimeOfDay::Either);
    court->chanceOfTimeOfDay = c.chanceOfTimeOfDay;
    library->levels->nameIDs.push_back(court);
  }
  for (const auto& t : script.timeRemaining) {
    auto line = std::make_shared<SO_TimeRemainingLine>();
    line->name = t.key;
    line->audioClips = LoadVariants(t.key, t.texts.size());
    line->timeRemainingToPlay = t.timeRemainingToPlay;
    library->timeRemaining.push_back(line);
  }
  return library;
}

std::shared_ptr<CommentaryLibrary> CommentaryLibrary::Load(std::string_view path) {
  CommentaryScript script;
  if (!ReadContentJson(path, script)) {
    Log::Error(Log::Text("Commentary: the script \"", path, "\" is missing or malformed; the match has no commentary"));
    return nullptr;
  }
  return FromScript(script);
}

}  // namespace slamvik
