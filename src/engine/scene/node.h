// A named place in the scene tree, with a transform, children and components, all of which it owns.
//
// Nothing is freed before the end of the frame, so a `Node&` or `T*` is good until then; keep a `Ref` beyond that and
// across a `co_await`.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace bw {

class Node final : public Scoped {
 public:
  ~Node() override;

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  // The names from the root down, joined by "/".
  std::string Path() const;

  // Tree

  Node* Parent() const { return _parent; }
  // A copy, so the tree may change while it is walked.
  std::vector<Node*> Children() const;
  int ChildCount() const { return static_cast<int>(_children.size()); }
  Node& Child(int index) const { return *_children.at(index); }
  Node& AddChild(std::string name);
  // The first descendant of that name, depth first, active or not.
  Node* Find(std::string_view name) const;
  bool IsWithin(const Node& ancestor) const;

  enum class Keep { WorldPose, LocalPose };
  void SetParent(Node& parent, Keep keep = Keep::WorldPose);
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling() { SetSiblingIndex(INT32_MAX); }

  // At the end of the frame, with everything below it.
  void Destroy();
  void DestroyChildren();
  bool IsDoomed() const { return _doomed; }

  bool ActiveSelf() const { return _activeSelf; }
  bool ActiveInHierarchy() const { return _activeInHierarchy; }
  void SetActive(bool active);

  // Which cameras see the node. A new child starts on its parent's layer.
  int Layer() const { return _layer; }
  void SetLayer(int layer);

  // Components, found by class or by interface

  template <class T, class... Args>
  T& Add(Args&&... args) {
    SetHost(this);
    T* component = new T(std::forward<Args>(args)...);
    Adopt(std::unique_ptr<Component>(component));
    return *component;
  }

  template <class T>
  T* TryGet() const {
    for (const auto& component : _components) {
      if (T* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }

  template <class T>
  T& Get() const {
    if (T* found = TryGet<T>()) return *found;
    ThrowMissing(KeyOf<T>.Name);
  }

  template <class T>
  T& GetOrAdd() {
    T* found = TryGet<T>();
    return found ? *found : Add<T>();
  }

  // On this node or the nearest ancestor.
  template <class T>
  T* FindInParents() const {
    T* found = TryGet<T>();
    return found || !_parent ? found : _parent->FindInParents<T>();
  }

  enum class Search { ActiveOnly, All };
  // On this node and below, depth first.
  template <class T>
  std::vector<T*> FindAllInChildren(Search search = Search::All) const {
    std::vector<T*> all;
    for (Component* component : ComponentsBelow(search)) {
      if (T* found = dynamic_cast<T*>(component)) all.push_back(found);
    }
    return all;
  }

  template <class T>
  T* FindInChildren(Search search = Search::All) const {
    const auto all = FindAllInChildren<T>(search);
    return all.empty() ? nullptr : all.front();
  }

  const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

  // Transform

  Vec2 LocalPosition() const { return _position; }
  void SetLocalPosition(Vec2 position) { ChangePose(_position, position); }
  Vec2 LocalScale() const { return _scale; }
  void SetLocalScale(Vec2 scale) { ChangePose(_scale, scale); }
  void SetLocalScale(float scale) { SetLocalScale({scale, scale}); }
  float LocalRotation() const { return _rotation; }
  void SetLocalRotation(float degrees) { ChangePose(_rotation, degrees); }
  // Around the vertical axis, as a card turns over: 90 is edge on, 180 mirrored.
  float RotationY() const { return _rotationY; }
  void SetRotationY(float degrees) { ChangePose(_rotationY, degrees); }

  // In the world.
  Vec2 Position() const { return WorldTransform().origin; }
  void SetPosition(Vec2 position);
  const Affine& WorldTransform() const;
  Vec2 ToWorld(Vec2 local) const { return WorldTransform().Apply(local); }
  Vec2 ToLocal(Vec2 world) const { return WorldTransform().Inverse().Apply(world); }

 private:
  friend class Component;
  friend class Stage;

  Node(std::string name, Node* parent);

  // How a component learns its node before its own constructor runs.
  static void SetHost(Node* host);
  static Node* TakeHost();

  template <class T>
  void ChangePose(T& field, T value) {
    if (field == value) return;
    field = value;
    InvalidateTransform();
  }

  void Adopt(std::unique_ptr<Component> component);
  std::vector<Component*> ComponentsBelow(Search search) const;
  void CollectComponents(Search search, std::vector<Component*>& into) const;
  [[noreturn]] void ThrowMissing(std::string_view typeName) const;
  void InvalidateTransform();
  void RefreshActive();
  void MarkActive();
  void NotifyChildrenChanged();
  std::unique_ptr<Node> Detach();
  void EndScopes();
  void ExpireAll();

  std::string _name;
  Node* _parent;
  std::vector<std::unique_ptr<Node>> _children;
  std::vector<std::unique_ptr<Component>> _components;
  Vec2 _position, _scale{1, 1};
  float _rotation = 0, _rotationY = 0;
  int _layer = 0;
  bool _activeSelf = true, _activeInHierarchy = true, _doomed = false;
  mutable bool _worldIsStale = true;
  mutable Affine _world;
};

// Switches the node of a node or component reference on or off: what views do most.
inline void SetActive(const Ref<Node>& node, bool active) { node->SetActive(active); }
template <class T>
void SetActive(const Ref<T>& component, bool active) {
  component->GetNode().SetActive(active);
}

}  // namespace bw
