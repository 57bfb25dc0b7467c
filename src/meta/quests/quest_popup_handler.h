#pragma once

#include "core/navigation/plain_popup_handler.h"

class QuestWidget;
class UIScrollableArea;

// The quest list: each category's current quest, and at the end those already claimed. A claim sends its
// coins flying and brings up the category's next quest in the same row.
class QuestPopupHandler : public PlainPopupHandler {
 public:
  static constexpr const char* kName = "QuestPopup";
  // The parameter that asks for the one-time hint on the first reached quest.
  static constexpr const char* kWithHint = "tutorial";
  static constexpr float kWindowHeight = 13;

  const ClassTable& Class() const override;
  void OnEnterPopup(const Value& param) override;
  void OnLeavePopup() override;
  void OnClickClose() { ClickAndClose(); }

  // In display order.
  const std::vector<Ref<QuestWidget>>& Rows() const { return widgets; }

  Ref<UIScrollableArea> scrollArea;
  // Raised by the height of the ad banner.
  Ref<Transform> bannerHeight;
  Ref<Label> textCoin;
  // Where the coins land.
  Ref<Transform> endPos;
  Ref<Object> tutorialObj;
  Ref<Label> tutorialText;

 private:
  void Init();
  void Leave();
  void PlaceRow(int index);
  void LayOutRows();
  void CalcContentLength(int count);
  float BannerLength() const;

  void Animation(QuestWidget& row, Vec3 start);
  void BringUpNextQuest(const Sequence& sequence, QuestWidget& row);
  void FinishClaim();

  void SetTutorial();
  void CloseTutorial() { tutorialObj->SetActive(false); }

  std::vector<Ref<QuestWidget>> widgets;
};
