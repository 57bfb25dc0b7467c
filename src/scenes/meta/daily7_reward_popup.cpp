/*
 * Builds the popup of a seven-step reward ladder and fills the fields of its handler. AddLadder
 * lays out the panel with its tiles, today's highlight and the buttons, and AddReward prepares a
 * hidden view of the prize. The ladder hangs in the popup's frame but the reward directly on the
 * screen, so either can be shown without the other.
 */
#include "engine/render/sprite.h"
#include "engine/text/label.h"
#include "meta/rewards/daily7_reward_popup_handler.h"
#include "meta/rewards/daily_prize.h"
#include "scenes/meta/meta_parts.h"
#include "scenes/meta/meta_screens.h"

using namespace kit;
using namespace meta_parts;

namespace {

using Ladder = Daily7RewardPopupHandler;

constexpr Vec2 kTile{5, 4.7f};
// Today's shine passes between a tile and what stands on it.
constexpr float kContentDepth = -0.2f;

// Four steps over three.
Vec2 PlaceOfStep(int step) {
  // With tiles 5 wide this leaves gaps of 0.4. Steps 0 to 3 stand at x = -8.1, -2.7, 2.7 and 8.1,
  // steps 4 to 6 at -5.4, 0 and 5.4.
  constexpr float kPitch = 5.4f;
  return step < 4 ? Vec2((step - 1.5f) * kPitch, 3.7f) : Vec2((step - 5) * kPitch, -1.3f);
}

// `step` counts from 0 and indexes the handler's arrays, while the object's name counts from 1:
// step 0 is "day1".
void AddStep(const Node& ladder, Ladder& handler, int step) {
  const Node tile = ladder.Plate(fmt::format("day{}", step + 1), "row_blue", PlaceOfStep(step), kTile);
  const Node content = tile.Group("content").AtDepth(kContentDepth);
  handler.days[step] = content.Text("label", {}, {0, 1.65f}, kHeading.Sized(0.8f), 4.2f);
  handler.items[step] = content.Icon("item", PrizeSprite(Ladder::itemKind[step]), {}, 2.5f);
  content.Text("count", Literal(fmt::format("x{}", Ladder::itemCount[step])), {0, -1.55f},
               kNumber.Sized(0.9f));

  // A translucent plate over the whole tile. The tick is its child, so the handler's one reference
  // covers both.
  const Node check = content.Plate("check", "row_green", {}, kTile).Tinted(kWhite.WithAlpha(0.6f));
  check.Icon("icon", "icon_check_green", {0.2f, 0}, 2.4f);
  handler.checks[step] = check;
}

void AddLadder(const Node& panel, Ladder& handler) {
  constexpr Vec2 kSize{24.6f, 16.4f};
  const Node ladder = panel.Group("ladder");
  ladder.Panel("body", {}, kSize).AtDepth(1);
  ladder.Ribbon("title", Key("7days_title"), {0, kSize.y / 2 - 0.3f}, 17).AtDepth(-2);
  ladder.CloseButton(kSize / 2.0f - Vec2(0.55f), "OnClickClose").Silent().AtDepth(-2);
  for (int step = 0; step < Ladder::kSteps; ++step) AddStep(ladder, handler, step);

  // Made once, at the ladder's origin, and handed to the handler instead of being built into a
  // tile.
  const Node today = ladder.Plate("today", "row_gold", {}, kTile);
  today.Rays("rays", {}, 4.9f);
  today.Plate("frame", "tutorial_frame", {}, kTile + Vec2(0.9f));
  handler.todayShine = today;

  ladder.Image("wobba", "wobba_cheer", {-8.5f, -5.1f}).Scaled(0.66f);
  ClaimButton(ladder, {0, -5.5f});
  handler.btnVideo = DoubleButton(ladder, {7.5f, -5.5f});
  handler.popup = ladder;
}

void AddReward(const Node& screen, Ladder& handler) {
  // Fields can be filled from below a hidden group because a handle's lookup includes inactive
  // objects.
  const Node reward = screen.Group("reward").Hidden();
  handler.shine = reward.Rays("shine", {0, 0.8f}, 19);
  handler.rewardImg = reward.Image("item", "img_ticket_big", {0, 0.8f}).Scaled(1.15f);
  handler.rewardText = reward.Text("count", {}, {0, -4.4f}, kBanner.Sized(2.4f));
  reward.Group("sparks", {0, 0.8f}).Add<engine::ParticleEmitter>(play_parts::Sparks(28, 18));
  handler.reward = reward;
}

}  // namespace

void BuildDaily7RewardPopup(Object& root) {
  auto& handler = root.Add<Ladder>();
  AddLadder(PopupFrame(root, handler), handler);
  const Node screen(root, handler);
  AddReward(screen, handler);
  handler.textCoin = CornerCoins(screen);
}
