/*
 * Fills a block of seats with spectators and animates them. Start collects the child seats, thins
 * them to the fill percentage, gives the unique groups to random seats and a repeatable group to
 * each of the rest; Update then flips their frames and stretches the whole block. The seat list
 * shrinks at each step, so the order matters. The lists of choices belong to the block, while the
 * counts against a group's limit live in the scene's CrowdController and are shared between
 * blocks.
 */
#include "src/presentation/sprite_crowd_controller.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "src/presentation/crowd_controller.h"

namespace slamvik {

void SpriteCrowdController::Start() {
  initialScale = transform().localScale();
  crowdRenderers = GetComponentsInChildren<CrowdRenderer>();
  CrowdController* controller = CrowdController::Current();
  std::shared_ptr<const CrowdModel> model = crowdModel;
  // The block's own model wins over the scene's; with neither, the group lists already on the
  // component are used.
  if (!model && controller) model = controller->crowdModel;
  if (model) {
    crowdGroups = model->crowdGroups;
    uniqueGroups = model->uniqueGroups;
  }
  nextNormalFrameTime = DecorRandom::Range(normalFrameTimeRange.x, normalFrameTimeRange.y);
  nextCheeringFrameTime = DecorRandom::Range(cheeringFrameTimeRange.x, cheeringFrameTimeRange.y);
  if (!drawOnStart || crowdGroups.empty()) return;
  SetCrowdFill();
  if (!controller || controller->useUniqueCrowd) DrawUniqueCrowd();
  DrawBlock();
}

void SpriteCrowdController::SetCrowdFill() {
  if (CrowdController* controller = CrowdController::Current()) fillPercentage = controller->crowdFillPercentage;
  const int count = static_cast<int>(crowdRenderers.size());
  // 25 seats at 50 percent come to 12.5, which rounds to 12, so 13 seats are switched off; at 100
  // or more none are.
  const int keep = static_cast<int>(std::nearbyint(count * 0.01 * fillPercentage));  // halves to even
  for (int removed = count - keep; removed > 0 && !crowdRenderers.empty(); --removed) {
    int at = DecorRandom::Range(0, static_cast<int>(crowdRenderers.size()));
    crowdRenderers[at]->gameObject().SetActive(false);
    crowdRenderers.erase(crowdRenderers.begin() + at);
  }
}

// Each seat used leaves the list, so DrawBlock cannot overwrite it and NextFrame here does not
// advance it. When the seats run out, the remaining unique groups are not shown.
void SpriteCrowdController::DrawUniqueCrowd() {
  for (const auto& group : uniqueGroups) {
    if (crowdRenderers.empty()) return;
    int at = DecorRandom::Range(0, static_cast<int>(crowdRenderers.size()));
    AssignCrowdGraphics(*crowdRenderers[at], *group);
    crowdRenderers.erase(crowdRenderers.begin() + at);
  }
}

void SpriteCrowdController::DrawBlock() {
  int prev = -1;  // the first seat may take any group
  std::vector<CrowdRenderer*> shown;
  for (CrowdRenderer* seat : crowdRenderers) {
    prev = AssignGroupToRenderer(prev, *seat);
    if (prev < 0)
      seat->gameObject().SetActive(false);
    else
      shown.push_back(seat);
  }
  crowdRenderers = std::move(shown);
}

// Returns the index of the group given to the seat, which DrawBlock passes back for the next seat,
// or -1 when no group is left and the seat is to be hidden.
int SpriteCrowdController::AssignGroupToRenderer(int prevRowGroupIndex, CrowdRenderer& seat) {
  CrowdController* controller = CrowdController::Current();
  // Each turn either accepts a group or removes one from this block, so it ends.
  while (!crowdGroups.empty()) {
    const int count = static_cast<int>(crowdGroups.size());
    int index = DecorRandom::Range(0, count);
    // With one group left the neighbour's group is the only choice, so it repeats.
    if (preventInlineRepeats && count > 1)
      while (index == prevRowGroupIndex) index = DecorRandom::Range(0, count);
    const CrowdGroup& group = *crowdGroups[index];
    // Set before the limit is checked: a refused group's pictures are replaced on the next turn,
    // or the seat is hidden if no turn follows.
    AssignCrowdGraphics(seat, group);
    // A limit of 0 or less means no limit, and without a scene controller there is nowhere to
    // count.
    if (group.maxInstances <= 0 || !controller) return index;
    // Counted by the group's address, so blocks share a limit only if they hold the same group
    // objects.
    int& shown = controller->crowdGroupInstanceCounts[&group];
    ++shown;
    // With a limit of 3 the third seat is accepted; the fourth raises the count to 4, which is
    // taken back.
    if (shown <= group.maxInstances) return index;
    // Over its limit: gone from this block's choices; the count stays with the scene.
    --shown;
    crowdGroups.erase(crowdGroups.begin() + index);
    // Erasing shifts later entries down: a neighbour's group at 3 moves to 2 when entry 1 goes. If
    // the neighbour's own group went, -1 lets the seat take any.
    if (prevRowGroupIndex > index)
      --prevRowGroupIndex;
    else if (prevRowGroupIndex == index)
      prevRowGroupIndex = -1;
  }
  return -1;
}

void SpriteCrowdController::AssignCrowdGraphics(CrowdRenderer& seat, const CrowdGroup& group) {
  seat.normalSprites = group.normal;
  seat.cheeringSprites = group.cheering;
  seat.index = 0;
  if (!group.normal.empty()) seat.spriteRenderer().SetSprite(group.normal.front());
}

void SpriteCrowdController::NextFrame() {
  const bool cheering = currentState == CrowdGroup::CrowdState::Cheering;
  for (CrowdRenderer* seat : crowdRenderers) seat->NextFrame(cheering);
}

void SpriteCrowdController::Update() {
  prevState = currentState;
  if (!active) return;
  const float dt = Time::deltaTime();
  frameTimer += dt;
  sineTimer += dt;
  if (sineTimer > 100) sineTimer -= 100;
  const bool cheering = currentState == CrowdGroup::CrowdState::Cheering;
  // A reference, so the new interval is stored for the current state only; both states share the
  // one timer.
  float& next = cheering ? nextCheeringFrameTime : nextNormalFrameTime;
  if (frameTimer > next) {
    const Vector2 range = cheering ? cheeringFrameTimeRange : normalFrameTimeRange;
    next = DecorRandom::Range(range.x, range.y);
    frameTimer = 0;
    NextFrame();
  }
  const float speed = cheering ? cheeringScaleSpeed : normalScaleSpeed;
  const float mod = cheering ? cheeringScaleMod : normalScaleMod;
  Vector3 scale = initialScale;
  // Built from the starting scale each frame, so the stretch does not add up. The absolute value
  // gives two bounces per sine cycle: height 1 with a mod of 0.1 moves between 1 and 1.1.
  scale.y += std::abs(std::sin(speed * sineTimer)) * mod;
  transform().SetLocalScale(scale);
}

}  // namespace slamvik
