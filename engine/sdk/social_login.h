#pragma once
// The social-network login SDK. It answers as a guest-only device does (initialised, never
// logged in: a login comes back cancelled) unless a test configures a user, who then logs
// in and whose name and picture the graph queries return. Answers come on a later frame and
// are dropped when their owner has been destroyed.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/sdk/sdk_stand_in.h"

namespace engine {

struct SocialPicture {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;  // width * height * 4 bytes, top row first
};

struct SocialUser {
  std::string id;
  std::string firstName;
  std::string lastName;
  SocialPicture picture;
};

struct SocialLoginResult {
  std::string error;  // empty when nothing went wrong
  bool cancelled = false;
};

struct SocialGraphResult {
  std::string error;  // empty when nothing went wrong
  std::map<std::string, std::string> fields;
  std::optional<SocialPicture> picture;
};

class SocialLogin final : public SdkStandIn {
 public:
  static SocialLogin& Current() { return Of<SocialLogin>(); }

  void Initialize(std::function<void()> initComplete, Component* owner = nullptr);
  bool initialized() const { return initialized_; }
  void ActivateApp();
  bool loggedIn() const { return loggedIn_; }
  // The logged-in user's id; empty when logged out.
  std::string accessTokenUserId() const { return loggedIn_ && user_ ? user_->id : std::string(); }
  void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                std::function<void(const SocialLoginResult&)> answer, Component* owner = nullptr);
  void LogOut();
  // "me?fields=first_name,last_name", "/me/picture?type=large" and "/<id>/picture?type=large".
  void GraphGet(const std::string& query, std::function<void(const SocialGraphResult&)> answer,
                Component* owner = nullptr);

  // ---- settings of the stand-in ----
  void SetUser(SocialUser user) { user_ = std::move(user); }
  void ClearUser();
  // Pictures of other accounts, by id.
  void SetPictureOf(const std::string& id, SocialPicture picture) { others_[id] = std::move(picture); }

 private:
  SocialGraphResult Answer(const std::string& query) const;
  bool initialized_ = false;
  bool loggedIn_ = false;
  std::optional<SocialUser> user_;
  std::map<std::string, SocialPicture> others_;
};

}  // namespace engine
