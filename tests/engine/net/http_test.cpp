// The HTTP client against servers on 127.0.0.1 inside this test binary.
#include "engine/net/http.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <mutex>
#include <thread>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "tests/support/runtime_fixture.h"

namespace slamvik {
namespace {

using namespace engine;

// A local server on an ephemeral port, stopped when the test ends.
class LocalServer {
 public:
  // Handlers are registered before the thread starts, so the first request already finds them.
  LocalServer() {
    server_.Post("/SetEventData.php", [this](const httplib::Request& req, httplib::Response& res) {
      // The handler runs on a thread of the server while the test reads from its own, so both
      // sides take the lock.
      std::lock_guard lock(mutex_);
      lastBody_ = req.body;
      lastFields_.clear();
      for (const auto& [k, v] : req.params) lastFields_.emplace_back(k, v);
      // The entry in Items is itself JSON inside a string, which is why its quotes are escaped.
      res.set_content(R"({"TableName":"ServerTime","Items":["{\"Timestamp\":\"x\"}"]})", "text/plain");
    });
    server_.Get("/Check.php",
                [](const httplib::Request&, httplib::Response& res) { res.set_content("a", "text/plain"); });
    server_.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
      res.status = 404;
      res.set_content("<br />no such page", "text/html");
    });
    server_.Get("/big", [](const httplib::Request&, httplib::Response& res) {
      // Far more than the 1000-byte limit that the failure test sets.
      res.set_content(std::string(100'000, 'x'), "text/plain");
    });
    server_.Get("/to-file",
                [](const httplib::Request&, httplib::Response& res) { res.set_redirect("file:///etc/hostname"); });
    server_.set_keep_alive_max_count(1);  // close after each answer, so stop() need not wait
    // Binding on the constructing thread makes the port known before Url is first called.
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // Waits up to about two seconds for the accept loop, so that a very short test does not call
    // stop() before there is a loop to stop.
    for (int i = 0; i < 2000 && !server_.is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~LocalServer() {
    // Must come before join(), because listen_after_bind() returns only once the server is
    // stopped.
    server_.stop();
    thread_.join();
  }
  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
  std::string lastBody() {
    std::lock_guard lock(mutex_);
    return lastBody_;
  }
  // Returns a copy made under the lock. Repeated keys survive in a multimap, but the order between
  // different keys is lost; lastBody shows that order.
  std::multimap<std::string, std::string> lastFields() {
    std::lock_guard lock(mutex_);
    return {lastFields_.begin(), lastFields_.end()};
  }

 private:
  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
  // Guards lastBody_ and lastFields_, which the handler writes and the test reads.
  std::mutex mutex_;
  std::string lastBody_;
  std::vector<std::pair<std::string, std::string>> lastFields_;
};

// A port that takes connections and never answers: the kernel accepts them into its backlog.
class SilentServer {
 public:
  SilentServer() {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    // The zeroed address leaves the port at 0, so the kernel picks a free one, and getsockname
    // tells which.
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
    ::listen(fd_, 8);
    socklen_t len = sizeof a;
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
    // The port comes back in network byte order and has to be converted before it goes into a URL.
    port_ = ntohs(a.sin_port);
  }
  // Closing the socket also frees the port, which the failure test uses to get an address that
  // refuses connections.
  ~SilentServer() { ::close(fd_); }
  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

 private:
  int fd_ = -1;
  int port_ = 0;
};

// An empty component, needed only as an owner that can be destroyed while its request is running.
class Client final : public Component {};

class HttpTest : public testing::RuntimeTest {
 protected:
  // Frames until the request is done, waiting on the network between them (at most ~10 s).
  bool RunUntilDone(const HttpRequest& r, int maxFrames = 500) {
    // Gives the result back instead of asserting, so that the caller's ASSERT_TRUE can end the
    // test itself.
    for (int i = 0; i < maxFrames && !r.done(); ++i) {
      HttpSystem::Current().WaitForActivity(20);
      Step();
    }
    return r.done();
  }
  void TearDown() override {
    // The base address is shared by the whole process and would otherwise reach the next test.
    Http::SetBaseAddress({});
    testing::RuntimeTest::TearDown();
  }
};

TEST_F(HttpTest, APostReachesTheServerWithTheExactFormFields) {
  LocalServer server;
  Http::SetBaseAddress(server.Url("/"));
  // The values hold characters that form encoding must escape: "+", "=", "&", a comma, colons and
  // letters outside ASCII.
  const FormFields fields = {{"userIDPOST", "0"},
                             {"eventIDPOST", "2"},
                             {"eventDataPOST", "Dunk King§12,3§a+b=c&d é"},
                             {"ClientDateTime", "2024-03-05T14:07:09+01:00"}};
  auto r = Http::PostForm("SetEventData.php", fields);
  int events = 0;
  ScopedConnection c = r->completed().Subscribe([&](const HttpRequest& done) {
    ++events;
    EXPECT_EQ(&done, r.get());
  });
  ASSERT_TRUE(RunUntilDone(*r));
  EXPECT_EQ(r->result(), HttpResult::Success);
  EXPECT_EQ(r->statusCode(), 200);
  EXPECT_EQ(r->text(), R"({"TableName":"ServerTime","Items":["{\"Timestamp\":\"x\"}"]})");
  EXPECT_EQ(events, 1);
  // A space becomes "+", so a real plus must be sent as %2B. "§" is two bytes in UTF-8 and becomes
  // %C2%A7.
  EXPECT_EQ(server.lastBody(),
            "userIDPOST=0&eventIDPOST=2&eventDataPOST=Dunk+King%C2%A712%2C3%C2%A7a%2Bb%3Dc%26d+%C3%A9&"
            "ClientDateTime=2024-03-05T14%3A07%3A09%2B01%3A00");
  // Both sides are multimaps, so this compares the decoded fields whatever their order.
  std::multimap<std::string, std::string> expected(fields.begin(), fields.end());
  EXPECT_EQ(server.lastFields(), expected);
}

TEST_F(HttpTest, GetAnswersAndHttpErrorsAreTold) {
  LocalServer server;
  auto ok = Http::Get(server.Url("/Check.php"));
  // Both requests are under way together. If this one finishes during the first wait, the second
  // wait runs no frames.
  auto missing = Http::Get(server.Url("/missing"));
  ASSERT_TRUE(RunUntilDone(*ok));
  ASSERT_TRUE(RunUntilDone(*missing));
  EXPECT_EQ(ok->result(), HttpResult::Success);
  EXPECT_EQ(ok->text(), "a");
  // A 404 is still an answer, so its status and body can be read, unlike after a connection error.
  EXPECT_EQ(missing->result(), HttpResult::ProtocolError);
  EXPECT_EQ(missing->statusCode(), 404);
  EXPECT_EQ(missing->error(), "HTTP 404");
  EXPECT_EQ(missing->text(), "<br />no such page");
}

TEST_F(HttpTest, ATimeOutFiresOnAServerThatNeverAnswers) {
  SilentServer silent;
  Log::SetEchoToStderr(false);
  auto r = Http::Get(silent.Url("/Check.php"), {.timeoutSeconds = 10});
  auto patient = Http::Get(silent.Url("/Check.php"));  // no time-out: still waiting afterwards
  // Runs some frames so that both requests are under way before the clock moves.
  Step(5);
  // Time-outs follow the manual clock: 9.9 s is just short of the limit and 9.9 + 0.2 = 10.1 s is
  // past it, without any real waiting.
  clock->Advance(TimeSpan::FromSeconds(9.9));
  Step();
  EXPECT_FALSE(r->done());
  clock->Advance(TimeSpan::FromSeconds(0.2));
  Step();
  Log::SetEchoToStderr(true);
  ASSERT_TRUE(r->done());
  EXPECT_EQ(r->result(), HttpResult::ConnectionError);
  EXPECT_EQ(r->error(), "Request timeout");
  EXPECT_FALSE(patient->done());
  // The one left is the request without a time-out; the expired one no longer counts.
  EXPECT_EQ(HttpSystem::Current().inFlight(), 1u);
}

TEST_F(HttpTest, ConnectionFailuresAndRefusedAnswersAreConnectionErrors) {
  LocalServer server;
  // Opening and closing a socket first yields a port number that was free a moment ago.
  auto closed = std::make_unique<SilentServer>();
  std::string refusedUrl = closed->Url("/x");
  closed.reset();  // nothing listens on that port any more
  struct Case {
    const char* name;
    std::string url;
    HttpOptions options;
  };
  const Case cases[] = {
      {"refused", refusedUrl, {}},
      {"too large", server.Url("/big"), {.maxResponseBytes = 1000}},
      {"redirect off http", server.Url("/to-file"), {}},
      {"not a web address", "file:///etc/hostname", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto r = Http::Get(c.url, c.options);
    ASSERT_TRUE(RunUntilDone(*r));
    EXPECT_EQ(r->result(), HttpResult::ConnectionError);
    EXPECT_FALSE(r->error().empty());
    // Nothing of a refused answer is passed on, not even the first part of the one that is too
    // large.
    EXPECT_TRUE(r->text().empty());
  }
}

TEST_F(HttpTest, ARequestIsAbandonedWhenItsOwnerIsDestroyed) {
  SilentServer silent;
  auto* owner = GameObject::Create("client")->AddComponent<Client>();
  auto r = Http::Get(silent.Url("/Check.php"), {.owner = owner});
  int events = 0;
  ScopedConnection c = r->completed().Subscribe([&](const HttpRequest&) { ++events; });
  Step(2);
  // The frames after this let the destruction and the abandoning of the request take effect.
  Destroy(owner);
  Step(2);
  EXPECT_TRUE(r->done());
  EXPECT_TRUE(r->aborted());
  EXPECT_EQ(r->error(), "Request aborted");
  // An abandoned request counts as done but raises no completion event, so a handler is not called
  // on behalf of a destroyed owner.
  EXPECT_EQ(events, 0);
  EXPECT_EQ(HttpSystem::Current().inFlight(), 0u);
}

TEST_F(HttpTest, AHandlerMayStartTheNextRequest) {
  LocalServer server;
  // Declared outside the handler, so that the second request is still held after the handler
  // returns.
  std::shared_ptr<HttpRequest> second;
  auto first = Http::Get(server.Url("/Check.php"));
  ScopedConnection c =
      first->completed().Subscribe([&](const HttpRequest&) { second = Http::Get(server.Url("/Check.php")); });
  ASSERT_TRUE(RunUntilDone(*first));
  // The handler must have run by the time the first request is done, otherwise there is no second
  // one to wait for.
  ASSERT_TRUE(second);
  ASSERT_TRUE(RunUntilDone(*second));
  EXPECT_EQ(second->text(), "a");
}

TEST(HttpAddress, RelativeAddressesJoinTheBase) {
  Http::SetBaseAddress("https://game.example/api/");
  EXPECT_EQ(Http::Resolve("SetEventData.php"), "https://game.example/api/SetEventData.php");
  // A leading slash does not go back to the root of the host: the path still lands below /api/. A
  // base with or without a final slash gives one slash at the join.
  EXPECT_EQ(Http::Resolve("/Check.php"), "https://game.example/api/Check.php");
  EXPECT_EQ(Http::Resolve("http://other.example/x"), "http://other.example/x");
  Http::SetBaseAddress("https://game.example/api");
  EXPECT_EQ(Http::Resolve("Check.php"), "https://game.example/api/Check.php");
  // This test does not use the fixture, so it clears the shared base address itself.
  Http::SetBaseAddress({});
  EXPECT_EQ(Http::Resolve("Check.php"), "Check.php");
  EXPECT_EQ(Http::EncodeForm({{"a b", "1&2=3"}, {"empty", ""}}), "a+b=1%262%3D3&empty=");
}

}  // namespace
}  // namespace slamvik
