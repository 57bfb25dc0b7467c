#include "engine/runtime/application.h"
#include "services/advertising/local_advertising.h"
#include "services/backend/local_backend.h"
#include "services/purchases/local_purchasing.h"
#include "services/settings.h"
#include "support/monkey/monkey_moves.h"

namespace monkey {
namespace {

// From a squarish monitor to the widest that are sold.
constexpr float kAspects[] = {5.f / 4, 4.f / 3, 3.f / 2, 16.f / 10, 16.f / 9, 2, 21.f / 9, 32.f / 9};

constexpr const char* kExpiredAdError = "admob_is_not_loaded";

LocalAdvertising& AdNetwork() { return Game::Service<Advertising, LocalAdvertising>(); }
LocalPurchasing& Store() { return Game::Service<Purchasing, LocalPurchasing>(); }

// Seconds, minutes, hours or days; the longest up to five weeks.
TimeSpan AnySpan(Random& random) {
  switch (random.Below(4)) {
    case 0:
      return TimeSpan::Seconds(random.Range(1, 60));
    case 1:
      return TimeSpan::Minutes(random.Range(1, 60));
    case 2:
      return TimeSpan::Hours(random.Range(1, 24));
    default:
      return TimeSpan::Days(random.Range(1, 35));
  }
}

}  // namespace

Vec2 AnyWindowSize(Random& random) {
  const float aspect = kAspects[random.Below(static_cast<int>(std::size(kAspects)))];
  const int height = random.Between(240, 1440);
  return {std::round(static_cast<float>(height) * aspect), height};
}

void Resize(Game& game, Random& random) {
  const Vec2 size = AnyWindowSize(random);
  game.Resize(static_cast<int>(size.x), static_cast<int>(size.y));
}

void Minimise(Game& game, Random& random) { game.Minimise(AnySpan(random)); }

// The player sets the device's clock, mostly forwards, sometimes back.
void JumpTheClock(Game& game, Random& random) {
  const TimeSpan span = AnySpan(random);
  game.MoveClock(random.Below(4) == 0 ? TimeSpan::Seconds(-span.TotalSeconds()) : span);
}

void FailAService(Game& game, Random& random) {
  switch (random.Below(5)) {
    case 0:
      Settings::Current().online = !Settings::Current().online;
      break;
    case 1:
      AdNetwork().hasFill = !AdNetwork().hasFill;
      break;
    case 2:
      AdNetwork().ExpireLoadedAds();
      // An interstitial that is found expired as it is shown asserts, and then answers as one that failed.
      game.AllowError(kExpiredAdError);
      break;
    case 3:
      Store().isAvailable = !Store().isAvailable;
      break;
    default:
      Store().losesConfirmations = !Store().losesConfirmations;
      break;
  }
}

void MendServices() {
  Settings::Current().online = true;
  AdNetwork().hasFill = true;
  Store().isAvailable = true;
  Store().losesConfirmations = false;
}

// Most often the player closes the game, sometimes the system kills it.
void Restart(Game& game, Random& random) {
  const TimeSpan away = AnySpan(random);
  if (random.Below(3) == 0) return game.KillAndRestart(away);
  game.Restart(away);
}

void SpoilTheStart(Random& random) {
  auto& backend = Game::Service<MobileBackend, LocalBackend>();
  if (random.Below(4) == 0) backend.checkSeconds = random.Range(0.5f, 3);
  if (random.Below(8) == 0) backend.isAvailable = false;
}

}  // namespace monkey
