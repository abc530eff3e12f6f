#pragma once
// The game-server client, the one concrete data provider. It listens to the data manager's
// thirteen request events, posts each request as a form to the server's event page, reads
// the reply's tables and raises its own response events, which the manager forwards. One per
// app, kept across scene loads; a later copy removes itself.
//
// Every reply is checked: a table that does not parse, has no "Items" array, or holds an item
// that is not a JSON object text or has a wrongly typed field is skipped with a logged error
// naming the table; the other tables of the reply still count. An answer over 1 MiB fails
// like a lost connection.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "src/online/data_provider.h"

namespace slamvik {

class GameServerDataProvider final : public DataProvider {
 public:
  // The game server's address when nothing else is set: the --server-url of the run or the
  // embedded server (engine::Http's base address), else this.
  static constexpr std::string_view BuiltInServerURL = "https://game.slamvik.example/";
  static constexpr size_t MaxReplyBytes = 1u << 20;

  static GameServerDataProvider* Current();
  // The run's base address when one is set, else the built-in one.
  static std::string DefaultServerURL();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  using DataProvider::SendEventLogData;
  bool SendEventLogData(EventID id) override;
  bool SendEventLogData(EventID id, int value) override;
  bool SendEventLogData(EventID id, float value) override;
  bool SendEventLogData(EventID id, long long value) override;
  bool SendEventLogData(EventID id, int value, int value2) override;
  bool SendEventLogData(EventID id, const std::string& value) override;
  bool SendEventLogData(EventID id, const std::string& value, const std::string& value2) override;
  bool SendEventLogData(EventID id, int value, const std::string& value2) override;
  // Appends "ClientDateTime" and posts the fields (name, value, name, value, ...).
  void SendEventToServer(std::vector<std::string> fields) override;

  // Parses one reply and raises the response events of its tables.
  void ProcessServerJSONData(const std::string& reply);

  // overrideServerURL when set, else the run's base address, else the built-in one.
  std::string ServerURL() const;

  bool enableServerProcessing = true;
  std::string overrideServerURL;
  std::string checkURLResult = "a";
  std::string checkURL = "Check.php";
  std::string SendEventDataURL = "SetEventData.php";
  int transactionTimeout = 10;
  bool LoggingIn = false;
  bool IsAvailable = false;

 private:
  using Callback = std::function<void(const std::string&)>;
  Routine SendURL(std::string url, std::vector<std::string> fields, int eventId);
  void OnReply(const std::string& reply, int eventId);
  void ReadTable(std::string_view piece);
  bool claimed_ = false;
};

}  // namespace slamvik
