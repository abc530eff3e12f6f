/*
 * Looks each frame for tagged objects near the bird and hands those within touchRadius on the
 * screen plane to OnTouch, which checks depth, kills the bird and pushes the toucher. The first
 * touch that kills ends the search, and a dead bird is skipped from then on.
 */
#include "src/presentation/bird_destruction_helper.h"

#include <cmath>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/physics/rigidbody_2d.h"
#include "src/presentation/in_game_bird.h"
#include "src/shell/utilities_qx.h"

namespace slamvik {

void BirdDestructionHelper::Update() {
  InGameBird* bird = myBird.get();
  if (!bird || bird->dead()) return;
  const Vector3 here = transform().position();
  for (std::string_view tag : tags)
    for (GameObject* other : GameObject::FindGameObjectsWithTag(tag)) {
      const Vector3 there = other->transform().position();
      if (Vector2::Distance({here.x, here.y}, {there.x, there.y}) > touchRadius) continue;
      OnTouch(*other);
      if (bird->dead()) return;
    }
}

// Callable directly as well, so it repeats the dead and tag checks that Update has already made.
void BirdDestructionHelper::OnTouch(GameObject& other) {
  InGameBird* bird = myBird.get();
  if (!bird || bird->dead()) return;
  if (!UtilitiesQX::CompareTags(&other, std::vector<std::string_view>(std::begin(tags), std::end(tags)))) return;
  const Vector3 here = transform().position();
  const Vector3 there = other.transform().position();
  if (std::fabs(there.z - here.z) > minDestructionDistance) return;
  bird->KillMe(there);
  if (!bird->dead()) return;  // out of reach (flying up): no squash, no push
  Rigidbody2D* body = other.GetComponent<Rigidbody2D>();
  if (!body) body = other.GetComponentInParent<Rigidbody2D>();
  if (!body) return;
  Vector2 away{there.x - here.x, there.y - here.y};
  const float d = away.magnitude();
  // Dividing by d keeps the push at PushForce whatever the distance: an offset of (3, 4) gives
  // (150, 200). At zero distance there is no direction, so it goes straight up.
  body->AddForce(d > 0 ? away * (PushForce / d) : Vector2{0, PushForce});
}

}  // namespace slamvik
