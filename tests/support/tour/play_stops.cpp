// The play scene: its backgrounds, the special cards and the lessons.

#include "core/data/save_records.h"
#include "core/navigation/scene.h"
#include "engine/render/sprite.h"
#include "scenes/kit/kit.h"
#include "support/tour/tour.h"
#include "ui/layout/custom_stretcher.h"

namespace tour {
namespace {

// A level gets any background that the player has reached, by chance. This draws until it is the newest.
void ShowWatersOf(int packIndex) {
  lobby::SaveProgress(packIndex, 0);
  CustomStretcher& background = CustomStretcher::Instance();
  const Sprite& picture = *background.GetObject().Get<Sprite>();
  for (int i = 0; i < 1000 && picture.SpriteName() != kit::JourneyBackground(packIndex); ++i) {
    background.ChangeBG("play");
  }
}

void TakeAFewCards(LevelGame& game) {
  for (int taken = 0; taken < 3 && game.Stock().GetCardCount() > 0;) {
    const Cards playable = game.PlayableCards();
    playable.empty() ? game.TapStock() : game.TapCard(*playable.front());
    if (!playable.empty()) ++taken;
  }
  game.Wait(2);
}

Stop Board(std::string name, int packIndex, int levelIndex, Steps steps = nullptr,
           std::string front = "PlayScene") {
  return FromHome(std::move(name), std::move(front), [=, steps = std::move(steps)](LevelGame& game) {
    game.Enter(CampaignLevel(packIndex, levelIndex));
    ShowWatersOf(packIndex);
    game.Wait(0.5);
    if (steps) steps(game);
  });
}

// Enters the level as someone who has not had the lesson of that key, which is mostly the level's place.
Stop Lesson(const char* name, int packIndex, int levelIndex, Steps steps = nullptr, std::string key = "") {
  if (key.empty()) key = fmt::format("{}_{}", packIndex, levelIndex);
  return FromHome(fmt::format("lesson-{}", name), "PlayScene/tutorial",
                  [=, steps = std::move(steps), key = std::move(key)](LevelGame& game) {
                    Prefs::DeleteKey("TUTORIAL_" + key);
                    CampaignLevel(packIndex, levelIndex).record().isClear = false;
                    Scene::ChangeTo("PlayScene",
                                    PlayParameter{CampaignLevel(packIndex, levelIndex), kNoBoosters});
                    lobby::AwaitScene(game, "PlayScene");
                    EXPECT_TRUE(game.WaitUntil([] { return LevelGame::Stock().AnimationCount == 0; }));
                    game.Wait(3);
                    if (steps) steps(game);
                  });
}

void PlayUntilStuck(LevelGame& game) {
  while (!game.PlayableCards().empty()) {
    game.Tap(game.PlayableCards().front()->GetObject());
    game.Wait(1);
  }
  game.Wait(1);
}

void MissACard(LevelGame& game) {
  while (!game.IsShown("tutorial/undoOK") && game.Stock().GetCardCount() > 0) {
    game.TapStockQuickly();
    game.Wait(1.2);
  }
  EXPECT_TRUE(game.IsShown("tutorial/undoOK"));
}

void DrawTheStock(LevelGame& game) {
  while (game.Stock().GetCardCount() > 0) game.TapStock();
  game.Wait(3);
}

void ArmTheHammer(LevelGame& game) {
  game.SetOwned("hammer", 2);
  game.Tap("PlayScene/hammer");
  game.Wait(1);
}

// Every kind that a level may hold, in centred rows of up to eight that stand three cells apart, so that no
// octopus inks a neighbour. The plain card is armed as a bomb, which only a booster makes.
void ShowEverySpecialCard(LevelGame& game) {
  constexpr int kApart = 3, kPerRow = 8, kMiddleX = 10, kMiddleY = 2;
  const auto& kinds = Data::kStoredKinds;
  const int count = std::ssize(kinds);
  const int rows = (count + kPerRow - 1) / kPerRow;
  const int perRow = (count + rows - 1) / rows;
  std::vector<Spot> spots;
  for (int i = 0; i < count; ++i) {
    const int row = i / perRow, inRow = std::min(perRow, count - row * perRow);
    spots.push_back({.x = kMiddleX - kApart * (inRow - 1) / 2 + kApart * (i % perRow),
                     .y = kMiddleY + (kApart * (rows - 1) + 1) / 2 - kApart * row,
                     .rank = kAce + (4 + 5 * i) % kKing,
                     .ability = kinds[i].code,
                     .turns = kinds[i].turns == Data::Turns::NONE ? 0 : 3});
  }
  game.Enter(LevelOf(spots));
  const Spot& plain = *std::ranges::find(spots, static_cast<int>(Card::BASE), &Spot::ability);
  game.CardAt(plain.x, plain.y).SetBombAbility();
  game.Wait(1);
}

}  // namespace

Stops PlayStops() {
  return {
      Board("play-shallows", 2, 6),
      Board("play-kelp", 4, 12),
      Board("play-wreck", 7, 8, TakeAFewCards),
      Board("play-cave", 10, 5),
      Board("play-deep", 12, 11),
      Board("play-vellmora", 15, 9, TakeAFewCards),
      Board("play-stock-out", 2, 6, DrawTheStock),
      Board("play-hammer", 2, 6, ArmTheHammer, "PlayScene/itemCurtain"),
      FromHome("play-special-cards", "PlayScene", ShowEverySpecialCard),
      Lesson("first", 0, 0),
      Lesson("combo", 0, 1),
      Lesson("missed-card", 0, 2, MissACard, "undo1"),
      Lesson("undo", 0, 3),
      Lesson("seaweed", 0, 9),
      Lesson("joker", 1, 4, PlayUntilStuck, "joker"),
      Lesson("hammer", 1, 7),
      Lesson("fish", 1, 9),
      Lesson("bomb", 1, 14),
      Lesson("wave", 2, 0),
      Lesson("rainbow", 2, 4),
      Lesson("bubble", 4, 9),
      Lesson("moss", 9, 0),
      Lesson("octopus", 15, 4),
  };
}

}  // namespace tour
