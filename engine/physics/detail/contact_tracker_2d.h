#pragma once
// Buffers Box2D's contact callbacks as per-pair touch counts, and turns them into enter, stay
// and exit hooks after the step. Counting per collider pair (not per fixture) means a
// collider whose fixtures are rebuilt, or moved to another body, keeps its contacts: the
// pair is still touching when the hooks are raised, so it only stays.

#include <box2d/box2d.h>

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "engine/core/object.h"
#include "engine/physics/collision_2d.h"

namespace engine {

class Collider2D;

class ContactTracker2D final : public b2ContactListener {
 public:
  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;

  // Raises the hooks of everything that changed since the last call.
  void Raise();
  // Every touching pair, with its Box2D contacts (for effectors and the debug draw).
  void ForEachTouching(
      const std::function<void(Collider2D*, Collider2D*, bool trigger, const std::vector<b2Contact*>&)>& visit) const;
  int touchingCount() const;

 private:
  struct Key {
    uint64_t a, b;  // collider instance ids, a < b
    bool trigger;
    bool operator<(const Key& o) const {
      if (a != o.a) return a < o.a;
      if (b != o.b) return b < o.b;
      return trigger < o.trigger;
    }
  };
  struct Pair {
    Ref<Collider2D> a, b;
    int touching = 0;
    bool reported = false;  // the last raise saw it touching
    bool began = false;     // began since the last raise
    std::vector<b2Contact*> contacts;
    // Taken when the pair began, before the solver resolved the impact; A's side.
    std::vector<ContactPoint2D> enterPoints;
    Vector2 enterRelative;
  };
  enum class Phase { Enter, Stay, Exit };
  struct Pending {
    Phase phase;
    bool trigger;
    Ref<Collider2D> a, b;
    std::vector<ContactPoint2D> points;  // A's side
    Vector2 relative;                    // B's velocity minus A's
  };

  static bool Lookup(b2Contact* c, Collider2D*& a, Collider2D*& b, Key& key);
  static void Snapshot(const std::vector<b2Contact*>& contacts, Collider2D* a, std::vector<ContactPoint2D>& points,
                       Vector2& relative);
  static void Deliver(const Pending& p);

  std::map<Key, Pair> pairs_;
  std::vector<Pending> pending_;
};

}  // namespace engine
