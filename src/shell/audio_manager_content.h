/*
 * Describes the manager's sound set-up as plain data and lists, in each JsonFields, which JSON key
 * belongs to which member, with collections nested as records of their own.
 */
#pragma once
// The authored set-up of the audio manager, content/Audio/AudioManager.json: clip names per
// list ("Audio/<name>.wav" each) and the manager's switches.

#include <string>
#include <tuple>
#include <vector>

#include "engine/json/json_record.h"

namespace slamvik {

struct AudioManagerContent {
  struct Collection {
    std::string asset;  // the data asset's name, by which it is found
    std::string Name;
    std::vector<std::string> AudioClips;
    static constexpr auto JsonFields() {
      return std::tuple{engine::JsonField{"asset", &Collection::asset}, engine::JsonField{"Name", &Collection::Name},
                        engine::JsonField{"AudioClips", &Collection::AudioClips}};
    }
  };
  std::vector<std::string> PlayerNames;
  std::vector<std::string> SFXClips;
  // Order matters: MusicTrack numbers are positions in the manager's list of the same name, so
  // Menu (0) stands for the first name and Rematch (4) for the fifth.
  std::vector<std::string> MusicClips;
  std::vector<Collection> ClipCollections;
  // Initialised so that a record built without any JSON has all three switches off.
  bool UseInstancesForSFX = false;
  bool PlayMusicAtStart = false;
  bool LoopMusic = false;

  // A member added to the struct needs an entry here too; one left out has no JSON key.
  static constexpr auto JsonFields() {
    using engine::JsonField;
    return std::tuple{JsonField{"PlayerNames", &AudioManagerContent::PlayerNames},
                      JsonField{"SFXClips", &AudioManagerContent::SFXClips},
                      JsonField{"MusicClips", &AudioManagerContent::MusicClips},
                      JsonField{"ClipCollections", &AudioManagerContent::ClipCollections},
                      JsonField{"UseInstancesForSFX", &AudioManagerContent::UseInstancesForSFX},
                      JsonField{"PlayMusicAtStart", &AudioManagerContent::PlayMusicAtStart},
                      JsonField{"LoopMusic", &AudioManagerContent::LoopMusic}};
  }
};

}  // namespace slamvik
