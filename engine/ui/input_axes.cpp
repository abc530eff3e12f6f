/*
 * Turns named axes and buttons into keyboard polls. Each query looks its name up in one
 * process-wide table through Find, then tests the stored keys with an Input function, so no axis
 * state is kept between calls. Define and Reset edit that same table, and the next query sees the
 * change.
 */
#include "engine/ui/input_axes.h"

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace engine::ui {

namespace {
struct AxisKeys {
  std::vector<KeyCode> positive, negative;
};

struct Axes {
  // The transparent comparator lets find and count take a string_view without building a string
  // for each query.
  std::map<std::string, AxisKeys, std::less<>> axes;
  std::set<std::string, std::less<>> reported;
  Axes() { Defaults(); }
  void Defaults() {
    axes.clear();
    reported.clear();
    axes["Horizontal"] = {{KeyCode::RightArrow, KeyCode::D}, {KeyCode::LeftArrow, KeyCode::A}};
    axes["Vertical"] = {{KeyCode::UpArrow, KeyCode::W}, {KeyCode::DownArrow, KeyCode::S}};
    axes["Submit"] = {{KeyCode::Return, KeyCode::Space}, {}};
    axes["Cancel"] = {{KeyCode::Escape}, {}};
  }
};

Axes& A() {
  static Axes a;
  return a;
}

const AxisKeys* Find(std::string_view name) {
  Axes& a = A();
  auto it = a.axes.find(name);
  if (it != a.axes.end()) return &it->second;
  // insert reports true only the first time, so a missing name polled every frame logs once until
  // Reset clears the set.
  if (a.reported.insert(std::string(name)).second) Log::Error("Input axis '" + std::string(name) + "' is not defined");
  return nullptr;
}

template <class F>
bool AnyKey(const std::vector<KeyCode>& keys, F test) {
  for (KeyCode k : keys)
    if (test(k)) return true;
  return false;
}
}  // namespace

namespace InputAxes {
void Define(std::string_view name, std::initializer_list<KeyCode> positive, std::initializer_list<KeyCode> negative) {
  A().axes[std::string(name)] = {positive, negative};
}

bool IsDefined(std::string_view name) { return A().axes.count(name) > 0; }

float GetAxisRaw(std::string_view name) {
  const AxisKeys* k = Find(name);
  if (!k) return 0;
  float v = 0;
  // Each side counts once however many of its keys are held: D with right arrow gives 1, and
  // adding A gives 0.
  if (AnyKey(k->positive, Input::GetKey)) v += 1;
  if (AnyKey(k->negative, Input::GetKey)) v -= 1;
  return v;
}

float GetAxis(std::string_view name) { return GetAxisRaw(name); }

bool GetButton(std::string_view name) {
  const AxisKeys* k = Find(name);
  return k && AnyKey(k->positive, Input::GetKey);
}

// Edges are per key, so pressing Space while Return is held still counts for "Submit".
bool GetButtonDown(std::string_view name) {
  const AxisKeys* k = Find(name);
  return k && AnyKey(k->positive, Input::GetKeyDown);
}

bool GetButtonUp(std::string_view name) {
  const AxisKeys* k = Find(name);
  return k && AnyKey(k->positive, Input::GetKeyUp);
}

void Reset() { A().Defaults(); }
}  // namespace InputAxes

}  // namespace engine::ui
