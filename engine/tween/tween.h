#pragma once
// A tween changes something over time: one value (the value tweens), or, as a Sequence, a
// timeline of tweens and calls. Both tween engines run these same types; each engine owns its
// tweens in its own runner (tween_runner.h), and code reaches them through handles
// (tween_handle.h).
//
// Timing. A tween waits `delay` seconds, then reads its start values and plays `duration`
// seconds per loop, `loops` times (-1: forever), each loop from the start again or, for
// yoyo, every second loop backwards. Seconds are the engine's scaled frame time, or real
// frame time for a real-time tween, times the tween's own time scale.

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/tween/animation_curve.h"
#include "engine/tween/ease.h"

namespace engine {

class GameObject;
class Sequence;
class TweenRunner;

enum class LoopType {
  Restart,  // every loop plays from the start
  Yoyo,     // every second loop plays backwards
};

class Tween {
 public:
  virtual ~Tween() = default;
  Tween(const Tween&) = delete;
  Tween& operator=(const Tween&) = delete;

  // ---- settings ----
  float delay() const { return delay_; }
  // Seconds, >= 0. Has no effect once the tween has started.
  void SetDelay(float seconds);
  // Seconds of one loop.
  float duration() const { return static_cast<float>(duration_); }
  int loops() const { return loops_; }
  LoopType loopType() const { return loopType_; }
  // 0 counts as 1; below 0 repeats forever.
  void SetLoops(int loops, LoopType type = LoopType::Restart);
  void SetEase(Ease ease);
  // The curve is copied, so the tween never reads a destroyed owner's field.
  void SetEase(const AnimationCurve& curve);
  float timeScale() const { return timeScale_; }
  // Multiplies the time the tween receives; >= 0 (0 holds it).
  void SetTimeScale(float scale);
  bool realTime() const { return realTime_; }
  // Real-time tweens play on while the game's time scale is 0.
  void SetRealTime(bool on) { realTime_ = on; }
  // The object (game object or component) whose destruction ends the tween, and by which
  // Kill and IsTweening find it. Transform and fade tweens set it themselves.
  void SetTarget(Object* target);
  Object* target() const { return target_.get(); }
  // Called after every change of the tween's values.
  void SetOnUpdate(std::function<void()> call) { onUpdate_ = std::move(call); }
  // Called once, when the tween ends by playing out or by being completed.
  void SetOnComplete(std::function<void()> call) { onComplete_ = std::move(call); }

  // ---- state ----
  // Its delay is over and its start values are read.
  bool started() const { return started_; }
  // Neither killed nor done, nor inside a sequence that is.
  bool running() const;
  // Seconds since it was made, its delay included, in its own time.
  double elapsed() const { return position_; }
  // True while it runs with `object` as its target, or with a component of `object` as its
  // target; a sequence also answers for the tweens inside it.
  bool IsOn(const Object* object) const;
  // True while it runs with a target on `root` or on an object below it (a component's
  // object counts); a sequence also answers for the tweens inside it.
  bool IsUnder(const GameObject* root) const;

  // ---- actions ----
  // Jumps to the end values, then calls the update and the completion callbacks. A tween
  // that repeats forever ends at the end of its current loop.
  void Complete();
  // Stops at once; with `complete`, completes first.
  void Kill(bool complete = false);

 protected:
  explicit Tween(float duration);
  // Reads the start values; runs once, when the delay is over.
  virtual void Startup() {}
  // Shows progress p in [0, 1] of the current loop (already turned round on a backward loop).
  virtual void Apply(float /*p*/) {}
  // Shows the tween `local` seconds after its delay, from 0 to total().
  virtual void Render(double local);
  virtual bool IsOnInside(const Object* /*object*/) const { return false; }
  virtual int KillInside(const Object* /*object*/, bool /*complete*/) { return 0; }
  virtual bool IsUnderInside(const GameObject* /*root*/) const { return false; }
  // The ease or curve applied to progress p.
  float Eased(float p) const;
  // Seconds of all loops after the delay; infinite when it repeats forever.
  double total() const;
  double duration_;

 private:
  friend class Sequence;
  friend class TweenRunner;
  // Runs the tween on by dt seconds of its own time.
  void Advance(double dt);
  // Kills it, or the tweens inside it, on `object`; returns how many were ended.
  int KillOn(const Object* object, bool complete);
  bool HasOwnTarget(const Object* object) const;
  // False, and killed, once the target has been destroyed.
  bool Usable();
  void Begin();
  void Show(double local);
  void Finish();
  double EndOfCurrentLoop() const;

  TweenRunner* runner_ = nullptr;
  Sequence* parent_ = nullptr;
  float delay_ = 0;
  int loops_ = 1;
  LoopType loopType_ = LoopType::Restart;
  Ease ease_ = Ease::Linear;
  std::shared_ptr<const AnimationCurve> curve_;
  float timeScale_ = 1;
  bool realTime_ = false;
  bool hasTarget_ = false;
  Ref<Object> target_;
  Ref<GameObject> targetOwner_;
  std::function<void()> onUpdate_;
  std::function<void()> onComplete_;
  double position_ = 0;
  bool started_ = false;
  bool completed_ = false;
  bool killed_ = false;
  bool rendering_ = false;
  bool completeAsked_ = false;
};

// Tweens and calls on one timeline. Build it before it starts (in the frame it is made): a
// tween goes in only while it is fresh (not started, not in another sequence) and of the
// same engine, and then belongs to the sequence, which ignores its time scale and real-time
// flag. A sequence plays its timeline linearly (its ease is not used). Calls fire when the
// timeline passes them going forwards, so once per forward loop, never on a yoyo's way back.
class Sequence final : public Tween {
 public:
  Sequence() : Tween(0) {}

  // Each returns false (and logs a warning) when the tween cannot go in.
  bool Append(const std::shared_ptr<Tween>& tween);
  // Starts with the last tween appended, joined or inserted.
  bool Join(const std::shared_ptr<Tween>& tween);
  bool Insert(float atSeconds, const std::shared_ptr<Tween>& tween);
  void AppendInterval(float seconds);
  void AppendCallback(std::function<void()> call);
  void InsertCallback(float atSeconds, std::function<void()> call);

 protected:
  void Startup() override;
  void Render(double local) override;
  bool IsOnInside(const Object* object) const override;
  int KillInside(const Object* object, bool complete) override;
  bool IsUnderInside(const GameObject* root) const override;

 private:
  friend class Tween;
  struct Element {
    double at = 0;
    std::shared_ptr<Tween> tween;  // empty for a call
    std::function<void()> call;
    double shown = -1;  // local time last shown
    bool done = false;  // completion fired in this pass
  };
  bool CanTake(const std::shared_ptr<Tween>& tween) const;
  bool Building() const;
  void Place(double at, std::shared_ptr<Tween> tween, std::function<void()> call);
  static double LengthOf(const Tween& tween);
  bool Forward(long long loop) const { return !(loopType() == LoopType::Yoyo && loop % 2 == 1); }
  void StartLoop();
  // Shows the timeline at `to`; with `fire`, calls and completions passed going forwards fire.
  void MoveHead(double to, bool fire);
  // Ends one tween inside, by its handle or a kill by target.
  void EndElement(Tween& tween, bool complete);
  void EndElement(Element& element, bool complete);

  std::vector<Element> elements_;
  double end_ = 0;        // timeline length while building
  double lastStart_ = 0;  // where Join puts the next tween
  double head_ = -1;      // timeline position last shown; -1 before the first
  double lastLocal_ = 0;  // time last rendered
  long long loop_ = 0;
};

}  // namespace engine
