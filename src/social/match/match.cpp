/*
 * Passes the game's calls on to whichever implementation SetActive installed last, and brings that
 * implementation's receive, finish and close events back to the static events of the facade. An
 * implementation therefore has to be set before Open, Ready, Send, Fin, ReMatch or Close is
 * called. IsOpen and TypeName also work without one, giving false and an empty name. The users,
 * the master flag and the game variant live in the facade, so they outlast a change of
 * implementation.
 */
#include "social/match/match.h"

#include "core/util/singleton_component.h"
#include "platform/diagnostics/debugger.h"
#include "social/match/match_impl_base.h"

namespace Tarnwick::MultiPlayer {
namespace {

// Owns the relays from the implementation's events to the facade's.
struct Active : Tracked {
  std::shared_ptr<MatchImplBase> impl;
};
PerRun<Active> active;

// A copy, so that a callback may replace the implementation while it runs.
std::shared_ptr<MatchImplBase> Impl() {
  Debugger::Assert(active->impl != nullptr, "Match has no active implementation");
  return active->impl;
}

}  // namespace

void Match::SetActive(const std::shared_ptr<MatchImplBase>& impl) {
  // The relays leave the old implementation before the new one gets its own, so late events of a
  // replaced match do not reach the game. Setting the same implementation again still leaves one
  // relay per event.
  if (const auto previous = std::exchange(active->impl, impl)) {
    previous->OnRecv.Remove(*active);
    previous->OnFin.Remove(*active);
    previous->OnClose.Remove(*active);
  }
  Debugger::Log("Match.SetActive : " + TypeName());
  if (!impl) return;
  impl->OnRecv.Add(*active, FireOnRecv);
  impl->OnFin.Add(*active, FireOnFin);
  impl->OnClose.Add(*active, FireOnClose);
}

std::string Match::TypeName() {
  const MatchImplBase* impl = active->impl.get();
  return impl ? text::Replace(::TypeName(typeid(*impl)), "::", ".") : "";
}

void Match::Open(int variant, BoolCallback callback) {
  *gameVariant = variant;
  if (const auto impl = Impl()) return impl->Open(variant, std::move(callback));
  CallOnce(callback, false);
}

void Match::Ready(Value userData, Value pkt, ReadyCallback callback) {
  if (const auto impl = Impl()) impl->Ready(std::move(userData), std::move(pkt), std::move(callback));
}

void Match::Send(const Value& msg) {
  if (const auto impl = Impl()) {
    impl->Send(msg);
    FireOnSend(msg);
  }
}

void Match::Fin(const Value& pkt) {
  if (const auto impl = Impl()) impl->Fin(pkt);
}

void Match::ReMatch(bool answer, BoolCallback callback) {
  if (const auto impl = Impl()) impl->ReMatch(answer, std::move(callback));
}

void Match::Close(bool opponent) {
  if (const auto impl = Impl()) impl->Close(opponent);
}

void Match::InitUser() {
  Debugger::Assert(Me->has_value(), "Match101.InitUser :: Me. is null");
  Debugger::Assert(Opponent->has_value(), "Match101.InitUser :: Opponent. is null");
  // Rebuilding the user from its userData alone puts ready and rematchAnswer back to their
  // defaults.
  for (std::optional<User>* user : {&*Me, &*Opponent}) {
    if (*user) **user = {.userData = (*user)->userData};
  }
}

bool Match::IsOpen() { return active->impl && active->impl->IsOpen(); }

}  // namespace Tarnwick::MultiPlayer
