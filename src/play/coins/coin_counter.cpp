#include "play/coins/coin_counter.h"

#include "engine/text/label.h"
#include "monetisation/store/purchase_delivery.h"
#include "play/items/inventory.h"

namespace {
constexpr float kCountingTime = 0.5f;
}

void ShowCoinCount(Label& label, bool isAnimated) {
  // A purchase can be approved at any moment, without a screen that would redraw its counter.
  OnLateDelivery.Remove(label);
  OnLateDelivery.Add(label, [&label] { ShowCoinCount(label, true); });

  const std::string tweenId = fmt::format("{}_coins", label.InstanceId());
  // An earlier count would otherwise end on a number that is out of date.
  Tweens::Kill(tweenId);
  const int64_t target = Owned(item_id::kCoin);
  if (!isAnimated) return label.SetText(text::Thousands(target));

  const int64_t start = text::ParseInt64(text::Replace(label.Text(), ",", "")).value_or(0);
  tween::Between(label, 0, 1, kCountingTime, [&label, start, target](float share) {
    label.SetText(text::Thousands(start + std::llround(static_cast<double>(target - start) * share)));
  }).SetId(tweenId);
}
