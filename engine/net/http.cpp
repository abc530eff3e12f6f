/*
 * Runs HTTP requests over a libcurl multi handle without blocking the frame. Get and PostForm
 * resolve the address and pass a new request to Start, which configures a curl handle and keeps it
 * in transfers_. OnInput then lets curl move data, writes results into the shared HttpRequest,
 * applies deadlines and lost owners, and finally removes finished transfers and raises their
 * events. A Transfer has to outlive its curl handle, because curl holds raw pointers into it.
 */
#include "engine/net/http.h"

#include <curl/curl.h>

#include <algorithm>
#include <mutex>

#include "engine/core/application.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"

namespace engine {

namespace {
CURLM* Multi(void* p) { return static_cast<CURLM*>(p); }

void GlobalInit() {
  static std::once_flag once;
  // curl's global set-up is per process, so it runs once however many HttpSystems are constructed.
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Addresses in log lines lose their query, which may carry data.
std::string ForLog(const std::string& url) { return url.substr(0, url.find('?')); }

std::string& BaseAddress() {
  static std::string base;
  return base;
}
}  // namespace

struct HttpSystem::Transfer {
  std::shared_ptr<HttpRequest> request;
  CURL* easy = nullptr;
  // curl reads the POST body from here without copying it, so it must stay unchanged until the
  // handle is removed.
  std::string body;
  std::string response;
  size_t maxBytes = 0;
  bool tooLarge = false;
  double deadline = 0;  // monotonic seconds; 0: none
  Ref<Component> owner;
  // Tells a transfer that had no owner from one whose owner has since been destroyed; the
  // reference alone is empty in both cases.
  bool hasOwner = false;
  char errorText[CURL_ERROR_SIZE] = {};

  static size_t Write(char* data, size_t size, size_t count, void* self) {
    auto* t = static_cast<Transfer*>(self);
    size_t n = size * count;
    // The limit is checked before appending, so response never exceeds maxBytes. With a limit of
    // 10 and 8 bytes held, a chunk of 3 is refused whole. The flag lets Complete give the real
    // reason instead of curl's general write error.
    if (t->response.size() + n > t->maxBytes) {
      t->tooLarge = true;
      return 0;  // makes curl stop with a write error
    }
    t->response.append(data, n);
    return n;
  }
};

HttpSystem::HttpSystem() {
  GlobalInit();
  multi_ = curl_multi_init();
}

HttpSystem::~HttpSystem() {
  // The easy handles must be detached before their multi handle is cleaned up. If OnShutdown
  // already ran, transfers_ is empty and this does nothing.
  OnShutdown();
  curl_multi_cleanup(Multi(multi_));
}

HttpSystem& HttpSystem::Current() {
  Runtime& rt = Runtime::Current();
  if (auto* s = rt.GetSystem<HttpSystem>()) return *s;
  return rt.AddSystem<HttpSystem>();
}

size_t HttpSystem::inFlight() const { return transfers_.size(); }

std::shared_ptr<HttpRequest> HttpSystem::Start(std::shared_ptr<HttpRequest> request, std::string body,
                                               const HttpOptions& options) {
  auto t = std::make_unique<Transfer>();
  t->request = request;
  t->body = std::move(body);
  t->maxBytes = options.maxResponseBytes;
  // The clock starts here, so name lookup and connecting count towards the time-out. OnInput
  // compares it once per call, so a request can overrun by up to a frame.
  if (options.timeoutSeconds > 0) t->deadline = Clock::MonotonicSeconds() + options.timeoutSeconds;
  if (options.owner) {
    t->owner = options.owner;
    t->hasOwner = true;
  }
  CURL* e = curl_easy_init();
  if (!e) {
    request->Finish(HttpResult::ConnectionError, 0, {}, "cannot start a request");
    return request;
  }
  t->easy = e;
  static const std::string agent = "Slamvik/" + Application::version();
  curl_easy_setopt(e, CURLOPT_URL, request->url().c_str());
  curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(e, CURLOPT_MAXREDIRS, 10L);
  curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  // A request dropped while its host name is still being looked up (its owner destroyed, a
  // scene change) would otherwise wait for the lookup to end inside the frame: offline, for as
  // long as the name server takes to give up. The lookup then ends on its own thread.
  curl_easy_setopt(e, CURLOPT_QUICK_EXIT, 1L);
  curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
  curl_easy_setopt(e, CURLOPT_USERAGENT, agent.c_str());
  curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Transfer::Write);
  // curl keeps this address. The Transfer lives on the heap, so it stays valid when the unique_ptr
  // moves into transfers_ and when that vector grows or is partitioned.
  curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
  curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorText);
  curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
  if (request->method() == "POST") {
    curl_easy_setopt(e, CURLOPT_POST, 1L);
    // An explicit size lets the body contain zero bytes; otherwise curl would measure it as a C
    // string.
    curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE, static_cast<long>(t->body.size()));
    curl_easy_setopt(e, CURLOPT_POSTFIELDS, t->body.c_str());
  }
  if (curl_multi_add_handle(Multi(multi_), e) != CURLM_OK) {
    // The transfer has not reached transfers_, so Remove will not run for it and the handle is
    // released here.
    curl_easy_cleanup(e);
    request->Finish(HttpResult::ConnectionError, 0, {}, "cannot start a request");
    return request;
  }
  transfers_.push_back(std::move(t));
  return request;
}

