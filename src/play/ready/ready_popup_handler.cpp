/*
 * Runs the popup in which a level is paid for and boosters are chosen. Play pays with a ticket if
 * there is one, else with coins, and opens the store when the coins fall short; a watched video
 * replaces the fare. Both ways then hand out a due tutorial gift and close with the selected
 * boosters through EnterLevel. The flag isClick keeps a second press from starting another
 * payment, and isEntering keeps the back key from cancelling a level already paid for. Whenever
 * another popup may have changed the funds, its closing callback redraws them.
 */
#include "play/ready/ready_popup_handler.h"

#include "core/data/save_records.h"
#include "core/navigation/scene.h"
#include "core/sound/tn_sound_helper.h"
#include "core/util/common_func.h"
#include "engine/render/sprite.h"
#include "engine/text/label.h"
#include "meta/popups/setting_popup_handler.h"
#include "monetisation/offers/special_offer_popup_handler.h"
#include "monetisation/offers/weekend_sale_popup_handler.h"
#include "monetisation/rewards/rewarded_video.h"
#include "monetisation/store/wallet.h"
#include "play/coins/coin_counter.h"
#include "play/items/daily_count.h"
#include "play/items/inventory.h"
#include "play/ready/booster_lesson.h"
#include "play/ready/ready_popup_item.h"
#include "play/scene/campaign.h"
#include "social/analytics/economy_log.h"
#include "ui/animation/pudding_animation.h"
#include "ui/input/touch_ui_item.h"

namespace {

using ITEM = PlayState::ITEM;

constexpr RewardedVideo kVideo{"Ready", "READY"};
constexpr DailyCount kVideoPlays{"VIDEOPLAY_REWARD_COUNT", "VIDEOPLAY_REWARD_DATE"};
// The limit is exclusive: stored counts of 0, 1 and 2 still allow a video, 3 does not.
constexpr int kVideoPlaysPerDay = 3;

}  // namespace

const ClassTable& ReadyPopupHandler::Class() const {
  using Self = ReadyPopupHandler;
  static const ClassTable table = Describe<Self>("ReadyPopupHandler", PopupHandler::Class())
                                      .Message("OnClickPlay", &Self::OnClickPlay)
                                      .Message("OnClickVideoPlay", &Self::OnClickVideoPlay)
                                      .Message("OnClickItem", &Self::OnClickItem)
                                      .Message("OnClickClose", &Self::OnClickClose)
                                      .Message("OnClickSetting", &Self::OnClickSetting)
                                      .Message("OnClickStore", &Self::OnClickStore)
                                      .Message("OnClickSpecialOfferSale", &Self::OnClickSpecialOfferSale)
                                      .Message("OnClickWeekendSale", &Self::OnClickWeekendSale)
                                      .Property("isTutorial", &Self::isTutorial);
  return table;
}

void ReadyPopupHandler::OnEnterPopup(const Value& param) {
  TNSoundHelper::Play("popup");
  const Data::Level* level = param.Expect<Data::Level>(kName);
  // The popup keeps its own copy of the level, because the fare, the cost label and the tutorial
  // all read it after this call. An unusable parameter leaves a default level here.
  levelData = level ? *level : Data::Level{};
  // The video button is animated only when the coins would not cover the level. This is decided
  // once per opening and not repeated by RedrawFunds.
  btnVideoPuddingAnimation->SetEnabled(Owned(item_id::kCoin) < levelData.levelCost);
  title->SetText(level ? LevelTitle(*level) : "");
  Init();
  RedrawFunds(false);
  // Without a level, all that the popup can do is close.
  isClick = !level;
  isEntering = false;
  if (!level) return;

  const Data::Level::Record& record = level->record();
  for (int i = 0; i < std::ssize(stars); ++i) stars[i]->SetActive(record.isClear && i < record.starCount);
  // Has to follow Init, whose SetItem calls deselect both boosters and would undo the preselection
  // made here.
  SetTutorial();
}

// The callback is static and outlives this opening. Left set, it would run the previous opener's
// code for whoever shows the popup next.
void ReadyPopupHandler::OnLeavePopup() {
  *saleCallback = nullptr;
  TNSoundHelper::Play("popup");
}

void ReadyPopupHandler::Init() {
  hightlightItem->SetItem(ITEM::HIGHLIGHT);
  bombItem->SetItem(ITEM::BOMB);
  UpdateVideoButton();
  UpdateSaleButtons();
}

