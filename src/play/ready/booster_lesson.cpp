/*
 * Matches a level against a fixed table of booster introductions and hands out the free boosters
 * of the match. DueOn stops returning a lesson once its gift key is stored, so callers should ask
 * it again right before GiveGift, which does not check the key itself.
 */
#include "play/ready/booster_lesson.h"

#include "monetisation/rewards/grant.h"
#include "play/items/inventory.h"
#include "social/analytics/economy_log.h"

namespace {

// Indices count from zero, so the first row is level 5 of its package as the result popup numbers
// it. The returned pointers lead into this table and stay valid.
constexpr std::array<BoosterLesson, 2> kLessons{{
    {0, 4, PlayState::ITEM::HIGHLIGHT, 3, "readypopup_highlight_tutorial"},
    {1, 14, PlayState::ITEM::BOMB, 2, "readypopup_bomb_tutorial"},
}};

}  // namespace

const BoosterLesson* BoosterLesson::DueOn(const Data::Level& level) {
  for (const BoosterLesson& lesson : kLessons) {
    const bool isHere = lesson.packIndex == level.packIndex && lesson.levelIndex == level.levelIndex;
    if (isHere && !Prefs::HasKey(lesson.giftKey) && !WasEverUsed(lesson.booster)) return &lesson;
  }
  return nullptr;
}

void BoosterLesson::GiveGift() const {
  // Saving the wallet flushes the mark together with the gift.
  Prefs::SetInt(giftKey, 1);
  Grant(ItemId(booster), giftCount, "tutorial", LOG_FROM::TUTORIAL);
}
