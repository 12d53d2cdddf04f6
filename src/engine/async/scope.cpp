/*
 * Links members from newest to oldest through pointers in the members themselves, so joining and
 * leaving allocate nothing. Ending a scope warns its members, and those of nested scopes, before
 * it ends the first, then takes them newest first.
 */
#include "engine/async/scope.h"

#include <utility>

namespace bw {

bool ScopeMember::JoinScope(Scope& scope) {
  LeaveScope();
  if (scope._ended) return false;
  _scope = &scope;
  _older = std::exchange(scope._newest, this);
  if (_older) _older->_newer = this;
  return true;
}

void ScopeMember::LeaveScope() {
  if (!_scope) return;
  (_newer ? _newer->_older : _scope->_newest) = _older;
  if (_older) _older->_newer = _newer;
  _scope = nullptr;
  _older = _newer = nullptr;
}

void Scope::NestIn(Scope& outer) {
  if (!JoinScope(outer)) End();
}

void Scope::End() {
  _ended = true;
  Clear();
}

void Scope::Clear() {
  if (!_newest) return;
  WarnMembers();

  // The members move to a scope on the stack first: ending one may add to this scope, or even destroy it.
  Scope leaving;
  leaving._newest = std::exchange(_newest, nullptr);
  for (ScopeMember* member = leaving._newest; member; member = member->_older) member->_scope = &leaving;
  // The head is read anew each time, since ending one member may remove others.
  while (ScopeMember* member = leaving._newest) {
    member->LeaveScope();
    member->OnScopeEnd();
  }
}

void Scope::WarnMembers() {
  for (ScopeMember* member = _newest; member; member = member->_older) member->OnScopeEnding();
}

void Scope::OnScopeEnding() {
  _ended = true;
  WarnMembers();
}

void Scoped::operator delete(Scoped* object, std::destroying_delete_t) {
  object->_scope.End();
  // The address of the whole object must be taken before the destructor runs: `Scoped` need not
  // lie at its start, and the cast needs a living object.
  void* memory = dynamic_cast<void*>(object);
  object->~Scoped();
  ::operator delete(memory);
}

std::shared_ptr<const bool> Scoped::AliveFlag() const {
  // Made on first request; one asked for after `Expire` starts out false.
  if (!_alive) _alive = std::make_shared<bool>(!_expired);
  return _alive;
}

void Scoped::Expire() {
  _expired = true;
  if (_alive) *_alive = false;
}

}  // namespace bw
