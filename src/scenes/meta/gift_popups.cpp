/*
 * Builds two gift popups on one dialog. GiftDialog lays out the prize, count, text and claim
 * button and gives the handler its coin counter. Each builder adds its handler first, since the
 * dialog reads the reward from it, then adds a mascot; the update popup also looks up parts by
 * name to fill further fields.
 */
#include "engine/render/sprite.h"
#include "engine/text/label.h"
#include "meta/rewards/daily_prize.h"
#include "meta/rewards/update_popup_handler.h"
#include "meta/rewards/welcomeback_popup_handler.h"
#include "scenes/meta/meta_parts.h"
#include "scenes/meta/meta_screens.h"

using namespace kit;
using namespace meta_parts;

namespace {

// A dialog with "prize", its "count", a "text" and the claim button.
Node GiftDialog(Object& root, GiftPopupHandler& handler, const char* titleKey, const Caption& text,
                std::string_view item, int count) {
  constexpr Vec2 kPrize{-1.3f, 2.4f};
  const Node panel = QuietDialog(root, handler, titleKey, {17.6f, 14.8f});
  panel.Rays("rays", kPrize, 7.4f);
  panel.Icon("prize", item == "ticket" ? "ticket_stack" : PrizeSprite(item), kPrize, 5.6f);
  // Left-aligned, so 1.7 is where the number begins and it grows to the right, up to 7.1.
  panel.Text("count", Literal(fmt::format("x{}", count)), {1.7f, 2}, kHeading.Sized(2).Colored(kBrown), 5.4f)
      .AlignedLeft();
  panel.Paragraph("text", text, {0, -1.7f}, {13, 2.6f}, kBody.Sized(0.9f));
  ClaimButton(panel, {0, -4.7f});
  handler.textCoin = CornerCoins(Node(root, handler));
  return panel;
}

}  // namespace

void BuildWelcomebackPopup(Object& root) {
  auto& handler = root.Add<WelcomebackPopupHandler>();
  const Node panel = GiftDialog(root, handler, "welcomeback_title", Key("welcomeback_text"),
                                handler.rewardItem, handler.rewardValue);
  panel.Image("wobba", "wobba_wave", {-12.2f, -4.1f});
}

void BuildUpdatePopup(Object& root) {
  auto& handler = root.Add<UpdatePopupHandler>();
  // The text is left empty here, and its label goes to the handler as `desc1`.
  const Node panel = GiftDialog(root, handler, "update_title", {}, handler.rewardItem, handler.rewardValue);
  panel.Image("wobba", "wobba_cheer", {-12.2f, -4.1f});
  handler.textCoinReward = panel["count"];
  handler.desc1 = panel["text"];
  handler.coinStartTrans = panel["prize"];
  // Searched from the root, because the counter was added there and not to the panel. GiftDialog
  // must have run before this.
  handler.coinGoalTrans = Node(root)["coins/icon"];
}
