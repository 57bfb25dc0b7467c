/*
 * Fills in the small popups that ask or tell one thing, and ties their button messages to
 * handlers. Each Class table is built at the first call and kept, so the reference it returns
 * stays valid. The OnEnterPopup methods let the base class handle the parameter first and then set
 * the label that depends on the coins, the store or the parameter.
 */
#include "meta/popups/notice_popups.h"

#include "core/util/common_func.h"

#include "core/navigation/scene.h"
#include "engine/runtime/application.h"
#include "engine/text/label.h"
#include "meta/popups/setting_popup_handler.h"
#include "platform/core/context.h"
#include "platform/core/platform_context.h"
#include "play/coins/coin_counter.h"

const ClassTable& QuitPopupHandler::Class() const {
  static const ClassTable table = Describe<QuitPopupHandler>("QuitPopupHandler", PopupHandler::Class())
                                      .Message("OnClickYes", &QuitPopupHandler::OnClickYes)
                                      .Message("OnClickNo", &QuitPopupHandler::OnClickNo)
                                      .Message("OnClickSetting", &QuitPopupHandler::OnClickSetting);
  return table;
}

void QuitPopupHandler::OnEnterPopup(const Value& param) {
  PlainPopupHandler::OnEnterPopup(param);
  ShowCoinCount(*textCoin, false);
}

void QuitPopupHandler::OnClickYes() {
  Click();
  engine::Application::Quit();
}

// The parameter picks the panel that the settings popup shows. This handler does not close the
// quit popup itself.
void QuitPopupHandler::OnClickSetting() {
  Click();
  Scene::ShowPopup(SettingPopupHandler::kName, SettingPopupHandler::STATE::OTHER);
}

const ClassTable& StoreUpdatePopupHandler::Class() const {
  using Self = StoreUpdatePopupHandler;
  static const ClassTable table = Describe<Self>("StoreUpdatePopupHandler", PopupHandler::Class())
                                      .Message("OnClickUpdateNow", &Self::OnClickUpdateNow)
                                      .Message("OnCloseUpdatePopup", &Self::OnCloseUpdatePopup);
  return table;
}

void StoreUpdatePopupHandler::OnEnterPopup(const Value& param) {
  PlainPopupHandler::OnEnterPopup(param);
  // Only the Apple store is told apart; any other store type gets the Google Play text. The
  // store's name fills {0} and the game's name {1}.
  const bool isApple = Tarnwick::Context::TNPlatform()->storeType == PlatformContext::StoreType::AppleStore;
  description->SetText(text::Fill("New version\nis now available!\nUpdate from {0}\nand\nEnjoy {1}\nmore!",
                                  isApple ? "App Store" : "Google Play", "Cardmere"));
}

const ClassTable& PageNoticePopupHandler::Class() const {
  static const ClassTable table =
      Describe<PageNoticePopupHandler>("PageNoticePopupHandler", PopupHandler::Class())
          .Message("OnClickClose", &PageNoticePopupHandler::OnClickClose);
  return table;
}

void PageNoticePopupHandler::OnEnterPopup(const Value& param) {
  PlainPopupHandler::OnEnterPopup(param);
  // Without a string in the parameter an empty one goes through AddressLines, so the label is set
  // in either case.
  address->SetText(CommonFunc::AddressLines(param.Or(std::string())));
}

// This popup has no label to fill, so closing is the one message it adds.
const ClassTable& NetworkErrorPopupHandler::Class() const {
  static const ClassTable table =
      Describe<NetworkErrorPopupHandler>("NetworkErrorPopupHandler", PopupHandler::Class())
          .Message("OnClickClose", &NetworkErrorPopupHandler::OnClickClose);
  return table;
}
