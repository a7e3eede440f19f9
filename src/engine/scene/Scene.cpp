#include "engine/scene/Scene.h"

namespace engine {
namespace {

std::vector<Node*> destroyed;

}  // namespace

Node& Scene::Root() {
  // Never destroyed: at exit the tree would outlive the statics that its components use.
  static Node& root = *new Node("");
  return root;
}

Node& Scene::Backstage() {
  static Node& backstage = []() -> Node& {
    Node& node = Root().AddChild("Backstage");
    node.SetActive(false);
    return node;
  }();
  return backstage;
}

Node& Scene::Load(std::string name) { return Root().AddChild(std::move(name)); }

Node* Scene::Find(std::string_view name) {
  for (const auto& scene : Root().children()) {
    if (scene->Alive() && scene->name == name) return scene.get();
  }
  return nullptr;
}

void Scene::Unload(std::string_view name) {
  if (Node* scene = Find(name)) {
    RescueSurvivors(*scene);
    scene->Destroy();
  }
}

void Scene::RescueSurvivors(Node& node) {
  for (size_t i = node.children_.size(); i-- > 0;) {
    Node& child = *node.children_[i];
    child.survivesUnload_ ? child.SetParent(Root()) : RescueSurvivors(child);
  }
}

void Scene::UpdateLayout() {
  if (Root().layoutDirty_) {
    Root().LayOutChildren();
  } else if (Root().descendantDirty_) {
    Root().LayOutChanged();
  }
}

void Scene::FreeLater(Node& node) { destroyed.push_back(&node); }

void Scene::FreeDestroyed() {
  // All are detached before any is freed, because one may lie inside another.
  std::vector<std::unique_ptr<Node>> detached;
  for (Node* node : std::exchange(destroyed, {})) detached.push_back(node->Detach());
}

}  // namespace engine
