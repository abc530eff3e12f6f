#pragma once
// The game server: the check page ("Check.php" answers "a"), the event page
// ("SetEventData.php", every request of the client as a form post) and the geo answer
// ("geo"), over HTTP on one address, with its store in one SQLite file. It answers on
// threads of its own; the game may run it inside itself (embedded) or speak to the program
// `slamvik-server`.

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "server/server_store.h"

namespace httplib {
class Server;
}

namespace slamvik::server {

struct ServerOptions {
  std::string host = "127.0.0.1";
  int port = 0;  // 0: a free one
  std::string databaseFile;
  // Where the request log goes; standard error when empty. Called from the server's threads.
  std::function<void(const std::string&)> log;
};

// One request as the server saw it (the tests read them). The event page's data are kept
// only by the tests' copy of the server; the log never shows them.
struct LoggedRequest {
  std::string path;
  int eventId = -1;  // -1 for the other pages
  int userId = 0;
  std::string data;
  std::string data2;
  std::string clientDateTime;
  std::string body;  // the form as posted (the tests' copy only)
};

class GameServer final {
 public:
  // Opens the store and starts answering; nothing, with `error`, when either fails.
  static std::unique_ptr<GameServer> Start(const ServerOptions& options, std::string* error);
  ~GameServer();
  GameServer(const GameServer&) = delete;
  GameServer& operator=(const GameServer&) = delete;

  int port() const { return port_; }
  // "http://<host>:<port>/"
  std::string url() const;
  ServerStore& store() { return *store_; }
  std::vector<LoggedRequest> requests() const;
  void ClearRequests();
  // Blocks until the server stops (the program's main thread).
  void Wait();

#if SLAMVIK_SERVER_FAULTS
  // Pages other than the event page, for faults.
  static constexpr int CheckPage = -2;
  static constexpr int GeoPage = -3;
  // How one kind of request is to be answered wrongly, until cleared.
  struct Fault {
    std::optional<std::string> body;  // instead of the reply
    size_t size = 0;                  // the reply padded with blanks to this many bytes
    int delayMilliseconds = 0;
    int status = 0;     // an HTTP status instead of 200
    bool drop = false;  // the connection closes before the reply is complete
  };
  void SetFault(int eventId, Fault fault);
  void ClearFaults();
#endif

 private:
  GameServer() = default;
  void Log(const std::string& line) const;
  void Record(LoggedRequest request);
  void Routes();

  ServerOptions options_;
  std::unique_ptr<ServerStore> store_;
  std::unique_ptr<httplib::Server> http_;
  std::thread thread_;
  int port_ = 0;
  mutable std::mutex mutex_;
  std::vector<LoggedRequest> requests_;
#if SLAMVIK_SERVER_FAULTS
  std::vector<std::pair<int, Fault>> faults_;
  std::condition_variable stopping_;
  bool stopped_ = false;
  // Applies the kind's fault to an answer; false when there is none.
  template <class Response>
  bool ApplyFault(int eventId, Response& res, const std::string& body);
#endif
};

}  // namespace slamvik::server
