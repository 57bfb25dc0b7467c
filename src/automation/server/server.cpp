/*
 * Runs an HTTP server inside the game and turns each /action request into a job for the main
 * thread. StartServer launches a thread that loops in Run; AcceptContext parses a request, queues
 * a Job and blocks in Await, while Update works on the head of the queue frame by frame. Starts
 * and stops go through Transition, which also settles the state after a failure. Requests look up
 * the action table without a lock, so it must be filled before the server starts.
 */
#include "automation/server/server.h"

#include "automation/protocol/action_body.h"
#include "automation/requests/requests.h"
#include "services/settings.h"

namespace TNA {

// Goes straight to CloseServer, so Stopped is not raised here. The join matters: destroying a
// std::thread that is still joinable ends the process.
Server::~Server() { CloseServer(); }

const ClassTable& Server::Class() const {
  static const ClassTable table =
      Describe<Server>("TNA::Server", Component::Class())
          .Property("ListenerURI", &Server::ListenerURI)
          .Property("AcceptConnections", &Server::AcceptConnections)
          .Property("DeviceScreenScalar", [](const Server&) { return DeviceScreenScalar; });
  return table;
}

void Server::Awake() {
  // StartServer hands this port to the listener, so it must be set before the first STARTING.
  port = Settings::Current().automationPort;
  m_sListenerURI = fmt::format("http://{}:{}", HttpListener::kHost, port);
  AddActionHandlers();
}

void Server::Start() {
  if (AcceptConnections()) Log::Info("Server started. Listening on URI: {}:{}", HttpListener::kHost, port);
}

void Server::Update() {
  // The listener's thread cannot join itself, so Run only sets the flag and the stop is made from
  // here.
  if (hasListenerFailed) return Transition(EServerStateTransition::STOPPING);
  if (const std::shared_ptr<Job> job = m_requestJobs.Head()) {
    Log::Info("Process.TNA::Requests::{}", job->ActionName());
    job->Process();
  }
}

void Server::OnDestroy() { Log::Info("Server: Closing TNA Server"); }

void Server::AddActionHandlers() {
  for (auto& [name, kind] : Requests::AllKinds()) AddActionHandler(name, std::move(kind));
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): kind is moved into the map, not only read
void Server::AddActionHandler(const std::string& name, RequestKind kind) {
  // For a taken name try_emplace changes nothing, and the name is not listed a second time.
  if (m_requestCommands.try_emplace(name, std::move(kind)).second) requestCommands.push_back(name);
}

void Server::Transition(EServerStateTransition transition) {
  using enum EServerStateTransition;
  const EServerStateTransition possible = m_state == EServerState::STOPPED ? STARTING : STOPPING;
  // Also drops a call that a handler of Started or Stopped makes while the change is still under
  // way.
  if (m_stateTransition != NONE || transition != possible) return;
  m_stateTransition = transition;
  try {
    transition == STARTING ? StartServer() : StopServer();
  } catch (const std::exception& failure) {
    Log::Error("{}", failure.what());
  }
  // Taken from the listener, not from `transition`: if constructing HttpListener throws,
  // m_listener is still null, the state stays STOPPED and a later start can try again.
  m_state = m_listener ? EServerState::STARTED : EServerState::STOPPED;
  m_stateTransition = NONE;
}

void Server::StartServer() {
  m_listener = std::make_unique<HttpListener>(
      port, [this](const HttpContext& context) { return AcceptContext(context); },
      Responses::ErrorResponse().ToString());
  m_requestJobs.Open();
  // Cleared before the thread exists; afterwards, this could wipe out a failure that the new
  // thread has just reported.
  hasListenerFailed = false;
  m_listenerThread = std::thread(&Server::Run, this);
  Started.Raise();
  Log::Info("Server: Started TNA Server");
}

void Server::StopServer() {
  CloseServer();
  Stopped.Raise();
  Log::Info("Server: Stopped TNA Server");
}

// The threads wait either for a client or for a job; both waits end before they are joined.
void Server::CloseServer() {
  if (m_listener) m_listener->Stop();
  m_requestJobs.Close();
  if (m_listenerThread.joinable()) m_listenerThread.join();
  // Must follow the join, since Run uses m_listener until it returns.
  m_listener.reset();
}

void Server::Run() {
  try {
    while (WaitContext()) continue;
  } catch (const std::exception& failure) {
    // An exception that left the thread's function would terminate the whole game.
    Log::Error("{}", failure.what());
    hasListenerFailed = true;
  }
}

std::string Server::AcceptContext(const HttpContext& context) {
  if (context.rawUrl.starts_with("/alive")) return "TNA Socket Server Ready";
  if (!context.rawUrl.starts_with("/action")) return Responses::ErrorResponse().ToString();
  std::optional<std::string> body = context.readBody();
  if (!body) throw std::invalid_argument("Server: The request is too large or incomplete");
  return QueueActionRequest(DecodeBody(std::move(*body), context.contentType))->Await().ToString();
}

std::shared_ptr<Job> Server::QueueActionRequest(std::string_view body) {
  ActionBody asked = ActionBody::Parse(body);
  const auto kind = m_requestCommands.find(asked.action);
  // An unknown action throws before anything is queued, so Update sees only jobs with a registered
  // kind.
  if (kind == m_requestCommands.end())
    throw std::invalid_argument("Server: unhandled action: " + asked.action);
  auto job = std::make_shared<Job>(asked.action, kind->second(std::move(asked.params)));
  m_requestJobs.Enqueue(job);
  return job;
}

}  // namespace TNA
