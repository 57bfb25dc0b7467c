#pragma once

#include "engine/prelude.h"
#include "monetisation/store/shop_item.h"

namespace TNCommon {

// Says which timed discounts, gifts and events of the store are on now. The game ships no schedules, so
// every answer is empty until a source fills them.
class PromotionPlanner {
 public:
  struct Plan {
    enum class Repeat { None, Daily };
    enum class TargetDevice { None, iPhone, iPad, Google, Amazon };
    // New players are those who installed the game inside the plan's window.
    enum class TargetUser { All, New, Existing };
    enum class ItemTag { None, Value, Pop, Super };

    struct Item {
      bool IsValue() const { return tag == ItemTag::Value; }
      bool IsPop() const { return tag == ItemTag::Pop; }
      bool IsSuper() const { return tag == ItemTag::Super; }
      Tarnwick::ShopItem* AsShopItem() const;

      // A catalogue id.
      std::string item;
      float save = 0;
      ItemTag tag = ItemTag::None;
    };

    bool IsActive() const;
    bool IsTemporal() const { return begin != defaultDateTime; }
    TimeSpan EndsAfter() const;
    float GetSaveForItem(std::string_view item) const;
    bool GiftDelivered() const;
    // The caller saves the wallet.
    void DeliverGift() const;

    std::string name;
    // "discount", "gift" or "event".
    std::string type;
    bool useUTC = false;
    // Both belong to the window. Of a daily plan, only their times of day count.
    DateTime begin = defaultDateTime;
    DateTime end = defaultDateTime;
    Repeat repeat = Repeat::None;
    std::vector<Item> items;
    // Without a list the plan is for all.
    std::optional<std::vector<std::string>> regions;
    std::optional<std::vector<TargetDevice>> devices;
    std::string text;
    TargetUser user = TargetUser::All;
  };

  static const Plan* CurrentPlan();
  static const Plan* CurrentGift();
  static std::optional<std::vector<const Plan*>> CurrentEvent();
  // Tells whether there are schedules.
  static void LoadSchedules(const std::function<void(bool)>& callback);

  // The beginning of a plan that has no window.
  static inline const DateTime defaultDateTime{1, 1, 1};
  static inline PerRun<std::optional<std::vector<Plan>>> schedules;
};

}  // namespace TNCommon
