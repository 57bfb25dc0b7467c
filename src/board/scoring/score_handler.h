#pragma once

#include <deque>

#include "board/rules/score_rules.h"
#include "engine/prelude.h"

class ScoreSegment;

// The score of one attempt and its stars, shown as a bar of three segments that trails the score.
class ScoreHandler final : public Component {
 public:
  const ClassTable& Class() const override;

  // With all three 0, the thresholds are worked out from the board and the stock as dealt.
  void Init(int star1Score, int star2Score, int star3Score);
  void UpdateScore(int cardAbility, int comboCount);
  // For the stock card of that index, at a clear.
  void UpdateClearDeckScore(int deckCount);

  int StarCount() const { return starCount; }
  int CurrentScore() const { return currentScore; }
  bool IsAnimationing() const { return isAnimationing; }

  // Set on the scene.
  Ref<ScoreSegment> progress1, progress2, progress3;
  std::array<Ref<Object>, 3> stars;
  std::vector<Ref<Label>> scoreTexts;

 private:
  // One step of the bar: a segment and how much of it is to stay empty.
  struct ScoreData {
    Ref<ScoreSegment> segment;
    float offset = 0;
  };

  ScoreSegment& Segment(int index) const;
  void AddScore(int points);
  void QueueBarSteps();
  Routine CoFillBar();
  void ShowNextStar();

  std::deque<ScoreData> scoreQueue;
  StarScores thresholds{};
  int currentScore = 0;
  int overallScore = 0;
  int starCount = 0;
  bool isAnimationing = false;
};
