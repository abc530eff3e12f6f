#pragma once
// Preference access and the game's preference constants. Many settings are stored under the
// MD5 digest of their key (32 lower-case hexadecimal digits) rather than the key itself; the
// plain ones go straight to engine::Preferences. The constants are also the keys of the
// cross-scene settings and the scene names.

#include <string>
#include <string_view>

namespace slamvik {

struct Utility_PlayerPrefs {
  // Stored as an int under "GAME TYPE" in the cross-scene settings.
  enum class GameType { League = 1, Knockout = 2, MiniGame = 3, Tournament = 4, Championship = 5 };

  static constexpr const char* PROFILE_USERNAME = "USER NAME";
  static constexpr const char* PROFILE_USERID = "USER ID";
  static constexpr const char* PROFILE_USERLEVEL = "USER LEVEL";
  static constexpr const char* PROFILE_CURXP = "EXPERIENCE";
  static constexpr const char* PROFILE_CURCOINS = "COINS";
  static constexpr const char* PROFILE_GAMESPLAYED = "PLAYED";
  static constexpr const char* PROFILE_GAMESWON = "TOTAL WINS";
  static constexpr const char* PROFILE_POINTS = "SCORED";
  static constexpr const char* PROFILE_STEALS = "STEALS";
  static constexpr const char* PROFILE_AVATAR = "AVATAR INDEX";
  static constexpr const char* PROFILE_SETUPCHECK = "NEEDS SETUP";
  static constexpr const char* PROFILE_FLAG = "FLAG";
  static constexpr const char* PROFILE_TARGETTEDADS = "TARGETTED ADS";
  static constexpr const char* PROFILE_FREEGIFTLEVEL = "FREEGIFT LEVEL";
  static constexpr const char* PROFILE_FREEGIFTTIME = "FREEGIFT TIME";
  static constexpr const char* GAMEPLAY_LEVEL = "GAMEPLAY LEVEL";
  static constexpr const char* GAME_TYPE = "GAME TYPE";
  static constexpr const char* MINIGAME = "MiniGame";
  static constexpr const char* MINIGAME_PREFAB = "MiniGame Prefab";
  static constexpr const char* USER_LEVEL_QUEUE = "LEVEL QUEUE";
  static constexpr const char* SETTINGS_QUALITY = "QUALITY SETTINGS";
  static constexpr const char* SETTINGS_FRAMERATE = "FRAMERATE SETTINGS";
  static constexpr const char* SETTINGS_HAPTICSCONTROLS = "CONTROL HAPTICS SETTINGS";
  static constexpr const char* SETTINGS_HAPTICSACTIONS = "ACTION HAPTICS SETTINGS";
  static constexpr const char* SETTINGS_GAUGE = "GAUGE SELECTION";
  static constexpr const char* PLAYERS_PER_TEAM = "PLAYERS PER TEAM";
  static constexpr const char* USER_TARGETED_ADS = "USER TARGETED ADS";
  static constexpr const char* MINIGAME_REWARD_SET_LAST_UPDATED = "MiniGame Reward Set Last Updated";
  static constexpr const char* MINIGAME_REWARD_LAST_FREE_SHOT = "MiniGame Free Shot Last Updated";
  static constexpr const char* LAST_FREE_SHOT_LOGIN = "MiniGame Free Shot Login";
  static constexpr const char* CHAMP_LAST_LIVES = "ChampionshipLives";
  static constexpr const char* CHAMP_LAST_INDEX = "ChampionshipLastIndex";
  static constexpr const char* CHAMP_STAGE = "ChampionshipStage";
  static constexpr const char* MENU_SCENE = "Menu";
  static constexpr const char* GAME_SCENE = "Gamescene";
  static constexpr const char* LOADGAME_SCENE = "LoadGame";
  static constexpr const char* REMATCH_SCENE = "RematchScene";
  static constexpr const char* CONTEXT_SPLASH_SCENE = "ContextSplash";
  static constexpr const char* TOURNAMENT_ROUND_SCENE = "PlayoffSeries";

  // Multipliers of the integer scrambler.
  static constexpr int MOD_1 = 3;
  static constexpr int MOD_2 = 5;
  static constexpr int MOD_3 = 7;
  static constexpr int MOD_4 = 11;

  // The MD5 digest of the key's UTF-8 bytes as 32 lower-case hexadecimal digits.
  static std::string GetMD5EncryptedKey(std::string_view strToEncrypt);

  static void SaveIntMD5(std::string_view key, int value);
  // 0 when never stored.
  static int loadIntMD5(std::string_view key);
  // A flag that is on unless stored otherwise: 1 when never stored.
  static int loadBoolMD5(std::string_view key);
  static void SaveStringMD5(std::string_view key, std::string_view value);
  // "New Player" when never stored.
  static std::string loadStringMD5(std::string_view key);

  // One of seven linear transforms chosen by scrambleType (0 to 5, any other value shares the
  // seventh); UnscrambleInt inverts it for every value ScrambleInt gives without overflow.
  static int ScrambleInt(int scrambleType, int value);
  static int UnscrambleInt(int scrambleType, int value);
};

}  // namespace slamvik
