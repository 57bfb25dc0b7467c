#pragma once

#include "editor/objects/card.h"

namespace EPrefab {

// Appends the card unless the list holds it.
inline void AddOnce(std::vector<Ref<Card>>& cards, Card& card) {
  if (std::ranges::none_of(cards, [&](const Ref<Card>& held) { return held == &card; }))
    cards.emplace_back(&card);
}

}  // namespace EPrefab
