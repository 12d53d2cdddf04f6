// Owns the scene tree, calls its components in every frame, and frees destroyed nodes when the frame ends.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/node.h"

namespace bw {

class Stage : public Scoped {
 public:
  Stage();
  ~Stage() override;
  static Stage& Current();
  static Node& Root() { return *Current()._root; }

  // Makes a child of `parent` and lets `build` fill it. The components' hooks wait until the outermost build is over,
  // so that each finds the others in place. When `build` throws, the half-made node is destroyed.
  static Node& Build(Node& parent, std::string name, const std::function<void(Node&)>& build);

  // Destroys every node now. For shutting down, while the services that the nodes use still stand.
  void Clear();

 private:
  friend class Component;
  friend class Node;

  void CreateWhenBuilt(Component& component);
  void Schedule(Component& component);
  void Update();
  void LateUpdate();
  void FreeDoomed();
  void Free(Node& node);
  void Free(Component& component);

  std::unique_ptr<Node> _root;
  std::vector<Ref<Component>> _unborn, _scheduled, _doomedComponents;
  std::vector<Ref<Node>> _doomedNodes;
  int _buildDepth = 0;
};

}  // namespace bw
