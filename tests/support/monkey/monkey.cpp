#include "support/monkey/monkey.h"

#include "core/data/data_container.h"
#include "core/data/data_set_loader.h"
#include "core/navigation/scene.h"
#include "engine/runtime/application.h"
#include "services/face.h"
#include "support/lobby.h"
#include "support/monkey/monkey_moves.h"

using namespace monkey;

namespace {

// A stretch of inputs after which the way on is proved, and the odds that a proof is followed by a new save.
constexpr int kShortestStretch = 200, kLongestStretch = 2000;
constexpr int kStretchesPerSave = 10;
// The sensible player gets this long, in steps of half a second.
constexpr int kStepsTowardsLevel = 240;
constexpr double kStepSeconds = 0.5;

// What the game logs, by design, when its backend is slow or missing.
constexpr const char* kShakyBackendErrors[] = {"Can not use Firebasere at LogEventToFirebase",
                                               "Could not resolve all backend dependencies"};

struct WeightedMove {
  int weight;
  Move move;
};

// Mostly hands on the glass; now and then the device has its say.
constexpr WeightedMove kMoves[] = {
    {300, TapSomething}, {80, TapAnywhere},  {160, TapACard},   {20, TapTwiceQuickly}, {40, Drag},
    {10, Hold},          {10, TurnTheWheel}, {50, PressBack},   {10, PressAnyKey},     {20, Idle},
    {4, Resize},         {3, Minimise},      {3, JumpTheClock}, {6, FailAService},     {1, Restart},
};

Move AnyMove(Random& random) {
  int total = 0;
  for (const WeightedMove& entry : kMoves) total += entry.weight;
  int roll = random.Below(total);
  for (const WeightedMove& entry : kMoves) {
    roll -= entry.weight;
    if (roll < 0) return entry.move;
  }
  return kMoves[0].move;
}

// Somewhere in the campaign.
Action SomeProgress(Random chance) {
  return [chance]() mutable {
    DataContainer::SetPostfix(DataSetLoader::MASTER_NAME);
    const auto& packs = DataContainer::Data().packs;
    const auto& pack = packs[chance.Below(static_cast<int>(packs.size()))];
    lobby::SaveProgress(pack.index, chance.Below(static_cast<int>(pack.levels.size())));
  };
}

void FillTheWallet(Random& random) {
  for (const char* item : {"hammer", "wave", "joker", "undo", "5morecard", "highlight", "bomb"})
    lobby::SetOwned(item, random.Below(3));
  lobby::SetOwned("coin", random.Below(40'000));
}

}  // namespace

Monkey::Monkey(uint64_t seed) : random(seed), seed(seed) { StartLife(); }
Monkey::~Monkey() = default;

void Monkey::Play(int inputs) {
  while (inputsGiven < inputs && !testing::Test::HasFailure()) {
    const int stretch = std::min(inputs - inputsGiven, random.Between(kShortestStretch, kLongestStretch));
    for (int i = 0; i < stretch && !testing::Test::HasFailure(); ++i) Act();
    ProveWayOn();
    if (random.Below(kStretchesPerSave) == 0) StartLife();
  }
  if (testing::Test::HasFailure())
    ADD_FAILURE() << "The monkey of seed " << seed << " stopped at " << Place();
}

std::string Monkey::Place() const {
  const Face* face = Face::Top();
  return fmt::format("input {} (save {}): scene '{}', popup '{}', face '{}'", inputsGiven, lives,
                     lobby::SceneName(), lobby::PopupName(), face ? face->GetObject().Name() : "");
}

// A new save: a newcomer's, or one from anywhere in the campaign.
void Monkey::StartLife() {
  game.reset();
  ++lives;
  const bool hasShakyBackend = random.Below(4) == 0;
  GameSetup setup = random.Below(4) == 0 ? GameSetup{} : lobby::ReturningPlayer(SomeProgress(random.Fork()));
  setup.seed = seed * 1000 + static_cast<uint64_t>(lives);
  setup.windowSize = AnyWindowSize(random);
  setup.frameSeconds = random.Below(3) == 0 ? 1.0 / 30 : 1.0 / 60;
  setup.settings["language"] = std::array{"en", "es", "pt"}[random.Below(3)];
  if (random.Below(4) == 0) setup.settings["country"] = "DE";
  if (random.Below(8) == 0) setup.settings["ads"] = "false";
  if (hasShakyBackend) {
    setup.onEveryStart = [this] { SpoilTheStart(random); };
  }
  game.emplace(std::move(setup));
  // The answer to the consent dialog comes before the platform's start, and its own event is dropped.
  game->AllowError(kShakyBackendErrors[0]);
  if (hasShakyBackend) game->AllowError(kShakyBackendErrors[1]);
  isStocked = false;
}

void Monkey::Act() {
  ++inputsGiven;
  // The player starts the game again.
  if (engine::Application::IsQuitting()) game->Restart();
  AnyMove(random)(*game, random);
  game->Frames(random.Below(5) == 0 ? random.Below(40) : random.Below(4));
}

void Monkey::ProveWayOn() {
  if (engine::Application::IsQuitting()) game->Restart();
  MendServices();
  for (int step = 0; step < kStepsTowardsLevel && !IsInLevel(*game); ++step) {
    StepTowardsLevel(*game);
    game->Wait(kStepSeconds);
    if (engine::Application::IsQuitting()) game->Restart();
  }
  ASSERT_TRUE(IsInLevel(*game)) << "No way into a level from " << Place() << "; " << WhatHoldsTheBoard(*game);
  if (!isStocked) FillTheWallet(random);
  isStocked = true;
}
