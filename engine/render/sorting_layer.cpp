/*
 * Keeps one process-wide list of layers, back to front, in which a layer's index is its sorting
 * value while its id stays the same when the list is reordered. Lookups scan the list by name or
 * by id, and nothing here takes a lock.
 */
#include "engine/render/sorting_layer.h"

#include <algorithm>

namespace engine {

namespace SortingLayer {
namespace {
struct Layer {
  std::string name;
  int id;
};
struct State {
  std::vector<Layer> order{{"Default", 0}};
  int nextId = 1;
};
State& S() {
  static State s;
  return s;
}
int FindName(std::string_view name) {
  auto& o = S().order;
  for (size_t i = 0; i < o.size(); ++i)
    if (o[i].name == name) return static_cast<int>(i);
  return -1;
}
int FindId(int id) {
  auto& o = S().order;
  for (size_t i = 0; i < o.size(); ++i)
    if (o[i].id == id) return static_cast<int>(i);
  return -1;
}
}  // namespace

void Define(const std::vector<std::string>& backToFront) {
  std::vector<Layer> next;
  for (const auto& n : backToFront) {
    // A repeated name keeps its first place.
    if (std::any_of(next.begin(), next.end(), [&](const Layer& l) { return l.name == n; })) continue;
    int at = FindName(n);
    // Ids come from the old order, so that must stay in place until the loop ends. From the
    // initial state, {"UI", "Default"} gives UI id 1 at place 0 and Default id 0 at place 1.
    next.push_back({n, at >= 0 ? S().order[at].id : (n == "Default" ? 0 : S().nextId++)});
  }
  if (std::none_of(next.begin(), next.end(), [](const Layer& l) { return l.id == 0; }))
    next.insert(next.begin(), Layer{"Default", 0});
  S().order = std::move(next);
}

void Define(std::initializer_list<std::string_view> backToFront) {
  std::vector<std::string> v;
  for (auto n : backToFront) v.emplace_back(n);
  Define(v);
}

int Add(std::string_view name) {
  if (int at = FindName(name); at >= 0) return S().order[at].id;
  int id = S().nextId++;
  S().order.push_back({std::string(name), id});
  return id;
}

int NameToID(std::string_view name) {
  int at = FindName(name);
  return at >= 0 ? S().order[at].id : -1;
}

std::string IDToName(int id) {
  int at = FindId(id);
  return at >= 0 ? S().order[at].name : std::string();
}

bool IsValid(int id) { return FindId(id) >= 0; }

int GetLayerValueFromID(int id) {
  int at = FindId(id);
  // Id 0 is in every order Define builds, so the fallback finds a place.
  return at >= 0 ? at : FindId(0);
}

int GetLayerValueFromName(std::string_view name) {
  int at = FindName(name);
  return at >= 0 ? at : FindId(0);
}

std::vector<std::string> names() {
  std::vector<std::string> out;
  for (auto& l : S().order) out.push_back(l.name);
  return out;
}

// Numbering restarts at 1 as well, so an id handed out earlier may come to mean a different layer.
void Reset() { S() = State(); }
}  // namespace SortingLayer

}  // namespace engine
