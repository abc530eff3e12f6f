/*
 * Records how a request ended; Abort leaves a finished request alone, so an answer already stored
 * is kept.
 */
#include "engine/net/http_request.h"

namespace engine {

void HttpRequest::Abort() {
  if (done()) return;
  aborted_ = true;
  Finish(HttpResult::ConnectionError, 0, {}, "Request aborted");
}

void HttpRequest::Finish(HttpResult result, long status, std::string text, std::string error) {
  result_ = result;
  status_ = status;
  text_ = std::move(text);
  error_ = std::move(error);
}

}  // namespace engine
