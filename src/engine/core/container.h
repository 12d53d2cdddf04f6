// Creates and owns the application's services, one instance each. Only composition roots and tests include this;
// everyone else declares `Inject` fields, which draw on the newest living container.
#pragma once

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/async/scope.h"
#include "engine/core/hooks.h"
#include "engine/core/inject.h"

namespace bw {

class Container : public Scoped {
  struct Binding {
    const TypeKey* key = nullptr;
    std::function<void(Binding&)> create;
    bool eager = false, creating = false;
    void* instance = nullptr;
    std::shared_ptr<void> owner;
    Scoped* scoped = nullptr;
  };
  // One type under which a binding can be asked for.
  struct Face {
    Binding* binding;
    void* (*cast)(void*);
  };

 public:
  // The rest of a row of the binding table.
  template <class T>
  class Row {
   public:
    explicit Row(Binding& binding) : _binding(binding) {}

    // Created when the container is built, not when first asked for.
    Row& Eager() {
      _binding.eager = true;
      return *this;
    }

    // Made by `factory`, which returns a `unique_ptr<T>` to own or a `T&` that lives elsewhere, in the scene say.
    template <class Factory>
    Row& From(Factory factory) {
      _binding.create = [factory](Binding& binding) {
        if constexpr (std::is_reference_v<decltype(factory())>) {
          binding.instance = static_cast<T*>(&factory());
        } else {
          std::shared_ptr<T> made = factory();
          if constexpr (std::is_base_of_v<Scoped, T>) binding.scoped = made.get();
          binding.instance = made.get();
          binding.owner = std::move(made);
        }
      };
      return *this;
    }

   private:
    Binding& _binding;
  };

  Container();
  ~Container() override;
  static Container& Current();

  // Under the class alone, without hooks.
  template <class T>
  Row<T> BindSelf() {
    return Bind<T, T>();
  }
  // Under one interface, without hooks.
  template <class Interface, class T>
  Row<T> BindInterface() {
    return Bind<T, Interface>();
  }
  // Under the listed interfaces, and with each of the hooks in hooks.h that the class has.
  template <class T, class... Interfaces>
  Row<T> BindInterfaces() {
    Row<T> row = Bind<T, Interfaces...>();
    AddFaces<T, IInitializable, ITickable, IDisposable>();
    return row;
  }
  template <class T, class... Interfaces>
  Row<T> BindInterfacesAndSelf() {
    return BindInterfaces<T, T, Interfaces...>();
  }
  // An object that somebody else owns and that outlives the container.
  template <class T>
  void BindInstance(T& instance) {
    Bind<T, T>().From([&instance]() -> T& { return instance; });
  }

  // Creates the eager bindings, calls `Initialize` in binding order, and from then on `Tick` in every frame.
  void Build();

  // Ends every service's scope, so that nothing runs any more, but frees nothing. The destructor begins with this.
  void Shutdown();

  // The latest binding of `T`, so a test can replace a row by binding again.
  template <class T>
  T& Resolve() {
    return *static_cast<T*>(Resolve(KeyOf<T>));
  }
  // Every binding of `T`, in binding order.
  template <class T>
  std::vector<T*> ResolveAll() {
    std::vector<T*> all;
    for (const Face& face : FacesOf(KeyOf<T>)) all.push_back(static_cast<T*>(Resolve(face)));
    return all;
  }

 private:
  friend void detail::RequestDependency(const TypeKey&);
  friend void* detail::ResolveDependency(const TypeKey&);
  friend bool detail::IsDependencyBound(const TypeKey&);

  template <class T, class... Faces>
  Row<T> Bind() {
    static_assert((std::is_convertible_v<T*, Faces*> && ...), "The class does not implement that interface");
    Row<T> row(AddBinding(KeyOf<T>));
    if constexpr (std::is_default_constructible_v<T>) row.From([] { return std::shared_ptr<T>(new T()); });
    AddFaces<T, Faces...>();
    return row;
  }

  template <class T, class... Faces>
  void AddFaces() {
    (AddFaceIfImplemented<T, Faces>(), ...);
  }

  template <class T, class Interface>
  void AddFaceIfImplemented() {
    if constexpr (std::is_convertible_v<T*, Interface*>) {
      AddFace(KeyOf<Interface>, [](void* object) -> void* { return static_cast<Interface*>(static_cast<T*>(object)); });
    }
  }

  Binding& AddBinding(const TypeKey& key);
  void AddFace(const TypeKey& key, void* (*cast)(void*));
  std::vector<Face> FacesOf(const TypeKey& key) const;
  void* Resolve(const TypeKey& key);
  void* Resolve(const Face& face);
  void Create(Binding& binding);
  void CreateRequested();

  Container* _outer;
  std::vector<std::unique_ptr<Binding>> _bindings;
  std::unordered_map<const TypeKey*, std::vector<Face>> _faces;
  std::vector<Binding*> _created;
  std::vector<const TypeKey*> _requested;
  std::vector<IDisposable*> _disposables;
  int _creationDepth = 0;
  bool _closed = false;
};

}  // namespace bw
