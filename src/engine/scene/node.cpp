/*
 * Builds and rearranges the scene tree, in which a parent owns its children and a node owns its
 * components. Two values depend on the ancestors and are stored in each node: RefreshActive pushes
 * the active flag down at once, while the world transform is only marked stale and is worked out
 * when next read. Destroy merely queues a node with the current Stage, which later detaches and
 * frees it.
 */
#include "engine/scene/node.h"

#include <stdexcept>

#include "engine/core/format.h"
#include "engine/scene/stage.h"

namespace bw {
namespace {

Node* host = nullptr;

}  // namespace

Node::Node(std::string name, Node* parent) : _name(std::move(name)), _parent(parent) {
  if (!parent) return;
  _layer = parent->_layer;
  _activeInHierarchy = parent->_activeInHierarchy;
}

Node::~Node() {
  while (!_children.empty()) _children.pop_back();
  // Each component leaves the list before its destructor runs, so a lookup made from there cannot
  // return it.
  while (!_components.empty()) {
    const auto component = std::move(_components.back());
    _components.pop_back();
  }
}

// The root's name shows only in its own path: B under A under the root gives "A/B".
std::string Node::Path() const { return _parent && _parent->_parent ? _parent->Path() + "/" + _name : _name; }

std::vector<Node*> Node::Children() const {
  std::vector<Node*> children;
  children.reserve(_children.size());
  for (const auto& child : _children) children.push_back(child.get());
  return children;
}

Node& Node::AddChild(std::string name) {
  Node& child = *_children.emplace_back(new Node(std::move(name), this));
  NotifyChildrenChanged();
  return child;
}

Node* Node::Find(std::string_view name) const {
  for (const auto& child : _children) {
    if (child->_name == name) return child.get();
    if (Node* found = child->Find(name)) return found;
  }
  return nullptr;
}

bool Node::IsWithin(const Node& ancestor) const {
  return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

void Node::SetParent(Node& parent, Keep keep) {
  if (&parent == _parent) return;
  // The root is refused as well, since the steps below need an old parent. IsWithin counts a node
  // as inside itself, so a move that would close a loop is caught.
  if (!_parent || parent.IsWithin(*this)) throw std::logic_error(Format("{0} cannot go under itself", Path()));

  // Takes coordinates of the old parent to those of the new one. It has to come before Detach,
  // which clears _parent.
  const Affine oldSpace = parent.WorldTransform().Inverse() * _parent->WorldTransform();
  parent._children.push_back(Detach());
  _parent = &parent;
  if (keep == Keep::WorldPose) {
    // A negative determinant means that the change of space mirrors. With xAxis (-1, 0) and yAxis
    // (0, 1), side is -1, a rotation of 30 becomes -30 and the x scale changes sign.
    const bool mirrored = oldSpace.xAxis.x * oldSpace.yAxis.y < oldSpace.xAxis.y * oldSpace.yAxis.x;
    const float side = mirrored ? -1 : 1;
    _position = oldSpace.Apply(_position);
    _rotation = (oldSpace.xAxis * side).Angle() + _rotation * side;
    _scale = _scale * Vec2{oldSpace.xAxis.Length() * side, oldSpace.yAxis.Length()};
  }
  // Needed for LocalPose too, because the world transform also depends on the parent.
  InvalidateTransform();
  for (const auto& component : _components) component->OnParentChanged();
  parent.NotifyChildrenChanged();
  RefreshActive();
}

// Needs a parent. Ownership passes to the caller, so dropping the result deletes the node.
std::unique_ptr<Node> Node::Detach() {
  auto& siblings = _parent->_children;
  const auto place = siblings.begin() + SiblingIndex();
  std::unique_ptr<Node> self = std::move(*place);
  siblings.erase(place);
  std::exchange(_parent, nullptr)->NotifyChildrenChanged();
  return self;
}

int Node::SiblingIndex() const {
  if (!_parent) return 0;
  const auto& siblings = _parent->_children;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
  if (!_parent) return;
  const auto first = _parent->_children.begin();
  const auto from = first + SiblingIndex(), to = first + std::clamp(index, 0, _parent->ChildCount() - 1);
  // With children A B C D, moving A to 2 gives B C A D, and moving D to 1 gives A D B C.
  from < to ? std::rotate(from, from + 1, to + 1) : std::rotate(to, from, from + 1);
  _parent->NotifyChildrenChanged();
}

void Node::NotifyChildrenChanged() {
  for (const auto& component : _components) component->OnChildrenChanged();
}

void Node::Destroy() {
  if (!_parent) throw std::logic_error("The root node cannot be destroyed");
  if (!std::exchange(_doomed, true)) Stage::Current()._doomedNodes.emplace_back(this);
}

void Node::DestroyChildren() {
  // Destroy only queues, so the list does not change during the loop.
  for (const auto& child : _children) child->Destroy();
}

void Node::EndScopes() {
  GetScope().End();
  for (Node* child : Children()) child->EndScopes();
}

void Node::ExpireAll() {
  Expire();
  for (const auto& component : _components) component->Expire();
  for (const auto& child : _children) child->ExpireAll();
}

void Node::SetActive(bool active) {
  if (std::exchange(_activeSelf, active) == active) return;
  if (_parent) _parent->NotifyChildrenChanged();
  RefreshActive();
}

// The flags are set throughout before any hook runs, so that every hook sees the new state of the whole branch.
void Node::RefreshActive() {
  // If this node's combined flag stays the same, so do those below it.
  if (_activeInHierarchy == (_activeSelf && (!_parent || _parent->_activeInHierarchy))) return;
  MarkActive();
  for (Component* component : ComponentsBelow(Search::All)) component->Refresh();
}

void Node::MarkActive() {
  // Reads the parent's flag, so a parent has to be marked before its children.
  _activeInHierarchy = _activeSelf && (!_parent || _parent->_activeInHierarchy);
  for (const auto& child : _children) child->MarkActive();
}

void Node::SetLayer(int layer) {
  _layer = layer;
  for (const auto& child : _children) child->SetLayer(layer);
}

void Node::SetHost(Node* node) { host = node; }

Node* Node::TakeHost() {
  // TakeHost empties the host, so a component constructed without Node::Add throws here instead of
  // joining the node of an earlier call.
  if (!host) throw std::logic_error("A component is made by Node::Add");
  return std::exchange(host, nullptr);
}

void Node::Adopt(std::unique_ptr<Component> component) {
  Stage::Current().CreateWhenBuilt(*_components.emplace_back(std::move(component)));
}

std::vector<Component*> Node::ComponentsBelow(Search search) const {
  std::vector<Component*> all;
  CollectComponents(search, all);
  return all;
}

void Node::CollectComponents(Search search, std::vector<Component*>& into) const {
  for (const auto& component : _components) into.push_back(component.get());
  for (const auto& child : _children) {
    // ActiveOnly drops a switched-off child with its whole branch. The node where the search
    // starts is not tested.
    if (search == Search::All || child->_activeSelf) child->CollectComponents(search, into);
  }
}

void Node::ThrowMissing(std::string_view typeName) const {
  throw std::logic_error(Format("{0} has no {1}", Path(), typeName));
}

void Node::SetPosition(Vec2 position) { SetLocalPosition(_parent ? _parent->ToLocal(position) : position); }

const Affine& Node::WorldTransform() const {
  if (std::exchange(_worldIsStale, false)) {
    // Turning narrows the width by the cosine: 60 halves it, and 180 gives -1, which mirrors it.
    const float turn = _rotationY == 0 ? 1 : std::cos(Radians(_rotationY));
    _world = Affine::From(_position, _rotation, {_scale.x * turn, _scale.y});
    // This refreshes the ancestors too, so a fresh node never sits below a stale one, as
    // InvalidateTransform requires.
    if (_parent) _world = _parent->WorldTransform() * _world;
  }
  return _world;
}

// A stale node has only stale descendants, which lets the walk stop early.
void Node::InvalidateTransform() {
  if (std::exchange(_worldIsStale, true)) return;
  for (const auto& child : _children) child->InvalidateTransform();
}

}  // namespace bw
