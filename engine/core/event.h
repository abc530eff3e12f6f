#pragma once
// Multicast events. Handlers may subscribe or unsubscribe while the event is being raised:
// a handler added during a raise is first called by the next raise, one removed is not
// called again. Subscribe returns the owning ScopedConnection, which disconnects when it dies
// and cannot be dropped unseen ([[nodiscard]]); a component keeps its handlers with Listen,
// which ends them when the component is destroyed. A Connection is the plain, non-owning
// handle; both may outlive their event.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

namespace detail {
struct EventStateBase {
  virtual ~EventStateBase() = default;
  virtual void Remove(uint64_t id) = 0;
  virtual bool Has(uint64_t id) const = 0;
};
}  // namespace detail

class Connection {
 public:
  Connection() = default;
  Connection(std::weak_ptr<detail::EventStateBase> s, uint64_t id) : state_(std::move(s)), id_(id) {}
  void Disconnect() {
    if (auto s = state_.lock()) s->Remove(id_);
    state_.reset();
  }
  bool connected() const {
    auto s = state_.lock();
    return s && s->Has(id_);
  }

 private:
  std::weak_ptr<detail::EventStateBase> state_;
  uint64_t id_ = 0;
};

class ScopedConnection {
 public:
  ScopedConnection() = default;
  explicit ScopedConnection(Connection c) : c_(std::move(c)) {}
  ScopedConnection(ScopedConnection&& o) noexcept : c_(std::exchange(o.c_, {})) {}
  ScopedConnection& operator=(ScopedConnection&& o) noexcept {
    if (this != &o) {
      c_.Disconnect();
      c_ = std::exchange(o.c_, {});
    }
    return *this;
  }
  ScopedConnection(const ScopedConnection&) = delete;
  ScopedConnection& operator=(const ScopedConnection&) = delete;
  ~ScopedConnection() { c_.Disconnect(); }
  void Disconnect() { c_.Disconnect(); }
  bool connected() const { return c_.connected(); }

 private:
  Connection c_;
};

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  Event() : state_(std::make_shared<State>()) {}
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  [[nodiscard]] ScopedConnection Subscribe(Handler h) { return ScopedConnection(Attach(std::move(h))); }

  void Raise(Args... args) const {
    // Keep the state alive if a handler destroys the owner of this event.
    std::shared_ptr<State> s = state_;
    ++s->raising;
    size_t n = s->slots.size();
    for (size_t i = 0; i < n && i < s->slots.size(); ++i) {
      if (s->slots[i].removed) continue;
      Handler h = s->slots[i].handler;  // copy: the vector may grow during the call
      h(args...);
    }
    if (--s->raising == 0) s->Compact();
  }
  void operator()(Args... args) const { Raise(std::forward<Args>(args)...); }

  void Clear() {
    for (auto& slot : state_->slots) slot.removed = true;
    if (state_->raising == 0) state_->Compact();
  }
  size_t count() const {
    return static_cast<size_t>(
        std::count_if(state_->slots.begin(), state_->slots.end(), [](const Slot& s) { return !s.removed; }));
  }
  bool empty() const { return count() == 0; }

 protected:
  // A handler that stays until it is disconnected or the event dies; for owners that keep
  // their handlers' lifetime themselves (a widget's listeners).
  Connection Attach(Handler h) {
    uint64_t id = ++state_->nextId;
    state_->slots.push_back({id, std::move(h), false});
    return Connection(state_, id);
  }

 private:
  struct Slot {
    uint64_t id;
    Handler handler;
    bool removed;
  };
  struct State final : detail::EventStateBase {
    std::vector<Slot> slots;
    uint64_t nextId = 0;
    int raising = 0;
    void Remove(uint64_t id) override {
      for (auto& s : slots)
        if (s.id == id) s.removed = true;
      if (raising == 0) Compact();
    }
    bool Has(uint64_t id) const override {
      for (auto& s : slots)
        if (s.id == id && !s.removed) return true;
      return false;
    }
    void Compact() {
      slots.erase(std::remove_if(slots.begin(), slots.end(), [](const Slot& s) { return s.removed; }), slots.end());
    }
  };
  std::shared_ptr<State> state_;
};

}  // namespace engine
