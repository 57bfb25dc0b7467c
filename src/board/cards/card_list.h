#pragma once

#include "engine/prelude.h"

class Card;

// Cards belong to the pool; a list only refers to them.
using Cards = std::vector<Ref<Card>>;

// Hears of the cards that a blast takes along with the bomb.
using CardsAction = std::function<void(const Cards&)>;

bool Holds(const Cards& cards, const Card& card);
void AddOnce(Cards& cards, Card& card);
void Remove(Cards& cards, const Card& card);
