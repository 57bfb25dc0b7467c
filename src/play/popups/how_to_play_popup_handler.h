#pragma once

#include "core/navigation/handlers.h"
#include "ui/scroll/ui_scroll_page.h"

// The rules in pictures, page by page: first the game itself, last the special cards.
class HowToPlayPopupHandler : public PopupHandler, public IScrollPage {
 public:
  static constexpr const char* kName = "HowToPlayPopup";

  const ClassTable& Class() const override;
  void OnEnterPopup(const Value& param) override;
  void OnLeavePopup() override;
  void OnEscape() override;
  void OnChangedPage(UIScrollPage&, Object& /*page*/, int /*pageIndex*/) override {}
  void OnUpdatePage(UIScrollPage&, Object& /*page*/, int /*pageIndex*/) override { UpdateNavi(); }

  void OnClickClose();
  void OnClickLeft() { scrollpage->GoToPrevPage(); }
  void OnClickRight() { scrollpage->GoToNextPage(); }

  Ref<UIScrollPage> scrollpage;
  // Forward, then back.
  std::array<Ref<Sprite>, 2> arrows;
  Ref<Label> pageInfo, title;

 private:
  void UpdateNavi();
};
