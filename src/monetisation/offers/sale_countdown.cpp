/*
 * Drives the countdown text and the two-line ticker on sale buttons and labels. OnEnable starts
 * the routines and OnDisable stops them. Each subclass uses saleType to pick the handler that
 * knows the end of the sale, and once that end has passed the countdown switches the object off.
 */
#include "monetisation/offers/sale_countdown.h"

#include "core/util/common_func.h"
#include "engine/text/label.h"
#include "monetisation/offers/first_offer_popup_handler.h"
#include "monetisation/offers/special_offer_popup_handler.h"
#include "monetisation/offers/weekend_sale_popup_handler.h"

namespace {

constexpr float kTickerStep = 0.02f;
constexpr Vec3 kWaitingPlace{0, -1, 0};

bool HasLeft(const Transform& line) { return line.LocalPosition().y >= 1; }

}  // namespace

Routine SaleCountdown::CoCountdown() {
  co_await EndOfFrame{};
  std::optional<DateTime> end = SaleEnd();
  // Without an end the label and the object stay as they are; only an end that has passed hides
  // the object.
  if (!end) co_return;
  while (*end > Clock::Now()) {
    timeText->SetText(CommonFunc::GetLeftTime(*end));
    co_await Seconds{1};
    // Keeps the last known end if the sale no longer reports one.
    if (EndMoves()) end = SaleEnd().value_or(*end);
  }
  GetObject().SetActive(false);
}

void SaleCountdown::StartTicker(Transform& first, Transform& second) {
  first.SetLocalPosition(Vec3(0));
  second.SetLocalPosition(kWaitingPlace);
  StartRoutine(CoTicker(first, second));
}

Routine SaleCountdown::CoTicker(Ref<Transform> first, Ref<Transform> second) {
  const std::array<Ref<Transform>, 2> lines = {first, second};
  while (true) {
    co_await EndOfFrame{};
    // Both lines climb together, so in about 50 frames the first goes from 0 to 1 while the second
    // goes from -1 to 0.
    for (const auto& line : lines) line->SetLocalY(line->LocalPosition().y + kTickerStep);
    if (!HasLeft(*first) && !HasLeft(*second)) continue;
    co_await Seconds{1};
    for (const auto& line : lines) {
      // The line now in view stays where it is, and the other waits one unit below it for the next
      // climb.
      if (HasLeft(*line)) line->SetLocalPosition(kWaitingPlace);
    }
  }
}

const ClassTable& SaleButtonAnimation::Class() const {
  static const ClassTable table = Describe<SaleButtonAnimation>("SaleButtonAnimation", Component::Class())
                                      .Property("saleType", &SaleButtonAnimation::saleType);
  return table;
}

void SaleButtonAnimation::OnEnable() {
  StartCountdown();
  if (saleType == "weekend") StartTicker(*weekendTextTrans, *saleTextTrans);
}

std::optional<DateTime> SaleButtonAnimation::SaleEnd() const {
  if (saleType == "weekend") return WeekendSalePopupHandler::GetEndTime();
  if (saleType == "special") return SpecialOfferPopupHandler::GetEndTime();
  return std::nullopt;
}

const ClassTable& SaleTextAnimation::Class() const {
  static const ClassTable table = Describe<SaleTextAnimation>("SaleTextAnimation", Component::Class())
                                      .Property("saleType", &SaleTextAnimation::saleType);
  return table;
}

void SaleTextAnimation::OnEnable() {
  StartCountdown();
  StartTicker(*saleTextTrans, *timeTextTrans);
}

std::optional<DateTime> SaleTextAnimation::SaleEnd() const {
  if (saleType == "weekend") return WeekendSalePopupHandler::GetEndTime();
  // Nothing comes back when no window has been stored, and the countdown then ends at once, as for
  // an unknown type.
  if (saleType == "first") return FirstOfferPopupHandler::WindowEnd();
  return std::nullopt;
}
