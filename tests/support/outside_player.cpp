#include "support/outside_player.h"

#include <gtest/gtest.h>

#include "support/process.h"

std::string OutsidePlayer::Navigator(const char* method) const {
  return Do("CallStatic", {{"class", "Scene"}, {"method", method}});
}

std::string OutsidePlayer::Screen() const {
  const std::string popup = Navigator("CurrentPopup");
  return popup.empty() ? Navigator("CurrentScene") : popup;
}

bool OutsidePlayer::IsSteady() const {
  return Navigator("IsLocked") == "False" && Navigator("IsPopupShowing") == "False";
}

void OutsidePlayer::PressOn(const std::string& screen, const std::string& button) const {
  ASSERT_TRUE(Eventually([&] { return IsOn(screen); })) << screen;
  Click(Find("name", button));
}

bool OutsidePlayer::IsShown(const std::string& id) const {
  return Do("GetElementAttribute", {{"elementId", id}, {"attribute", "displayed"}}) == "true";
}

bool OutsidePlayer::ClickIfShown(const std::string& name) const {
  const std::optional<std::string> id = FindIfAny("name", name);
  if (!id || !IsShown(*id)) return false;
  Click(*id);
  return true;
}

std::set<std::string> OutsidePlayer::DealtCards() const {
  const std::vector<std::string> found = FindAll("class name", "Card");
  std::set<std::string> cards;
  for (const std::string& id : std::set(found.begin(), found.end())) {
    if (IsShown(id)) cards.insert(Find("id", id + ":Card"));
  }
  return cards;
}

TakeCard OutsidePlayer::ValueOf(const std::string& card) const {
  return {.rank = std::stoi(Property(card, "CardNumber")),
          .kind = std::stoi(Property(card, "CardAbility")),
          .isInked = Property(card, "IsInkedCard") == "True"};
}

// As the game does: of the cards that lie face up and still, the first that the take rule lets a tap take,
// set off or take with its partner. A taken card goes back to the pool, out of sight.
void OutsidePlayer::Move(std::set<std::string>& cards) const {
  // The first levels stop to explain the undo button.
  if (ClickIfShown("undoOK")) return;
  const std::string stock = Find("name", "stock:DeckHandler");
  // A joker has no rank.
  const int rank = std::stoi(Property(stock, "OpenRank"));
  const OpenCard open{rank, Property(stock, "OpenSuit").at(0), rank == kNoRank, rank == kNoRank};
  std::erase_if(cards, [&](const std::string& card) { return !IsShown(card); });
  std::vector<std::string> uncovered;
  std::vector<TakeCard> values;
  for (const std::string& card : cards) {
    if (Property(card, "IsVisible") == "True" && Property(card, "IsPlayingAnimation") == "False") {
      uncovered.push_back(card);
      values.push_back(ValueOf(card));
    }
  }
  for (size_t i = 0; i < uncovered.size(); ++i) {
    if (DecideTake(values[i], open, values).isAllowed || IsSetOffByTap(values[i])) return Click(uncovered[i]);
  }
  Click(Property(stock, "CardCount") != "0" ? stock : Find("name", "endGame"));
}
