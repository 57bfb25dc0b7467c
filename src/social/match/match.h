#pragma once

#include "engine/prelude.h"

namespace Tarnwick::MultiPlayer {

class MatchImplBase;

// A match between two players: open a room, get ready, exchange play messages, finish, agree on a rematch.
// It works through the implementation given to SetActive. Payloads lists what a message can be.
class Match {
 public:
  struct User {
    static constexpr int kNoAnswer = 0, kYes = 1, kNo = 2;

    Value userData;
    bool ready = false;
    int rematchAnswer = kNoAnswer;
  };

  using BoolCallback = std::function<void(bool)>;
  // Gets the opponent and the message that came with its READY.
  using ReadyCallback = std::function<void(const User&, const Value&)>;

  static inline Event<const Value&> OnSend, OnRecv, OnFin;
  // True when the opponent left.
  static inline Event<bool> OnClose;
  // Empty until a room has opened.
  static inline PerRun<std::optional<User>> Me, Opponent;

  static void SetActive(const std::shared_ptr<MatchImplBase>& impl);
  static std::string TypeName();

  static void Open(int gameVariant, BoolCallback callback);
  static void Ready(Value userData, Value pkt, ReadyCallback callback);
  static void Send(const Value& msg);
  static void Fin(const Value& pkt);
  // The callback learns whether both sides said yes. Either way the room stays open.
  static void ReMatch(bool answer, BoolCallback callback);
  static void Close(bool opponent);
  // Makes both users neither ready nor decided on a rematch.
  static void InitUser();

  static bool IsOpen();
  // The master decides when the match ends.
  static bool IsMaster() { return *isMaster; }
  static void SetIsMaster(bool value) { *isMaster = value; }
  static int GameVariant() { return *gameVariant; }

  static void FireOnSend(const Value& msg) { OnSend.Raise(msg); }
  static void FireOnRecv(const Value& msg) { OnRecv.Raise(msg); }
  static void FireOnFin(const Value& pkt) { OnFin.Raise(pkt); }
  static void FireOnClose(bool opponent) { OnClose.Raise(opponent); }

 private:
  static inline PerRun<bool> isMaster;
  static inline PerRun<int> gameVariant;
};

}  // namespace Tarnwick::MultiPlayer
