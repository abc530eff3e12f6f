/*
 * Turns each request into a getter and setter pair, or into one of the special tween types, and
 * hands the tween to a runner. Nothing moves here: the callbacks run later, as the runner plays
 * the tween, and they hold raw pointers to what they move. The target passed along with them ties
 * the tween to the life of that object. A null runner yields an empty handle.
 */
#include "engine/tween/tween_builders.h"

#include "engine/core/game_object.h"

namespace engine::tween_builders {

namespace {
// Returns a reference, so one helper both reads and writes an axis; an index other than 0 or 1
// means z.
float& AxisOf(Vector3& v, int axis) { return axis == 0 ? v.x : (axis == 1 ? v.y : v.z); }

// Position or scale of a transform, read and written together.
struct VectorProperty {
  std::function<Vector3()> get;
  std::function<void(Vector3)> set;
};

VectorProperty PositionOf(Transform& t, bool local) {
  Transform* p = &t;
  if (local) return {[p] { return p->localPosition(); }, [p](Vector3 v) { p->SetLocalPosition(v); }};
  return {[p] { return p->position(); }, [p](Vector3 v) { p->SetPosition(v); }};
}

VectorProperty ScaleOf(Transform& t) {
  Transform* p = &t;
  return {[p] { return p->localScale(); }, [p](Vector3 v) { p->SetLocalScale(v); }};
}

// Moves the end to the equivalent angle nearest the start, axis by axis. From 350 to 10 the
// difference is 20, so the end becomes 370 and the tween turns 20 degrees forwards, not 340 back.
Vector3 ShortestEnd(Vector3 from, Vector3 to) {
  return {from.x + Mathf::DeltaAngle(from.x, to.x), from.y + Mathf::DeltaAngle(from.y, to.y),
          from.z + Mathf::DeltaAngle(from.z, to.z)};
}
}  // namespace

// The target is set before the runner takes the tween over. The handle returned does not keep the
// tween alive.
TweenHandle Take(TweenRunner* runner, std::shared_ptr<Tween> tween, Object* target) {
  if (!runner) return {};
  tween->SetTarget(target);
  return TweenHandle(runner->Add(std::move(tween)));
}

TweenHandle Move(TweenRunner* runner, Transform& transform, Vector3 to, float duration, bool local) {
  auto p = PositionOf(transform, local);
  return To<Vector3>(runner, &transform.gameObject(), p.get, p.set, to, duration);
}

TweenHandle MoveAxis(TweenRunner* runner, Transform& transform, int axis, float to, float duration, bool local) {
  // Only the one axis is written, so other code and tweens stay free to move the others.
  auto p = PositionOf(transform, local);
  auto get = [p, axis] {
    Vector3 v = p.get();
    return AxisOf(v, axis);
  };
  auto set = [p, axis](float value) {
    // The whole vector is read afresh for every write. A copy kept from the start would put the
    // other two axes back and undo what others did to them.
    Vector3 v = p.get();
    AxisOf(v, axis) = value;
    p.set(v);
  };
  return To<float>(runner, &transform.gameObject(), get, set, to, duration);
}

TweenHandle Scale(TweenRunner* runner, Transform& transform, Vector3 to, float duration) {
  auto p = ScaleOf(transform);
  return To<Vector3>(runner, &transform.gameObject(), p.get, p.set, to, duration);
}

TweenHandle Rotate(TweenRunner* runner, Transform& transform, Vector3 eulerDegrees, float duration, bool local,
                   RotateMode mode) {
  if (!runner) return {};
  Transform* t = &transform;
  std::function<Vector3()> get = [t, local] { return local ? t->localEulerAngles() : t->eulerAngles(); };
  std::function<void(Vector3)> set = [t, local](Vector3 e) {
    if (local)
      t->SetLocalEulerAngles(e);
    else
      t->SetEulerAngles(e);
  };
  // Left empty for Beyond360, so the end is taken literally: from 90 to 720 the angle runs through
  // 630 degrees.
  ValueTween<Vector3>::EndRule rule;
  if (mode == RotateMode::Shortest) rule = ShortestEnd;
  auto tween = std::make_shared<ValueTween<Vector3>>(get, set, eulerDegrees, duration, rule);
  return Take(runner, tween, &transform.gameObject());
}

TweenHandle RotateBy(TweenRunner* runner, Transform& transform, Vector3 degrees, float duration, Space space) {
  if (!runner) return {};
  return Take(runner, std::make_shared<RotateByTween>(transform, degrees, duration, space), &transform.gameObject());
}

TweenHandle Fade(TweenRunner* runner, FadeTarget& target, float alpha, float duration) {
  FadeTarget* f = &target;
  // The cast goes from the interface to the Object side of the same instance, because a tween's
  // target must be an Object.
  return To<float>(
      runner, dynamic_cast<Object*>(f), [f] { return f->fadeAlpha(); }, [f](float a) { f->SetFadeAlpha(a); }, alpha,
      duration);
}

TweenHandle MoveAnchored(TweenRunner* runner, AnchoredPositionTarget& target, Vector2 to, float duration, int axis) {
  AnchoredPositionTarget* a = &target;
  Object* owner = dynamic_cast<Object*>(a);
  if (axis < 0)
    return To<Vector2>(
        runner, owner, [a] { return a->anchoredPosition(); }, [a](Vector2 v) { a->SetAnchoredPosition(v); }, to,
        duration);
  // One axis only, so a tween of the other axis can run beside it.
  auto get = [a, axis] { return axis == 0 ? a->anchoredPosition().x : a->anchoredPosition().y; };
  // Reads both coordinates and replaces one, since the target only accepts a whole position.
  auto set = [a, axis](float value) {
    Vector2 v = a->anchoredPosition();
    (axis == 0 ? v.x : v.y) = value;
    a->SetAnchoredPosition(v);
  };
  // Only the chosen component of `to` counts; the other is ignored.
  return To<float>(runner, owner, get, set, axis == 0 ? to.x : to.y, duration);
}

// The sequence gets no target of its own here, so lookups by object go through the tweens inside
// it.
SequenceHandle MakeSequence(TweenRunner* runner) {
  if (!runner) return {};
  return SequenceHandle(runner->Add(std::make_shared<Sequence>()));
}

TweenHandle Punch(TweenRunner* runner, Transform& transform, Vector3 punch, float duration, int vibrato,
                  float elasticity, bool scale) {
  if (!runner) return {};
  // A punch that is not on the scale moves the local position, so it follows a moving parent.
  auto p = scale ? ScaleOf(transform) : PositionOf(transform, true);
  return Take(runner, std::make_shared<PunchTween>(p.get, p.set, punch, duration, vibrato, elasticity),
              &transform.gameObject());
}

TweenHandle Shake(TweenRunner* runner, Transform& transform, Vector3 strength, float duration, int vibrato,
                  bool scale) {
  if (!runner) return {};
  auto p = scale ? ScaleOf(transform) : PositionOf(transform, true);
  return Take(runner, std::make_shared<ShakeTween>(p.get, p.set, strength, duration, vibrato), &transform.gameObject());
}

// The delay does the waiting and `call` is the completion callback: completing the tween early
// runs it at once, while a plain kill drops it. With no target, no object's destruction cancels
// it; keep the handle for that.
TweenHandle DelayedCall(TweenRunner* runner, float delay, std::function<void()> call, bool realTime) {
  if (!runner) return {};
  auto tween = std::make_shared<CallTween>();
  tween->SetDelay(delay);
  tween->SetRealTime(realTime);
  tween->SetOnComplete(std::move(call));
  return Take(runner, tween, nullptr);
}

TweenHandle CharacterOffset(TweenRunner* runner, CharacterOffsetsTarget& text, int index, Vector3 to, float duration) {
  // The text may be rewritten meanwhile: an index past its characters is left alone.
  CharacterOffsetsTarget* c = &text;
  // The index is checked on every call because the character count can change between frames. A
  // character missing at the start reads as a zero offset.
  auto get = [c, index] {
    return index >= 0 && index < c->characterCount() ? c->characterOffset(index) : Vector3::zero();
  };
  auto set = [c, index](Vector3 v) {
    if (index >= 0 && index < c->characterCount()) c->SetCharacterOffset(index, v);
  };
  return To<Vector3>(runner, dynamic_cast<Object*>(c), get, set, to, duration);
}

}  // namespace engine::tween_builders
