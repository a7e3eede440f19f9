#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/Scene.h"

namespace engine {

// Keeps objects that come and go often, by the name of their template. Awake builds an object once; OnEnable runs
// each time it is taken.
class ObjectPool {
 public:
  explicit ObjectPool(std::string name) : store_(Scene::Backstage().AddChild(std::move(name))) {}

  // An active object under the parent, at a world position, unscaled and unrotated. When none is idle, it is made of
  // a node with that name and a T constructed from the arguments.
  template <class T, class... Args>
  T& Spawn(const std::string& templateName, Node& parent, Vec2 position, Args&&... args) {
    Node* node = TakeIdle(templateName);
    T& object = node ? *node->Get<T>() : store_.AddChild<T>(templateName, std::forward<Args>(args)...);
    Enter(object.node(), templateName, parent, position);
    return object;
  }

  // Ends the object's routines and tweens and keeps it for later. Does nothing to one that is not out.
  void Despawn(Node& node);

 private:
  Node* TakeIdle(const std::string& templateName);
  void Enter(Node& node, const std::string& templateName, Node& parent, Vec2 position);

  struct Home {
    Weak<Node> node;
    std::vector<Node*>* idle;
  };

  Node& store_;
  std::map<std::string, std::vector<Node*>> idle_;
  std::map<const Node*, Home> homes_;
};

// A pointer to a pooled component that reads as null once the object has gone back to its pool, even if it has
// been taken out again since.
template <class T>
class Spawned {
 public:
  Spawned() = default;
  Spawned(T* object) : object_(object), life_(object ? object->node().Life() : 0) {}
  Spawned(T& object) : Spawned(&object) {}

  T* get() const { return object_ && object_->node().Life() == life_ ? object_.get() : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }

 private:
  Weak<T> object_;
  int life_ = 0;
};

}  // namespace engine
