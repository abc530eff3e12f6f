#pragma once
// The events widgets raise (a button's click, a toggle's change, a page change). An ordinary
// engine Event with the listener vocabulary screens use: AddListener keeps the connection
// so a listener can be removed again, RemoveAllListeners, Invoke. A component that listens
// should go through Component::Listen so its handler ends with it.

#include <utility>

#include "engine/core/event.h"

namespace engine::ui {

template <class... Args>
class UiEvent final : public Event<Args...> {
 public:
  using typename Event<Args...>::Handler;

  // The widget keeps the listener for its own life; the connection only removes it earlier.
  Connection AddListener(Handler handler) { return this->Attach(std::move(handler)); }
  void RemoveListener(Connection& connection) { connection.Disconnect(); }
  void RemoveAllListeners() { this->Clear(); }
  void Invoke(Args... args) const { this->Raise(std::forward<Args>(args)...); }
  int listenerCount() const { return static_cast<int>(this->count()); }
};

}  // namespace engine::ui
