/*
 * Bakes speech into WAV files, redoing only what changed. The player list and the script are first
 * turned into one list of SpokenClip entries, their names checked on the way, and the fixed
 * rematch lines are added. Each entry is then compared with the manifest of the last bake and,
 * unless it matches and its file is still there, goes through Speak, Track and WriteWav. The new
 * manifest is written last, once all the clips have succeeded.
 */
#include "spoken_clips.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <vector>

#include "speech.h"
#include "synth.h"

namespace sound_baker {

namespace {

struct SpokenClip {
  // Also the clip's key in the manifest, so renaming a clip makes it be spoken again.
  std::string file;  // relative to the output folder, without ".wav"
  std::string text;
  Voice voice;
};

bool ReadJson(const std::string& path, nlohmann::json& out, std::string& error) {
  std::ifstream in(path);
  if (!in) {
    error = "cannot read " + path;
    return false;
  }
  // With exceptions turned off, a syntax error comes back as a discarded value, which is tested
  // below.
  out = nlohmann::json::parse(in, nullptr, false);
  if (out.is_discarded()) {
    error = path + " is not JSON";
    return false;
  }
  return true;
}

// A name or key becomes a file name: nothing that could leave the output folder.
bool Safe(const std::string& name) {
  return !name.empty() && name.find_first_of("/\\") == std::string::npos && name != "." && name != "..";
}

// Adds two clips for each distinct SecondName: "Smith" gives "Smith 1_1_P" saying "Smith" and
// "Smith 1_1_E" saying "Smith!" in the quicker, higher voice. One bad player fails the whole read.
bool ReadNameCalls(const std::string& path, std::vector<SpokenClip>& clips, std::string& error) {
  nlohmann::json players;
  if (!ReadJson(path, players, error)) return false;
  if (!players.is_array()) {
    error = path + " is not a JSON array of players";
    return false;
  }
  std::set<std::string> seen;
  for (size_t i = 0; i < players.size(); ++i) {
    const nlohmann::json& p = players[i];
    if (!p.is_object() || !p.contains("SecondName") || !p["SecondName"].is_string() ||
        !Safe(p["SecondName"].get<std::string>())) {
      error = path + ": player " + std::to_string(i) + " has no SecondName that can name a file";
      return false;
    }
    std::string name = p["SecondName"].get<std::string>();
    // Players who share a SecondName would share the same two files, so only the first adds clips.
    if (!seen.insert(name).second) continue;
    clips.push_back({name + " 1_1_P", name, PlainVoice});
    clips.push_back({name + " 1_1_E", name + "!", ExcitedVoice});
  }
  return true;
}

// Every text of the script's lists that carry "texts" (lines, collections, call-outs), and the
// courts' lines.
bool ReadScript(const std::string& path, std::vector<SpokenClip>& clips, std::string& error) {
  nlohmann::json script;
  if (!ReadJson(path, script, error)) return false;
  if (!script.is_object()) {
    error = path + " is not a JSON object";
    return false;
  }
  for (const char* list : {"lines", "collections", "timeRemaining"}) {
    // A list may be absent, but each entry of a list that is present must be complete.
    if (!script.contains(list)) continue;
    for (const nlohmann::json& entry : script[list]) {
      if (!entry.is_object() || !entry.contains("key") || !entry["key"].is_string() ||
          !Safe(entry["key"].get<std::string>()) || !entry.contains("texts") || !entry["texts"].is_array()) {
        error = path + ": an entry of \"" + list + "\" has no key that can name a file, or no texts";
        return false;
      }
      const std::string key = entry["key"].get<std::string>();
      // Numbering restarts for each entry: key "intro" with two texts gives "Commentary/intro_1"
      // and "Commentary/intro_2". The number is the position in the list, so a text inserted at
      // the front shifts the later ones and they are spoken again.
      int i = 0;
      for (const nlohmann::json& text : entry["texts"]) {
        if (!text.is_string()) {
          error = path + ": \"" + key + "\" has a text that is not a string";
          return false;
        }
        clips.push_back({"Commentary/" + key + "_" + std::to_string(++i), text.get<std::string>(), PlainVoice});
      }
    }
  }
  if (script.contains("courts"))
    for (const nlohmann::json& court : script["courts"]) {
      if (!court.is_object() || !court.contains("shortCode") || !court["shortCode"].is_string() ||
          !Safe(court["shortCode"].get<std::string>()) || !court.contains("text") || !court["text"].is_string()) {
        error = path + ": a court has no shortCode that can name a file, or no text";
        return false;
      }
      clips.push_back({court["shortCode"].get<std::string>() + "_Court", court["text"].get<std::string>(), PlainVoice});
    }
  return true;
}

// The manifest's value for a clip, holding all that Speak is given: "Rematch?" in the plain voice
// becomes "Rematch?|150|60". A new input that alters the sound must be added here, or clips
// already baked would be kept as they are.
std::string Said(const SpokenClip& c) {
  return c.text + "|" + std::to_string(c.voice.rate) + "|" + std::to_string(c.voice.pitch);
}

// The simulated opponent's lines in the rematch scene, spoken as its speech bubble shows them.
void AddRematchSpeech(std::vector<SpokenClip>& clips) {
  clips.push_back({"Speech/CantPlay", "Can't play now, gotta go!", PlainVoice});
  clips.push_back({"Speech/RematchRequest", "Rematch?", PlainVoice});
  clips.push_back({"Speech/RematchAccepted", "You're on!", ExcitedVoice});
}

}  // namespace

bool BakeSpokenClips(const std::string& outFolder, const std::string& playersJson, const std::string& scriptJson,
                     int& spoken, std::string& error) {
  namespace fs = std::filesystem;
  std::vector<SpokenClip> clips;
  // Both inputs are read in full before anything is written, so a bad entry leaves the output
  // folder untouched.
  if (!ReadNameCalls(playersJson, clips, error) || !ReadScript(scriptJson, clips, error)) return false;
  AddRematchSpeech(clips);
  const fs::path out(outFolder);
  std::error_code ec;
  for (const char* folder : {"Commentary", "Speech"}) {
    // Makes the output folder too, as the parent, for the name calls and court lines that sit
    // directly in it. A folder that already exists is no error.
    fs::create_directories(out / folder, ec);
    if (ec) {
      error = "cannot create " + (out / folder).string() + ": " + ec.message();
      return false;
    }
  }
  const fs::path manifestPath = out / "spoken.manifest.json";
  nlohmann::json before = nlohmann::json::object();
  {
    std::ifstream in(manifestPath);
    if (in) before = nlohmann::json::parse(in, nullptr, false);
    if (!before.is_object()) before = nlohmann::json::object();  // unreadable: speak everything
  }
  // Built afresh from the current clips, so entries for clips no longer in the inputs drop out.
  nlohmann::json after = nlohmann::json::object();
  spoken = 0;
  for (const SpokenClip& c : clips) {
    const fs::path file = out / (c.file + ".wav");
    const std::string said = Said(c);
    // The text and voice must match and the file must exist, so deleting a WAV file is enough to
    // have it spoken again.
    if (before.contains(c.file) && before[c.file] == said && fs::exists(file, ec)) {
      after[c.file] = said;
      continue;
    }
    Speech speech;
    // Returning here leaves the old manifest in place, so with the same inputs the next bake
    // speaks this run's changed clips again.
    if (!Speak(c.text, speech, &error, c.voice)) return false;
    Track t = Track::FromPcm(speech.rate, speech.samples);
    // Brings the loudest sample of each clip to 0.85 of full scale, so clips peak alike whatever
    // level the voice gave.
    t.Normalize(0.85);
    if (!WriteWav(file.string(), t, &error)) return false;
    after[c.file] = said;
    ++spoken;
  }
  // Written through a temporary file, so a stopped bake leaves the old manifest or the new.
  const fs::path temporary = manifestPath.string() + ".tmp";
  {
    // The enclosing block closes the stream before the file is renamed.
    std::ofstream outFile(temporary);
    outFile << after.dump(1) << "\n";
    if (!outFile) {
      error = "cannot write " + temporary.string();
      return false;
    }
  }
  fs::rename(temporary, manifestPath, ec);
  if (ec) {
    error = "cannot write " + manifestPath.string() + ": " + ec.message();
    return false;
  }
  return true;
}

}  // namespace sound_baker
