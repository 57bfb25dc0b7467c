/*
 * Builds a popup in which one of ten face-down cards is picked. The cards share one message, and a
 * separate hidden card with a back and a front stands ready for the turn. The hint and the claim
 * button share one place, as the handler gets references to both.
 */
#include "engine/render/sprite.h"
#include "engine/text/label.h"
#include "meta/rewards/daily_reward_popup_handler.h"
#include "scenes/meta/meta_parts.h"
#include "scenes/meta/meta_screens.h"

using namespace kit;
using namespace meta_parts;

namespace {

constexpr int kCards = 10;
constexpr Vec2 kCardSize{3.4f, 4.9f};
constexpr float kButtonY = -6.6f;

// Back and front lie on the same spot at the same size, so that one can take the other's place.
// The prize is a child of the front and goes with it.
void AddTurningCard(const Node& panel, DailyRewardPopupHandler& handler) {
  const Node card = panel.Group("picked").Hidden();
  handler.animationCard = card;
  handler.animationCardBack = card.Plate("back", "daily_card_back", {}, kCardSize);
  const Node front = card.Plate("front", "daily_card_front", {}, kCardSize);
  handler.animationCardFront = front;
  const Node prize = front.Image("prize", "img_coin_10000_big", {0, 0.726f}).AtDepth(-0.5f).Scaled(0.4f);
  handler.imgRewardCoin = prize;
  handler.coinStartTrans = prize;
  handler.textRewardCoin = front.Text("count", {}, {0, -1.5f}, kNumber.Sized(0.65f), 2.2f);
}

}  // namespace

void BuildDailyRewardPopup(Object& root) {
  auto& handler = root.Add<DailyRewardPopupHandler>();
  const Node panel = PopupFrame(root, handler, Entrance::POP);
  // Behind the panel's other parts. The sparks' -3 counts from here, so they end up at -2, in
  // front of them.
  const Node rays = panel.Group("shine", {0, 0.5f}).AtDepth(1);
  rays.Rays("rays", {}, 21);
  rays.Group("sparks").AtDepth(-3).Add<engine::ParticleEmitter>(play_parts::Sparks(24, 18));
  handler.coin = rays;

  panel.Image("wobba", "wobba_point", {-13.4f, -4.6f}).Scaled(0.95f);
  handler.title = panel.Ribbon("heading", Key("daily_title"), {0, 7.2f}, 16);
  handler.text = panel.Text("hint", Key("daily_hint"), {0, kButtonY}, kBanner.Sized(1.5f), 18);
  for (int i = 0; i < kCards; ++i) {
    // All start at the centre, and the handler receives them in order: "card3" is the fourth one
    // added.
    const Node card = panel.ImageButton(fmt::format("card{}", i), "daily_card_back", {}, kCardSize);
    handler.cards.push_back(card.OnClick("OnClickCard").Silent());
  }
  AddTurningCard(panel, handler);
  handler.btnClaim = ClaimButton(panel, {0, kButtonY}).AtDepth(-1);
  handler.btnVideo = DoubleButton(panel, {7.5f, kButtonY}).AtDepth(-1);

  const Node screen(root, handler);
  // Made on the screen and not on the panel, so that it keeps to the view's corner.
  handler.btnClose = screen.Pinned(Edge::TOP_RIGHT).CloseButton({16.4f, kTopBarY}, "OnClickClose").Silent();
  const Node coins = CornerCoins(screen);
  handler.textCoin = coins;
  handler.coinGoalTrans = coins["icon"];
}