void ReadyPopupHandler::RedrawFunds(bool isAnimated) {
  ShowCoinCount(*textCoin, isAnimated);
  InitCost();
}

// Shows what Play will take, with the same preference as PayFare: a ticket whenever one is owned,
// coins otherwise. The two must agree, or the label would announce a different fare.
void ReadyPopupHandler::InitCost() {
  constexpr float kLineY = -3.75f;
  Transform& icon = iconSprite->GetTransform();
  if (const int tickets = Owned(item_id::kTicket); tickets > 0) {
    // Each digit beyond the first moves the icon 0.5 to the right, clear of the longer text: 5
    // tickets put it at 2.65, 12 at 3.15 and 100 at 3.65.
    const auto extraDigits = static_cast<float>(std::to_string(tickets).size() - 1);
    iconSprite->SetSprite("img_ticket_s");
    icon.SetLocalPosition({2.65f + 0.5f * extraDigits, kLineY, -0.1f});
    icon.SetLocalScale(1);
    costCoin->GetTransform().SetLocalX(-3.05f);
    costCoin->SetText(fmt::format("FREE - LEFT {}", tickets));
  } else {
    iconSprite->SetSprite("img_coin_s");
    icon.SetLocalPosition({0.45f, kLineY, -0.1f});
    icon.SetLocalScale(0.6f);
    // The coin stands in the blanks of the text.
    costCoin->GetTransform().SetLocalX(-2.2f);
    costCoin->SetText(fmt::format("COST :       {}", levelData.levelCost));
  }
}

void ReadyPopupHandler::UpdateVideoButton() {
  // With a ticket in hand the level is free already, so a video is offered only when none is left.
  btnVideoPlay->SetActive(Owned(item_id::kTicket) <= 0 && kVideo.Offer());
}

void ReadyPopupHandler::UpdateSaleButtons() {
  btnSpecialOfferSale->SetActive(SpecialOfferPopupHandler::CanShowSpecialOfferButton());
  SetWeekendSaleButton();
}

// Reads the active state of the special offer button, so that button must be updated first, as
// UpdateSaleButtons does. The weekend button moves down from y 5 to y 1 when both may be visible.
void ReadyPopupHandler::SetWeekendSaleButton() {
  const bool isSecond = btnSpecialOfferSale->IsActiveSelf();
  btnWeekendSale->GetTransform().SetLocalPosition(isSecond ? Vec3(14, 1, -2) : Vec3(14, 5, -1));
  btnWeekendSale->SetActive(WeekendSalePopupHandler::CanShowWeekendButton());
}

void ReadyPopupHandler::SetTutorial() {
  const BoosterLesson* lesson = BoosterLesson::DueOn(levelData);
  isTutorial = lesson != nullptr;
  tutorial->SetActive(isTutorial);
  if (!lesson) return;
  ReadyPopupItem& toggle = lesson->booster == ITEM::BOMB ? *bombItem : *hightlightItem;
  // Selects the booster even if none is owned yet. The gift arrives only when the level is
  // entered, through GetTutorialItem.
  toggle.Use(true);
  tutorialPointer->SetLocalX(toggle.GetTransform().LocalPosition().x);
}

// Called once the level is paid for or the video watched, so backing out of the popup uses up no
// gift. The lesson is looked up again rather than kept, and a gift already marked as given is not
// repeated.
void ReadyPopupHandler::GetTutorialItem() {
  if (!isTutorial) return;
  if (const BoosterLesson* lesson = BoosterLesson::DueOn(levelData)) lesson->GiveGift();
}

void ReadyPopupHandler::OnClickItem(TouchUIItem& button) {
  // During a tutorial the preselected booster cannot be switched off, nor the other one added.
  if (isTutorial || isClick) return;
  TNSoundHelper::Play("btn_click");
  // Only the object name "bomb" selects the bomb; any other name falls to the highlight booster.
  ReadyPopupItem& toggle = button.GetObject().Name() == "bomb" ? *bombItem : *hightlightItem;
  // Deselecting works at any count. Selecting with none owned leads to the offer instead.
  if (!toggle.IsUse && toggle.ItemCount() <= 0) return OfferBooster(toggle);
  toggle.Use(!toggle.IsUse);
}

