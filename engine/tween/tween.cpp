/*
 * Runs single tweens and the sequences that hold them. Advance moves a tween's clock, begins it
 * once its delay has passed, and shows the new local time through Render; Finish marks the end and
 * calls back. A tween inside a sequence has parent_ set: the sequence's MoveHead begins and shows
 * it instead, and Complete or Kill on it is handed to the parent's EndElement. Callbacks can end a
 * tween in the middle of a step, so completed_ and killed_ are checked again after them.
 */
#include "engine/tween/tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace engine {

// ---------------------------------------------------------------- tween

Tween::Tween(float duration) : duration_(std::max(0.0f, duration)) {}

void Tween::SetDelay(float seconds) {
  if (!started_) delay_ = std::max(0.0f, seconds);
}

void Tween::SetLoops(int loops, LoopType type) {
  // Zero counts as one play, and any negative number is stored as -1, meaning forever.
  loops_ = loops == 0 ? 1 : (loops < 0 ? -1 : loops);
  loopType_ = type;
}

void Tween::SetEase(Ease ease) {
  ease_ = ease;
  // Eased prefers the curve, so a leftover one would hide the newly named ease.
  curve_.reset();
}

// The curve is copied, so later changes to the caller's curve do not reach the tween.
void Tween::SetEase(const AnimationCurve& curve) { curve_ = std::make_shared<const AnimationCurve>(curve); }

void Tween::SetTimeScale(float scale) { timeScale_ = std::max(0.0f, scale); }

void Tween::SetTarget(Object* target) {
  // Remembered apart from target_, so a tween whose target is gone can be told from one that never
  // had a target.
  hasTarget_ = target != nullptr;
  target_ = target;
  if (auto* c = dynamic_cast<Component*>(target))
    targetOwner_ = &c->gameObject();
  else
    targetOwner_ = dynamic_cast<GameObject*>(target);
}

bool Tween::running() const {
  if (completed_ || killed_) return false;
  if (hasTarget_ && !target_) return false;
  return !parent_ || parent_->running();
}

// A tween on a component also matches the component's game object, but a tween on the game object
// does not match when asked about one of its components.
bool Tween::HasOwnTarget(const Object* object) const {
  return hasTarget_ && object && (target_.get() == object || targetOwner_.get() == object);
}

bool Tween::IsOn(const Object* object) const {
  if (!object || !running()) return false;
  return HasOwnTarget(object) || IsOnInside(object);
}

// Climbs from the target's owner through its parents, so the root itself counts as well as
// everything below it.
bool Tween::IsUnder(const GameObject* root) const {
  if (!root || !running()) return false;
  if (hasTarget_)
    for (const Transform* t = targetOwner_ ? &targetOwner_->transform() : nullptr; t; t = t->parent())
      if (&t->gameObject() == root) return true;
  return IsUnderInside(root);
}

float Tween::Eased(float p) const { return curve_ ? curve_->Evaluate(p) : EaseValue(ease_, p); }

// The delay is not included. A zero duration gives 0 even when looping forever, so such a tween
// ends on its first step.
double Tween::total() const {
  if (duration_ <= 0) return 0;
  if (loops_ < 0) return std::numeric_limits<double>::infinity();
  return duration_ * loops_;
}

// A forever tween has no last end, so the end of the loop in progress is used: with duration 2 and
// local time 3, ceil(1.5) * 2 = 4. At local time 0 the first loop's end is taken.
double Tween::EndOfCurrentLoop() const {
  if (loops_ > 0 || duration_ <= 0) return total();
  double local = std::max(0.0, position_ - delay_);
  double loop = std::max(1.0, std::ceil(local / duration_));
  return loop * duration_;
}

// Not a plain query: a tween whose target is gone is marked killed here, without any callback.
bool Tween::Usable() {
  if (hasTarget_ && !target_) killed_ = true;
  return !killed_;
}

void Tween::Begin() {
  started_ = true;
  Startup();
}

// rendering_ is set just while Render runs, which makes a Complete or Kill(true) arriving from
// there wait for the step to be shown.
void Tween::Show(double local) {
  rendering_ = true;
  Render(local);
  rendering_ = false;
  if (!killed_ && onUpdate_) onUpdate_();
}

void Tween::Finish() {
  // Set before the callback, so a Complete or Kill called from it returns at once and cannot call
  // back twice.
  completed_ = true;
  if (onComplete_) {
    auto call = onComplete_;  // the callback may replace it
    call();
  }
}

