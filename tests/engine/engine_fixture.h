/*
 * Runs the engine frame by frame with a chosen time step and records in a story what happens: a
 * Puppet runs the action given for each lifecycle call and skips an empty one, and Note makes an
 * action that adds an entry.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/prelude.h"
#include "engine/runtime/engine.h"
#include "support/log_watch.h"

// The bare engine, without the game.
class EngineTest : public testing::Test {
 protected:
  void Frames(int count = 1, double seconds = 0.1) {
    for (int i = 0; i < count; ++i) running.Frame(seconds);
  }
  Action Note(std::string entry) {
    return [this, entry = std::move(entry)] { story.push_back(entry); };
  }
  std::vector<std::string> TakeStory() { return std::exchange(story, {}); }

  // Declared before the engine and so destroyed after it: a note made while the engine shuts down
  // still has a place to go.
  std::vector<std::string> story;
  LogWatch log;
  engine::Engine running;
};

// A component that does what a test tells it to.
class Puppet : public Component {
 public:
  Action onAwake, onEnable, onStart, onUpdate, onDisable, onDestroy;

 private:
  static void Do(const Action& action) {
    if (action) action();
  }
  void Awake() override { Do(onAwake); }
  void OnEnable() override { Do(onEnable); }
  void Start() override { Do(onStart); }
  void Update() override { Do(onUpdate); }
  void OnDisable() override { Do(onDisable); }
  void OnDestroy() override { Do(onDestroy); }
};
