#pragma once
// The catalogue fixture plus helpers for the profile's files: paths in the test's data folder,
// encrypted and plain writes, decrypted reads, a holder started as the menu scene starts it,
// and an exact XP table.

#include <string>

#include "engine/storage/atomic_file.h"
#include "engine/storage/preference_store.h"
#include "src/profile/main_game_data_holder.h"
#include "src/profile/save_store_settings.h"
#include "tests/profile/catalogue_fixture.h"

namespace slamvik::testing {

class ProfileTest : public CatalogueTest {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    SaveStoreSettings::Configure(SaveStoreSettings{});
  }
  void TearDown() override {
    SaveStoreSettings::Configure(SaveStoreSettings{});
    CatalogueTest::TearDown();
  }

  std::string PathOf(const std::string& name) const { return dataDir.string() + name; }
  bool FileExists(const std::string& name) const { return std::filesystem::exists(PathOf(name)); }
  void WriteEncrypted(const std::string& name, const std::string& text) const {
    ASSERT_TRUE(MainGameDataHolder::SaveLocal(PathOf(name), text, true));
  }
  void WritePlain(const std::string& name, const std::string& text) const {
    ASSERT_TRUE(AtomicFile::Write(PathOf(name), text));
  }
  std::string ReadBack(const std::string& name) const {
    return MainGameDataHolder::LoadLocalFromJSON_String(PathOf(name)).value_or("<missing>");
  }
  std::string RawText(const std::string& name) const { return AtomicFile::Read(PathOf(name)).value_or("<missing>"); }

  // A holder made as the menu scene makes it, before its first frame.
  MainGameDataHolder* NewHolder() {
    return GameObject::Create("MainGameDataHolder")->AddComponent<MainGameDataHolder>();
  }
  // The menu scene's first frame: Start (the local load) and the login at the frame's end.
  MainGameDataHolder* StartedHolder() {
    MainGameDataHolder* holder = NewHolder();
    Step();
    return holder;
  }

  // The process's state dropped, as at a restart: a new runtime (every object and single
  // instance gone), the preferences read again from their file, the catalogue loaded anew.
  void FreshRuntime() {
    Preferences::Save();
    runtime.reset();
    Preferences::Reload();
    runtime = std::make_unique<Runtime>();
    catalogue = ItemCollection::Current();
  }

  static UserTeamPlayer Slot(int player, int jersey, int pants, int boots, int emblem, int accessorySet) {
    UserTeamPlayer slot;
    slot.Player = player;
    slot.Jersey = jersey;
    slot.Pants = pants;
    slot.Boots = boots;
    slot.Emblem = emblem;
    slot.AccessorySet = accessorySet;
    return slot;
  }

  // Levels 1 (0 XP), 2 (100) and 3 (250) only.
  void UseThreeLevels() { catalogue->XPLevels = {{1, 0, 0, 0, 0}, {2, 100, 0, 0, 0}, {3, 250, 0, 0, 0}}; }
};

}  // namespace slamvik::testing
