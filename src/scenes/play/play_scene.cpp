/*
 * Builds the level's screen and wires it to PlaySceneHandler. The helpers each add one region,
 * such as the top bar or the item curtain, and store in the handler the labels, buttons and
 * transforms it works with. Taps go the other way, as the message names given to OnClick. The
 * stock, tableau, score, combo meter and mascot come from board_layout, and the buttons around
 * them from the kit and play_parts. The mascot must exist before the top bar, whose combo meter
 * needs it.
 */
#include "board/hints/card_hint_handler.h"
#include "board/scoring/combo_handler.h"
#include "board/scoring/score_handler.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/veil.h"
#include "engine/text/label.h"
#include "play/items/play_scene_item.h"
#include "play/scene/play_mascot.h"
#include "play/scene/play_scene_handler.h"
#include "scenes/board/board_layout.h"
#include "scenes/play/play_parts.h"
#include "scenes/play/play_screens.h"
#include "scenes/play/tutorial_layer.h"
#include "ui/widgets/button_showup_animation.h"

using namespace kit;
using namespace play_parts;

namespace {

constexpr float kTopBarHeight = 2;
// Of the open card's centre, above the lower edge of the view.
constexpr float kStockY = 2.5f;
constexpr float kStockX = -1.3f;
// Narrower than the 3.9 between neighbouring tiles, at -9.1, -5.2 and -1.3, which leaves gaps of
// 0.2.
constexpr Vec2 kTileSize{3.7f, 4.1f};
constexpr float kShieldDepth = -85;

// The price in coins under a button, or in its place the badge with how many are owned.
void AddPriceTag(const Node& button, Vec2 priceAt, Vec2 countAt, Ref<Label>& price, Ref<Label>& count) {
  const Node tag = button.Plate("price", "hud_pill", priceAt, {3.5f, 1.22f}).Scaled(0.78f);
  tag.Icon("coin", "img_coin_s", {-1.25f, 0}, 1.3f);
  // The price is visible at first and the badge hidden. Both labels go out through the reference
  // parameters, straight into the handler's fields.
  price = tag.Text("cost", {}, {0.42f, 0}, kLight.Sized(0.88f), 2.1f);
  // The handler sets the number's size, for a badge this much larger than the art.
  constexpr float kBadgeZoom = 1.6f;
  // The group shrinks to 1 / 1.6 = 0.625 and the disc grows by 1.6 again, so the disc keeps its
  // size while the number shows at 0.625 of the size it is set to.
  const Node badge = button.Group("count", countAt).Scaled(1 / kBadgeZoom).Hidden();
  badge.Image("disc", "badge").Scaled(kBadgeZoom);
  count = badge.Text("number", {}, {}, kLight);
}

void AddTopBar(const Node& screen, PlaySceneHandler& handler, Object& mascot) {
  const Node coins = CornerCoins(screen, "OnClickStore");
  handler.textCoin = coins;
  handler.coinImgTrans = coins["icon"];

  const Node top = screen.Pinned(Edge::TOP);
  // The outer group marks the upper edge at 10 and the inner one hangs 2 below it, so the inner
  // group's own offset is the height of the bar.
  handler.topHeight = top.Group("topEdge", {0, 10}).Group("topHeight", {0, -kTopBarHeight});
  handler.title = top.Text("title", {}, {-7.3f, kTopBarY}, kTitle.Sized(0.85f), 6.6f);
  handler.scoreHandler = board_layout::AddScoreBar(top.GetObject(), {1.5f, kTopBarY, 0});
  handler.comboHandler =
      board_layout::AddComboMeter(top.GetObject(), {10.1f, kTopBarY, 0}, mascot, coins["icon"].GetObject());

  const Node right = screen.Pinned(Edge::TOP_RIGHT);
  const Node quest = right.RoundButton("quest", Hue::BLUE, "icon_quest", {14.3f, kTopBarY}, 1.9f);
  quest.OnClick("OnClickQuest").Silent();
  handler.questBadge = quest.Badge("badge", Literal("!"), {0.65f, 0.6f}).Scaled(0.75f);
  CornerSettings(screen);
  handler.cheatBtn = right.TapArea("cheat", {16.4f, 6.6f}, {2, 2}).OnClick("OnClickCheat").Hidden();
}

Ref<PlaySceneItem> AddItemButton(const Node& parent, const char* name, float x, const char* message) {
  const Node button = parent.RoundButton(name, Hue::VIOLET, "icon_item_hammer", {x, 0}, 2.5f);
  button.OnClick(message).Silent();
  auto& item = button.Add<PlaySceneItem>();
  item.icon = button["icon"].Fit({1.62f, 1.62f});
  item.itemCount = button.Badge("count", {}, {0.78f, -0.8f});
  // On the same spot as the count, because an item shows either its number or, when the player has
  // none, the plus.
  item.plus = PlusSign(button, {0.78f, -0.8f});
  return item;
}

// One of the card-sized buttons that come up when the stock is empty.
Node AddTile(const Node& bottom, const char* name, const char* sprite, float x, float delay) {
  const Node tile = bottom.ImageButton(name, sprite, {x, kStockY}, kTileSize).Silent();
  // The delay staggers the entrance: the end tile comes 0.1 after the other two.
  tile.Add<ButtonShowupAnimation>().delay = delay;
  return tile;
}

// Whoever taps the stock once too often must neither pay nor give up by it, so only the video takes its
// place.
void AddStockOutButtons(const Node& bottom, PlaySceneHandler& handler) {
  const Node more = AddTile(bottom, "moreCards", "btn_green_m", -5.2f, 0).OnClick("OnClick5MoreCards");
  more.Icon("icon", "icon_more_cards", {0, 0.5f}, 2.4f);
  AddPriceTag(more, {0, -1.15f}, {1.3f, 1.5f}, handler.btn5MoreCardCost, handler.text5MoreCardCount);
  handler.btn5MoreCards = more;

  const Node end = AddTile(bottom, "endGame", "btn_coral_m", -9.1f, 0.1f).OnClick("OnClickEndGame");
  end.Icon("icon", "icon_exit", {0, 0.75f}, 1.7f);
  end.Paragraph("label", Key("play_end_game"), {0, -0.8f}, {2.9f, 1.4f},
                kTitle.Sized(0.62f).Outlined(OutlineOf(Hue::CORAL)));
  handler.btnEndGame = end;

  const Node video = AddTile(bottom, "moreCardsVideo", "btn_gold_m", kStockX, 0);
  video.OnClick("OnClick5MoreCardsVideo").Icon("icon", "icon_video", {0, 0.7f}, 2);
  video.Paragraph("label", Key("play_video_cards"), {0, -0.9f}, {2.9f, 1.2f},
                  kTitle.Sized(0.62f).Outlined(OutlineOf(Hue::GOLD)));
  handler.btn5MoreCardsVideo = video;
}

void AddBottomBar(const Node& screen, PlaySceneHandler& handler) {
  // Children measure upwards from the lower edge: a kStockY of 2.5 lands at -10 + 2.5 = -7.5.
  const Node bottom = screen.Pinned(Edge::BOTTOM).Group("bottomEdge", {0, -10});
  board_layout::AddStock(bottom.GetObject());
  AddStockOutButtons(bottom, handler);

  const Node undo = bottom.RoundButton("undo", Hue::BLUE, "icon_undo", {6.1f, kStockY}, 2.4f);
  AddPriceTag(undo, {0, -1.45f}, {0.8f, -0.8f}, handler.btnUndoCost, handler.textUndoCount);
  handler.btnUndo = undo.OnClick("OnClickUndoCard").Silent();

  const Node joker = bottom.RoundButton("joker", Hue::VIOLET, "icon_item_joker", {9.4f, kStockY}, 2.4f);
  joker["icon"].Fit({1.7f, 1.7f});
  AddPriceTag(joker, {0, -1.45f}, {0.8f, -0.8f}, handler.btnJokerCost, handler.textJokerCount);
  handler.btnJoker = joker.OnClick("OnClickJokerItem").Silent();

  const Node items = screen.Pinned(Edge::BOTTOM_LEFT).Group("items", {-17.78f, -8.1f});
  // The buttons are 2.5 in size with centres 4.05 - 1.5 = 2.55 apart, so anything closer would
  // make them overlap.
  handler.btnItems = {AddItemButton(items, "hammer", 1.5f, "OnClickHammerItem"),
                      AddItemButton(items, "wave", 4.05f, "OnClickWaveItem")};
}

Object& AddWobba(const Node& screen, PlaySceneHandler& handler) {
  Object& wobba = board_layout::AddMascot(screen.Pinned(Edge::BOTTOM_RIGHT).GetObject(), {15, -7.1f, 0});
  // On the scene, since the combo's cheering Wobba hides this one for a while.
  handler.mascot = screen.Add<PlayMascot>();
  // Includes inactive sprites, so that parts of the mascot which are switched off at this moment
  // are not missed.
  handler.mascot->body = wobba.GetInChildren<Sprite>(Inactive::INCLUDE);
  return wobba;
}

Node AddItemCurtain(const Node& screen) {
  const Node curtain = screen.TapArea("itemCurtain").AtDepth(board_layout::kItemCurtainDepth).Hidden();
  curtain.Group("veil").Add<engine::Veil>(kVeil.WithAlpha(0.6f));
  // At 8.8 - 1.4 = 7.4, which puts the hint below the line of the top bar.
  curtain.Pinned(Edge::TOP).Text("hint", Key("play_hammer_hint"), {0, kTopBarY - 1.4f}, kTitle, 30);
  return curtain;
}

}  // namespace

void BuildPlayScene(Object& root) {
  auto& handler = root.Add<PlaySceneHandler>();
  const Node screen = SceneFrame(root, handler);
  // An object named "cam" must be under the root by now, since the result of Find is used at once.
  handler.cam = root.Find("cam")->Get<Camera>();
  // AddWobba is an argument here, so it has finished before the body of AddTopBar starts.
  AddTopBar(screen, handler, AddWobba(screen, handler));
  AddBottomBar(screen, handler);
  board_layout::AddTableau(root);
  handler.cardHintHandler = board_layout::AddHintLayer(root);
  AddTutorialLayer(screen, handler);
  handler.itemCurtain = AddItemCurtain(screen);
  // Starts hidden, like the item curtain; the handler holds both of them.
  handler.inputShield = screen.TapArea("inputShield").AtDepth(kShieldDepth).Hidden();
}
