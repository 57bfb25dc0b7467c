/*
 * Builds the quest popup, the template for one quest in its list, and the overlay that announces a
 * quest. The popup passes its list, hint and coin counter to its handler. A row carries the nodes
 * for its possible states at once, and QuestWidget holds references to them so that it can show
 * what fits the quest. The rows are not made here but come from the "Quest" template.
 */
#include "engine/render/sprite.h"
#include "engine/render/veil.h"
#include "engine/text/label.h"
#include "meta/quests/quest_overlay_handler.h"
#include "meta/quests/quest_popup_handler.h"
#include "meta/quests/quest_widget.h"
#include "scenes/meta/meta_parts.h"
#include "scenes/meta/meta_screens.h"
#include "ui/scroll/ui_scrollable_area.h"
#include "ui/widgets/progress_bar.h"

using namespace kit;
using namespace meta_parts;

namespace {

constexpr Vec2 kRowSize{23.8f, 4};
constexpr float kActionX = 8.6f;

// The handler moves the label; its bubble goes with it.
void AddHint(const Node& panel, QuestPopupHandler& handler) {
  const Node hint = panel.Group("hint").AtDepth(-10).Hidden();
  hint.TapArea("shade").Add<engine::Veil>(kVeil);
  const Node label = hint.Text("label", Key("quest_hint"), {}, kBody, 6.2f);
  // A child of the label, set slightly behind it so that the text stays readable.
  label.SpeechBubble("bubble", {}, {0, -0.05f}, {7.2f, 1.9f}, -0.8f).AtDepth(0.1f);
  handler.tutorialObj = hint;
  handler.tutorialText = label;
}

// Progress bar, done mark and button share one centre, so they are meant to take turns.
void AddStates(const Node& row, QuestWidget& widget) {
  const Node progress = row.Progress("progress", {kActionX, 0}, 4.8f, Hue::GREEN).Scaled(1.15f);
  widget.progress = progress;
  widget.progressRenderer = progress;
  // As a child of the bar the count is scaled with it: 0.62 becomes about 0.71.
  widget.progressText = progress.Text("count", {}, {}, kHud.Sized(0.62f), 4);

  widget.complete =
      row.Amount("complete", "icon_check_green", Key("quest_done"), {kActionX, 0}, kHeading.Colored(kGreen));

  // In front of the lock cover: what was earned can always be collected.
  const Node get = row.Button("get", Hue::GREEN, Key("quest_get"), {kActionX, 0}, 5.4f).AtDepth(-0.3f);
  widget.btnGet = get.InList().OnClick("OnClickGet").Silent();
  widget.badge = AttentionBadge(get, {2.35f, 0.9f});
}

void AddLockCover(const Node& row, QuestWidget& widget) {
  // Covers the whole row. Its depth of -0.2 lies between the row's contents at 0 and the collect
  // button at -0.3, so keep that order when changing any of them.
  const Node cover = row.Plate("lock", "well", {}, kRowSize).AtDepth(-0.2f);
  cover.Icon("icon", "icon_lock", {-9.8f, 0}, 2.3f);
  widget.unlockText = cover.Text("label", {}, {-7.8f, 0}, kBody.Sized(1).Colored(kBrown), 13).AlignedLeft();
  widget.unlock = cover;
}

}  // namespace

void BuildQuestPopup(Object& root) {
  // The height comes from the handler, so the window and the handler's own sums use one number.
  constexpr Vec2 kWindow{24.2f, QuestPopupHandler::kWindowHeight};
  constexpr Vec2 kListPlace{-0.2f, -0.6f};
  auto& handler = root.Add<QuestPopupHandler>();
  const Node panel = QuietDialog(root, handler, "quest_title", {27.2f, 16.4f});
  panel.Plate("well", "well_blue", {0, kListPlace.y}, kWindow + Vec2(1.1f, 0.2f)).AtDepth(0.8f);
  handler.scrollArea = RowList(panel, "list", kListPlace, kWindow, 1.95f);
  // It lies under the list's lower edge, wherever a banner pushes that.
  const Node edge = panel.Group("edge", kListPlace - Vec2(0, kWindow.y / 2)).Group("bannerHeight");
  edge.Plate("line", "white", {}, {kWindow.x, 0.06f}).Tinted(kBrown.WithAlpha(0.2f));
  handler.bannerHeight = edge;
  AddHint(panel, handler);

  const Node coins = CornerCoins(Node(root, handler));
  handler.textCoin = coins;
  // The counter's icon, not its number, serves as the end point.
  handler.endPos = coins["icon"];
}

void BuildQuestWidget(Object& root) {
  auto& widget = root.Add<QuestWidget>();
  const Node row(root, widget);
  row.Plate("bg", "row", {}, kRowSize);
  row.Well("socket", {-9.8f, 0.05f}, {3.2f, 3});
  widget.icon = row.Icon("icon", "icon_quest", {-9.8f, 0.05f}, 2.6f);
  // The columns just fit: the texts run from -7.7 to 2.3, the reward's label from 2.4 to 5.6, and
  // the button from 5.9 to 11.3, inside a row that ends at 11.9. Widening one means moving the
  // next.
  widget.heading = row.Text("heading", {}, {-7.7f, 0.75f}, kHeading, 10).AlignedLeft();
  widget.desc = row.Text("desc", {}, {-7.7f, -0.65f}, kBody.Colored(kSoftInk), 10).AlignedLeft();

  const Node reward = row.Group("reward", {4, 0});
  widget.coinImg = reward.Icon("coin", "icon_coin", {0, 0.6f}, 1.8f);
  widget.rewardCoin = reward.Text("label", {}, {0, -0.85f}, kNumber.Sized(0.9f), 3.2f);
  widget.coin = reward;
  AddLockCover(row, widget);
  AddStates(row, widget);
}

void BuildQuestOverlay(Object& root) {
  auto& handler = root.Add<QuestOverlayHandler>();
  const Node top = OverlayFrame(root, handler).Pinned(Edge::TOP).Group("top", {0, 10});
  // Starts 10 above its group, and the handler receives it as questNoti.
  const Node notice = top.ImageButton("notice", "row_gold", {0, 10}, {11.5f, 2.4f}).OnClick("OnClickQuest");
  notice.Icon("icon", "icon_trophy", {-4.4f, 0.05f}, 1.9f);
  notice.Text("label", Key("quest_notice"), {0.9f, 0.12f}, kHeading, 8.2f);
  handler.questNoti = notice.Silent();
}
