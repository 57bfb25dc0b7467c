#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/callback.h"
#include "engine/base/ref.h"
#include "engine/base/value.h"
#include "engine/routines/routine.h"

namespace engine {

struct ClassTable;
class Object;
class Transform;

// A piece of behaviour or appearance on an Object, made by Object::Add and called back by the frame loop.
class Component : public Tracked {
 public:
  // Every class that has messages or properties, or that a tester may look for, overrides this.
  virtual const ClassTable& Class() const;

  // These are not available inside a constructor; Awake is the place for them.
  Object& GetObject() const { return *object; }
  Transform& GetTransform() const;
  // Positive, and unique within a run.
  int InstanceId() const { return instanceId; }

  bool IsEnabled() const { return isEnabled; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const { return isLive; }

  // Removes this component at the end of the frame.
  void Destroy();

  // The first step runs at once. The routine ends when the component is destroyed or its object is
  // deactivated; on an inactive object nothing starts, and that is logged.
  RoutineHandle StartRoutine(Routine routine);
  RoutineHandle RunAfter(float seconds, Action action);
  void StopAllRoutines();

  // Delivers a message to this component alone; nothing when its class has no such message.
  std::optional<Value> Call(std::string_view message, const Value& argument = {});

 protected:
  // Once, when the component first finds itself on an active object.
  virtual void Awake() {}
  virtual void OnEnable() {}
  // Once, before the component's first Update.
  virtual void Start() {}
  virtual void OnDisable() {}
  // Only for a component that has woken.
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*isPaused*/) {}
  virtual void OnApplicationQuit() {}

 private:
  friend class Object;
  friend class World;

  // A class that leaves these alone is called once and then costs a frame nothing.
  virtual void Update() { wantsUpdate = false; }
  virtual void FixedUpdate() { wantsFixedUpdate = false; }

  // Brings the callbacks in line with the object's activity and the enabled switch.
  void Refresh();
  void ShutDown();

  Object* object = nullptr;
  int instanceId = 0;
  bool isEnabled = true;
  bool isLive = false;
  bool isScheduled = false;
  bool isShutDown = false;
  bool hasWoken = false;
  bool hasStarted = false;
  bool wantsUpdate = true;
  bool wantsFixedUpdate = true;
  std::vector<RoutineHandle> routines;
};

}  // namespace engine
