/*
 * Collects touch items, sorts them by height and puts one scale tween for each into a single
 * sequence. Items at equal height start together, and the rows follow at fixed intervals.
 */
#include "ui/widgets/chain_pop_builder.h"

#include "ui/input/touch_ui_item.h"

namespace {

constexpr float kPopSeconds = 0.2f;

float HeightOf(const Ref<Object>& item) { return item->GetTransform().Position().y; }

}  // namespace

const ClassTable& ChainPopBuilder::Class() const {
  static const ClassTable table = Describe<ChainPopBuilder>("ChainPopBuilder", Component::Class());
  return table;
}

void ChainPopBuilder::Init() {
  std::erase(items, nullptr);
  GetUIItem(GetObject());
  RemoveItemsByIgnoreList();
  ArrangeItems(IsAscending());
}

void ChainPopBuilder::GetUIItem(Object& node) {
  for (Object* object : node.Subtree(Inactive::INCLUDE)) {
    // Inactive items count too, and those already listed are skipped, so that repeated calls add
    // no duplicates.
    if (object->Get<TouchUIItem>() && std::ranges::count(items, Ref(object)) == 0) items.emplace_back(object);
  }
}

void ChainPopBuilder::RemoveItemsByIgnoreList() {
  for (const Ref<Object>& ignored : ignoreList) {
    if (ignored)
      std::erase_if(items, [&](const Ref<Object>& item) { return item->Name() == ignored->Name(); });
  }
}

void ChainPopBuilder::ArrangeItems(bool isAscending) {
  // Negating the height puts the highest first. Being stable, the sort keeps the collected order
  // within a row.
  std::ranges::stable_sort(items, {},
                           [&](const auto& item) { return (isAscending ? 1 : -1) * HeightOf(item); });
}

bool ChainPopBuilder::IsSamePositionWithPrevItem(const Object& node) const {
  const auto place = std::ranges::find(items, &node, &Ref<Object>::Get);
  // Heights must match exactly, and the test relies on the sort to bring equal ones together.
  return place != items.end() && place != items.begin() && HeightOf(*place) == HeightOf(*std::prev(place));
}

Routine ChainPopBuilder::AnimateChainPop() {
  Tweens::Complete(GetObject().Name());
  std::erase(items, nullptr);
  if (items.empty()) {
    co_await Seconds{0.01f};
    Init();
  }

  // An item's scale is its goal, so it must have settled from the last time.
  for (const Ref<Object>& item : items) Tweens::Complete(item->GetTransform());
  const Sequence chain(*this);
  chain.SetId(GetObject().Name());
  int row = -1;
  for (const Ref<Object>& item : items) {
    // The first item has no predecessor and raises row to 0. Heights 5, 5 and 3 with an interval
    // of 0.03 start at 0, 0 and 0.03, plus the delay.
    if (!IsSamePositionWithPrevItem(*item)) ++row;
    chain.Insert(popIntervalSec * static_cast<float>(row) + delaySecOnStart, MakeTweener(*item));
  }
}

Tween ChainPopBuilder::MakeTweener(Object& node) {
  // From makes 0 the start and the item's present scale the end.
  return tween::Scale(node.GetTransform(), 0, kPopSeconds)
      .From()
      .SetEase(Ease::InQuad)
      .OnStart([&node] { node.SetActive(true); })
      .OnComplete([&node] { AnimateLikePudding(node); });
}

void ChainPopBuilder::AnimateLikePudding(Object& node) {
  tween::Scale(node.GetTransform(), 0.95f, kPopSeconds).From().SetEase(Ease::InOutBack);
}
