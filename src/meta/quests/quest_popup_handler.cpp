/*
 * Fills the quest list with pooled rows and plays the animation of a claim. A row's Get button has
 * already paid and stored the claim when QuestWidget::OnAnimation reaches Animation, which locks
 * the scene, sends the coins off and swaps or moves the row. FinishClaim then refreshes the rows,
 * lays them out and unlocks the scene. The order of widgets is the order on screen, so a row's
 * position follows from its index.
 */
#include "meta/quests/quest_popup_handler.h"

#include <cmath>

#include "core/navigation/scene.h"
#include "engine/text/label.h"
#include "meta/list_rows.h"
#include "meta/quests/quest_manager.h"
#include "meta/quests/quest_widget.h"
#include "monetisation/ads/ad_manager.h"
#include "monetisation/ads/banner_anchor.h"
#include "platform/core/context.h"
#include "platform/tools/tn_tool.h"
#include "play/coins/coin_counter.h"
#include "play/coins/coin_flight.h"

namespace {

constexpr const char* kClaimId = "quest_animation";
constexpr float kRowPitch = 4.2f;
constexpr float kOffStage = 100;
constexpr float kSlideSeconds = 0.7f;
// Brings a row in front of the hint's shade.
constexpr float kHintLift = 15;
constexpr float kCoinDepth = -20;

bool IsClaimed(const Ref<QuestWidget>& row) { return row->QuestState() == QuestProgress::CLAIMED; }

const QuestData* QuestAfter(const QuestWidget& row) {
  const auto quests = CMR::QuestManager::Instance().Quests(row.Quest().category);
  // The index counts within the category, so the last quest of a category has none after it.
  return row.Index() + 1 < std::ssize(quests) ? &quests[row.Index() + 1] : nullptr;
}

// The hinted row sinks in the window as the list scrolls to it, but never out of it.
float ScrollForHint(int row) {
  // The scroll at which the row's lower edge just meets the bottom of the window. Rows 0 and 1 end
  // at 8.4 of 13 and need no scrolling. Row 5 scrolls by 3.3 * 5 = 16.5; from row 10 on this bound
  // takes over, with 46.2 - 13 = 33.2 against 33.
  const float leastNeeded = kRowPitch * (row + 1) - QuestPopupHandler::kWindowHeight;
  return row < 2 ? 0 : std::max(3.3f * row, leastNeeded);
}

}  // namespace

const ClassTable& QuestPopupHandler::Class() const {
  static const ClassTable table = Describe<QuestPopupHandler>("QuestPopupHandler", PopupHandler::Class())
                                      .Message("OnClickClose", &QuestPopupHandler::OnClickClose);
  return table;
}

void QuestPopupHandler::OnEnterPopup(const Value& param) {
  PlainPopupHandler::OnEnterPopup(param);
  ShowCoinCount(*textCoin, false);
  Init();
  // Comes after Init, which hides the hint and creates the rows that SetTutorial searches.
  if (param.Or(std::string()) == kWithHint) SetTutorial();
}

void QuestPopupHandler::OnLeavePopup() {
  PlainPopupHandler::OnLeavePopup();
  Leave();
}

void QuestPopupHandler::Init() {
  for (const auto& category : CMR::QuestManager::Instance().Quests()) {
    for (int i = 0; i < std::ssize(category.quests); ++i) {
      widgets.push_back(TakeRow<QuestWidget>(*scrollArea));
      widgets.back()->SetQuest(category.quests[i], i);
      // Ends the category at its first unclaimed quest: with two claimed, one reached and one in
      // progress, it gets three rows.
      if (!IsClaimed(widgets.back())) break;
    }
  }
  // Claimed rows go to the end; within both groups the table's order stays.
  std::ranges::stable_partition(widgets, std::not_fn(IsClaimed));
  LayOutRows();
  ScrollListTo(*scrollArea, 0);
  CloseTutorial();
  QuestWidget::OnAnimation.Add(*this, &QuestPopupHandler::Animation);
}

void QuestPopupHandler::Leave() {
  // The claim's callbacks add to widgets and walk through it, so a running claim has to end before
  // the rows are given back.
  Tweens::Complete(kClaimId);
  GiveBackRows(widgets);
  // Enough for the next opening, when most quests are not yet claimed; the claimed ones grow to dozens.
  const size_t rowsInWindow = static_cast<size_t>(std::ceil(kWindowHeight / kRowPitch)) + 1;
  // 13 / 4.2 rounds up to 4, and one more makes 5 rows, so 14 categories ask for 19.
  TNPool::Shrink(QuestWidget::kPoolItem, CMR::QuestManager::Instance().Quests().size() + rowsInWindow);
  QuestWidget::OnAnimation.Remove(*this);
}

