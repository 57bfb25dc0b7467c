#pragma once

#include <set>
#include <string>

#include "board/rules/take_rule.h"
#include "support/automation_client.h"

// A player of the real program who sees the screens only through the automation server.
class OutsidePlayer : public AutomationClient {
 public:
  // The popup in front, or else the scene.
  std::string Screen() const;
  std::string SceneName() const { return Navigator("CurrentScene"); }
  // No screen is coming or going.
  bool IsSteady() const;
  bool IsOn(const std::string& screen) const { return Screen() == screen && IsSteady(); }
  // Waits for the screen, and fails the test when it does not come.
  void PressOn(const std::string& screen, const std::string& button) const;
  bool IsShown(const std::string& id) const;
  // Clicks the shown object of that name; false when there is none.
  bool ClickIfShown(const std::string& name) const;

  // The cards of the level that is dealt, by their element ids.
  std::set<std::string> DealtCards() const;
  // Taps a card that the take rule lets a tap take, else draws, else gives up. Forgets the cards that have
  // left the board.
  void Move(std::set<std::string>& cards) const;

 private:
  std::string Navigator(const char* method) const;
  // What the take rule needs to know of it.
  TakeCard ValueOf(const std::string& card) const;
};
