// content/Audio/AudioManager.json: every clip it names is baked and loads, the tracks are in
// their order, and every catalogue player has a name call.

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_system.h"
#include "engine/core/resources.h"
#include "src/shell/audio_manager.h"
#include "src/shell/audio_manager_content.h"
#include "src/shell/content_json.h"
#include "tests/support/runtime_fixture.h"

namespace slamvik::testing {
namespace {

// Works on the game's real content folders instead of clips made in the test, so a missing or
// misnamed file fails here.
class AudioContentTest : public RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    Resources::ClearContentRoots();
    // The clip cache is shared between tests. A clip left in it under the same name could hide a
    // file that is missing.
    AudioClip::ClearCache();
    Resources::AddContentRoot(SLAMVIK_CONTENT_BAKED_DIR);
    Resources::AddContentRoot(std::string(SLAMVIK_SOURCE_DIR) + "/content");
  }
  void TearDown() override {
    // The roots are static too, so later tests must not find this content by accident.
    Resources::ClearContentRoots();
    AudioClip::ClearCache();
    RuntimeTest::TearDown();
  }
};

TEST_F(AudioContentTest, EveryNamedClipIsBakedAndEveryPlayerHasANameCall) {
  AudioManagerContent content;
  ASSERT_TRUE(ReadContentJson(AudioManager::ContentPath, content));
  EXPECT_EQ(content.MusicClips,
            (std::vector<std::string>{"MusicMenu", "MusicMatch", "MusicWin", "MusicLose", "MusicRematch"}));
  EXPECT_EQ(content.SFXClips.size(), 30u);
  std::vector<std::string> all = content.MusicClips;
  all.insert(all.end(), content.SFXClips.begin(), content.SFXClips.end());
  all.insert(all.end(), content.PlayerNames.begin(), content.PlayerNames.end());
  for (const auto& c : content.ClipCollections) all.insert(all.end(), c.AudioClips.begin(), c.AudioClips.end());
  for (const std::string& name : all) {
    SCOPED_TRACE(name);
    auto clip = AudioClip::Load(name);
    // Ends the whole test at the first missing clip, because the next line dereferences it.
    ASSERT_TRUE(clip);
    // A clip that loads but holds next to no sound fails as well.
    EXPECT_GT(clip->length(), 0.03f);
  }

  std::ifstream in(std::string(SLAMVIK_SOURCE_DIR) + "/content/Data/Catalogue/Players.json");
  nlohmann::json players = nlohmann::json::parse(in);
  std::set<std::string> calls(content.PlayerNames.begin(), content.PlayerNames.end());
  for (const auto& p : players) {
    // The call is the second name plus a fixed ending, so "Ardent" needs "Ardent 1_1_P". The check
    // runs one way: a call without a player is not reported.
    std::string call = p.at("SecondName").get<std::string>() + " 1_1_P";
    EXPECT_TRUE(calls.count(call)) << "no name call " << call;
  }
}

TEST_F(AudioContentTest, TheServiceMadeFromContentPlaysItsTracksAndNameCalls) {
  auto b = std::make_unique<SilentAudioBackend>();
  // Ownership moves to the audio system in the next line, so a plain pointer is kept for reading
  // the record.
  SilentAudioBackend* backend = b.get();
  AudioSystem::Install(*runtime, std::move(b));
  AudioManager* audio = AudioManager::CreateFromContent();
  Step();
  ASSERT_EQ(audio->MusicClips.size(), 5u);
  audio->PlayMusic(MusicTrack::Match);
  audio->PlayPlayerName("Ardent 1_1_P");
  audio->PlaySFX("SoftErrorNoFunds");
  EXPECT_EQ(backend->started(), (std::vector<std::string>{"MusicMatch", "Ardent 1_1_P", "SoftErrorNoFunds"}));
}

}  // namespace
}  // namespace slamvik::testing