void Tween::Render(double local) {
  if (duration_ <= 0) {
    Apply(1.0f);
    return;
  }
  // A loop's end belongs to that loop, so the last loop ends on its end values.
  long long loop = local <= 0 ? 0 : static_cast<long long>(std::ceil(local / duration_)) - 1;
  // With duration 2 and local time 3.5, the loop is ceil(1.75) - 1 = 1 and p is (3.5 - 2) / 2 =
  // 0.75, which a yoyo turns into 0.25. Local time 2 still belongs to loop 0, with p = 1.
  float p = static_cast<float>(std::clamp((local - static_cast<double>(loop) * duration_) / duration_, 0.0, 1.0));
  if (loopType_ == LoopType::Yoyo && loop % 2 == 1) p = 1.0f - p;
  Apply(p);
}

void Tween::Advance(double dt) {
  if (completed_ || !Usable()) return;
  position_ += std::max(0.0, dt);
  if (position_ < delay_) return;
  if (!started_) Begin();
  double local = position_ - delay_;
  bool done = local >= total();
  // A step past the end shows the end itself, so the overshoot of a long frame never reaches
  // Render.
  Show(done ? total() : local);
  if (completed_ || killed_) return;
  // Carries out a completion put off while rendering. It comes before the `done` branch because
  // Complete already finishes the tween.
  if (completeAsked_) {
    completeAsked_ = false;
    Complete();
  } else if (done) {
    Finish();
  }
}

void Tween::Complete() {
  if (completed_ || killed_) return;
  if (parent_) {
    parent_->EndElement(*this, true);
    return;
  }
  if (rendering_) {  // asked from one of its own callbacks: finish once this step is shown
    completeAsked_ = true;
    return;
  }
  if (!Usable()) return;
  if (!started_) Begin();
  double end = EndOfCurrentLoop();
  // Completing skips whatever delay is left, and the clock is moved to match.
  position_ = delay_ + end;
  Show(end);
  completeAsked_ = false;
  // The update callback in Show may already have ended the tween; finishing again would repeat
  // onComplete_.
  if (!completed_ && !killed_) Finish();
}

void Tween::Kill(bool complete) {
  if (completed_ || killed_) return;
  if (parent_) {
    parent_->EndElement(*this, complete);
    return;
  }
  if (complete && rendering_) {  // from its own callback: completes once this step is shown
    completeAsked_ = true;
    return;
  }
  if (complete) Complete();
  killed_ = true;
}

// Returns how many tweens were ended. A sequence that itself has the target counts as one;
// otherwise the search goes on among the tweens it holds.
int Tween::KillOn(const Object* object, bool complete) {
  if (!running()) return 0;
  if (HasOwnTarget(object)) {
    Kill(complete);
    return 1;
  }
  return KillInside(object, complete);
}

// ---------------------------------------------------------------- sequence

bool Sequence::Building() const {
  if (started() || !running()) {
    Log::Warning("A sequence cannot change once it has started.");
    return false;
  }
  return true;
}

bool Sequence::CanTake(const std::shared_ptr<Tween>& tween) const {
  if (!Building()) return false;
  const char* refusal = nullptr;
  if (!tween)
    refusal = "no tween";
  else if (tween->parent_)
    refusal = "the tween is already in a sequence";
  else if (tween->started_ || !tween->running())
    refusal = "the tween has already started or ended";
  else if (tween->runner_ != runner_)
    refusal = "the tween belongs to the other tween engine";
  // Walks up through the enclosing sequences too, since taking in one of them would make a cycle
  // of parents.
  for (const Tween* t = this; t && !refusal; t = t->parent_)
    if (t == tween.get()) refusal = "a sequence cannot hold itself";
  if (refusal) Log::Warning(Log::Text("Sequence: ", refusal, "; not added."));
  return refusal == nullptr;
}

// Counts the delay as well: delay 1, duration 2 and 3 loops take 7 seconds.
double Sequence::LengthOf(const Tween& tween) {
  // A tween that repeats forever plays one loop inside a sequence.
  double body = tween.loops_ < 0 ? tween.duration_ : tween.total();
  return tween.delay_ + body;
}

