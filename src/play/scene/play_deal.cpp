// The start of an attempt: the deal, its fit to the window, and the boosters.

#include "board/cards/card_handler.h"
#include "board/effects/item_use_effect.h"
#include "board/hints/card_hint_handler.h"
#include "board/scoring/score_handler.h"
#include "board/stock/deck_handler.h"
#include "core/data/data_container.h"
#include "core/pool/tn_pool.h"
#include "engine/render/camera.h"
#include "monetisation/ads/ad_manager.h"
#include "monetisation/ads/banner_anchor.h"
#include "platform/core/context.h"
#include "platform/tools/tn_tool.h"
#include "play/items/inventory.h"
#include "play/scene/campaign.h"
#include "play/scene/play_scene_handler.h"
#include "play/scene/screen_fit.h"
#include "play/tutorial/tutorial_handler.h"

namespace {

constexpr const char* kJokerLessonKey = "TUTORIAL_joker";

// Makes the bounds relative to the origin's position, so that they can later be scaled and moved
// with it. Bounds from 3 to 7 around an origin at 5 become -2 to 2.
Rect About(const Transform& origin, const Rect& bounds) {
  const Vec2 position(origin.Position());
  return {bounds.min - position, bounds.max - position};
}

// Without an ad manager the height comes from 0 pixels, so the layout needs no case of its own for
// that.
float BannerHeight(const Camera& camera) {
  const Ref<AdManager>& ads = Tarnwick::Context::AdManager();
  const int pixels = ads ? ads->GetBannerHeightInPixel() : 0;
  return TNCommon::TNTool::ConvertPixelToWorldLength(&camera, static_cast<float>(pixels));
}

Routine CoWaitForStock() {
  while (DeckHandler::Instance().AnimationCount > 0) co_await NextFrame{};
}

void StartLessons(const Data::Level& level) {
  TutorialHandler& lessons = TutorialHandler::Instance();
  lessons.StartTutorial(level);
  // The joker lesson is asked for after the level's own lesson, and only while its key is missing
  // from the preferences.
  if (OffersJoker(level) && !Prefs::HasKey(kJokerLessonKey)) lessons.StartTutorial("joker");
}

// The cards of the largest board are made at the first deal, so that memory stays level over the campaign
// instead of rising each time a board is larger than all before it.
void WarmUpTheLargestBoard() {
  // Stays 0 when there are no levels, which asks the pool for no cards.
  size_t largest = 0;
  for (const Data::Pack& pack : DataContainer::Data().packs) {
    for (const Data::Level& level : pack.levels) largest = std::max(largest, level.cards.size());
  }
  TNPool::WarmUpItem(Card::kPoolItem, static_cast<int>(largest));
}

// The stock takes as long to drop in as the board.
void DropCardsIn() {
  DeckHandler& stock = DeckHandler::Instance();
  const int lastOrder = CardHandler::Instance().AnimationStartProduction();
  // An empty stock counts as one card, which keeps the division below away from zero.
  const int count = std::max(stock.GetCardCount(), 1);
  // The board's last order is spread over the stock: a last order of 30 and 15 cards give 2 for
  // each card.
  stock.AnimationAppearCards(nullptr, static_cast<float>(lastOrder) / static_cast<float>(count));
}

}  // namespace

// Sets up board, stock and score for currentLeveldata, then leaves the visible part to
// CoShowCards. The order matters: the stock is built from the cards visible on the board, so the
// board has to be dealt first.
void PlaySceneHandler::Deal(Boosters boosters) {
  CardHandler& board = CardHandler::Instance();
  DeckHandler& stock = DeckHandler::Instance();
  const Data::Level& level = currentLeveldata;
  WarmUpTheLargestBoard();
  board.EnterGame(level);
  stock.EnterGame(level, board.VisibleCardList());
  scoreHandler->Init(level.star1Score, level.star2Score, level.star3Score);
  // Measured once per deal and kept, because CalcScreenRatio works from these values and not from
  // the transforms that it changes.
  dealt = {.board = About(board.GetTransform(), board.GetCardBound()),
           .stock = About(stock.GetTransform(), stock.GetDeckBound()),
           .stockY = stock.GetTransform().LocalPosition().y};
  CalcScreenRatio();
  SetItem();
  UpdateItems();
  StartRoutine(CoShowCards(boosters));
}

