/*
 * Keeps a quest's state in the preferences and tells listeners of each step.
 */
#include "meta/framework/quest.h"

#include "meta/framework/quest_manager.h"

namespace Tarnwick::Quest {

const ClassTable& Quest::Class() const {
  static const ClassTable table = Describe<Quest>("Tarnwick.Quest.Quest", Component::Class())
                                      .Property("ID", &Quest::ID)
                                      .Property("State", &Quest::State);
  return table;
}

void Quest::SetState(STATE state) {
  if (State() >= state) return;
  Store(state);
  OnChangeState.Raise(*this, state);
}

void Quest::OnEnable() {
  // A goal met before enabling is stored without the event, so no banner follows, and Register
  // below sees ACHIEVED and does not begin tracking.
  if (State() == STATE::TRACKING && IsAchieved()) Store(STATE::ACHIEVED);
  QuestManager::Register(*this);
}

void Quest::Store(STATE state) const {
  Prefs::SetInt(Key(), static_cast<int>(state));
  Prefs::Flush();
}

}  // namespace Tarnwick::Quest
