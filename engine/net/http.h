#pragma once
// The HTTP client: GET and POST of URL-encoded forms, non-blocking. Requests run on libcurl's
// multi interface, polled once per frame by the HttpSystem in the input stage; answers
// arrive on the main thread. Only http and https are spoken, also across redirects; TLS
// certificates are always checked.

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/net/http_request.h"

namespace engine {

using FormFields = std::vector<std::pair<std::string, std::string>>;

struct HttpOptions {
  // Seconds on the app's monotonic clock (engine::Clock) until the request fails with
  // "Request timeout"; 0: no time-out.
  double timeoutSeconds = 0;
  // When set, the request is abandoned (aborted, no event) once this component is destroyed.
  Component* owner = nullptr;
  // A longer answer fails rather than filling memory.
  size_t maxResponseBytes = 16u << 20;
};

class HttpSystem final : public RuntimeSystem {
 public:
  HttpSystem();
  ~HttpSystem() override;
  // The current runtime's system, added on first use.
  static HttpSystem& Current();

  std::shared_ptr<HttpRequest> Start(std::shared_ptr<HttpRequest> request, std::string body,
                                     const HttpOptions& options);
  void OnInput() override;
  void OnShutdown() override;
  size_t inFlight() const;
  // Waits up to `milliseconds` for network activity (tests and tools; the game never blocks).
  void WaitForActivity(int milliseconds);

 private:
  struct Transfer;
  void Complete(Transfer& t, int curlCode);
  void Remove(Transfer& t);
  void* multi_;
  std::vector<std::unique_ptr<Transfer>> transfers_;
};

namespace Http {
// Relative addresses are joined to the base address (a setting, empty by default); absolute
// http:// and https:// addresses are used as given.
void SetBaseAddress(std::string base);
const std::string& baseAddress();
std::string Resolve(std::string_view address);

std::shared_ptr<HttpRequest> Get(std::string_view address, const HttpOptions& options = {});
std::shared_ptr<HttpRequest> PostForm(std::string_view address, const FormFields& fields,
                                      const HttpOptions& options = {});
// application/x-www-form-urlencoded: fields in order, "name=value" joined by "&".
std::string EncodeForm(const FormFields& fields);
std::string UrlEncode(std::string_view text);
}  // namespace Http

}  // namespace engine
