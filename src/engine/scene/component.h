// A behaviour or a picture attached to a node. The node owns it; everyone else holds a `Ref`.
#pragma once

#include "engine/async/scope.h"
#include "engine/core/ref.h"

namespace bw {

class Node;

class Component : public Scoped {
 public:
  // Valid from the constructor on.
  Node& GetNode() const { return *_node; }

  bool Enabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  // Enabled, and on a node that is active all the way up.
  bool IsActiveAndEnabled() const { return _live; }

  // Takes the component alone off its node, at the end of the frame.
  void Remove();

 protected:
  // Components are made by `Node::Add` alone.
  Component();

  // Once, active or not. In a template that is when the whole of it has been built.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  // Once, before the first update.
  virtual void OnStart() {}
  virtual void OnDisable() {}
  // The node, its children and all references to them are still good; the scope ends next.
  virtual void OnDestroy() {}

  // The node has another parent, or has gained, lost, reordered or switched a child. For layout: change no tree here.
  virtual void OnParentChanged() {}
  virtual void OnChildrenChanged() {}

 private:
  friend class Node;
  friend class Stage;

  // Override these two to be called in every frame. A component that does not costs nothing after its first frame.
  virtual void OnUpdate() { _updates = false; }
  virtual void OnLateUpdate() { _lateUpdates = false; }

  void Create();
  void Refresh();
  void Retire();

  Node* _node;
  bool _enabled = true, _created = false, _live = false, _started = false, _retired = false;
  bool _updates = true, _lateUpdates = true, _scheduled = false;
};

}  // namespace bw
