#pragma once

#include "support/automation_client.h"
#include "support/level_game.h"

// The game on its home screen with the automation server on. Frames run while the client waits for an answer.
class AutomatedGame : public AutomationClient, public LevelGame {
 public:
  using AutomationClient::Find;

  AutomatedGame() : LevelGame(ListeningOn(port)) {
    whileWaiting = [this] { Frames(); };
  }

  static GameSetup ListeningOn(int port) {
    return {.settings = {{"userLevel", kUserLevel}, {"automationPort", std::to_string(port)}}};
  }
};
