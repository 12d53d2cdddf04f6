// A scope owns work in progress (coroutines, tweens, subscriptions, inner scopes) and ends it all at once.
#pragma once

#include <memory>
#include <new>

namespace bw {

// What a coroutine unwinds with when its scope ends or what it awaits is called off. It is deliberately no
// std::exception, so `catch (const std::exception&)` lets it through, and it is never logged.
struct Cancelled {};

class Scope;

// Something that a scope can end. It leaves its scope by itself when it is destroyed.
class ScopeMember {
 public:
  ScopeMember() = default;
  ScopeMember(const ScopeMember&) = delete;
  ScopeMember& operator=(const ScopeMember&) = delete;

 protected:
  ~ScopeMember() { LeaveScope(); }
  // False, and no member, when the scope has already ended.
  bool JoinScope(Scope& scope);
  void LeaveScope();

 private:
  friend class Scope;
  // Every member is warned before the first is ended, so that none wakes another that is about to go. Runs no
  // outside code.
  virtual void OnScopeEnding() {}
  virtual void OnScopeEnd() = 0;

  Scope* _scope = nullptr;
  ScopeMember *_older = nullptr, *_newer = nullptr;
};

class Scope final : private ScopeMember {
 public:
  Scope() = default;
  // An inner scope: it ends when `outer` ends or is cleared.
  explicit Scope(Scope& outer) { NestIn(outer); }
  ~Scope() { End(); }

  void NestIn(Scope& outer);

  // Ends everything in the scope, and whatever tries to join it later.
  void End();
  // Ends everything in the scope, which stays open for new work.
  void Clear();
  bool Ended() const { return _ended; }

 private:
  friend class ScopeMember;
  void WarnMembers();
  void OnScopeEnding() override;
  void OnScopeEnd() override { End(); }

  ScopeMember* _newest = nullptr;
  bool _ended = false;
};

// Base of every class with coroutines, tweens or subscriptions. Its member coroutines join its scope by themselves,
// it can stand wherever a `Scope&` is asked for, and a `Ref` can point to it.
class Scoped {
 public:
  Scoped() = default;
  // An object whose work ends with `outer`, as a run's systems do with the run.
  explicit Scoped(Scope& outer) : _scope(outer) {}
  virtual ~Scoped() { Expire(); }

  // Ends the scope before the most derived destructor runs, so that coroutines unwind in a whole object.
  static void operator delete(Scoped* object, std::destroying_delete_t);
  static void operator delete(void* memory) { ::operator delete(memory); }

  Scope& GetScope() const { return _scope; }
  operator Scope&() const { return _scope; }

  std::shared_ptr<const bool> AliveFlag() const;

 protected:
  // From now on references to the object test false.
  void Expire();

 private:
  mutable Scope _scope;
  mutable std::shared_ptr<bool> _alive;
  bool _expired = false;
};

}  // namespace bw
