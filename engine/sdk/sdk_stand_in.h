#pragma once
// Base of the stand-ins for the platform SDKs (notifications, haptics, analytics, adverts,
// social login). Each is our own small layer, written from what the game asks of the SDK:
// it answers as the SDK would, on a later frame, records every call so tests can read them,
// and sends nothing off the machine. One of each lives with the runtime and is made on
// first use.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"

namespace engine {

struct SdkCall {
  std::string name;
  std::string detail;
  bool operator==(const SdkCall&) const = default;
};

class SdkStandIn : public RuntimeSystem {
 public:
  const std::vector<SdkCall>& calls() const { return calls_; }
  void ClearCalls() { calls_.clear(); }
  void OnInput() override;

 protected:
  template <class T>
  static T& Of() {
    Runtime& rt = Runtime::Current();
    if (T* s = rt.GetSystem<T>()) return *s;
    return rt.AddSystem<T>();
  }
  void Record(std::string name, std::string detail = {}) { calls_.push_back({std::move(name), std::move(detail)}); }
  // Runs `answer` in the input stage of a later frame, once `seconds` of real time have
  // passed. With an owner, the answer is dropped if the owner is destroyed first.
  void Later(double seconds, std::function<void()> answer, Component* owner = nullptr);

 private:
  struct Pending {
    double due;
    int postedFrame;
    std::function<void()> answer;
    Ref<Component> owner;
    bool owned;
  };
  std::vector<SdkCall> calls_;
  std::vector<Pending> pending_;
  double elapsed_ = 0;
  int lastFrame_ = -1;
};

}  // namespace engine
