/*
 * Adds up points and derives the stars from them at once, while the bar and the star pictures
 * follow at their own pace. AddScore queues steps for the bar and starts CoFillBar only if it is
 * not running; a running one picks the new steps up from the same queue. Init has to come before
 * any points, and after the deal where the thresholds are to be worked out.
 */
#include "board/scoring/score_handler.h"

#include "board/cards/card_handler.h"
#include "board/scoring/score_segment.h"
#include "board/stock/deck_handler.h"
#include "core/sound/tn_sound_helper.h"
#include "engine/text/label.h"

namespace {

constexpr int kStars = 3;

// Ten plain cards, two with an ability and a stock of 15 come to 100 + 40 + 300 = 440.
int PointsOfDeal() {
  int points = StockPoints(DeckHandler::Instance().GetCardCount());
  for (const Ref<Card>& card : CardHandler::Instance().CardList()) {
    points += CardPoints(card->CardAbility != Card::BASE);
  }
  return points;
}

}  // namespace

const ClassTable& ScoreHandler::Class() const {
  static const ClassTable table = Describe<ScoreHandler>("ScoreHandler", Component::Class())
                                      .Property("StarCount", &ScoreHandler::StarCount)
                                      .Property("CurrentScore", &ScoreHandler::CurrentScore)
                                      .Property("IsAnimationing", &ScoreHandler::IsAnimationing);
  return table;
}

ScoreSegment& ScoreHandler::Segment(int index) const {
  return *std::array{progress1, progress2, progress3}[index];
}

void ScoreHandler::Init(int star1Score, int star2Score, int star3Score) {
  StopAllRoutines();
  // Cleared by hand, because a stopped routine never reaches its last line; left true, it would
  // keep AddScore from ever starting the bar again.
  isAnimationing = false;
  scoreQueue.clear();
  starCount = currentScore = overallScore = 0;
  for (int i = 0; i < kStars; ++i) {
    stars[i]->SetActive(false);
    Segment(i).SetOffset(1);
  }
  for (const Ref<Label>& label : scoreTexts) label->GetObject().SetActive(false);

  thresholds = {star1Score, star2Score, star3Score};
  if (thresholds != StarScores{}) return;
  overallScore = PointsOfDeal();
  // An overall score of 440 puts the stars at 88, 180 and 312.
  thresholds = StarScoresFor(overallScore);
}

void ScoreHandler::UpdateScore(int cardAbility, int) { AddScore(CardPoints(cardAbility != Card::BASE)); }

void ScoreHandler::UpdateClearDeckScore(int deckCount) { AddScore(LeftoverPoints(deckCount)); }

void ScoreHandler::AddScore(int points) {
  // The score stops at the third threshold, where the bar is full.
  currentScore = std::min(currentScore + points, thresholds.back());
  starCount = StarsFor(currentScore, thresholds);
  QueueBarSteps();
  if (!isAnimationing) StartRoutine(CoFillBar());
}

// Every segment that the score has passed fills up, then the one in which it stands.
void ScoreHandler::QueueBarSteps() {
  int start = 0;
  // `start` becomes the threshold just passed. With thresholds of 88, 180 and 312, a score of 134
  // is 46 of 92 into the second segment, which is to stay half empty.
  for (int i = 0; i < kStars; start = thresholds[i++]) {
    if (currentScore < thresholds[i]) {
      const float share =
          static_cast<float>(currentScore - start) / static_cast<float>(thresholds[i] - start);
      return scoreQueue.push_back({Segment(i), 1 - share});
    }
    // A segment may be queued again before its star shows; the later step then finds it full and
    // costs only a frame.
    if (!stars[i]->IsActiveSelf()) scoreQueue.push_back({Segment(i), 0});
  }
}

// A whole segment takes one second.
Routine ScoreHandler::CoFillBar() {
  isAnimationing = true;
  while (!scoreQueue.empty()) {
    const ScoreData step = scoreQueue.front();
    scoreQueue.pop_front();
    while (step.segment->Offset() > step.offset) {
      // The max keeps a long frame from overshooting the step's target.
      step.segment->SetOffset(std::max(step.segment->Offset() - Clock::DeltaTime(), step.offset));
      co_await EndOfFrame{};
    }
    ShowNextStar();
    co_await EndOfFrame{};
  }
  isAnimationing = false;
}

void ScoreHandler::ShowNextStar() {
  for (int i = 0; i < kStars; ++i) {
    // A star needs its segment completely full. One call shows one star at most.
    if (Segment(i).Offset() > 0 || stars[i]->IsActiveSelf()) continue;
    stars[i]->SetActive(true);
    return TNSoundHelper::Play("star");
  }
}
