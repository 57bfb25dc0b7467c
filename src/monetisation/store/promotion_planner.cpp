/*
 * Works out which plans are on at the moment of the call, from the schedules, the install date,
 * the locale, the store and the clock. Nothing is cached: each query walks the schedules again and
 * answers with pointers into that list, so these must not be kept across a change to it.
 * Delivering a gift writes a preference, and that same preference takes the gift out of later
 * answers.
 */
#include "monetisation/store/promotion_planner.h"

#include "monetisation/store/dizud_izuv_context.h"
#include "monetisation/store/wallet.h"
#include "platform/core/context.h"
#include "platform/core/platform.h"
#include "platform/diagnostics/debugger.h"
#include "platform/native/native_interface.h"

namespace TNCommon {
namespace {

using Plan = PromotionPlanner::Plan;
using Tarnwick::Context;

std::string DeliveredKey(const Plan& plan) { return "PromotionPlanner." + plan.name; }

DateTime NowFor(const Plan& plan) { return plan.useUTC ? Clock::UtcNow() : Clock::Now(); }

bool IsWithin(auto moment, auto first, auto last) { return moment >= first && moment <= last; }

bool IsForThisPlayer(const Plan& plan) {
  if (plan.user == Plan::TargetUser::All) return true;
  // With a window of 1 to 10 May, a player who installed on 5 May is new: a plan for New matches
  // and one for Existing does not. Both ends count as inside.
  const bool isNew = IsWithin(Context::TNPlatform()->installed.Date(), plan.begin, plan.end);
  return isNew == (plan.user == Plan::TargetUser::New);
}

bool IsForThisCountry(const Plan& plan) {
  return !plan.regions ||
         std::ranges::count(*plan.regions, Tarnwick::NativeInterface::GetCurrentLocaleID()) > 0;
}

// A store that plans cannot name gets all of them.
bool IsForThisStore(const Plan& plan) {
  using enum PlatformContext::StoreType;
  const auto store = Context::TNPlatform()->storeType;
  if (!plan.devices || (store != GoogleStore && store != AmazonStore)) return true;
  const auto device = store == GoogleStore ? Plan::TargetDevice::Google : Plan::TargetDevice::Amazon;
  return std::ranges::count(*plan.devices, device) > 0;
}

bool IsOpenNow(const Plan& plan) {
  if (!plan.IsTemporal()) return true;
  if (plan.repeat == Plan::Repeat::None) return IsWithin(NowFor(plan), plan.begin, plan.end);
  return IsWithin(NowFor(plan).TimeOfDay(), plan.begin.TimeOfDay(), plan.end.TimeOfDay());
}

std::vector<const Plan*> ActivePlans(std::string_view type) {
  std::vector<const Plan*> active;
  // The first star reaches this run's value, which may hold no list at all; the loop below needs
  // the second star to reach the plans.
  if (!*PromotionPlanner::schedules) return active;
  for (const Plan& plan : **PromotionPlanner::schedules) {
    if (plan.type == type && plan.IsActive()) active.push_back(&plan);
  }
  return active;
}

// When several plans of a type are on, the one listed first in the schedules wins.
const Plan* FirstActive(std::string_view type) {
  const std::vector<const Plan*> active = ActivePlans(type);
  return active.empty() ? nullptr : active.front();
}

}  // namespace

Tarnwick::ShopItem* Plan::Item::AsShopItem() const { return FindShopItem(item); }

bool Plan::IsActive() const {
  return !GiftDelivered() && IsForThisPlayer(*this) && IsForThisCountry(*this) && IsForThisStore(*this) &&
         IsOpenNow(*this);
}

TimeSpan Plan::EndsAfter() const {
  if (!IsTemporal()) return {};
  // A daily plan that ends at 20:00 gives an hour and a half at 18:30, whatever the date. Once the
  // end has passed the span is negative.
  return repeat == Repeat::Daily ? end.TimeOfDay() - NowFor(*this).TimeOfDay() : end - NowFor(*this);
}

float Plan::GetSaveForItem(std::string_view item) const {
  const auto match = std::ranges::find(items, item, &Item::item);
  return match == items.end() ? 0 : match->save;
}

// The mark hangs on the plan's name alone, so gifts that share a name share it, and a renamed gift
// counts as not yet delivered.
bool Plan::GiftDelivered() const { return type == "gift" && Prefs::HasKey(DeliveredKey(*this)); }

void Plan::DeliverGift() const {
  for (const Item& gift : items) {
    const Tarnwick::ShopItem* entry = gift.AsShopItem();
    if (Debugger::Assert(entry, "PromotionPlanner gift not found : " + gift.item)) {
      Tarnwick::Wallet::Gain(*entry, "gift");
    }
  }
  Prefs::SetInt(DeliveredKey(*this), 1);
}

const Plan* PromotionPlanner::CurrentPlan() { return FirstActive("discount"); }

const Plan* PromotionPlanner::CurrentGift() { return FirstActive("gift"); }

// No value means that there are no schedules; an empty list means that there are some, but no
// event is on now.
std::optional<std::vector<const Plan*>> PromotionPlanner::CurrentEvent() {
  return *schedules ? std::optional(ActivePlans("event")) : std::nullopt;
}

void PromotionPlanner::LoadSchedules(const std::function<void(bool)>& callback) {
  Tarnwick::Platform::SafeCallback(callback, schedules->has_value());
}

}  // namespace TNCommon
