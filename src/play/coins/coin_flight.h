#pragma once

#include "engine/prelude.h"

// The flight of a pooled "CoinTrail" from a reward to a coin counter. Points are in the world.
//
//   FlyCoins(*this, {.from = start, .to = icon, .parent = &GetObject()}, [this] { ... });
struct CoinFlight {
  static constexpr const char* kPoolItem = "CoinTrail";

  Vec3 from{0};
  Vec3 to{0};
  // Coins that fly over a popup must be its children.
  Object* parent = nullptr;
  float duration = 0.7f;
  // Points to curve through on the way.
  std::vector<Vec3> via;
  // The coins grow to 2.5 times their size and shrink again.
  bool swells = false;
  // "coin_add" plays at take-off.
  bool chimes = false;
};

// On arrival the trail goes back to the pool and then `onArrival` runs, unless `owner` is gone by then.
void FlyCoins(const Tracked& owner, const CoinFlight& flight, Action onArrival);
