/*
 * Gives the gift popups their shared press lock and coin flight. Entering clears the lock, and a
 * subclass asks Accept before it acts on a press.
 */
#include "meta/rewards/gift_popup_handler.h"

#include "core/navigation/scene.h"
#include "core/sound/tn_sound_helper.h"
#include "play/coins/coin_counter.h"
#include "play/coins/coin_flight.h"

const ClassTable& GiftPopupHandler::Class() const {
  static const ClassTable table = Describe<GiftPopupHandler>("GiftPopupHandler", PopupHandler::Class())
                                      .Property("isClick", &GiftPopupHandler::isClick);
  return table;
}

void GiftPopupHandler::OnEnterPopup(const Value&) {
  isClick = false;
  ShowCoinCount(*textCoin, false);
}

bool GiftPopupHandler::Accept(Press press) {
  // Reads and sets the lock in one step: the first press finds false and goes on, later ones find
  // true and end here without a sound.
  if (std::exchange(isClick, true)) return false;
  if (press == Press::BUTTON) TNSoundHelper::Play("btn_click");
  return true;
}

void GiftPopupHandler::FlyGiftCoins(const Transform& start, const Transform& goal, bool isArced,
                                    Action onArrival) {
  constexpr Vec3 kInFront{0, 0, -5};
  CoinFlight flight{.from = start.Position() + kInFront, .to = goal.Position() + kInFront};
  flight.parent = &GetObject();
  flight.duration = 1;
  // The arc passes a point 1 to the left of the start and 2 above it.
  if (isArced) flight.via = {{flight.from.x - 1, flight.from.y + 2, flight.to.z}};
  FlyCoins(*this, flight, std::move(onArrival));
}
