#pragma once

#include <typeinfo>

#include "engine/objects/world.h"
#include "engine/prelude.h"

// The name of a type as the source spells it.
std::string TypeName(const std::type_info& type);

// Gives a component class one shared instance: the one in the scene, or one made on demand. A second copy
// removes itself when it wakes.
template <class T>
class SingletonComponent : public Component {
 public:
  static T& Instance() {
    if (!*instance) *instance = engine::World::FindFirst<T>();
    if (!*instance) CreateTemporary();
    return **instance;
  }

  // The instance if one has woken; never makes one.
  static T* Existing() { return instance->Get(); }

  bool IsValid() const { return &Instance() == this; }
  void Idle() {}

 protected:
  // The instance's own set-up, in place of Awake.
  virtual void Init() {}

  void Awake() override {
    T* self = static_cast<T*>(this);
    if (*instance && *instance != self) {
      Log::Error("Destory for SingletonComponent");
      return Destroy();
    }
    *instance = self;
    Init();
  }

  void OnApplicationQuit() override { *instance = nullptr; }

 private:
  static void CreateTemporary() {
    const std::string name = TypeName(typeid(T));
    Log::Warning("No instance of {}, a temporary one is created.", name);
    *instance = Object::Create("Temp Instance of " + name).Add<T>();
    if (!*instance) Log::Error("Problem during the creation of {}", name);
  }

  static inline PerRun<Ref<T>> instance;
};
