#pragma once

#include "engine/prelude.h"

namespace Tarnwick::Quest {

enum class STATE { TRACKING, ACHIEVED, REWARDED };

// A goal with a reward, for quests that need code of their own rather than a row of the quest table. A
// subclass watches for its goal between BeginTracking and EndTracking. Enabled, it registers itself.
class Quest : public Component {
 public:
  const ClassTable& Class() const override;

  virtual std::string ID() const = 0;
  virtual std::string Title() const = 0;
  virtual std::string Description() const = 0;
  virtual int GroupIndex() const = 0;
  virtual int Index() const = 0;
  // A wallet item.
  virtual std::string RewardItemName() const = 0;
  virtual int RewardCount() const = 0;
  virtual void BeginTracking() = 0;
  virtual void EndTracking() = 0;
  // For a goal that can be found met at any time.
  virtual bool IsAchieved() const { return false; }

  // The preference that holds the state.
  std::string Key() const { return "TN_QUEST_" + ID(); }
  STATE State() const { return static_cast<STATE>(Prefs::GetInt(Key())); }
  // The state only moves forward; anything else is ignored.
  void SetState(STATE state);

  Event<Quest&, STATE> OnChangeState;

 protected:
  void OnEnable() override;

 private:
  void Store(STATE state) const;
};

}  // namespace Tarnwick::Quest