void QuestPopupHandler::PlaceRow(int index) {
  // Setting x and z to 0 also brings back a row that slid off stage and undoes the hint's lift.
  widgets[index]->GetTransform().SetLocalPosition({0, -kRowPitch * index - 0.1f, 0});
}

void QuestPopupHandler::LayOutRows() {
  for (int i = 0; i < std::ssize(widgets); ++i) PlaceRow(i);
  CalcContentLength(std::ssize(widgets));
}

void QuestPopupHandler::CalcContentLength(int count) {
  const float banner = BannerLength();
  const float visible = kWindowHeight - banner;
  bannerHeight->SetLocalPosition({0, banner, 0});
  scrollArea->SetVisibleAreaLength(visible);
  // Without a banner each row adds 4.0625 + 0.13 = 4.1925, close to the row pitch. A banner adds
  // its own length, so that the last row can be scrolled clear of it.
  scrollArea->SetContentLength(4.0625f * count + banner + 0.01f * count * visible);
}

float QuestPopupHandler::BannerLength() const {
  const Ref<AdManager>& ads = Tarnwick::Context::AdManager();
  if (!BannerAnchor::BannerActive() || !ads) return 0;
  return TNCommon::TNTool::ConvertPixelToWorldLength(Scene::GetCamera(&GetObject()),
                                                     ads->GetBannerHeightInPixel());
}

void QuestPopupHandler::Animation(QuestWidget& row, Vec3 start) {
  CloseTutorial();
  // An earlier claim ends in FinishClaim, which unlocks the scene. Completing it after the Lock
  // below would undo the new lock.
  Tweens::Complete(kClaimId);
  Scene::Lock();
  const CoinFlight flight{.from = {Vec2(start), kCoinDepth},
                          .to = {Vec2(endPos->Position()), kCoinDepth},
                          .parent = &GetObject(),
                          .swells = true,
                          .chimes = true};
  FlyCoins(*this, flight, nullptr);

  const Sequence sequence(*this);
  sequence.Insert(0, tween::LocalMoveX(row.GetTransform(), kOffStage, kSlideSeconds).SetEase(Ease::InQuad));
  if (QuestAfter(row)) {
    BringUpNextQuest(sequence, row);
  } else {
    // The category has no further quest, so the row itself becomes the claimed one at the end. It
    // and the rows below the gap move only when FinishClaim lays them out.
    std::erase(widgets, Ref(&row));
    widgets.push_back(row);
  }
  sequence.SetId(kClaimId).OnComplete([this] { FinishClaim(); });
}

// The claimed quest gets a new row at the end, and its old row comes back from the other side.
void QuestPopupHandler::BringUpNextQuest(const Sequence& sequence, QuestWidget& row) {
  const Ref<QuestWidget> old = row;
  const auto addClaimedRow = [this, old] {
    widgets.push_back(TakeRow<QuestWidget>(*scrollArea));
    widgets.back()->SetQuest(old->Quest(), old->Index());
    // Places only the new row: laying out all of them would pull the old row back from off stage
    // in the middle of its move.
    PlaceRow(std::ssize(widgets) - 1);
    CalcContentLength(std::ssize(widgets));
  };
  // The old row is out at 0.7 s, jumps to the left side at 0.8 and slides in from 0.9 to 1.6. The
  // claimed row must be made before 1.15, because from then on the old row holds the next quest.
  // QuestAfter cannot be null there, as Animation has checked it and the row's index has not
  // changed since.
  sequence.InsertCallback(0.7f, addClaimedRow)
      .InsertCallback(0.8f, [old] { old->GetTransform().SetLocalX(-kOffStage); })
      .Insert(0.9f, tween::LocalMoveX(row.GetTransform(), 0, kSlideSeconds))
      .InsertCallback(1.15f, [old] { old->SetQuest(*QuestAfter(*old), old->Index() + 1); });
}

void QuestPopupHandler::FinishClaim() {
  ShowCoinCount(*textCoin, true);
  for (const Ref<QuestWidget>& row : widgets) row->Refresh();
  LayOutRows();
  Scene::Unlock();
}

void QuestPopupHandler::SetTutorial() {
  if (!CMR::QuestManager::Instance().IsHintDue()) return;
  CMR::QuestManager::MarkHintShown();
  tutorialObj->SetActive(true);
  const auto reached = std::ranges::find_if(
      widgets, [](const Ref<QuestWidget>& row) { return row->QuestState() == QuestProgress::REACHED; });
  if (reached == widgets.end()) return;

  Transform& row = (*reached)->GetTransform();
  row.SetLocalZ(row.LocalPosition().z - kHintLift);
  ScrollListTo(*scrollArea, ScrollForHint(reached - widgets.begin()));
  // Takes the row's world position, so it has to follow the scroll.
  tutorialText->GetTransform().SetPosition(row.Position() + Vec3(10, 2.5f, -1));
}
