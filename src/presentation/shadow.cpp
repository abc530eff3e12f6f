/*
 * Draws a height cue under a body. Start makes the shadow object and takes its scale as the
 * largest size; each late update then puts it on the floor below the body and derives one factor
 * from the distance between them, which sets both size and colour.
 */
#include "src/presentation/shadow.h"

#include <algorithm>

#include "engine/render/sprite_renderer.h"
#include "engine/render/sprite_sheet.h"

namespace slamvik {

namespace {
constexpr const char* EffectsSheet = "Art/SpriteSheets/Effects";
constexpr const char* ShadowSprite = "Shadow";
constexpr int ShadowOrder = -60;  // under the players, as the display rig's shadow
constexpr Vector3 PlainShadowScale{1.3f, 1.3f, 1};
}  // namespace

// A distance of 2 gives 0.75; 8 or more gives 0, since the minimum stops the result from going
// negative.
float Shadow::Presence(float distance) { return 1 - std::min(1.0f, distance * (1 / FadeHeight)); }

void Shadow::Start() {
  GameObject* made = nullptr;
  if (ShadowPrefab) {
    made = Instantiate(*ShadowPrefab, &transform());
  } else {
    made = GameObject::Create("ShadowSprite", &transform());
    made->transform().SetLocalScale(PlainShadowScale);
    auto* picture = made->AddComponent<SpriteRenderer>();
    picture->SetSprite(SpriteSheets::Find(EffectsSheet, ShadowSprite));
    picture->SetSortingOrder(ShadowOrder);
  }
  shadow = made;
  if (!made) return;
  if (!sprite) sprite = made->GetComponentInChildren<SpriteRenderer>();
  // The made object's own scale is the full size, so a template sets it; the plain shadow's 1.3
  // gives a minimum of 0.26.
  MaxScale = made->transform().localScale();
  MinScale = MaxScale * MinShare;
  // Run at once so the shadow does not wait for the next late update to take its place and size.
  LateUpdate();
}

void Shadow::LateUpdate() {
  GameObject* s = shadow;
  GameObject* body = Body;
  if (!s || !body) return;
  const Vector3 b = body->transform().position();
  s->transform().SetPosition({b.x, worldY, 0});
  const Vector3 at = s->transform().position();
  // Both points share x, so the distance is the height. A body at y 0.5 over the floor at -3.5 is
  // 4 away: t is 0.5, the plain shadow is 0.78 wide and its default alpha 0.25.
  const float t = Presence(Vector2::Distance({at.x, at.y}, {b.x, b.y}));
  const Vector3 size = MinScale + (MaxScale * sizeMod - MinScale) * t;
  s->transform().SetLocalScale({size.x, size.y, 0});
  if (SpriteRenderer* picture = sprite) picture->SetColor(Color::Lerp(minShadow, maxShadow, t));
}

void Shadow::OnDestroy() {
  if (GameObject* s = shadow; s && !s->isBeingDestroyed()) Destroy(s);
}

}  // namespace slamvik
