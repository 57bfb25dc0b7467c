/*
 * Assembles the coin that is registered under CoinFlight::kPoolItem: a coin on a glow, and two
 * emitters in groups of their own. The TNRecycler goes on the root first, since the node for the
 * whole trail is made with it.
 */
#include "core/pool/tn_recycler.h"
#include "scenes/play/play_parts.h"
#include "scenes/play/play_screens.h"

// A coin that leaves smaller coins and sparks in its wake.
void BuildCoinTrail(Object& root) {
  const kit::Node trail(root, root.Add<TNRecycler>());
  // The sparks come at a rate of 70 against 28 for the small coins, and shrink to 0.2 instead of
  // 0.4, so they look like fine dust around the heavier wake.
  trail.Group("sparks").Add<engine::ParticleEmitter>(
      engine::ParticleStyle{.sprites = {"fx_sparkle", "fx_dot"},
                            .colors = {kit::kGold, kWhite},
                            .rate = 70,
                            .lifeRange = {0.25f, 0.5f},
                            .area = {0.8f, 0.8f},
                            .speedRange = {0.5f, 2.5f},
                            .scaleRange = {0.3f, 0.7f},
                            .endScale = 0.2f,
                            .leavesTrail = true});
  // A small coin lives 0.45 at most, which keeps the wake short.
  trail.Group("wake").Add<engine::ParticleEmitter>(engine::ParticleStyle{.sprites = {"img_coin_s"},
                                                                         .rate = 28,
                                                                         .lifeRange = {0.3f, 0.45f},
                                                                         .area = {0.6f, 0.6f},
                                                                         .speedRange = {0.5f, 2},
                                                                         .scaleRange = {0.4f, 0.6f},
                                                                         .endScale = 0.4f,
                                                                         .spin = 200,
                                                                         .leavesTrail = true});
  trail.Icon("glow", "glow", {}, 3).Tinted(kit::kGold);
  trail.Icon("coin", "icon_coin", {}, 1.3f);
}