void ReadyPopupHandler::OfferBooster(ReadyPopupItem& toggle) {
  isClick = true;
  Scene::ShowPopup("BoosterPopup", toggle.ItemKind, [this, &toggle](const Value& isObtained) {
    // The booster ends up selected only if the popup answered true; closing it without an answer
    // counts as false.
    toggle.Use(isObtained.Or(false));
    UpdateVideoButton();
    RedrawFunds(true);
    isClick = false;
  });
}

void ReadyPopupHandler::OnClickPlay() {
  // Tests and sets the flag in one step. After a successful payment it stays set for good; only
  // the store's callback releases it, so that the player can try again with new coins.
  if (std::exchange(isClick, true)) return;
  TNSoundHelper::Play("btn_click");
  if (PayFare()) {
    GetTutorialItem();
    return EnterLevel();
  }
  Scene::ShowPopup("StorePopup", "nocoin", [this](const Value&) {
    isClick = false;
    RedrawFunds(true);
  });
}

// Stored at once, as every payment is: a kill during the level must not give the fare back.
bool ReadyPopupHandler::PayFare() {
  if (Owned(item_id::kTicket) > 0) {
    const bool isPaid = Tarnwick::Wallet::Use(item_id::kTicket, 1);
    Tarnwick::Wallet::Save();
    return isPaid;
  }
  const int cost = levelData.levelCost;
  // Coins equal to the cost are enough: 100 coins pay for a level costing 100, 99 do not. Nothing
  // has been changed when this returns false.
  if (Owned(item_id::kCoin) < cost) return false;
  // First, so that the fare's flush stores it too.
  CommonFunc::SetUseCoin(kVideo.place);
  Spend(item_id::kCoin, cost, "levelcost", LOG_FROM::START_GAME);
  return true;
}

void ReadyPopupHandler::OnClickVideoPlay() {
  if (isClick) return;
  kVideo.Show(*this, [this] {
    // Set when the reward comes, not at the press, so a video that brings no reward leaves the
    // buttons usable.
    isClick = true;
    IncreaseVideoShowCount();
    GetTutorialItem();
    kVideo.LogReceive();
    EnterLevel();
  });
}

void ReadyPopupHandler::EnterLevel() {
  const Boosters selection{hightlightItem->IsUse ? ITEM::HIGHLIGHT : ITEM::NONE,
                           bombItem->IsUse ? ITEM::BOMB : ITEM::NONE};
  // Set before closing is requested, since the closing may have to wait and OnEscape must already
  // refuse in the meantime.
  isEntering = true;
  CloseWhenAllowed(selection);
}

bool ReadyPopupHandler::IsPossibleVideoPlay() {
  const bool isPossible = kVideoPlays.Today() < kVideoPlaysPerDay;
  Prefs::Flush();
  return isPossible;
}

void ReadyPopupHandler::IncreaseVideoShowCount() {
  // Adds to the stored count and leaves the date key alone.
  Prefs::SetInt(kVideoPlays.countKey, Prefs::GetInt(kVideoPlays.countKey) + 1);
  Prefs::Flush();
}

void ReadyPopupHandler::OnEscape() {
  if (!isEntering) Scene::ClosePopup(kName);
}

void ReadyPopupHandler::OnClickClose() {
  TNSoundHelper::Play("btn_click");
  OnEscape();
}

void ReadyPopupHandler::OnClickSetting() {
  TNSoundHelper::Play("btn_click");
  Scene::ShowPopup("SettingPopup", SettingPopupHandler::STATE::OTHER);
}

void ReadyPopupHandler::OnClickStore() {
  TNSoundHelper::Play("btn_click");
  Scene::ShowPopup("StorePopup", {}, [this](const Value&) { RedrawFunds(false); });
}

void ReadyPopupHandler::OnClickSpecialOfferSale() {
  TNSoundHelper::Play("btn_click");
  Scene::ShowPopup("SpecialOfferPopup", {}, [this](const Value&) {
    RedrawFunds(false);
    UpdateSaleButtons();
    // The opener need not have set a callback, so it is tested before the call.
    if (*saleCallback) (*saleCallback)();
  });
}

void ReadyPopupHandler::OnClickWeekendSale() {
  TNSoundHelper::Play("btn_click");
  Scene::ShowPopup("WeekendSalePopup", {}, [this](const Value&) {
    RedrawFunds(false);
    SetWeekendSaleButton();
  });
}
