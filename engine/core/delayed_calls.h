/*
 * Keeps pending calls in a flat list, matched by owner and name; they go out only when Run is
 * invoked.
 */
#pragma once
// Internal: calls by name after a delay in scaled time, optionally repeating.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Runtime;
class Component;

class DelayedCalls {
 public:
  explicit DelayedCalls(Runtime& rt) : rt_(rt) {}
  void Add(Component* owner, std::string_view name, float delay, float period, bool repeating);
  void Cancel(Component* owner, std::string_view name);
  void CancelAll(Component* owner);
  bool Has(const Component* owner, std::string_view name) const;
  bool HasAny(const Component* owner) const;
  void Run();
  // Empties the list at once instead of marking entries, so it must not be called from within Run.
  void Clear() { calls_.clear(); }

 private:
  struct Call {
    // Not owned, but read by Run, so entries must be cancelled before the component is freed.
    Component* owner;
    std::string name;
    double due;
    float period;
    bool repeating;
    uint64_t seq;
    bool cancelled;
  };
  Runtime& rt_;
  std::vector<Call> calls_;
  uint64_t seq_ = 0;
};

}  // namespace engine
