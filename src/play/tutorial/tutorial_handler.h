#pragma once

#include "board/play_state.h"
#include "core/data/records.h"
#include "core/util/singleton_component.h"

// Runs the scripted lessons of the play scene, which tells it what the player does.
class TutorialHandler final : public SingletonComponent<TutorialHandler> {
 public:
  const ClassTable& Class() const override;

  // Starts the lesson of that level, unless it has none or the player needs it no more.
  void StartTutorial(const Data::Level& level);
  // Starts the lesson of that key, unless another is running.
  void StartTutorial(std::string_view key);
  // Explains the undo button after a missed card.
  void StartUndo1Tutorial();
  // Ends whatever runs, and unlocks play input and the stock.
  void CloseTutorial();

  // The deal and the boosters are over.
  void NextTutorial();
  // A card was taken, or a bomb or the stock was tapped.
  void NextTutorialForClick();
  // The hammer or the wave was used.
  void NextTutorialItem();
  void NextTutorialJoker();
  void NextTutorialForUndo();

  bool IsTutorial() const { return PlayState::tutorial->isTutorial; }
  // The lesson's panel is showing, so the scene's menu buttons wait.
  bool IsBlockButton() const;
  void SetHintScale(Vec3 scale);
};
