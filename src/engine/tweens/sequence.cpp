/*
 * Plays tweens and callbacks from one list sorted by start time. The Sequence methods lock the
 * handle and put entries into the timeline behind it, which grows to cover them. Each step shows
 * the list forwards or backwards, depending on the time shown before, and seeks every reached
 * tween to the time since its own start.
 */
#include <algorithm>
#include <ranges>
#include <vector>

#include "engine/tweens/timeline.h"

namespace engine {
namespace {

class SequenceTimeline final : public Timeline {
 public:
  // The default ease would distort the time of all entries. With no entries the duration is 0, so
  // without a delay the sequence ends at its first step unless it is filled before.
  explicit SequenceTimeline(const Tracked& owner) : Timeline(owner, 0) { easing.ease = Ease::Linear; }

  void Put(float time, std::shared_ptr<Timeline> tween) {
    if (!tween || tween->isNested) return;
    // From here on the list of playing tweens drops it, and the entry's pointer keeps it alive.
    tween->isNested = true;
    if (tween->IsEndless()) tween->loops = 1;
    lastStart = time;
    // The length is read now, so delay and loops must be set beforehand. A delay of 0.25 and two
    // loops of 0.5 make 1.25; put in at 1, the sequence lasts at least 2.25.
    duration = std::max(duration, time + tween->TotalDuration());
    Store({time, std::move(tween), nullptr});
  }

  void Put(float time, Action callback) {
    // lastStart stays, so a Join after a callback still starts with the last tween.
    duration = std::max(duration, time);
    if (callback) Store({time, nullptr, std::move(callback)});
  }

  float lastStart = 0;

 private:
  struct Entry {
    float start;
    std::shared_ptr<Timeline> tween;
    Action callback;
    bool isReached = false;
  };

  // Entries of the same time keep the order in which they were put in.
  void Store(Entry entry) {
    const auto place = std::ranges::upper_bound(entries, entry.start, {}, &Entry::start);
    entries.insert(place, std::move(entry));
  }

  void Show(float time, bool withCallbacks) override {
    if (easing.ease != Ease::Linear) time = easing.At(time, duration) * duration;
    std::exchange(shownTime, time) <= time ? ShowForwards(time, withCallbacks) : ShowBackwards(time);
  }

  void Rewind() override {
    // A time before the start clears isReached, so callbacks run again in the next pass.
    ShowBackwards(-1);
    shownTime = 0;
  }

  void ShowForwards(float time, bool withCallbacks) {
    // A callback may add entries or end the sequence, so size and life are checked each time
    // round.
    for (size_t i = 0; i < entries.size() && entries[i].start <= time && IsAlive(); ++i) {
      Entry& entry = entries[i];
      const bool isNew = !std::exchange(entry.isReached, true);
      if (entry.tween) {
        entry.tween->Seek(time - entry.start, withCallbacks ? Callbacks::ALL : Callbacks::NONE);
      } else if (isNew && withCallbacks) {
        // The copy outlives a reallocation of the entries that the callback itself may cause.
        Guarded(Action(entry.callback));
      }
    }
  }

  void ShowBackwards(float time) {
    // In reverse, so that of two tweens on the same value the earlier one writes last.
    for (Entry& entry : std::views::reverse(entries)) {
      if (!entry.isReached) continue;
      entry.isReached = entry.start <= time;
      if (entry.tween) entry.tween->Seek(time - entry.start, Callbacks::NONE);
    }
  }

  std::vector<Entry> entries;
  float shownTime = 0;
};

template <class Change>
void Edit(const std::weak_ptr<Timeline>& handle, Change change) {
  // The cast relies on a Sequence handle being either empty or made by the constructor below.
  if (const auto timeline = handle.lock()) change(static_cast<SequenceTimeline&>(*timeline));
}

}  // namespace

Sequence::Sequence(const Tracked& owner) : Tween(Tweens::Play(std::make_shared<SequenceTimeline>(owner))) {}

const Sequence& Sequence::Append(const Tween& tween) const {
  Edit(timeline, [&](SequenceTimeline& s) { s.Put(s.duration, tween.timeline.lock()); });
  return *this;
}

const Sequence& Sequence::Join(const Tween& tween) const {
  Edit(timeline, [&](SequenceTimeline& s) { s.Put(s.lastStart, tween.timeline.lock()); });
  return *this;
}

const Sequence& Sequence::Insert(float time, const Tween& tween) const {
  Edit(timeline, [&](SequenceTimeline& s) { s.Put(time, tween.timeline.lock()); });
  return *this;
}

const Sequence& Sequence::AppendInterval(float seconds) const {
  Edit(timeline, [&](SequenceTimeline& s) { s.duration += seconds; });
  return *this;
}

const Sequence& Sequence::AppendCallback(Action action) const {
  Edit(timeline, [&](SequenceTimeline& s) { s.Put(s.duration, std::move(action)); });
  return *this;
}

const Sequence& Sequence::InsertCallback(float time, Action action) const {
  Edit(timeline, [&](SequenceTimeline& s) { s.Put(time, std::move(action)); });
  return *this;
}

}  // namespace engine
