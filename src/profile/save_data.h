#pragma once
// The profile backup text the game server keeps: three sections ended by "§" (the profile
// record, the unlocks, the team), fields separated by ","; older texts separate the sections
// with "#". The writer, the completeness check the backup queue applies before sending, and
// the reader a restore builds a new profile with. A restore that meets a field that should be
// a number and is not fails as a whole, so a damaged copy never replaces a profile.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/crypto/bytes.h"
#include "src/profile/offline_profile_data.h"

namespace slamvik {

class SaveData final {
 public:
  static constexpr std::string_view SectionMark = "\u00a7";
  static constexpr std::string_view OldSectionMark = "#";

  static std::string ProfileDataToCSV(const OfflineProfileData& profileData);
  static void CreateUserProfileCSV(const UserProfile& profile, std::string& builder);
  static void CreateUserUnlocksCSV(const OfflineProfileData& profileData, std::string& builder);
  static void CreateUserTeamCSV(const OfflineProfileData& profileData, std::string& builder);

  // `serverProfileData` becomes a new profile (record fields at zero, level 0 included)
  // whatever the outcome; true when all three sections were read.
  static bool ProfileDataFromCSV(std::string_view saveData, std::unique_ptr<OfflineProfileData>& serverProfileData);
  static bool LoadUserProfileFromCSV(OfflineProfileData& profileData, std::string_view section);
  static bool LoadUserUnlocksFromCSV(OfflineProfileData& profileData, std::string_view section);
  static bool LoadUserTeamCSV(OfflineProfileData& profileData, std::string_view section);

  // Three sections with more than 23, more than 9 and more than 6 fields.
  static bool CheckDataValidity(std::string_view data);
  static bool CSV_UserProfileValidity(std::string_view section);
  static bool CSV_UserUnlocksValidity(std::string_view section);
  static bool CSV_UserTeamValidity(std::string_view section);

  // ---- compression (save_data_compression.cpp); nothing in the game calls these ----
  static constexpr const char* CompressedFileName = "/ServerSaveData_Binary.txt";
  static constexpr const char* PlainFileName = "/ServerSaveData.csv";
  // The text deflated at zlib's best speed, also written to CompressedFileName in the data
  // folder; the two lengths are logged. Nothing (logged) when zlib or the write fails.
  static std::optional<engine::Bytes> CompressDataString(std::string_view saveDataCSV);
  // The inflated text, byte for byte; nothing (logged) for data that does not inflate.
  static std::optional<std::string> DeCompressDataToString(const engine::Bytes& bytes);
  // Inflates CompressedFileName and reads PlainFileName when they exist; both are dropped.
  static void GetDataString();
};

}  // namespace slamvik