void Sequence::Place(double at, std::shared_ptr<Tween> tween, std::function<void()> call) {
  at = std::max(0.0, at);
  Element e;
  e.at = at;
  if (tween) {
    if (tween->loops_ < 0) Log::Warning("Sequence: a tween that repeats forever plays one loop in a sequence.");
    tween->parent_ = this;
    end_ = std::max(end_, at + LengthOf(*tween));
    // Only tweens move this, so Join after an AppendCallback still lines up with the last tween
    // placed.
    lastStart_ = at;
  } else {
    end_ = std::max(end_, at);
  }
  duration_ = end_;  // known while building, for a sequence that goes inside another
  e.tween = std::move(tween);
  e.call = std::move(call);
  // Lands after elements of equal time, so calls placed at the same moment fire in the order they
  // were added.
  auto pos =
      std::upper_bound(elements_.begin(), elements_.end(), at, [](double t, const Element& x) { return t < x.at; });
  elements_.insert(pos, std::move(e));
}

bool Sequence::Append(const std::shared_ptr<Tween>& tween) {
  if (!CanTake(tween)) return false;
  Place(end_, tween, {});
  return true;
}

// After appending tweens of 2 and then 1 seconds, lastStart_ is 2; joining one of 3 seconds starts
// it at 2 and stretches the sequence to 5.
bool Sequence::Join(const std::shared_ptr<Tween>& tween) {
  if (!CanTake(tween)) return false;
  Place(lastStart_, tween, {});
  return true;
}

bool Sequence::Insert(float atSeconds, const std::shared_ptr<Tween>& tween) {
  if (!CanTake(tween)) return false;
  Place(atSeconds, tween, {});
  return true;
}

void Sequence::AppendInterval(float seconds) {
  if (!Building()) return;
  end_ += std::max(0.0f, seconds);
  duration_ = end_;
}

void Sequence::AppendCallback(std::function<void()> call) {
  if (Building()) Place(end_, nullptr, std::move(call));
}

void Sequence::InsertCallback(float atSeconds, std::function<void()> call) {
  if (Building()) Place(atSeconds, nullptr, std::move(call));
}

// Only the length grows here. Start times stay where Place put them, so a tween made longer later
// overlaps the ones after it.
void Sequence::Startup() {
  // Tweens inside may have been given longer delays or more loops after they went in.
  for (const Element& e : elements_)
    if (e.tween) end_ = std::max(end_, e.at + LengthOf(*e.tween));
  duration_ = end_;
}

void Sequence::StartLoop() {
  if (!Forward(loop_)) return;        // a yoyo turns round where it is
  if (head_ > 0) MoveHead(0, false);  // a restart rewinds everything shown
  // Below 0 because MoveHead fires calls strictly after head_, and a call placed at time 0 has to
  // fire as well.
  head_ = -1;
  for (Element& e : elements_) e.done = false;
}

void Sequence::Render(double local) {
  // Time runs backwards only for a sequence inside another that rewinds or plays backwards;
  // nothing calls back then.
  bool onward = local >= lastLocal_;
  lastLocal_ = local;
  if (duration_ <= 0) {
    MoveHead(0, onward);
    return;
  }
  long long loop = local <= 0 ? 0 : static_cast<long long>(std::ceil(local / duration_)) - 1;
  // A very long step over a very short looping timeline skips whole loops rather than stall.
  constexpr long long kMaxLoopsPerStep = 100;
  if (loop - loop_ > kMaxLoopsPerStep) loop_ = loop - kMaxLoopsPerStep;
  while (loop_ < loop && !killed_) {
    // Each loop passed is first played to its own end, so the calls left in it still fire before
    // the next loop begins.
    MoveHead(Forward(loop_) ? duration_ : 0, onward);
    ++loop_;
    StartLoop();
  }
  while (loop_ > loop && !killed_) {
    MoveHead(Forward(loop_) ? 0 : duration_, false);  // back to this loop's start
    --loop_;
    if (Forward(loop_)) MoveHead(duration_, false);  // into the loop before, at its end
  }
  if (killed_) return;
  double within = std::clamp(local - static_cast<double>(loop) * duration_, 0.0, duration_);
  // With duration 3, local time 4 is loop 1 and 1 second within it; a loop running backwards puts
  // the head at 3 - 1 = 2.
  MoveHead(Forward(loop_) ? within : duration_ - within, onward);
}