// Fits board, stock and hints to the window from the measurements in dealt, so it must not run
// before a deal has filled them.
void PlaySceneHandler::CalcScreenRatio() {
  const ScreenFit::Room room{.view = cam->ViewSize(),
                             .topBar = std::abs(topHeight->LocalPosition().y),
                             .stockHeight = dealt.stock.Height(),
                             .hasBanner = BannerAnchor::BannerActive(),
                             .bannerHeight = BannerHeight(*cam)};
  const ScreenFit fit = ScreenFit::Of(dealt.board.Size(), room);

  Transform& stock = DeckHandler::Instance().GetTransform();
  stock.SetLocalScale(fit.stockScale);
  // Counts from the stored height, not the current one, so a repeated call does not lift the stock
  // by the banner again.
  stock.SetLocalY(dealt.stockY + (room.hasBanner ? room.bannerHeight : 0));
  cardHintHandler->GetTransform().SetLocalScale(fit.stockScale);
  TutorialHandler::Instance().SetHintScale(Vec3(fit.stockScale));

  const float halfView = room.view.y / 2;
  // The stock's bounds are relative to its position, so only they are scaled, while the position
  // is added as it is.
  const float stockTop = -halfView + stock.LocalPosition().y + dealt.stock.max.y * fit.stockScale;
  const float gapTop = halfView - room.topBar - dealt.board.max.y * fit.boardScale;
  const float gapBottom = dealt.board.min.y * fit.boardScale - stockTop;
  Transform& board = CardHandler::Instance().GetTransform();
  board.SetLocalScale(fit.boardScale);
  // Evens out the space above and below the board. With a half view of 10, a top bar of 2, a board
  // from -3 to 3 at scale 1 and a stock top at -5, the gaps are 5 and 2. The board rises by 1.5,
  // which leaves 3.5 on both sides.
  board.SetPosition({-dealt.board.Center().x * fit.boardScale, std::abs(gapTop - gapBottom) / 2, 0});
  // The markers are no children of the board.
  cardHintHandler->UpdateHint();
}

// Input and stock are locked before the first card drops, so no tap can reach a card that has not
// landed. The wait is made twice, for the cards dropping in and then for the open card.
Routine PlaySceneHandler::CoShowCards(Boosters boosters) {
  DeckHandler& stock = DeckHandler::Instance();
  Lock();
  stock.Lock();
  StartLessons(currentLeveldata);

  DropCardsIn();
  Routine landing = CoWaitForStock();
  co_await landing;
  stock.AnimationAppearCurrentDeck();
  landing = CoWaitForStock();
  co_await landing;
  // During a lesson both locks are left in place here.
  if (!TutorialHandler::Instance().IsTutorial()) {
    stock.Unlock();
    Unlock();
  }

  // Boosters wait until the cards lie still, and the lesson goes on only after the last booster
  // has taken effect.
  Routine boosting = CoUsedItem(boosters);
  co_await boosting;
  CardHandler::Instance().UpdateVisibleCards();
  TutorialHandler::Instance().NextTutorial();
  // Without a stock, no draw would ever bring the way to end the attempt.
  if (stock.GetCardCount() == 0) ShowStockOutButtons();
}

Routine PlaySceneHandler::CoUsedItem(Boosters boosters) {
  // Each slot belongs to one booster. A slot that holds anything else was not chosen and is passed
  // over.
  constexpr Boosters kEach{ITEM::HIGHLIGHT, ITEM::BOMB};
  for (size_t slot = 0; slot < kEach.size(); ++slot) {
    // The game-over flag is read again for each slot, since an earlier booster may have ended the
    // attempt.
    if (boosters[slot] != kEach[slot] || *isGameOver) continue;
    AnnounceBooster(boosters[slot]);
    while (isEffectRunning) co_await Seconds{0.1f};
    co_await EndOfFrame{};
  }
}

// Takes the locks and sets the running flag that ApplyBooster clears again. CoUsedItem polls that
// flag, so every way through here has to reach ApplyBooster.
void PlaySceneHandler::AnnounceBooster(ITEM booster) {
  Lock();
  DeckHandler::Instance().Lock();
  SetEffectRunning(true);
  auto* ribbon = TNPool::GetItem<ItemUseEffect>(ItemUseEffect::kPoolItem, &GetObject());
  // Without a ribbon from the pool the booster is applied at once, so the player loses only the
  // announcement.
  if (!ribbon) return ApplyBooster(booster);
  ribbon->Play(booster, [this, booster] { ApplyBooster(booster); });
}

void PlaySceneHandler::ApplyBooster(ITEM booster) {
  RememberUse(booster);
  if (booster == ITEM::BOMB) {
    CardHandler::Instance().UseBombItem();
  } else {
    cardHintHandler->UseHint();
  }
  Consume(booster);
  SetEffectRunning(false);
  Unlock();
  // The stock stays locked if cards are still on their way to it. The last one to land opens it.
  UnlockStockUnlessCardsFly();
}