void HttpSystem::Remove(Transfer& t) {
  // Detach first, then clean up: an easy handle must not be destroyed while the multi handle still
  // holds it.
  curl_multi_remove_handle(Multi(multi_), t.easy);
  curl_easy_cleanup(t.easy);
  t.easy = nullptr;
}

void HttpSystem::Complete(Transfer& t, int curlCode) {
  HttpRequest& r = *t.request;
  long status = 0;
  curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
  // CURLE_OK means that an answer arrived, whatever its status. A 404 therefore becomes
  // ProtocolError and keeps its body, while a failed connection or an eleventh redirect takes the
  // path below.
  if (curlCode == CURLE_OK) {
    if (status >= 400)
      r.Finish(HttpResult::ProtocolError, status, std::move(t.response), "HTTP " + std::to_string(status));
    else
      r.Finish(HttpResult::Success, status, std::move(t.response), {});
    return;
  }
  // The most specific reason wins: our own size limit, then the detail curl wrote into the buffer,
  // then the generic text for the code.
  std::string error = t.tooLarge       ? "answer larger than " + std::to_string(t.maxBytes) + " bytes"
                      : t.errorText[0] ? std::string(t.errorText)
                                       : curl_easy_strerror(static_cast<CURLcode>(curlCode));
  r.Finish(HttpResult::ConnectionError, 0, {}, std::move(error));
}

void HttpSystem::OnInput() {
  if (transfers_.empty()) return;
  int running = 0;
  curl_multi_perform(Multi(multi_), &running);
  int left = 0;
  while (CURLMsg* msg = curl_multi_info_read(Multi(multi_), &left)) {
    if (msg->msg != CURLMSG_DONE) continue;
    Transfer* t = nullptr;
    curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, reinterpret_cast<char**>(&t));
    // A request its caller aborted is already done, so a late answer must not overwrite that
    // result. Handles are not removed in this loop, since removing one would invalidate the
    // message being read.
    if (t && !t->request->done()) Complete(*t, msg->data.result);
  }
  // Deadlines are checked after the answers are collected, so an answer that completes in the same
  // frame as its time-out still counts.
  const double now = Clock::MonotonicSeconds();
  for (auto& t : transfers_) {
    HttpRequest& r = *t->request;
    if (r.done()) continue;
    if (t->hasOwner && !t->owner) {
      r.Abort();  // the owner is gone; nobody is left to hear the answer
    } else if (t->deadline > 0 && now >= t->deadline) {
      r.Finish(HttpResult::ConnectionError, 0, {}, "Request timeout");
      Log::Warning("HTTP: " + r.method() + " " + ForLog(r.url()) + " timed out");
    }
  }
  // Take the finished transfers out before raising events: a handler may start a request.
  std::vector<std::unique_ptr<Transfer>> finished;
  // The partition is stable, so events are raised in the order the requests were started. Requests
  // aborted by their caller since the last call are also collected here, which is when their curl
  // handles are released.
  auto split = std::stable_partition(transfers_.begin(), transfers_.end(),
                                     [](const std::unique_ptr<Transfer>& t) { return !t->request->done(); });
  std::move(split, transfers_.end(), std::back_inserter(finished));
  transfers_.erase(split, transfers_.end());
  for (auto& t : finished) {
    Remove(*t);
    if (!t->request->aborted()) t->request->completed().Raise(*t->request);
  }
}

