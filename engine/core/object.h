#pragma once
// Base of everything the runtime owns (game objects and components), and the handle
// that outlives them: a Ref reads as empty once its object has been destroyed.

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  // Unique for the run, never reused.
  uint64_t instanceId() const { return id_; }
  // True from Destroy() until the object is freed at the end of the frame.
  bool isBeingDestroyed() const { return destroying_; }
  // False once destroyed; the memory may still be held until the end of the frame.
  bool alive() const { return life_->alive; }

 protected:
  friend class Runtime;
  template <class T>
  friend class Ref;
  struct Life {
    bool alive = true;
  };
  std::shared_ptr<Life> life_;
  uint64_t id_;
  bool destroying_ = false;
};

// A handle to an object that may be destroyed while the handle lives on. Comparing a Ref to
// nullptr, or reading it as bool, tells whether the object still exists.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT: allows `Ref<T> r = nullptr;`
  Ref(T* p) : ptr_(p) {   // NOLINT: handles are made from plain pointers everywhere
    if (p) life_ = static_cast<const Object*>(p)->life_;
  }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& o) : ptr_(o.get()) {  // NOLINT
    if (ptr_) life_ = static_cast<const Object*>(ptr_)->life_;
  }

  T* get() const { return (life_ && life_->alive) ? ptr_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  operator T*() const { return get(); }  // NOLINT: lets a Ref pass where a pointer is taken

  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(std::nullptr_t) const { return get() == nullptr; }
  bool operator==(const T* p) const { return get() == p; }
  void reset() {
    ptr_ = nullptr;
    life_.reset();
  }

 private:
  T* ptr_ = nullptr;
  std::shared_ptr<Object::Life> life_;
};

}  // namespace engine
