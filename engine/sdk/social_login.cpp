/*
 * Simulates login and graph queries against an optional configured user. Requests queue their
 * answers, and the outcome is worked out when the answer runs, from the state at that moment.
 * Queries need both a login and a configured user.
 */
#include "engine/sdk/social_login.h"

#include <memory>

namespace engine {

void SocialLogin::Initialize(std::function<void()> initComplete, Component* owner) {
  Record("Initialize");
  Later(0, [this] { initialized_ = true; });  // the SDK's own state changes whoever asked
  // Queued second, so initialized() is already true when the callback runs. If the owner dies,
  // only the callback is lost.
  if (initComplete) Later(0, std::move(initComplete), owner);
}

void SocialLogin::ActivateApp() { Record("ActivateApp"); }

void SocialLogin::LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                           std::function<void(const SocialLoginResult&)> answer, Component* owner) {
  std::string list;
  for (const auto& p : permissions) {
    if (!list.empty()) list += ',';
    list += p;
  }
  Record("LogInWithReadPermissions", list);
  // Shared by two queued steps: the first decides the outcome and fills this in, the second hands
  // it to the caller. The first has no owner, so the login takes effect even if the caller is
  // destroyed or passed no callback.
  auto result = std::make_shared<SocialLoginResult>();
  Later(0, [this, result] {
    if (!initialized_)
      result->error = "not initialised";
    else if (!user_)
      result->cancelled = true;  // a guest-only device: the user never logs in
    else
      loggedIn_ = true;
  });
  if (answer)
    Later(
        0, [answer = std::move(answer), result] { answer(*result); }, owner);
}

// The configured user stays, so a later login can succeed again.
void SocialLogin::LogOut() {
  Record("LogOut");
  loggedIn_ = false;
}

// Logs out as well, so no login remains without a user behind it.
void SocialLogin::ClearUser() {
  user_.reset();
  loggedIn_ = false;
}

SocialGraphResult SocialLogin::Answer(const std::string& query) const {
  SocialGraphResult r;
  if (!loggedIn_ || !user_) {
    r.error = "not logged in";
    return r;
  }
  const std::string suffix = "/picture?type=large";
  if (query == "me?fields=first_name,last_name") {
    r.fields = {{"first_name", user_->firstName}, {"last_name", user_->lastName}, {"id", user_->id}};
  } else if (query == "/me" + suffix) {
    r.picture = user_->picture;
  } else if (query.size() > suffix.size() + 1 && query[0] == '/' &&
             query.compare(query.size() - suffix.size(), suffix.size(), suffix) == 0) {
    // Cuts the id from between the leading slash and the suffix: "/42/picture?type=large" has 22
    // characters and the suffix 19, so 2 are taken, giving "42". "/me" is matched earlier, or "me"
    // would be looked up as an id.
    std::string id = query.substr(1, query.size() - suffix.size() - 1);
    auto it = others_.find(id);
    // The user's own id comes first, so it wins over a picture set for the same id through
    // SetPictureOf.
    if (id == user_->id)
      r.picture = user_->picture;
    else if (it != others_.end())
      r.picture = it->second;
    else
      r.error = "unknown account " + id;
  } else {
    r.error = "unsupported query";
  }
  return r;
}

void SocialLogin::GraphGet(const std::string& query, std::function<void(const SocialGraphResult&)> answer,
                           Component* owner) {
  Record("GraphGet", query);
  Later(
      0,
      [this, query, answer = std::move(answer)] {
        // Answered at delivery: logging out after the request but before this runs gives "not
        // logged in".
        if (answer) answer(Answer(query));
      },
      owner);
}

}  // namespace engine