void HttpSystem::OnShutdown() {
  for (auto& t : transfers_) {
    // Abort does nothing to a request that is already done. Callers still holding a request see it
    // finished, and no event is raised.
    t->request->Abort();
    Remove(*t);
  }
  transfers_.clear();
}

void HttpSystem::WaitForActivity(int milliseconds) {
  // Without this return, curl would wait out the full time with nothing to watch. Waiting does not
  // finish requests; OnInput must run afterwards to collect the results.
  if (transfers_.empty()) return;
  int numfds = 0;
  curl_multi_poll(Multi(multi_), nullptr, 0, milliseconds, &numfds);
}

namespace Http {
void SetBaseAddress(std::string base) { BaseAddress() = std::move(base); }
const std::string& baseAddress() { return BaseAddress(); }

std::string Resolve(std::string_view address) {
  if (address.rfind("http://", 0) == 0 || address.rfind("https://", 0) == 0) return std::string(address);
  const std::string& base = BaseAddress();
  if (base.empty()) return std::string(address);
  // Exactly one slash is kept at the joint: "b/" with "/x", "b" with "x" and "b" with "/x" all
  // give "b/x". An empty address gives the base unchanged.
  if (!base.empty() && base.back() == '/' && !address.empty() && address.front() == '/') address.remove_prefix(1);
  if (base.back() != '/' && !address.empty() && address.front() != '/') return base + "/" + std::string(address);
  return base + std::string(address);
}

std::string UrlEncode(std::string_view text) {
  static const char hex[] = "0123456789ABCDEF";
  std::string out;
  // Bytes are taken as unsigned so that values from 128 up index the hex table correctly. Each
  // byte of a UTF-8 character is escaped separately: "é" becomes "%C3%A9". A literal plus becomes
  // "%2B", which keeps it distinct from an encoded space.
  for (unsigned char c : text) {
    bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    if (plain || c == '-' || c == '.' || c == '_' || c == '*') {
      out += static_cast<char>(c);
    } else if (c == ' ') {
      out += '+';
    } else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}

std::string EncodeForm(const FormFields& fields) {
  std::string out;
  for (const auto& [name, value] : fields) {
    // Each field adds at least its "=", so out is non-empty after the first one even if its name
    // and value are empty. Repeated names are all kept.
    if (!out.empty()) out += '&';
    out += UrlEncode(name);
    out += '=';
    out += UrlEncode(value);
  }
  return out;
}

std::shared_ptr<HttpRequest> Get(std::string_view address, const HttpOptions& options) {
  return HttpSystem::Current().Start(std::make_shared<HttpRequest>(Resolve(address), "GET"), {}, options);
}

std::shared_ptr<HttpRequest> PostForm(std::string_view address, const FormFields& fields, const HttpOptions& options) {
  return HttpSystem::Current().Start(std::make_shared<HttpRequest>(Resolve(address), "POST"), EncodeForm(fields),
                                     options);
}
}  // namespace Http

}  // namespace engine