void Sequence::MoveHead(double to, bool fire) {
  if (to >= head_) {
    // Show every tween first, then fire the calls and completions passed, in timeline order,
    // so a long step (or a completion) calls back in the same order as small steps would.
    struct Due {
      double time;
      size_t index;
    };
    std::vector<Due> due;
    for (size_t i = 0; i < elements_.size() && !killed_; ++i) {
      Element& e = elements_[i];
      if (!e.tween) {
        // Takes calls after the old head up to and including the new one, so a call that falls
        // exactly on a step fires once.
        if (fire && e.at > head_ && e.at <= to && e.call) due.push_back({e.at, i});
        continue;
      }
      Tween& t = *e.tween;
      if (t.completed_ || !t.Usable()) continue;
      double rel = to - e.at - t.delay_;
      // A tween not yet reached is left unbegun, so its Startup runs only when the head gets to
      // it.
      if (rel < 0 && !t.started_) continue;
      if (!t.started_) t.Begin();
      double length = LengthOf(t) - t.delay_;
      double local = std::clamp(rel, 0.0, length);
      if (local != e.shown) {
        e.shown = local;
        t.Show(local);
      }
      // The tween's own Finish is not used, since completed_ would keep it from being rewound or
      // replayed. `done` makes the completion fire once per pass instead.
      if (fire && local >= length && !e.done && !t.killed_) {
        e.done = true;
        due.push_back({e.at + t.delay_ + length, i});
      }
    }
    std::stable_sort(due.begin(), due.end(), [](const Due& a, const Due& b) { return a.time < b.time; });
    for (const Due& d : due) {
      if (killed_) break;
      Element& e = elements_[d.index];
      // Looked up only now, as an earlier callback in this list may have killed the tween. The
      // copy keeps the function alive if the callback replaces it.
      auto call = e.tween ? (e.tween->killed_ ? nullptr : e.tween->onComplete_) : e.call;
      if (call) call();
    }
  } else {
    // Goes from last to first, so where several tweens drive the same value, the earliest one is
    // applied last and leaves its start value.
    for (size_t i = elements_.size(); i-- > 0 && !killed_;) {
      Element& e = elements_[i];
      if (!e.tween) continue;
      Tween& t = *e.tween;
      if (!t.started_ || t.completed_ || !t.Usable()) continue;
      double length = LengthOf(t) - t.delay_;
      double local = std::clamp(to - e.at - t.delay_, 0.0, length);
      if (local != e.shown) {
        e.shown = local;
        t.Show(local);
      }
      if (local < length) e.done = false;
    }
    if (to <= 0) {  // back at the very start: everything fires again on the way out
      head_ = -1;
      for (Element& e : elements_) e.done = false;
      return;
    }
  }
  head_ = to;
}

void Sequence::EndElement(Tween& tween, bool complete) {
  for (Element& e : elements_)
    if (e.tween.get() == &tween) {
      EndElement(e, complete);
      return;
    }
}

// Ends one element while the rest of the sequence plays on. The tween is marked killed even when
// completed, so later loops pass over it, and `done` keeps a completion that has already fired
// from firing again.
void Sequence::EndElement(Element& e, bool complete) {
  Tween& t = *e.tween;
  if (t.killed_ || t.completed_) return;
  if (complete && t.Usable()) {
    if (!t.started_) t.Begin();
    double length = LengthOf(t) - t.delay_;
    e.shown = length;
    t.Show(length);
    if (!e.done && !t.killed_ && t.onComplete_) {
      e.done = true;
      auto call = t.onComplete_;
      call();
    }
  }
  t.killed_ = true;
}

bool Sequence::IsOnInside(const Object* object) const {
  for (const Element& e : elements_)
    if (e.tween && e.tween->IsOn(object)) return true;
  return false;
}

bool Sequence::IsUnderInside(const GameObject* root) const {
  for (const Element& e : elements_)
    if (e.tween && e.tween->IsUnder(root)) return true;
  return false;
}

int Sequence::KillInside(const Object* object, bool complete) {
  int ended = 0;
  for (Element& e : elements_) {
    // running() also looks at the parents, so nothing more is ended once a callback has ended this
    // sequence.
    if (!e.tween || !e.tween->running()) continue;
    if (e.tween->HasOwnTarget(object)) {
      EndElement(e, complete);
      ++ended;
    } else {
      // A tween without a matching target of its own may be a nested sequence, so the search goes
      // down into it.
      ended += e.tween->KillInside(object, complete);
    }
  }
  return ended;
}

}  // namespace engine
