/*
 * Serves the check, geo and event pages with an httplib server and passes posted event forms on to
 * the store. Start opens the store, registers the handlers and binds the port, and only then
 * starts the thread that runs the listening loop. Handlers run on httplib's own threads, so the
 * request list they share is guarded by mutex_. A handler records its request, works out the
 * answer and, in builds with faults, lets ApplyFault replace that answer before it is sent.
 */
#include "server/game_server.h"

#include <httplib.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <utility>

#include "engine/core/date_time.h"
#include "engine/culture/date_format.h"
#include "engine/culture/number_format.h"
#include "server/server_replies.h"

namespace slamvik::server {

namespace {
constexpr const char* CheckAnswer = "a";
// A profile text is a few kilobytes; nothing the client sends comes near this.
constexpr size_t MaxRequestBytes = 4u << 20;

// The current time in UTC. tm_year counts from 1900 and tm_mon from 0, so 124 and 0 become year
// 2024 and month 1.
std::string ServerTimeText() {
  std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  engine::DateTime time(utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec);
  return engine::Culture::FormatDateTime(time, "G");
}

LoggedRequest PageRequest(const char* path) {
  LoggedRequest r;
  r.path = path;
  return r;
}

// The fallback stands in only for a field that is absent; a field sent with no text comes back
// empty.
std::string Field(const httplib::Request& req, const char* name, const char* fallback = "") {
  return req.has_param(name) ? req.get_param_value(name) : std::string(fallback);
}
}  // namespace

// On failure the half-built server is dropped by its unique_ptr, so the destructor must cope with
// a missing http_ and a thread that never started.
std::unique_ptr<GameServer> GameServer::Start(const ServerOptions& options, std::string* error) {
  std::unique_ptr<GameServer> server(new GameServer());
  server->options_ = options;
  server->store_ = ServerStore::Open(options.databaseFile, error);
  if (!server->store_) return nullptr;
  server->http_ = std::make_unique<httplib::Server>();
  // httplib refuses a larger body itself, before a handler sees it.
  server->http_->set_payload_max_length(MaxRequestBytes);
  // One request per connection: a kept-alive connection would hold the stop for seconds.
  server->http_->set_keep_alive_max_count(1);
  // The handlers must be in place before the thread starts, as they are looked up while requests
  // are served.
  server->Routes();
  // A positive port is bound exactly or not at all; otherwise the system picks a free one. Both
  // ways of binding give -1 on failure, so one check below covers them.
  int port = options.port > 0 ? (server->http_->bind_to_port(options.host, options.port) ? options.port : -1)
                              : server->http_->bind_to_any_port(options.host);
  if (port <= 0) {
    if (error) *error = "cannot listen on " + options.host + ":" + std::to_string(options.port);
    return nullptr;
  }
  // Keeps the port actually bound, so url() is right even when the options asked for port 0.
  server->port_ = port;
  // The socket listens from the bind on, so a request sent now waits for the loop.
  server->thread_ = std::thread([s = server.get()] { s->http_->listen_after_bind(); });
  return server;
}

GameServer::~GameServer() {
#if SLAMVIK_SERVER_FAULTS
  {
    // Set under the mutex so that a delayed handler cannot test stopped_, miss the notification
    // and then sleep its full delay.
    std::lock_guard lock(mutex_);
    stopped_ = true;
  }
  stopping_.notify_all();
#endif
  // http_ is null when the store failed to open.
  if (http_) http_->stop();
  // The thread works on http_ through a plain pointer, so it has to end before the members are
  // destroyed. Wait() may have joined it already.
  if (thread_.joinable()) thread_.join();
}

std::string GameServer::url() const { return "http://" + options_.host + ":" + std::to_string(port_) + "/"; }

void GameServer::Wait() {
  if (thread_.joinable()) thread_.join();
}

// Runs without mutex_ held, so options_.log can be called by several handler threads at once.
void GameServer::Log(const std::string& line) const {
  if (options_.log)
    options_.log(line);
  else
    std::fprintf(stderr, "game server: %s\n", line.c_str());
}

// Returns a copy, so the caller can read it while handlers go on adding.
std::vector<LoggedRequest> GameServer::requests() const {
  std::lock_guard lock(mutex_);
  return requests_;
}

void GameServer::ClearRequests() {
  std::lock_guard lock(mutex_);
  requests_.clear();
}

void GameServer::Record(LoggedRequest request) {
  // The log names the kind and the user, never the device id, profile or code sent.
  Log(request.eventId >= 0 ? "event " + std::to_string(request.eventId) + " from user " + std::to_string(request.userId)
                           : "GET /" + request.path);
#if !SLAMVIK_SERVER_FAULTS
  // Outside the fault builds the list keeps path, ids and client time, but not the posted
  // contents.
  request.data.clear();
  request.data2.clear();
  request.body.clear();
#endif
  std::lock_guard lock(mutex_);
  requests_.push_back(std::move(request));
}

void GameServer::Routes() {
  http_->Get("/Check.php", [this](const httplib::Request&, httplib::Response& res) {
    Record(PageRequest("Check.php"));
#if SLAMVIK_SERVER_FAULTS
    if (ApplyFault(CheckPage, res, CheckAnswer)) return;
#endif
    res.set_content(CheckAnswer, "text/plain");
  });
  http_->Get("/geo", [this](const httplib::Request&, httplib::Response& res) {
    Record(PageRequest("geo"));
    std::string answer = store_->GeoAnswer();
#if SLAMVIK_SERVER_FAULTS
    // Comes before the empty check, so a fault can supply an answer even when no geo answer is
    // stored.
    if (ApplyFault(GeoPage, res, answer)) return;
#endif
    if (answer.empty()) {
      res.status = 404;
      return;
    }
    res.set_content(answer, "application/json");
  });
  http_->Post("/SetEventData.php", [this](const httplib::Request& req, httplib::Response& res) {
    LoggedRequest logged = PageRequest("SetEventData.php");
    logged.body = req.body;
    EventRequest request;
    // A missing or non-numeric field counts as -1; as an event id that matches no kind, and
    // AnswerEvent replies with nothing.
    auto number = [&](const char* name) { return engine::Culture::ParseInt(Field(req, name)).value_or(-1); };
    request.userId = number("userIDPOST");
    request.eventId = number("eventIDPOST");
    request.data = Field(req, "eventDataPOST", "-1");
    request.data2 = Field(req, "eventData2POST");
    logged.eventId = request.eventId;
    logged.userId = request.userId;
    logged.data = request.data;
    logged.data2 = request.data2;
    logged.clientDateTime = Field(req, "ClientDateTime");
    Record(std::move(logged));
    std::string reply = AnswerEvent(*store_, request, ServerTimeText());
#if SLAMVIK_SERVER_FAULTS
    // The store has already acted here: a BackupProfile whose reply is dropped has still saved the
    // profile.
    if (ApplyFault(request.eventId, res, reply)) return;
#endif
    res.set_content(reply, "text/plain");
  });
}

#if SLAMVIK_SERVER_FAULTS
void GameServer::SetFault(int eventId, Fault fault) {
  std::lock_guard lock(mutex_);
  // One fault is kept per id; setting it again replaces the earlier one.
  for (auto& [id, f] : faults_)
    if (id == eventId) {
      f = std::move(fault);
      return;
    }
  faults_.emplace_back(eventId, std::move(fault));
}

void GameServer::ClearFaults() {
  std::lock_guard lock(mutex_);
  faults_.clear();
}

// Returns true when it has filled in the response, and the handler must then leave it alone. The
// template can be defined here because its calls are all in Routes.
template <class Response>
bool GameServer::ApplyFault(int eventId, Response& res, const std::string& body) {
  std::unique_lock lock(mutex_);
  const Fault* found = nullptr;
  for (const auto& [id, f] : faults_)
    if (id == eventId) found = &f;
  if (!found) return false;
  // Copied because the wait below releases the mutex, and SetFault or ClearFaults may change the
  // list meanwhile.
  Fault fault = *found;
  if (fault.delayMilliseconds > 0)
    stopping_.wait_for(lock, std::chrono::milliseconds(fault.delayMilliseconds), [this] { return stopped_; });
  lock.unlock();
  // Promises 1024 bytes and then provides none, so the client sees the connection end in the
  // middle of the body.
  if (fault.drop) {
    res.set_content_provider(
        1024, "text/plain", [](size_t, size_t, httplib::DataSink&) { return false; }, nullptr);
    return true;
  }
  std::string text = fault.body.value_or(body);
  // Only ever lengthens: "abc" with size 5 gains two blanks, while a text longer than size stays
  // whole.
  if (text.size() < fault.size) text.append(fault.size - text.size(), ' ');
  if (fault.status) res.status = fault.status;
  res.set_content(text, "text/plain");
  return true;
}
#endif

}  // namespace slamvik::server
