#pragma once

#include <stdexcept>
#include <string>
#include <typeinfo>

#include "engine/scene/Scene.h"

namespace engine {

// The base of a manager that lives for the whole run. The first one created is the instance and survives its scene;
// a later one destroys its own node. Instance() never creates one: ask Exists() where it may be missing, which is
// also once the instance's node has been destroyed; the next one created then takes its place.
template <class T>
class MonoSingleton : public Component {
 public:
  static bool Exists() { return static_cast<bool>(_instance); }
  static T& Instance() {
    if (!_instance) throw std::logic_error(std::string("no instance of ") + typeid(T).name());
    return static_cast<T&>(*_instance);
  }

 private:
  bool OnAttach() final {
    if (_instance) return false;
    _instance = this;
    Scene::KeepOnUnload(node());
    return true;
  }

  static inline Weak<MonoSingleton> _instance;
};

// The base of a single component that belongs to its scene. The first one is the instance until it is destroyed;
// a later one is left alone.
template <class T>
class SingletonComponent : public Component {
 public:
  static bool Exists() { return static_cast<bool>(instance); }
  static T& Instance() {
    if (!instance) throw std::logic_error(std::string("no instance of ") + typeid(T).name());
    return static_cast<T&>(*instance);
  }

  bool Initialized() const { return initialized; }
  void Initialize() {
    if (initialized) return;
    OnInitialize();
    initialized = true;
  }

 protected:
  virtual void OnInitialize() {}

 private:
  bool OnAttach() final {
    SetInstance();
    return true;
  }

  void SetInstance() {
    if (instance) return;
    instance = this;
    Initialize();
  }

  static inline Weak<Component> instance;
  bool initialized = false;
};

}  // namespace engine
