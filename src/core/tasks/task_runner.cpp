/*
 * Keeps one runner per run and passes routines and actions to the TaskHost it is bound to.
 * Instance creates the pair on demand, and Destroy clears it so that a later call can build a new
 * one. Starting a routine goes through ReadyHost; the other calls only test that the host still
 * exists.
 */
#include "core/tasks/task_runner.h"

#include "core/tasks/task_host.h"
#include "engine/objects/world.h"
#include "platform/diagnostics/debugger.h"

namespace {

constexpr const char* kObjectName = "TaskRunner";

PerRun<std::optional<TaskRunner>> _instance;

}  // namespace

TaskRunner& TaskRunner::Instance() {
  if (!*_instance) InitInstance();
  return **_instance;
}

void TaskRunner::InitInstance() {
  // An object that already has this name is reused as it is; only a new one is marked here to
  // survive scene changes.
  Object* object = engine::World::Find(kObjectName);
  if (!object) {
    object = &Object::Create(kObjectName);
    object->KeepAcrossScenes();
  }
  _instance->emplace()._runner = object->Add<TaskHost>();
}

// An inactive object is switched on again, but a disabled component is not: the caller gets null
// and drops its routine.
TaskHost* TaskRunner::ReadyHost() {
  if (!_runner || !_runner->IsEnabled()) return nullptr;
  if (!_runner->GetObject().IsActiveSelf()) _runner->GetObject().SetActive(true);
  return _runner.Get();
}

RoutineHandle TaskRunner::Run(Routine routine) {
  TaskHost* host = ReadyHost();
  return host ? host->StartRoutine(std::move(routine)) : RoutineHandle();
}

void TaskRunner::RunSync(Routine routine) {
  // No frame passes between steps, so a routine that polls for something a later frame brings
  // would loop here forever.
  while (routine.Step()) {
  }
}

void TaskRunner::RunManaged(Routine routine) {
  if (TaskHost* host = ReadyHost()) host->StartRoutineManaged(std::move(routine));
}

void TaskRunner::PauseManaged() {
  if (_runner) _runner->paused = true;
}

void TaskRunner::ResumeManaged() {
  if (_runner) _runner->paused = false;
}

void TaskRunner::Stop() {
  if (_runner) _runner->StopAllRoutines();
}

void TaskRunner::Destroy() {
  Stop();
  if (_runner) {
    // Inactive, so that a successor made in this frame does not settle on the doomed object.
    _runner->GetObject().SetActive(false);
    _runner->GetObject().Destroy();
  }
  // Ends the lifetime of the instance this method normally runs on, so no member may be used after
  // it and references from Instance become invalid.
  _instance->reset();
}

void TaskRunner::ExecuteOnMainThread(Action action) {
  if (!Debugger::Assert(bool(_runner), "The task runner is gone")) return;
  _runner->ExecuteOnMainThread(std::move(action));
}
