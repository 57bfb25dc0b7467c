/*
 * Builds the popup that ends a level, with both outcomes on one panel. The clear group and the
 * failure group are made side by side and handed over as clearObjs and failObjs, so that either
 * can be switched as a set. The winnings row, the corner coins and the settings belong to neither
 * list and serve both outcomes.
 */
#include "engine/text/label.h"
#include "play/result/result_popup_handler.h"
#include "play/result/star_stamp.h"
#include "scenes/play/play_parts.h"
#include "scenes/play/play_screens.h"

using namespace kit;
using namespace play_parts;

namespace {

constexpr float kButtonY = -4.8f;

// Returns the label of her line.
Ref<Label> AddWobba(const Node& outcome, const char* pose) {
  outcome.Image("wobba", pose, {-12.2f, -4.1f});
  return outcome.SpeechBubble("line", {}, {-13.2f, 1.5f}, {8, 3.2f}, 0.8f);
}

Node AddClear(const Node& panel, ResultPopupHandler& handler) {
  const Node clear = panel.Group("clear");
  // Each socket adds one entry to particles and one to stars, so equal indices in the two lists
  // mean the same socket. Both start hidden.
  for (const Node& socket : StarSockets(clear, {0, 3.1f}, 1)) {
    const Node sparks = socket.Group("sparks").Hidden();
    sparks.Add<engine::ParticleEmitter>(Sparks(16, 11));
    handler.particles.push_back(sparks);
    const Node star = socket.Icon("star", "icon_star_big", {}, kStarSize).Hidden();
    star.Add<StarStamp>();
    handler.stars.push_back(star);
  }
  handler.fishClearText = AddWobba(clear, "wobba_cheer");
  clear.RoundButton("replay", Hue::BLUE, "icon_replay", {-4.3f, kButtonY}, 2.5f)
      .OnClick("OnClickReplay")
      .Silent();
  clear.Button("next", Hue::GREEN, Key("result_next"), {1.6f, kButtonY}, 8).OnClick("OnClickNext").Silent();
  return clear;
}

Node AddFailure(const Node& panel, ResultPopupHandler& handler) {
  const Node failure = panel.Group("failure");
  failure.Icon("cards", "icon_cards", {0, 3.7f}, 3.4f);
  failure.Text("heading", Key("result_failed"), {0, 1.2f}, kHeading.Sized(1.3f).Colored(kCoral), 14);
  handler.fishFailText = AddWobba(failure, "wobba_sad");
  // The two actions trade places here: after a failure the small round button goes on and the wide
  // green one replays, the reverse of the clear group. The messages stay the same.
  failure.RoundButton("next", Hue::BLUE, "deco_map", {-4.3f, kButtonY}, 2.5f).OnClick("OnClickNext").Silent();
  failure.Button("replay", Hue::GREEN, Key("result_retry"), {1.6f, kButtonY}, 8)
      .OnClick("OnClickReplay")
      .Silent();
  return failure;
}

void AddWinnings(const Node& panel, ResultPopupHandler& handler) {
  const Node row = panel.Group("winnings", {0, -1.5f});
  const Node won = row.Well("won", {}, {7.2f, 2.2f});
  // The same well is stored twice, as the part of the row that can be moved and as coinStart.
  handler.rewardCoinTrans = won;
  handler.text = won.Amount("amount", "icon_coin", {}, {});
  handler.coinStart = won;
  // The button spans 0.33 to 7.53, while the well is built centred, from -3.6 to 3.6. They stand
  // clear of each other only when the well is shifted left: centred at -3.93, it would leave a gap
  // of 0.66.
  handler.btnVideo = row.Button("video", Hue::GOLD, Key("result_double"), {3.93f, 0}, 7.2f)
                         .WithIcon("icon_video")
                         .OnClick("OnClickVideo")
                         .Silent();
}

}  // namespace

void BuildResultPopup(Object& root) {
  auto& handler = root.Add<ResultPopupHandler>();
  const Node panel = Dialog(root, handler, {}, {17.6f, 14.8f}, "OnClickClose");
  panel["close"].Silent();
  handler.title = panel["title"];
  AddWinnings(panel, handler);

  const Node screen(root, handler);
  handler.failObjs = {AddFailure(panel, handler)};
  // The confetti hangs from the screen, not from the panel, yet it shares the list with the clear
  // group, so that switching the list reaches both.
  handler.clearObjs = {AddClear(panel, handler), Confetti(screen).AtDepth(-15)};
  const Node coins = CornerCoins(screen);
  handler.textCoin = coins;
  handler.coinEnd = coins["icon"];
  CornerSettings(screen);
}
