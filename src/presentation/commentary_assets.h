#pragma once
// The commentator's voice assets, read from the authored commentary script
// (content/Data/Commentary/Script.json), whose every text tools/sound_baker speaks at build
// time: a line's variant i is the clip "Commentary/<key>_<i>" (from 1), a court's line
// "<ShortCode>_Court", and a player's name calls "<SecondName> 1_1_P" (plain) and
// "<SecondName> 1_1_E" (excited). A clip whose file is missing is left out.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/random_stream.h"
#include "engine/core/resources.h"
#include "engine/json/json_record.h"
#include "src/slamvik.h"

namespace slamvik {

enum class CommentaryNameAttachment {
  None = 0,
  StandardPrefix = 1,
  ExcitedPrefix = 2,
  StandardSuffix = 3,
  ExcitedSuffix = 4,
  Both = 5
};
enum class LevelTimeOfDay { None = 0, Day = 1, Night = 2, Either = 3 };

using ClipList = std::vector<std::shared_ptr<engine::AudioClip>>;

class SO_CommentaryVoiceLine final : public engine::Asset {
 public:
  ClipList audioClips;
  CommentaryNameAttachment nameAttachment = CommentaryNameAttachment::None;
  int percentChanceOfNameAttach = 100;
  int _lastIndex = 0;
};

class SO_CommentaryVoiceLineContainer final : public engine::Asset {
 public:
  std::vector<std::shared_ptr<SO_CommentaryVoiceLine>> voiceLines;
  // A uniformly drawn line; nothing when there are none.
  std::shared_ptr<SO_CommentaryVoiceLine> GetVoiceClip(engine::RandomStream& random) const;
};

class SO_AudioClipCollection final : public engine::Asset {
 public:
  ClipList clips;
  std::shared_ptr<engine::AudioClip> GetRandomClip(engine::RandomStream& random) const;
};

class SO_NameIDVoiceLine final : public engine::Asset {
 public:
  std::shared_ptr<engine::AudioClip> nameStandard, nameExcited;
  int playerID = -1;
};

class SO_NameIDDatabase final : public engine::Asset {
 public:
  std::vector<std::shared_ptr<SO_NameIDVoiceLine>> nameIDs;
  // The first entry with that player id, or nothing.
  std::shared_ptr<SO_NameIDVoiceLine> GetNameVoiceLineByID(int id) const;
};

class SO_LevelIDVoiceLine final : public engine::Asset {
 public:
  std::shared_ptr<engine::AudioClip> levelStandard;
  int levelID = 0;
  LevelTimeOfDay levelTimeOfDay = LevelTimeOfDay::None;
  int chanceOfTimeOfDay = 50;
};

class SO_LevelIDDatabase final : public engine::Asset {
 public:
  std::vector<std::shared_ptr<SO_LevelIDVoiceLine>> nameIDs;
};

class SO_TimeRemainingLine final : public engine::Asset {
 public:
  ClipList audioClips;
  float timeRemainingToPlay = 0;
  int _lastIndex = 0;
};

// The script file as authored; the baker reads the same file.
struct CommentaryScript {
  static constexpr const char* DefaultPath = "Data/Commentary/Script";
  static constexpr const char* ClipFolder = "Commentary/";
  static constexpr const char* NameStandardSuffix = " 1_1_P";
  static constexpr const char* NameExcitedSuffix = " 1_1_E";
  static constexpr const char* CourtSuffix = "_Court";

  struct Line {
    std::string key;
    int nameAttachment = 0;
    int percentChanceOfNameAttach = 100;
    std::vector<std::string> texts;
    static constexpr auto JsonFields() {
      using engine::JsonField;
      return std::tuple{JsonField{"key", &Line::key}, JsonField{"nameAttachment", &Line::nameAttachment},
                        JsonField{"percentChanceOfNameAttach", &Line::percentChanceOfNameAttach},
                        JsonField{"texts", &Line::texts}};
    }
  };
  struct Container {
    std::string key;
    std::vector<std::string> lines;
    static constexpr auto JsonFields() {
      using engine::JsonField;
      return std::tuple{JsonField{"key", &Container::key}, JsonField{"lines", &Container::lines}};
    }
  };
  struct Court {
    int levelID = 0;
    std::string shortCode;
    int levelTimeOfDay = 0;
    int chanceOfTimeOfDay = 50;
    std::string text;
    static constexpr auto JsonFields() {
      using engine::JsonField;
      return std::tuple{JsonField{"levelID", &Court::levelID}, JsonField{"shortCode", &Court::shortCode},
                        JsonField{"levelTimeOfDay", &Court::levelTimeOfDay},
                        JsonField{"chanceOfTimeOfDay", &Court::chanceOfTimeOfDay}, JsonField{"text", &Court::text}};
    }
  };
  struct TimeLine {
    std::string key;
    float timeRemainingToPlay = 0;
    std::vector<std::string> texts;
    static constexpr auto JsonFields() {
      using engine::JsonField;
      return std::tuple{JsonField{"key", &TimeLine::key},
                        JsonField{"timeRemainingToPlay", &TimeLine::timeRemainingToPlay},
                        JsonField{"texts", &TimeLine::texts}};
    }
  };

  std::vector<Line> lines;            // single lines and the lines of containers
  std::vector<Container> containers;  // groups of lines
  std::vector<Line> collections;      // introductions: plain clip sets (no names attached)
  std::vector<Court> courts;
  std::vector<TimeLine> timeRemaining;

  static constexpr auto JsonFields() {
    using engine::JsonField;
    return std::tuple{
        JsonField{"lines", &CommentaryScript::lines}, JsonField{"containers", &CommentaryScript::containers},
        JsonField{"collections", &CommentaryScript::collections}, JsonField{"courts", &CommentaryScript::courts},
        JsonField{"timeRemaining", &CommentaryScript::timeRemaining}};
  }
};

// The script's assets by key, with their clips loaded.
struct CommentaryLibrary {
  std::map<std::string, std::shared_ptr<SO_CommentaryVoiceLine>, std::less<>> lines;
  std::map<std::string, std::shared_ptr<SO_CommentaryVoiceLineContainer>, std::less<>> containers;
  std::map<std::string, std::shared_ptr<SO_AudioClipCollection>, std::less<>> collections;
  std::shared_ptr<SO_LevelIDDatabase> levels = std::make_shared<SO_LevelIDDatabase>();
  std::vector<std::shared_ptr<SO_TimeRemainingLine>> timeRemaining;

  // Nothing, with an error logged, when the script is missing or malformed.
  static std::shared_ptr<CommentaryLibrary> Load(std::string_view path = CommentaryScript::DefaultPath);
  static std::shared_ptr<CommentaryLibrary> FromScript(const CommentaryScript& script);
};

// The name calls of one player: both clips by second name (either may be missing).
std::shared_ptr<SO_NameIDVoiceLine> NameCallsOf(int playerID, const std::string& secondName);

}  // namespace slamvik
