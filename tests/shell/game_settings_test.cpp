/*
 * Checks a store of typed values that scenes use to hand each other settings by key. Current()
 * gives the one store, making it when there is none, and it lives in the kept scene so that
 * loading another scene does not empty it. The tests cover the defaults for missing keys, the
 * separation of the tables by type, references to scene objects, a second store arriving with a
 * scene, and saving to and loading from JSON. Objects are destroyed and started during a step, so
 * tests step before they look at the result of either.
 */
#include "src/shell/game_settings.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "tests/support/runtime_fixture.h"

namespace slamvik {
namespace {

class GameSettingsTest : public testing::RuntimeTest {};

// An empty asset is enough, since the tests only compare which object comes back.
class Court final : public Asset {};

TEST_F(GameSettingsTest, MissingKeysReadAsTheirDefaults) {
  GameSettings* s = GameSettings::Current();
  // A missing number reads as -1, so a stored -1 looks the same as no value. A string has an
  // optional and can tell the two apart.
  EXPECT_EQ(s->GetInt(GameSettings::GameTypeKey), -1);
  EXPECT_EQ(s->GetFloat("speed"), -1.0f);
  EXPECT_FALSE(s->GetString("name").has_value());
  EXPECT_EQ(s->GetDataAsset(GameSettings::GameplayLevelKey), nullptr);
  EXPECT_EQ(s->GetSceneObject(GameSettings::MiniGamePrefabKey), nullptr);
  EXPECT_EQ(s->GetSceneTemplate(GameSettings::MiniGamePrefabKey), nullptr);
  EXPECT_FALSE(s->GetBool("flag"));
  EXPECT_EQ(s->GetVector2("v"), Vector2::zero());
  EXPECT_EQ(s->GetVector3("v"), Vector3::zero());
}

TEST_F(GameSettingsTest, TablesHaveTheirOwnKeysAndSettingAgainReplaces) {
  GameSettings* s = GameSettings::Current();
  auto first = std::make_shared<Court>();
  auto second = std::make_shared<Court>();
  s->SetDataAsset(GameSettings::GameplayLevelKey, first);
  s->SetDataAsset(GameSettings::GameplayLevelKey, second);
  // The same key as the asset's: the number goes into its own table and must leave the asset in
  // place.
  s->SetInt(GameSettings::GameplayLevelKey, 4);
  EXPECT_EQ(s->GetDataAsset(GameSettings::GameplayLevelKey), second);
  EXPECT_EQ(s->GetInt(GameSettings::GameplayLevelKey), 4);
  EXPECT_EQ(s->GetInt("gameplay level"), -1) << "keys are case-sensitive";
}

TEST_F(GameSettingsTest, SceneObjectsAreReferencesThatEmptyWhenDestroyed) {
  GameSettings* s = GameSettings::Current();
  GameObject* go = GameObject::Create("Prefab stand-in");
  s->SetSceneObject("obj", go);
  EXPECT_EQ(s->GetSceneObject("obj"), go);
  Destroy(go);
  Step();
  // The store does not keep the object alive, and a destroyed one reads as null, not as a dangling
  // pointer.
  EXPECT_EQ(s->GetSceneObject("obj"), nullptr);
  auto tmpl = std::make_shared<Template>("MiniGame", nullptr);
  s->SetSceneObject(GameSettings::MiniGamePrefabKey, tmpl);
  // One setter takes both live objects and templates, but each getter answers only for its own
  // kind, so the other returns null.
  EXPECT_EQ(s->GetSceneTemplate(GameSettings::MiniGamePrefabKey), tmpl);
  EXPECT_EQ(s->GetSceneObject(GameSettings::MiniGamePrefabKey), nullptr);
}

TEST_F(GameSettingsTest, InstanceIsCreatedOnceAndKeptAcrossLoads) {
  // The scene's builder is empty, so the only store is the one Current() makes.
  SceneManager::Register("SettingsA", -1, [](Scene&) {});
  SceneManager::LoadScene("SettingsA");
  GameSettings* s = GameSettings::Current();
  EXPECT_EQ(s->gameObject().name(), "GameSettings");
  EXPECT_EQ(s->gameObject().scene()->name(), SceneManager::KeptSceneName);
  s->SetInt(GameSettings::GameTypeKey, 1);
  SceneManager::LoadScene("SettingsA");
  EXPECT_EQ(GameSettings::Current(), s);
  EXPECT_EQ(FindObjectsOfType<GameSettings>().size(), 1u);
}

TEST_F(GameSettingsTest, AStoreThatComesWithASceneRemovesItselfAndEarlierValuesStay) {
  // Every load of this scene brings a store of its own. The first becomes the current one; on the
  // second load the newcomer must give way, or the 4 set in between would be lost.
  SceneManager::Register("WithStore", -1,
                         [](Scene&) { GameObject::Create("Scene store")->AddComponent<GameSettings>(); });
  SceneManager::LoadScene("WithStore");
  GameSettings* first = GameSettings::Current();
  Step();  // its scene starts: it is kept
  first->SetInt(GameSettings::GameTypeKey, 4);
  SceneManager::LoadScene("WithStore");
  Step();
  EXPECT_EQ(FindObjectsOfType<GameSettings>().size(), 1u);
  EXPECT_EQ(GameSettings::Current(), first);
  EXPECT_EQ(GameSettings::Current()->GetInt(GameSettings::GameTypeKey), 4);
}

TEST_F(GameSettingsTest, SaveAndLoadRoundTripThePlainTables) {
  GameSettings* s = GameSettings::Current();
  s->SetInt("a", 3);
  s->SetFloat("b", 1.5f);
  s->SetString("c", "text");
  s->SetBool("d", true);
  s->SetVector3("e", {1, 2, 3});
  std::string path = (dataDir / "settings.json").string();
  ASSERT_TRUE(s->Save(path));
  // A finished save must leave no temporary file beside the target.
  EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
  // Changed after saving, so the 3 read below can only come from the file.
  s->SetInt("a", 9);
  ASSERT_TRUE(GameSettings::Load(path));
  // Asks for Current() again after loading instead of using the earlier pointer, so the test holds
  // even if loading replaces the store.
  EXPECT_EQ(GameSettings::Current()->GetInt("a"), 3);
  EXPECT_EQ(GameSettings::Current()->GetFloat("b"), 1.5f);
  EXPECT_EQ(GameSettings::Current()->GetString("c"), "text");
  EXPECT_TRUE(GameSettings::Current()->GetBool("d"));
  EXPECT_EQ(GameSettings::Current()->GetVector3("e"), Vector3(1, 2, 3));
}

TEST_F(GameSettingsTest, UnreadableTextChangesNothingAndReportsFailure) {
  Log::SetEchoToStderr(false);
  GameSettings::Current()->SetInt("a", 3);
  EXPECT_FALSE(GameSettings::Deserialize("{ not json"));
  // Well-formed JSON with text where an integer belongs is refused as well, not read as 0.
  EXPECT_FALSE(GameSettings::Deserialize(R"({"Ints": {"a": "three"}})"));
  EXPECT_FALSE(GameSettings::Load((dataDir / "missing.json").string()));
  // Save does not create missing folders; it reports failure.
  EXPECT_FALSE(GameSettings::Current()->Save((dataDir / "no-such-dir" / "s.json").string()));
  EXPECT_EQ(GameSettings::Current()->GetInt("a"), 3);
  Log::SetEchoToStderr(true);
}

}  // namespace
}  // namespace slamvik
