#pragma once

#include <memory>

namespace engine {

// Tells whether an object is still there. One made without an object lives for ever.
class Lifetime {
 public:
  Lifetime() = default;
  explicit Lifetime(std::shared_ptr<const bool> alive) : alive_(std::move(alive)) {}

  bool Alive() const { return !alive_ || *alive_; }

 private:
  std::shared_ptr<const bool> alive_;
};

// The base of what others refer to beyond one frame: nodes and components. Connections, tweens and weak
// references watch its lifetime and are dropped when it ends.
class Tracked {
 public:
  Tracked() = default;
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;
  virtual ~Tracked() { EndLifetime(); }

  Lifetime lifetime() const { return Lifetime(alive_); }
  bool Alive() const { return *alive_; }

 protected:
  void EndLifetime() { *alive_ = false; }

 private:
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// A pointer that reads as null once its object is destroyed.
template <class T>
class Weak {
 public:
  Weak() = default;
  Weak(T* object) : object_(object), lifetime_(object ? object->lifetime() : Lifetime()) {}
  Weak(T& object) : Weak(&object) {}

  T* get() const { return lifetime_.Alive() ? object_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const T* other) const { return get() == other; }

 private:
  T* object_ = nullptr;
  Lifetime lifetime_;
};

}  // namespace engine
