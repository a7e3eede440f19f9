/*
 * Recycles nodes by template name: Despawn parks a node under store_ and lists it as idle, and
 * Enter resets it for its next outing.
 */
#include "engine/scene/ObjectPool.h"

#include "engine/tween/Tween.h"

namespace engine {

Node* ObjectPool::TakeIdle(const std::string& templateName) {
  auto& idle = idle_[templateName];
  if (idle.empty()) return nullptr;
  Node* node = idle.back();
  idle.pop_back();
  return node;
}

void ObjectPool::Enter(Node& node, const std::string& templateName, Node& parent, Vec2 position) {
  homes_[&node] = {node, &idle_[templateName]};
  // Off during the move, so that activation hooks find the node already in place.
  node.SetActive(false);
  node.SetParent(parent);
  node.name = templateName;
  node.SetScale(1);
  node.rotation = 0;
  node.alpha = 1;
  node.SetWorldPosition(position);
  node.SetActive(true);
}

void ObjectPool::Despawn(Node& node) {
  const auto home = homes_.find(&node);
  if (home == homes_.end() || !home->second.node || node.parent() == &store_) return;
  // Spawned pointers from this outing read null from here on.
  ++node.life_;
  node.SetParent(store_);
  tween::KillAllUnder(node);
  home->second.idle->push_back(&node);
}

}  // namespace engine
