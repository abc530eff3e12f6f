#pragma once
// Handles to tweens. A handle does not keep its tween alive: once the tween has ended (played
// out, completed, killed, or its target destroyed) every setter does nothing and every query
// reads as ended. Setters return the handle, so a tween is set up in one expression:
//   MotionTweens::MoveLocal(t, to, 0.5f).SetEase(Ease::OutBack).SetDelay(0.2f).OnComplete(done);

#include <functional>
#include <memory>

#include "engine/tween/tween.h"

namespace engine {

template <class Self>
class BasicTweenHandle {
 public:
  BasicTweenHandle() = default;
  explicit BasicTweenHandle(const std::shared_ptr<Tween>& tween) : tween_(tween) {}

  Self SetDelay(float seconds) const {
    return Do([&](Tween& t) { t.SetDelay(seconds); });
  }
  Self SetLoops(int loops, LoopType type = LoopType::Restart) const {
    return Do([&](Tween& t) { t.SetLoops(loops, type); });
  }
  Self SetEase(Ease ease) const {
    return Do([&](Tween& t) { t.SetEase(ease); });
  }
  Self SetEase(const AnimationCurve& curve) const {
    return Do([&](Tween& t) { t.SetEase(curve); });
  }
  Self SetTimeScale(float scale) const {
    return Do([&](Tween& t) { t.SetTimeScale(scale); });
  }
  Self SetRealTime(bool on = true) const {
    return Do([&](Tween& t) { t.SetRealTime(on); });
  }
  Self SetTarget(Object* target) const {
    return Do([&](Tween& t) { t.SetTarget(target); });
  }
  Self OnUpdate(std::function<void()> call) const {
    return Do([&](Tween& t) { t.SetOnUpdate(std::move(call)); });
  }
  Self OnComplete(std::function<void()> call) const {
    return Do([&](Tween& t) { t.SetOnComplete(std::move(call)); });
  }

  // Still running (not ended, target alive).
  bool active() const {
    auto t = tween_.lock();
    return t && t->running();
  }
  bool started() const {
    auto t = tween_.lock();
    return t && t->started();
  }
  float timeScale() const {
    auto t = tween_.lock();
    return t ? t->timeScale() : 0.0f;
  }
  float elapsed() const {
    auto t = tween_.lock();
    return t ? static_cast<float>(t->elapsed()) : 0.0f;
  }
  void Complete() const {
    Do([](Tween& t) { t.Complete(); });
  }
  void Kill(bool complete = false) const {
    Do([&](Tween& t) { t.Kill(complete); });
  }

  std::shared_ptr<Tween> tween() const { return tween_.lock(); }
  explicit operator bool() const { return active(); }

 protected:
  template <class F>
  Self Do(F&& f) const {
    if (auto t = tween_.lock(); t && t->running()) f(*t);
    return static_cast<const Self&>(*this);
  }
  std::weak_ptr<Tween> tween_;
};

class TweenHandle final : public BasicTweenHandle<TweenHandle> {
 public:
  using BasicTweenHandle::BasicTweenHandle;
};

// A sequence under construction; see Sequence for the rules.
class SequenceHandle final : public BasicTweenHandle<SequenceHandle> {
 public:
  SequenceHandle() = default;
  explicit SequenceHandle(const std::shared_ptr<Sequence>& s) : BasicTweenHandle(s), sequence_(s) {}
  // Lets a sequence go inside another one.
  operator TweenHandle() const { return TweenHandle(tween()); }  // NOLINT

  SequenceHandle Append(const TweenHandle& t) const {
    return Build([&](Sequence& s) { s.Append(t.tween()); });
  }
  SequenceHandle Join(const TweenHandle& t) const {
    return Build([&](Sequence& s) { s.Join(t.tween()); });
  }
  SequenceHandle Insert(float atSeconds, const TweenHandle& t) const {
    return Build([&](Sequence& s) { s.Insert(atSeconds, t.tween()); });
  }
  SequenceHandle AppendInterval(float seconds) const {
    return Build([&](Sequence& s) { s.AppendInterval(seconds); });
  }
  SequenceHandle AppendCallback(std::function<void()> call) const {
    return Build([&](Sequence& s) { s.AppendCallback(std::move(call)); });
  }
  SequenceHandle InsertCallback(float atSeconds, std::function<void()> call) const {
    return Build([&](Sequence& s) { s.InsertCallback(atSeconds, std::move(call)); });
  }

 private:
  template <class F>
  SequenceHandle Build(F&& f) const {
    if (auto s = sequence_.lock()) f(*s);
    return *this;
  }
  std::weak_ptr<Sequence> sequence_;
};

}  // namespace engine
