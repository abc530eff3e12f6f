#pragma once
// One HTTP request as its caller sees it. The HTTP system fills it in during the input stage
// of the frame in which the answer arrives, then raises `completed` (not for an aborted
// request, whose owner is usually gone).

#include <memory>
#include <string>

#include "engine/core/event.h"

namespace engine {

enum class HttpResult {
  InProgress,
  Success,
  ConnectionError,  // no answer: unreachable, refused, timed out, aborted, too large
  ProtocolError,    // an answer with status 400 or above; text() holds its body
};

class HttpRequest final {
 public:
  explicit HttpRequest(std::string url, std::string method) : url_(std::move(url)), method_(std::move(method)) {}

  const std::string& url() const { return url_; }
  const std::string& method() const { return method_; }
  bool done() const { return result_ != HttpResult::InProgress; }
  HttpResult result() const { return result_; }
  bool succeeded() const { return result_ == HttpResult::Success; }
  bool aborted() const { return aborted_; }
  // 0 until an answer arrives.
  long statusCode() const { return status_; }
  const std::string& text() const { return text_; }
  // Empty on success.
  const std::string& error() const { return error_; }

  // Ends the request at once: done, ConnectionError, "Request aborted", no completed event.
  void Abort();
  Event<const HttpRequest&>& completed() { return completed_; }

 private:
  friend class HttpSystem;
  void Finish(HttpResult result, long status, std::string text, std::string error);
  std::string url_;
  std::string method_;
  HttpResult result_ = HttpResult::InProgress;
  bool aborted_ = false;
  long status_ = 0;
  std::string text_;
  std::string error_;
  Event<const HttpRequest&> completed_;
};

}  // namespace engine
