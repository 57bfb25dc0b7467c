/*
 * Builds the popup from which a level is started: star sockets, two booster toggles, the cost, a
 * play button, a video button and a hidden lesson. BuildReadyPopup adds the handler before
 * anything else, because the helpers store the nodes they make in its fields. The helpers only lay
 * things out; the cost and the toggles' counts have no text yet when the build ends.
 */
#include "engine/render/sprite.h"
#include "engine/text/label.h"
#include "play/ready/ready_popup_handler.h"
#include "play/ready/ready_popup_item.h"
#include "scenes/meta/meta_parts.h"
#include "scenes/play/play_parts.h"
#include "scenes/play/play_screens.h"
#include "ui/animation/pudding_animation.h"

using namespace kit;
using namespace play_parts;

namespace {

constexpr float kBoosterY = -0.45f;
constexpr float kButtonY = -5.7f;

// The tick, the count badge and the plus sign all sit at kCorner, and no call here hides one of
// them. Which of them is seen depends on the references stored in the toggle.
Ref<ReadyPopupItem> AddToggle(const Node& panel, const char* name, const char* titleKey, float x) {
  constexpr Vec2 kSize{5.4f, 4.2f};
  constexpr Vec2 kCorner{2.3f, 1.7f};
  const Node button = panel.ImageButton(name, "row", {x, kBoosterY}, kSize).OnClick("OnClickItem").Silent();
  auto& toggle = button.Add<ReadyPopupItem>();
  const Node check = button.Plate("check", "row_green", {}, kSize);
  check.Icon("tick", "icon_check_green", kCorner, 1.8f);
  toggle.check = check;
  toggle.icon = button.Icon("icon", "icon_item_highlight", {0, 0.5f}, 2.5f);
  button.Text("name", Key(titleKey), {0, -1.25f}, kHeading.Sized(0.7f), 4.6f);
  const Node count = button.Badge("count", {}, kCorner).Scaled(1.2f);
  toggle.count = count;
  toggle.itemCount = count;
  toggle.plus = PlusSign(button, kCorner).Scaled(1.2f);
  return toggle;
}

void AddLesson(const Node& panel, ReadyPopupHandler& handler) {
  // Everything in the lesson hangs from this one hidden group, so showing the group brings up the
  // bubble, the frame and the hand together.
  const Node lesson = panel.Group("tutorial").Hidden();
  lesson.SpeechBubble("bubble", Key("ready_booster_gift"), {-13.2f, 1}, {8, 3.2f}, 0.8f);
  // The frame is 6.4 by 5.2 against a toggle's 5.4 by 4.2, which leaves a margin of 0.5 on each
  // side. It starts at x 0, midway between the toggles at -3.1 and 3.1, and the handler gets its
  // own reference to it.
  const Node pointer = lesson.Plate("pointer", "tutorial_frame", {0, kBoosterY}, {6.4f, 5.2f});
  // The booster is chosen already and takes no tap.
  lesson.Icon("hand", "tutorial_hand", {3.1f, kButtonY - 0.9f}, 2.6f);
  handler.tutorial = lesson;
  handler.tutorialPointer = pointer;
}

void AddFare(const Node& panel, ReadyPopupHandler& handler) {
  constexpr float kLineY = -3.75f;
  const Node fare = panel.Group("fare", {0, 0.1f});
  fare.Well("well", {0, kLineY}, {8.4f, 1.45f});
  // The well and the cost share the line, but the icon starts at the group's origin, 3.75 above
  // it.
  handler.costCoin = fare.Text("cost", {}, {0, kLineY}, kNumber.Sized(0.8f)).AlignedLeft();
  handler.iconSprite = fare.Icon("costIcon", "img_coin_s", {}, 1.6f);
}

void AddPlayButtons(const Node& panel, ReadyPopupHandler& handler) {
  panel.Button("play", Hue::GREEN, Key("ready_play"), {0, kButtonY}).OnClick("OnClickPlay").Silent();
  const Node video = FreeVideoButton(panel, {6, kButtonY + 0.45f}, Key("ready_free"), "OnClickVideoPlay");
  handler.btnVideoPlay = video;
  handler.btnVideoPuddingAnimation = video.Add<PuddingAnimation>();
  handler.btnVideoPuddingAnimation->targetScale = {1.1f, 1.1f};
}

}  // namespace

void BuildReadyPopup(Object& root) {
  auto& handler = root.Add<ReadyPopupHandler>();
  const Node panel = Dialog(root, handler, {}, {17.6f, 15.8f}, "OnClickClose");
  // "close" and "title" are children that Dialog has made, so these lookups depend on its names
  // and must follow it.
  panel["close"].Silent();
  handler.title = panel["title"];
  panel.Image("wobba", "wobba_map", {-12.6f, -4.4f});
  for (const Node& socket : StarSockets(panel, {0, 4.85f}, 0.62f)) {
    // Stars are added in the order of the sockets, so an index into handler.stars is also the
    // socket's index.
    handler.stars.push_back(socket.Icon("star", "icon_star_big", {}, kStarSize).Hidden());
  }
  panel.Text("boosters", Key("ready_boosters"), {0, 2.6f}, kBody.Sized(0.75f).Colored(kSoftInk), 13);
  handler.hightlightItem = AddToggle(panel, "highlight", "booster_booster1_t", -3.1f);
  handler.bombItem = AddToggle(panel, "bomb", "booster_booster5_t", 3.1f);
  AddFare(panel, handler);
  AddPlayButtons(panel, handler);
  AddLesson(panel, handler);

  // A second node on the root itself: the coins, the settings and the sale buttons hang from the
  // screen and do not move with the panel.
  const Node screen(root, handler);
  handler.textCoin = CornerCoins(screen, "OnClickStore");
  CornerSettings(screen);
  const Node sales = screen.Pinned(Edge::RIGHT);
  // Both sale buttons take the same spot at the right edge; shown together, they would overlap.
  handler.btnSpecialOfferSale = meta_parts::SpecialOfferButton(sales, {14, 5});
  handler.btnWeekendSale = meta_parts::WeekendSaleButton(sales, {14, 5});
}
