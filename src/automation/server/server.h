#pragma once

#include <atomic>
#include <thread>

#include "automation/server/http_listener.h"
#include "automation/server/job_queue.h"

namespace TNA {

// Lets a test driver read and drive the game over HTTP for as long as it is enabled; see docs/automation.md.
// Threads of its own read the requests, several at once, and wait while the main thread runs them as jobs,
// one at a time and in the order in which they came.
class Server final : public Component {
 public:
  enum class EServerState { STOPPED, STARTED };
  enum class EServerStateTransition { NONE, STOPPING, STARTING };

  static constexpr float DeviceScreenScalar = 1;

  ~Server() override;
  const ClassTable& Class() const override;

  HttpListener* Listener() const { return m_listener.get(); }
  const std::string& ListenerURI() const { return m_sListenerURI; }
  bool AcceptConnections() const { return m_listener != nullptr; }
  // Does nothing when the server is in that state, or on its way to either.
  void Transition(EServerStateTransition transition);

  // Only while the server is stopped. A name that is taken keeps its kind.
  void AddActionHandler(const std::string& name, RequestKind kind);
  // Any thread may call this. Throws for a body that is malformed or names no action.
  std::shared_ptr<Job> QueueActionRequest(std::string_view body);

  Event<> Started, Stopped;
  // The action names, in the order of their registration.
  std::vector<std::string> requestCommands;

 private:
  void Awake() override;
  void OnEnable() override { Transition(EServerStateTransition::STARTING); }
  void Start() override;
  void Update() override;
  void OnDisable() override { Transition(EServerStateTransition::STOPPING); }
  void OnApplicationQuit() override { Transition(EServerStateTransition::STOPPING); }
  void OnDestroy() override;

  void AddActionHandlers();
  void StartServer();
  void StopServer();
  void CloseServer();

  // On the listener's threads.
  void Run();
  bool WaitContext() { return m_listener->TakeClients(); }
  std::string AcceptContext(const HttpContext& context);

  int port = 0;
  std::string m_sListenerURI;
  std::unique_ptr<HttpListener> m_listener;
  EServerState m_state = EServerState::STOPPED;
  EServerStateTransition m_stateTransition = EServerStateTransition::NONE;
  std::thread m_listenerThread;
  std::atomic<bool> hasListenerFailed = false;
  std::map<std::string, RequestKind> m_requestCommands;
  JobQueue m_requestJobs;
};

}  // namespace TNA
